// Driving dialogs in the widget tests as a user would, and keeping what they show and write.
#pragma once

#include <QAbstractItemView>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/edit_grid.h"
#include "platform/qt/row_tabs.h"

namespace qlv_test {

// Focus in, the user's text, focus out.
inline void TypeInto(QLineEdit* box, const char* text) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(box, &in);
  box->setText(QString::fromUtf8(text));
  emit box->textEdited(box->text());
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &out);
}

// Types into cell (r, c) of a grid where the user clicks it after scrolling it into view: the
// first key opens the editor, the others go on in it, Return commits.
inline void TypeIntoCell(plat::EditGrid* g, int r, int c, const char* text) {
  const QModelIndex at = g->model()->index(r, c);
  static_cast<QAbstractItemView*>(g)->scrollTo(at); // as the scroll bars would
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
  const QString t = QString::fromUtf8(text);
  QTest::keyClicks(g, t.left(1));
  // Editors closed before linger, hidden, until the event loop deletes them.
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible())
      editor = e;
  if (editor) {
    QTest::keyClicks(editor, t.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
  } else if (t.size() > 1) {
    ADD_FAILURE() << "the first key opened no editor in cell " << r << "," << c;
  }
  QApplication::processEvents(); // the commit of Return is queued
}

// Clicks into a box, selects its whole text and types over it (focus stays in the box).
inline void TypeOver(QLineEdit* box, const char* text) {
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  if (*text)
    QTest::keyClicks(box, QString::fromUtf8(text));
  else
    QTest::keyClick(box, Qt::Key_Delete);
}

// Types as a user does into whatever holds the keyboard focus, one character at a time: "\t" is
// Tab, "\n" Return, "\x1f" the down arrow; other ASCII characters are keys, the rest come as
// input-method commits, the way Japanese text is typed.
inline void TypeKeys(const QString& text) {
  for (QChar ch : text) {
    QWidget* w = QApplication::focusWidget();
    if (!w)
      return;
    if (ch == u'\t')
      QTest::keyClick(w, Qt::Key_Tab);
    else if (ch == u'\n')
      QTest::keyClick(w, Qt::Key_Return);
    else if (ch == u'\x1f')
      QTest::keyClick(w, Qt::Key_Down);
    else if (ch.unicode() < 0x80)
      QTest::keyClick(w, ch.toLatin1());
    else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(ch));
      QApplication::sendEvent(w, &commit);
    }
    // Return commits through a queued call of the grid's editor.
    QApplication::processEvents();
  }
}

// Types text into a box as a user does: a click into it, its whole text selected, the keys one
// by one (the full-width ones as the input method commits them), and Tab to leave it. Returns
// what the box shows then.
inline QString TypeIntoBox(QLineEdit* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton);
  QApplication::processEvents(); // the box selects its text after the click
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  TypeKeys(text + "\t");
  QApplication::processEvents();
  return box->text();
}

// Every box under root that a user can type into once it is shown: the line edits that are not
// read-only, apart from those inside a grid, a list box or a spin box. Whether a box shows is left
// to the caller (reveal it first).
inline std::vector<QLineEdit*> TypableBoxes(QWidget* root) {
  std::vector<QLineEdit*> out;
  for (QLineEdit* e : root->findChildren<QLineEdit*>()) {
    bool inner = false;
    for (QWidget* p = e->parentWidget(); p && p != root; p = p->parentWidget())
      inner = inner || qobject_cast<QAbstractItemView*>(p) || qobject_cast<QComboBox*>(p) ||
              qobject_cast<QAbstractSpinBox*>(p);
    if (!inner && !e->isReadOnly())
      out.push_back(e);
  }
  return out;
}

// Every cell of the grid that takes typing now, as (row, column).
inline std::vector<std::pair<int, int>> TypableCells(const plat::EditGrid& g) {
  std::vector<std::pair<int, int>> out;
  for (int r = 0; r < g.Cells().RowCount(); ++r)
    for (int c = 0; c < g.Cells().ColCount(); ++c)
      if (g.Cells().CanEdit(r, c))
        out.push_back({r, c});
  return out;
}

// Clicks tab k of a tab control where the user clicks it.
inline void click_tab(QTabWidget* tabs, int k) {
  QTabBar* bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(k).center());
  QApplication::processEvents();
}

// Brings the tab that holds x to the front, as a user clicks it, from the outside in.
inline void reveal(QWidget* x) {
  std::vector<std::pair<QTabWidget*, QWidget*>> path;
  for (QWidget* c = x; c && c->parentWidget(); c = c->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(c->parentWidget()->parentWidget());
        tabs && tabs->indexOf(c) >= 0)
      path.push_back({tabs, c});
  for (auto it = path.rbegin(); it != path.rend(); ++it)
    click_tab(it->first, it->first->indexOf(it->second));
}

// Each tab of every tab control now shown in w and not in `bars`, clicked as a user does, and
// after each click `shown` with the tab's text. A click may rebuild a page, so every control is
// held by a guard.
inline void ClickEveryTab(QWidget& w, std::set<const QWidget*>& bars,
                   const std::function<void(const std::string& tab)>& shown) {
  std::vector<QPointer<QWidget>> controls;
  for (QWidget* child : w.findChildren<QWidget*>())
    if (qobject_cast<QTabBar*>(child) || dynamic_cast<plat::RowTabs*>(child))
      controls.emplace_back(child);
  for (const QPointer<QWidget>& control : controls) {
    if (!control || !control->isVisible() || !bars.insert(control.data()).second)
      continue;
    auto* bar = qobject_cast<QTabBar*>(control.data());
    // The row tabs have no meta-object of their own.
    auto* rows = bar ? nullptr : dynamic_cast<plat::RowTabs*>(control.data());
    const int count = bar ? bar->count() : rows->count();
    for (int t = 0; t < count && control; ++t) {
      if (bar ? !bar->isTabEnabled(t) : !rows->isTabEnabled(t))
        continue;
      const QString text = bar ? bar->tabText(t) : rows->tabText(t);
      if (bar)
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(t).center());
      else
        QTest::mouseClick(rows->tabButton(t), Qt::LeftButton);
      QApplication::processEvents();
      shown(text.toStdString());
    }
  }
}

// The pages of a dialog paged by its "次画面" button as a user pages it (at most six), `shown`
// called on each.
inline void EachPage(QWidget& d, const std::function<void(int page)>& shown) {
  for (int page = 0; page < 6; ++page) {
    shown(page);
    QAbstractButton* next = nullptr;
    for (auto* b : d.findChildren<QAbstractButton*>())
      if (b->text() == QString::fromUtf8("次画面") && b->isVisible() && b->isEnabled())
        next = b;
    if (!next)
      return;
    QTest::mouseClick(next, Qt::LeftButton);
    QApplication::processEvents();
  }
}

// A picture of the widget in the tests' output folder (output_dir: QLV_TEST_OUTPUT).
inline bool GrabTo(QWidget& w, const char* output_dir, const std::string& name) {
  std::filesystem::create_directories(output_dir);
  return w.grab().save(QString(output_dir) + "/" + QString::fromStdString(name));
}

inline std::string FileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

} // namespace qlv_test
