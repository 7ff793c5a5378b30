#include "platform/qt/escape_guard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>

namespace plat {

EscapeGuard::EscapeGuard(QWidget& dialog, qlv::UserMessages* msg, std::string question)
    : QObject(&dialog), dialog_(dialog), own_(&dialog), msg_(msg ? *msg : own_),
      question_(std::move(question)) {
  dialog_.installEventFilter(this);
}

void EscapeGuard::TakeAsUnchanged() {
  unchanged_ = Shown();
  noted_ = true;
}

bool EscapeGuard::Changed() const {
  return noted_ && Shown() != unchanged_;
}

std::vector<std::string> EscapeGuard::Shown() const {
  std::vector<std::string> out;
  for (QWidget* w : dialog_.findChildren<QWidget*>()) {
    // A cell's editor is the grid's own passing state, and a dialog opened from this one holds
    // its own values.
    bool inner = false;
    for (QWidget* p = w->parentWidget(); p && p != &dialog_; p = p->parentWidget())
      inner = inner || qobject_cast<QAbstractItemView*>(p) || qobject_cast<QDialog*>(p) ||
              qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p);
    if (inner || qobject_cast<QDialog*>(w))
      continue;
    const std::string name = w->objectName().toStdString() + "=";
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (!e->isReadOnly())
        out.push_back(name + from_qstring(e->text()));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      out.push_back(name + std::to_string(c->currentIndex()) + from_qstring(c->currentText()));
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
      out.push_back(name + from_qstring(s->text()));
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      // Check and option buttons hold values; a checked push button is a tab or a page.
      out.push_back(name + (static_cast<QAbstractButton*>(w)->isChecked() ? "1" : "0"));
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
      if (!t->isReadOnly())
        out.push_back(name + from_qstring(t->toPlainText()));
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
      if (!t->isReadOnly())
        out.push_back(name + from_qstring(t->toPlainText()));
    } else if (auto* g = qobject_cast<QTableWidget*>(w);
               g && g->editTriggers() != QAbstractItemView::NoEditTriggers) {
      // A table the user types into; one that only shows results is no input.
      std::string cells =
          name + std::to_string(g->rowCount()) + "x" + std::to_string(g->columnCount());
      for (int r = 0; r < g->rowCount(); ++r)
        for (int k = 0; k < g->columnCount(); ++k)
          if (const QTableWidgetItem* item = g->item(r, k))
            cells += "\t" + from_qstring(item->text());
          else
            cells += "\t";
      out.push_back(cells);
    }
  }
  return out;
}

bool EscapeGuard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &dialog_)
    return false;
  // The first show: the dialog holds what its opener loaded.
  if (event->type() == QEvent::Show && !noted_)
    TakeAsUnchanged();
  // The close box (or a close() of the dialog's own) throws the values away as Esc does: Yes lets
  // the close go on, No keeps the dialog. OK and Cancel end the dialog without a close event.
  if (event->type() == QEvent::Close) {
    if (!dialog_.isVisible() || !dialog_.isEnabled() || !Changed() || DiscardAnswered())
      return false;
    event->ignore();
    return true;
  }
  if (event->type() != QEvent::KeyPress)
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
    return false;
  auto* dialog = qobject_cast<QDialog*>(&dialog_);
  // A window that is no dialog closes by Esc as by its close box, which asks where it must.
  if (!dialog) {
    dialog_.close();
    return true;
  }
  if (!Changed())
    return false;
  if (DiscardAnswered())
    dialog->reject();
  return true;
}

bool EscapeGuard::DiscardAnswered() {
  return msg_.Ask(question_, kDiscardCaption, qlv::MsgButtons::YesNo, qlv::MsgIcon::Question,
                  qlv::MsgAnswer::No) == qlv::MsgAnswer::Yes;
}

} // namespace plat
