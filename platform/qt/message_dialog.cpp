#include "platform/qt/message_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <algorithm>

namespace plat {
namespace {

// What a window manager adds around a window (title bar and borders); the box keeps clear of it.
constexpr int kFrameReserveW = 16, kFrameReserveH = 48;
// The widest text of a box, as a share of the screen width and in pixels.
constexpr int kTextWidthShare = 4, kTextWidthOf = 3, kWidestText = 1000;

bool IsSpace(QChar c) {
  return c == QLatin1Char(' ') || c == QChar(0x3000);
}

bool Opens(QChar c) {
  return QStringView(u"(（[［「【").contains(c);
}

bool Closes(QChar c) {
  return QStringView(u")）]］」】").contains(c);
}

QString TrimEnd(QString s) {
  while (!s.isEmpty() && IsSpace(s.back()))
    s.chop(1);
  return s;
}

// An item of a line and the run of spaces after it.
struct Item {
  QString text, gap;
};

// The items of a line without its indent: runs of two or more spaces outside brackets part them.
std::vector<Item> SplitItems(const QString& body) {
  std::vector<Item> items;
  int depth = 0, start = 0;
  for (int i = 0; i < body.size();) {
    const QChar c = body[i];
    if (depth == 0 && IsSpace(c)) {
      int j = i;
      while (j < body.size() && IsSpace(body[j]))
        ++j;
      if (j - i >= 2) {
        items.push_back({body.mid(start, i - start), body.mid(i, j - i)});
        start = j;
      }
      i = j;
      continue;
    }
    if (Opens(c))
      ++depth;
    else if (Closes(c) && depth > 0)
      --depth;
    ++i;
  }
  items.push_back({body.mid(start), {}});
  return items;
}

// The positions of s before which a line may not break: inside brackets, and inside a label with
// its "=" and its value ("X = -1.000", "ψ=12.0").
std::vector<bool> Unbreakable(const QString& s) {
  std::vector<bool> no(static_cast<size_t>(s.size()) + 1, false);
  int depth = 0;
  for (int i = 0; i < s.size(); ++i) {
    if (depth > 0)
      no[static_cast<size_t>(i)] = true;
    if (Opens(s[i]))
      ++depth;
    else if (Closes(s[i]) && depth > 0)
      --depth;
  }
  static const QRegularExpression pair(QStringLiteral("[^\\s=＝]+ *[=＝] *[^\\s=＝]+"));
  for (auto m = pair.globalMatch(s); m.hasNext();) {
    const auto hit = m.next();
    for (qsizetype p = hit.capturedStart() + 1; p < hit.capturedEnd(); ++p)
      no[static_cast<size_t>(p)] = true;
  }
  return no;
}

// An item too wide for a line of its own, broken where the text allows: the lines it fills, the
// first behind `prefix` and the others behind `cont`. The last line is left open for the items
// that follow.
QStringList BreakItem(const QString& prefix, const QString& cont, const QString& item,
                      const QFontMetrics& fm, int width) {
  const std::vector<bool> no = Unbreakable(item);
  std::vector<int> breaks;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, item);
  for (qsizetype p = finder.toNextBoundary(); p > 0 && p < item.size(); p = finder.toNextBoundary())
    if (!no[static_cast<size_t>(p)])
      breaks.push_back(static_cast<int>(p));
  QStringList lines;
  QString lead = prefix;
  int start = 0;
  for (;;) {
    const QString rest = item.mid(start);
    if (fm.horizontalAdvance(lead + rest) <= width) {
      lines << lead + rest;
      break;
    }
    int cut = -1;
    for (int p : breaks) {
      if (p <= start)
        continue;
      if (cut >= 0 && fm.horizontalAdvance(lead + TrimEnd(item.mid(start, p - start))) > width)
        break;
      cut = p; // the first break after start even when it overflows: no shorter piece exists
    }
    if (cut < 0) {
      lines << lead + rest;
      break;
    }
    lines << lead + TrimEnd(item.mid(start, cut - start));
    start = cut;
    while (start < item.size() && IsSpace(item[start]))
      ++start;
    lead = cont;
  }
  return lines;
}

void WrapLine(const QString& line, const QFontMetrics& fm, int width, QStringList& out) {
  if (fm.horizontalAdvance(line) <= width) {
    out << line;
    return;
  }
  int k = 0;
  while (k < line.size() && IsSpace(line[k]))
    ++k;
  const QString indent = line.left(k);
  const QString cont = indent.isEmpty() ? QString() : indent + QStringLiteral("  ");
  QString cur = indent, gap;
  bool open = false; // cur holds an item
  for (const Item& it : SplitItems(line.mid(k))) {
    if (open) {
      const QString joined = cur + gap + it.text;
      if (fm.horizontalAdvance(joined) <= width) {
        cur = joined;
        gap = it.gap;
        continue;
      }
      out << cur;
      cur = cont;
    }
    QStringList pieces = BreakItem(cur, cont, it.text, fm, width);
    cur = pieces.takeLast();
    out << pieces;
    gap = it.gap;
    open = true;
  }
  out << cur;
}

QStringList Wrap(const QStringList& lines, const QFontMetrics& fm, int width) {
  QStringList out;
  for (const QString& l : lines)
    WrapLine(l, fm, width, out);
  return out;
}

QDialogButtonBox::StandardButton StandardOf(qlv::MsgAnswer a) {
  switch (a) {
  case qlv::MsgAnswer::Ok:
    return QDialogButtonBox::Ok;
  case qlv::MsgAnswer::Cancel:
    return QDialogButtonBox::Cancel;
  case qlv::MsgAnswer::Yes:
    return QDialogButtonBox::Yes;
  case qlv::MsgAnswer::No:
    return QDialogButtonBox::No;
  }
  return QDialogButtonBox::Ok;
}

QStyle::StandardPixmap PixmapOf(qlv::MsgIcon icon) {
  switch (icon) {
  case qlv::MsgIcon::Info:
    return QStyle::SP_MessageBoxInformation;
  case qlv::MsgIcon::Warning:
    return QStyle::SP_MessageBoxWarning;
  case qlv::MsgIcon::Error:
    return QStyle::SP_MessageBoxCritical;
  default:
    return QStyle::SP_MessageBoxQuestion;
  }
}

QLabel* TextLabel() {
  auto* l = new QLabel;
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

int IndentOf(const QString& l) {
  int k = 0;
  while (k < l.size() && IsSpace(l[k]))
    ++k;
  return k;
}

bool Indented(const QString& l) {
  return !l.isEmpty() && IsSpace(l[0]);
}

} // namespace

QStringList wrap_message_lines(const QString& text, const QFontMetrics& fm, int width) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return Wrap(t.split(QLatin1Char('\n')), fm, width);
}

MessageDialog::MessageDialog(qlv::MsgIcon icon, const QString& caption, const QString& text,
                             const std::vector<qlv::MsgAnswer>& buttons,
                             std::optional<qlv::MsgAnswer> default_button, qlv::MsgAnswer on_close,
                             QWidget* owner)
    : QDialog(owner), text_(text), icon_(new QLabel), head_(TextLabel()),
      list_area_(new QScrollArea), list_(TextLabel()), tail_(TextLabel()),
      bar_(new QDialogButtonBox), on_close_(on_close), answer_(on_close) {
  setWindowTitle(caption);
  setModal(true);
  // The list is the longest run of indented lines (blank lines among them); the lines above and
  // under it stay in view. A text without one scrolls whole.
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList lines = t.split(QLatin1Char('\n'));
  int best_from = 0, best_to = 0;
  for (int i = 0; i < lines.size();) {
    if (!Indented(lines[i])) {
      ++i;
      continue;
    }
    // Blank lines part the groups of one list (indented alike), not the list from the question.
    int j = i + 1;
    while (j < lines.size()) {
      int next = j;
      while (next < lines.size() && lines[next].isEmpty())
        ++next;
      if (next == lines.size() || !Indented(lines[next]) ||
          (next > j && IndentOf(lines[next]) != IndentOf(lines[j - 1])))
        break;
      j = next + 1;
    }
    int to = j;
    while (to > i && lines[to - 1].isEmpty())
      --to;
    if (to - i > best_to - best_from)
      best_from = i, best_to = to;
    i = j;
  }
  if (best_to == 0)
    best_to = static_cast<int>(lines.size());
  head_lines_ = lines.mid(0, best_from);
  list_lines_ = lines.mid(best_from, best_to - best_from);
  tail_lines_ = lines.mid(best_to);

  if (icon != qlv::MsgIcon::None) {
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()->standardIcon(PixmapOf(icon), nullptr, this).pixmap(size, size));
  }
  list_area_->setWidget(list_);
  list_area_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  list_area_->setFrameShape(QFrame::NoFrame);
  for (qlv::MsgAnswer a : buttons) {
    QPushButton* b = bar_->addButton(StandardOf(a));
    buttons_.emplace_back(a, b);
    connect(b, &QPushButton::clicked, this, [this, a] {
      answer_ = a;
      accept();
    });
  }

  auto* texts = new QVBoxLayout;
  texts->addWidget(head_);
  texts->addWidget(list_area_, 0, Qt::AlignLeft);
  texts->addWidget(tail_);
  auto* row = new QHBoxLayout;
  row->addWidget(icon_, 0, Qt::AlignTop);
  row->addLayout(texts, 1);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(row);
  outer->addWidget(bar_);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  // Once in the box: shown on their own they would be windows.
  icon_->setVisible(icon != qlv::MsgIcon::None);
  head_->setVisible(!head_lines_.isEmpty());
  tail_->setVisible(!tail_lines_.isEmpty());
  // Enter presses the default, which has the focus, as in a standard message box.
  if (QPushButton* def = Button(default_button.value_or(buttons.front()))) {
    def->setDefault(true);
    def->setFocus();
  }
  FitTo(owner ? owner->screen() : QGuiApplication::primaryScreen());
}

QPushButton* MessageDialog::Button(qlv::MsgAnswer a) const {
  for (const auto& [answer, b] : buttons_)
    if (answer == a)
      return b;
  return nullptr;
}

void MessageDialog::FitTo(const QScreen* screen) {
  const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QFontMetrics fm(font());
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_area_);
  const QMargins m = layout()->contentsMargins();
  const int spacing = std::max(0, layout()->spacing());
  const int chrome_w = m.left() + m.right() + kFrameReserveW +
                       (icon_->isVisibleTo(this) ? icon_->sizeHint().width() + spacing : 0);
  const int text_w =
      std::min(avail.width() * kTextWidthOf / kTextWidthShare, kWidestText) - chrome_w;
  head_->setText(Wrap(head_lines_, fm, text_w).join(QLatin1Char('\n')));
  tail_->setText(Wrap(tail_lines_, fm, text_w).join(QLatin1Char('\n')));
  list_->setText(Wrap(list_lines_, fm, text_w - bar).join(QLatin1Char('\n')));
  list_->adjustSize();

  int fixed_h = m.top() + m.bottom() + spacing + bar_->sizeHint().height() + kFrameReserveH;
  for (QLabel* l : {head_, tail_})
    if (l->isVisibleTo(this))
      fixed_h += l->sizeHint().height() + spacing;
  const int room = std::max(avail.height() - fixed_h, 3 * fm.lineSpacing());
  const QSize content = list_->sizeHint();
  const bool cut_h = content.height() > room;
  list_area_->setFrameShape(cut_h ? QFrame::StyledPanel : QFrame::NoFrame);
  const int frame = 2 * list_area_->frameWidth();
  const int max_w = avail.width() - chrome_w;
  const int want_w = content.width() + (cut_h ? bar : 0) + frame;
  const bool cut_w = want_w > max_w;
  list_area_->setFixedSize(std::min(want_w, max_w),
                           std::min(content.height() + frame + (cut_w ? bar : 0), room));
}

void MessageDialog::keyPressEvent(QKeyEvent* e) {
  // As a standard message box: the whole text to the clipboard.
  if (e->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(text_);
    return;
  }
  QDialog::keyPressEvent(e);
}

void MessageDialog::reject() {
  answer_ = on_close_;
  QDialog::reject();
}

} // namespace plat
