// The message box of the Qt programs: a head, the list of findings and the question under it, and
// the buttons. However many lines the list has, the box fits the screen it opens on: the list
// scrolls between the head and the question, and the buttons stay on the screen.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/messages.h"

class QDialogButtonBox;
class QFontMetrics;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScreen;
class QScrollArea;

namespace plat {

// The lines of a message text as a box shows them within `width` pixels. A line wider than that
// breaks between its items (the runs of two or more spaces that part them, outside brackets), its
// continuations indented under it; an item wider than the width breaks where the text may break,
// but never inside a bracket nor between a label, its "=" and its value.
QStringList wrap_message_lines(const QString& text, const QFontMetrics& fm, int width);

class MessageDialog : public QDialog {
public:
  // buttons: the answers offered, in order; default_button: the one Enter presses (the first
  // when none is given); on_close: the answer of Escape and of the close box.
  MessageDialog(qlv::MsgIcon icon, const QString& caption, const QString& text,
                const std::vector<qlv::MsgAnswer>& buttons,
                std::optional<qlv::MsgAnswer> default_button, qlv::MsgAnswer on_close,
                QWidget* owner);

  // The answer once the box is closed.
  qlv::MsgAnswer Answer() const { return answer_; }
  // The whole text as given.
  const QString& Text() const { return text_; }
  QPushButton* Button(qlv::MsgAnswer a) const;
  // The lines above the list, the list that scrolls, and the lines under it.
  QLabel* Head() const { return head_; }
  QScrollArea* ListArea() const { return list_area_; }
  QLabel* List() const { return list_; }
  QLabel* Tail() const { return tail_; }

  // Escape and the close box: the answer on_close.
  void reject() override;

protected:
  void keyPressEvent(QKeyEvent* e) override;

private:
  void FitTo(const QScreen* screen);

  QString text_;
  QStringList head_lines_, list_lines_, tail_lines_;
  QLabel* icon_;
  QLabel* head_;
  QScrollArea* list_area_;
  QLabel* list_;
  QLabel* tail_;
  QDialogButtonBox* bar_;
  std::vector<std::pair<qlv::MsgAnswer, QPushButton*>> buttons_;
  qlv::MsgAnswer on_close_;
  qlv::MsgAnswer answer_;
};

} // namespace plat
