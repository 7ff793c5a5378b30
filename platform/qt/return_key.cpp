#include "platform/qt/return_key.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace plat {
namespace {

bool IsReturn(const QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

bool IsCommandButton(QWidget* w) {
  return qobject_cast<QAbstractButton*>(w) && !qobject_cast<QCheckBox*>(w) &&
         !qobject_cast<QRadioButton*>(w);
}

// Sees the Return that the control with the focus left to its window.
class ReturnKeyFilter : public QObject {
public:
  ReturnKeyFilter(QWidget* window, QAbstractButton* confirming)
      : QObject(window), window_(window), confirming_(confirming) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_)
      return false;
    if (event->type() == QEvent::Show)
      SetDefaults();
    if (!IsReturn(event))
      return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window_)
      focus = window_->focusWidget();
    if (focus && IsCommandButton(focus)) {
      if (focus->isEnabled())
        static_cast<QAbstractButton*>(focus)->click();
    } else if (confirming_ && confirming_->isVisible() && confirming_->isEnabled()) {
      // Leaving the box first runs its leave rule, as a click on the button would.
      confirming_->setFocus(Qt::OtherFocusReason);
      confirming_->click();
    } else if (focus && focus != window_) {
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QApplication::sendEvent(focus, &tab);
    }
    return true;
  }

private:
  // A dialog makes the first button of its focus chain the default when it has none; that button
  // would be drawn as the one Return presses.
  void SetDefaults() {
    for (QPushButton* b : window_->findChildren<QPushButton*>()) {
      if (b->window() != window_)
        continue;
      b->setAutoDefault(false);
      b->setDefault(b == confirming_.data());
    }
  }

  QWidget* window_;
  QPointer<QAbstractButton> confirming_;
};

} // namespace

void ReturnMovesOn(QWidget* window, QAbstractButton* confirming) {
  window->installEventFilter(new ReturnKeyFilter(window, confirming));
}

} // namespace plat
