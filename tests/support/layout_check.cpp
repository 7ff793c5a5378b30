#include "tests/support/layout_check.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <sstream>

#include "platform/qt/app_setup.h"
#include "platform/qt/edit_grid.h"

namespace qlv_test {

namespace {

constexpr int kHuge = 1 << 20;

std::string str(const QString& s) {
  return s.toStdString();
}

QString shown_text(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w))
    return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w))
    return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w))
    return g->title();
  if (auto* e = qobject_cast<const QLineEdit*>(w))
    return e->displayText();
  if (auto* c = qobject_cast<const QComboBox*>(w))
    return c->currentText();
  return {};
}

std::string describe(const QWidget* w) {
  std::string s = w->objectName().isEmpty() ? w->metaObject()->className() : str(w->objectName());
  // The tables inside a composite grid are named by the grid too.
  if (qobject_cast<const QAbstractItemView*>(w) && w->parentWidget() &&
      !w->parentWidget()->objectName().isEmpty())
    s = str(w->parentWidget()->objectName()) + "/" + s;
  const QString t = shown_text(w);
  if (!t.isEmpty())
    s += " \"" + str(t) + "\"";
  return s;
}

bool matches(const std::string& name, const QWidget* w) {
  if (name == "*")
    return true;
  const QString q = QString::fromStdString(name);
  return q == w->objectName() || name == w->metaObject()->className() || q == shown_text(w);
}

std::string size_text(QSize need, QSize room) {
  std::ostringstream os;
  os << "needs " << need.width() << "x" << need.height() << " px, has " << room.width() << "x"
     << room.height();
  return os.str();
}

// Qt's own parts inside a composite control, laid out by Qt.
bool is_qt_part(const QWidget* w) {
  return w->objectName().startsWith(QLatin1String("qt_"));
}

// Composite controls whose children are Qt's own parts.
bool is_composite(const QWidget* w) {
  return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QTabBar*>(w) || qobject_cast<const QToolBar*>(w) ||
         qobject_cast<const QStatusBar*>(w) || qobject_cast<const QMenuBar*>(w);
}

// A control a user clicks: a button, a slider or scroll bar, a tab bar, or a widget that takes the
// focus when it is clicked (boxes, lists, grids).
bool is_control(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
         qobject_cast<const QTabBar*>(w) || (w->focusPolicy() & Qt::ClickFocus);
}

bool is_viewport(const QWidget* w) {
  auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
  return area && area->viewport() == w;
}

// What a control covers of its parent: a transparent label or a check box covers only its text
// (and box), as it is drawn; other controls their whole rectangle. Empty when it covers nothing.
QRect occupied(const QWidget* w) {
  const QRect g = w->geometry();
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (!l->pixmap().isNull() || l->frameShape() != QFrame::NoFrame || l->autoFillBackground())
      return g;
    if (l->text().isEmpty())
      return {};
    const QRect cr = l->contentsRect();
    const int flags = l->wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QSize size =
        l->fontMetrics().boundingRect(QRect(0, 0, cr.width(), kHuge), flags, l->text()).size();
    const QRect text = QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, cr);
    return text.translated(g.topLeft());
  }
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    auto* b = static_cast<const QAbstractButton*>(w);
    const bool check = qobject_cast<const QCheckBox*>(w) != nullptr;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect box = b->style()->subElementRect(
        check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, b);
    QRect r = box;
    if (!b->text().isEmpty()) {
      const QRect contents = b->style()->subElementRect(
          check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
      const QSize t = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
      r = r.united(
          QStyle::alignedRect(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, t, contents));
    }
    return r.intersected(b->rect()).translated(g.topLeft());
  }
  // A bare container draws nothing of its own: it covers what its controls cover.
  if (w->metaObject() == &QWidget::staticMetaObject && !w->autoFillBackground()) {
    QRect r;
    for (QObject* o : w->children())
      if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && !c->isHidden())
        r = r.united(occupied(c));
    return r.isEmpty() ? QRect() : r.translated(g.topLeft()).intersected(g);
  }
  return g;
}

class Checker {
public:
  Checker(QWidget* top, const LayoutOptions& options) : top_(top), options_(options) {
    window_ =
        top->windowTitle().isEmpty() ? top->metaObject()->className() : str(top->windowTitle());
  }

  std::vector<LayoutFailure> Run() {
    Visit(top_);
    ClickTabs();
    return std::move(failures_);
  }

private:
  void Fail(const QWidget* w, const QString& text, const std::string& problem) {
    failures_.push_back({window_, describe(w), str(text), problem});
  }

  bool Shown(const QWidget* w) const { return w == top_ || w->isVisibleTo(top_); }

  bool Skipped(const QWidget* w) const {
    for (const auto& k : options_.skip)
      if (matches(k.first, w))
        return true;
    return false;
  }

  void Visit(QWidget* w) {
    if (Skipped(w))
      return;
    CheckText(w);
    CheckReachable(w);
    const bool composite = is_composite(w);
    QList<QWidget*> kids;
    for (QObject* o : w->children()) {
      auto* c = qobject_cast<QWidget*>(o);
      if (!c || c->isWindow() || !Shown(c))
        continue;
      kids.push_back(c);
    }
    if (!composite) {
      QList<QWidget*> controls;
      for (QWidget* c : kids)
        if (!is_qt_part(c))
          controls.push_back(c);
      CheckSiblings(w, controls);
      CheckTouching(controls);
      CheckCaptionBeside(controls);
    }
    for (QWidget* c : kids)
      Visit(c);
  }

  // The part of w not cut off by its parents, in top's pixels; empty when it is out of view.
  QRect VisibleRect(const QWidget* w, QRect r) const {
    for (const QWidget* a = w; a != top_; a = a->parentWidget()) {
      r.translate(a->pos());
      r &= a->parentWidget()->rect();
    }
    return r;
  }

  // The widget a click at p (top's pixels) reaches is w or one of its parts.
  bool Reaches(const QWidget* w, QPoint p) const {
    const QWidget* hit = top_->childAt(p);
    return hit && (hit == w || w->isAncestorOf(hit));
  }

  std::string Above(QPoint p) const {
    const QWidget* hit = top_->childAt(p);
    return hit ? describe(hit) : window_;
  }

  // An enabled control answers a click at its centre, and a tab bar at each of its tabs: nothing
  // lies over them. Qt's own parts of a composite control belong to that control.
  void CheckReachable(QWidget* w) {
    if (w == top_ || !w->isEnabled() || !is_control(w) ||
        w->testAttribute(Qt::WA_TransparentForMouseEvents))
      return;
    const bool tab_bar = qobject_cast<QTabBar*>(w) != nullptr;
    if ((is_qt_part(w) && !tab_bar) || (w->parentWidget() && is_composite(w->parentWidget())))
      return;
    const QRect shown = VisibleRect(w, w->rect());
    if (shown.isEmpty())
      return;
    for (const auto& k : options_.out_of_reach)
      if (matches(k.first, w))
        return;
    bool ends = false;
    for (const auto& k : options_.covered)
      ends = ends || matches(k.first, w);
    if (ends) {
      // Four pixels in from either end along its length: a scroll bar's is its orientation,
      // whatever its shape (the canvas's bars lie under it as wide as it is).
      auto* slider = qobject_cast<QAbstractSlider*>(w);
      const bool wide =
          slider ? slider->orientation() == Qt::Horizontal : shown.width() >= shown.height();
      const QPoint a = wide ? QPoint(shown.left() + 4, shown.center().y())
                            : QPoint(shown.center().x(), shown.top() + 4);
      const QPoint b = wide ? QPoint(shown.right() - 4, shown.center().y())
                            : QPoint(shown.center().x(), shown.bottom() - 4);
      if (!Reaches(w, a) && !Reaches(w, b))
        Fail(w, shown_text(w), "cannot be clicked at either end: " + Above(a) + " lies there");
    } else if (!Reaches(w, shown.center())) {
      std::ostringstream os;
      os << "cannot be clicked: at its centre (" << shown.center().x() << "," << shown.center().y()
         << ") lies " << Above(shown.center());
      Fail(w, shown_text(w), os.str());
    }
    if (auto* bar = qobject_cast<QTabBar*>(w))
      for (int k = 0; k < bar->count(); ++k) {
        if (!bar->isTabVisible(k) || !bar->isTabEnabled(k))
          continue;
        const QRect tab = VisibleRect(bar, bar->tabRect(k) & bar->rect());
        if (tab.isEmpty() || Reaches(bar, tab.center()))
          continue;
        std::ostringstream os;
        os << "tab " << k << " cannot be clicked: at (" << tab.center().x() << ","
           << tab.center().y() << ") lies " << Above(tab.center());
        Fail(w, bar->tabText(k), os.str());
      }
  }

  // Each enabled tab of every tab bar shown is switched to by a user's click on the window where
  // the tab is drawn, and back again.
  void ClickTabs() {
    QList<QTabBar*> bars;
    for (auto* bar : top_->findChildren<QTabBar*>())
      if (Shown(bar) && bar->isEnabled() && !SkippedWithin(bar))
        bars.push_back(bar);
    for (QPointer<QTabBar> bar : bars) {
      const int was = bar->currentIndex();
      for (int k = 0; bar && k < bar->count(); ++k) {
        if (k == bar->currentIndex() || !bar->isTabVisible(k) || !bar->isTabEnabled(k))
          continue;
        // Aimed at the part of the tab that shows.
        const QRect tab = VisibleRect(bar, bar->tabRect(k) & bar->rect());
        if (tab.isEmpty())
          continue;
        if (!click_at(top_, tab.center()) || !bar)
          return Fail(top_, {}, "the window is not shown: its tabs cannot be clicked");
        if (bar->currentIndex() != k) {
          std::ostringstream os;
          os << "tab " << k << " does not come forward when it is clicked";
          Fail(bar, bar->tabText(k), os.str());
        }
      }
      if (bar && bar->currentIndex() != was && was >= 0)
        click_at(top_, VisibleRect(bar, bar->tabRect(was) & bar->rect()).center());
      if (bar && bar->currentIndex() != was)
        bar->setCurrentIndex(was);
    }
  }

  bool SkippedWithin(const QWidget* w) const {
    for (; w && w != top_; w = w->parentWidget())
      if (Skipped(w))
        return true;
    return false;
  }

  void CheckSiblings(QWidget* parent, const QList<QWidget*>& kids) {
    // Content of a scrolling area may be larger than its view on purpose.
    if (!is_viewport(parent)) {
      const QRect room = parent->rect().adjusted(-options_.clip_tolerance, -options_.clip_tolerance,
                                                 options_.clip_tolerance, options_.clip_tolerance);
      for (QWidget* c : kids) {
        const QRect g = occupied(c);
        if (!g.isEmpty() && !room.contains(g)) {
          std::ostringstream os;
          os << "cut off by its parent " << describe(parent) << ": at (" << g.x() << "," << g.y()
             << ") " << g.width() << "x" << g.height() << " in " << parent->width() << "x"
             << parent->height();
          Fail(c, shown_text(c), os.str());
        }
      }
    }
    for (int i = 0; i < kids.size(); ++i)
      for (int j = i + 1; j < kids.size(); ++j) {
        const QRect a = occupied(kids[i]);
        const QRect b = occupied(kids[j]);
        if (!a.intersects(b) || Allowed(kids[i], kids[j]))
          continue;
        const QRect x = a.intersected(b);
        std::ostringstream os;
        os << "overlaps " << describe(kids[j]) << " by " << x.width() << "x" << x.height()
           << " px at (" << x.x() << "," << x.y() << ")";
        Fail(kids[i], shown_text(kids[i]), os.str());
      }
  }

  bool Allowed(const QWidget* a, const QWidget* b) const {
    for (const auto& p : options_.overlaps)
      if ((matches(p.first, a) && matches(p.second, b)) ||
          (matches(p.first, b) && matches(p.second, a)))
        return true;
    return false;
  }

  void CheckFits(const QWidget* w, const QString& text, QSize need, QSize room, const char* what) {
    if (need.width() <= room.width() && need.height() <= room.height())
      return;
    Fail(w, text, std::string(what) + " does not fit: " + size_text(need, room));
  }

  void CheckText(QWidget* w) {
    CheckFontSize(w);
    if (auto* l = qobject_cast<QLabel*>(w))
      CheckLabel(l);
    else if (auto* b = qobject_cast<QCheckBox*>(w))
      CheckIndicatorButton(b, QStyle::SE_CheckBoxContents);
    else if (auto* r = qobject_cast<QRadioButton*>(w))
      CheckIndicatorButton(r, QStyle::SE_RadioButtonContents);
    else if (auto* p = qobject_cast<QPushButton*>(w))
      CheckPushButton(p);
    else if (auto* t = qobject_cast<QToolButton*>(w))
      CheckToolButton(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
      CheckGroupBox(g);
    else if (auto* tb = qobject_cast<QTabBar*>(w))
      CheckTabBar(tb);
    else if (auto* v = qobject_cast<QTableView*>(w))
      CheckTable(v);
    else if (auto* lv = qobject_cast<QListView*>(w))
      CheckList(lv);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
      CheckLineEdit(e);
    else if (auto* c = qobject_cast<QComboBox*>(w))
      CheckComboBox(c);
    else if (auto* a = qobject_cast<QScrollArea*>(w))
      CheckScrolledPage(a);
  }

  // What a page standing in a scrolling area (an input page larger than its window) shows: its
  // controls, and what draws without holding others (captions, pictures, figures); each as far
  // as its text or box reaches, in the page's pixels.
  std::vector<std::pair<QWidget*, QRect>> PageItems(QWidget* page) const {
    std::vector<std::pair<QWidget*, QRect>> out;
    for (QWidget* c : page->findChildren<QWidget*>()) {
      if (!Shown(c) || SkippedWithin(c))
        continue;
      // Qt's parts of a composite control go with it.
      bool part = false;
      for (QWidget* p = c->parentWidget(); p && p != page && !part; p = p->parentWidget())
        part = is_composite(p);
      if (part)
        continue;
      bool leaf = true;
      for (QObject* o : c->children())
        if (auto* k = qobject_cast<QWidget*>(o); k && !k->isWindow() && Shown(k))
          leaf = false;
      if (!leaf && !is_control(c))
        continue;
      // A plain widget without controls in it draws itself: a picture or a figure.
      const bool drawn = c->metaObject() == &QWidget::staticMetaObject;
      const QRect r = drawn ? c->geometry() : occupied(c);
      if (!r.isEmpty())
        out.push_back({c, r.translated(c->parentWidget()->mapTo(page, QPoint(0, 0)))});
    }
    return out;
  }

  // Everything a page larger than its window shows is brought into view by the window's scroll
  // bars; and the page shows its whole width without a sideways scroll, as a grid shows its
  // columns: a control beyond the right edge stays out of sight (or cut) until the user thinks
  // of scrolling, whereas a page taller than its window is scrolled down as it is read.
  void CheckScrolledPage(QScrollArea* a) {
    QWidget* page = a->widget();
    if (!page || !Shown(page))
      return;
    const QWidget* port = a->viewport();
    auto reach = [this](const QScrollBar* bar, int shown) {
      return shown + (bar->isVisibleTo(top_) ? std::max(0, bar->maximum()) : 0);
    };
    const int reach_x = reach(a->horizontalScrollBar(), port->width());
    const int reach_y = reach(a->verticalScrollBar(), port->height());
    // The leftmost item that runs out of the window's width, and how far the items reach.
    QWidget* cut = nullptr;
    int cut_x = 0, right = 0;
    for (const auto& [c, r] : PageItems(page)) {
      right = std::max(right, r.right() + 1);
      if (r.right() >= reach_x || r.bottom() >= reach_y) {
        std::ostringstream os;
        os << "lies beyond the page's window at (" << r.x() << "," << r.y() << ") " << r.width()
           << "x" << r.height() << ": the window shows " << port->width() << "x" << port->height()
           << " px of the page and its scroll bars bring in " << reach_x << "x" << reach_y;
        Fail(c, shown_text(c), os.str());
      } else if (r.right() >= port->width() && (!cut || r.x() < cut_x)) {
        cut = c;
        cut_x = r.x();
      }
    }
    if (!cut)
      return;
    std::ostringstream os;
    os << "the page needs " << right << " px, the page's window shows " << port->width()
       << " px: from " << describe(cut)
       << " on they lie beyond its right edge until the page is scrolled sideways";
    Fail(cut, shown_text(cut), os.str());
  }

  void CheckLabel(QLabel* l) {
    const QString text = l->text();
    if (text.isEmpty() || !l->pixmap().isNull())
      return;
    CheckBreaks(l);
    QRect room = l->contentsRect();
    const int m = l->margin();
    room.adjust(m, m, -m, -m);
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
      indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
      const Qt::Alignment al = l->alignment();
      if (al & Qt::AlignLeft)
        room.setLeft(room.left() + indent);
      if (al & Qt::AlignRight)
        room.setRight(room.right() - indent);
      if (al & Qt::AlignTop)
        room.setTop(room.top() + indent);
      if (al & Qt::AlignBottom)
        room.setBottom(room.bottom() - indent);
    }
    const bool rich = l->textFormat() == Qt::RichText ||
                      (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSize need;
    if (rich) {
      QTextDocument doc;
      doc.setDefaultFont(l->font());
      doc.setDocumentMargin(0);
      doc.setHtml(text);
      if (l->wordWrap())
        doc.setTextWidth(room.width());
      need = QSize(qCeil(l->wordWrap() ? doc.idealWidth() : doc.size().width()),
                   qCeil(doc.size().height()));
    } else {
      // Sizes are measured unaligned: centring in a huge rectangle would round a pixel on.
      int flags = 0;
      if (l->buddy())
        flags |= Qt::TextShowMnemonic;
      const QFontMetrics fm = l->fontMetrics();
      if (l->wordWrap()) {
        flags |= Qt::TextWordWrap;
        need = fm.boundingRect(QRect(0, 0, room.width(), kHuge), flags, text).size();
      } else {
        need = fm.boundingRect(QRect(0, 0, kHuge, kHuge), flags, text).size();
      }
    }
    CheckFits(l, text, need, room.size(), l->wordWrap() ? "wrapped label" : "label");
  }

  static QString without_mnemonic(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QLatin1String("&"));
    return text;
  }

  QSize TextSize(const QWidget* w, const QString& text) const {
    return w->fontMetrics()
        .boundingRect(QRect(0, 0, kHuge, kHuge), Qt::TextShowMnemonic, text)
        .size();
  }

  void CheckIndicatorButton(QAbstractButton* b, QStyle::SubElement contents) {
    if (b->text().isEmpty())
      return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QRect room = b->style()->subElementRect(contents, &opt, b);
    room = room.intersected(b->rect());
    QSize need = TextSize(b, b->text());
    if (!b->icon().isNull())
      need.rwidth() += b->iconSize().width() + 4;
    CheckFits(b, without_mnemonic(b->text()), need, room.size(), "caption");
  }

  void CheckPushButton(QPushButton* b) {
    if (b->text().isEmpty())
      return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (b->isFlat())
      opt.features |= QStyleOptionButton::Flat;
    const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    QSize need = TextSize(b, b->text());
    if (!b->icon().isNull())
      need.rwidth() += b->iconSize().width() + 4;
    CheckFits(b, without_mnemonic(b->text()), need, room.size(), "caption");
  }

  void CheckToolButton(QToolButton* b) {
    if (b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly ||
        (b->toolButtonStyle() == Qt::ToolButtonFollowStyle && !b->icon().isNull()))
      return;
    QSize need = TextSize(b, b->text());
    if (b->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !b->icon().isNull())
      need.rwidth() += b->iconSize().width() + 4;
    CheckFits(b, without_mnemonic(b->text()), need, b->rect().adjusted(2, 2, -2, -2).size(),
              "caption");
  }

  void CheckGroupBox(QGroupBox* g) {
    if (g->title().isEmpty())
      return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
      opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
      opt.features |= QStyleOptionFrame::Flat;
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const QSize need = TextSize(g, g->title());
    // The style sizes the title's room by the glyphs' ink, which may end a pixel before the
    // advance; the title is drawn from the room's left edge unclipped, so it is whole when the
    // box holds its advance from there.
    if (label.x() + need.width() > g->width() || !g->rect().contains(label)) {
      std::ostringstream os;
      os << "group title does not fit: needs " << need.width() << " px from x=" << label.x()
         << ", box is " << g->width() << " px wide";
      Fail(g, without_mnemonic(g->title()), os.str());
    }
  }

  void CheckTabBar(QTabBar* bar) {
    const int hspace = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isTabVisible(i))
        continue;
      const QString text = bar->tabText(i);
      const QRect r = bar->tabRect(i);
      if (!bar->rect().contains(r)) {
        std::ostringstream os;
        os << "tab out of view (" << r.x() << ".." << r.right() << ", " << r.y() << ".."
           << r.bottom() << " of a bar " << bar->width() << "x" << bar->height() << ")";
        Fail(bar, without_mnemonic(text), os.str());
        continue;
      }
      if (text.isEmpty())
        continue;
      QSize need = TextSize(bar, text);
      need.rwidth() += hspace;
      if (!bar->tabIcon(i).isNull())
        need.rwidth() += bar->iconSize().width() + 4;
      CheckFits(bar, without_mnemonic(text), need, r.size(), "tab");
    }
  }

  // Text smaller than five sixths of the application font (10 px beside its 12) is no longer
  // read without effort: digits shrink to a few pixels and zeros close up.
  void CheckFontSize(const QWidget* w) {
    const auto* view = qobject_cast<const QAbstractItemView*>(w);
    if (shown_text(w).isEmpty() && !(view && view->model() && view->model()->rowCount() > 0))
      return;
    const int app = QFontInfo(QApplication::font()).pixelSize();
    const int px = QFontInfo(w->font()).pixelSize();
    if (px * 6 < app * 5) {
      std::ostringstream os;
      os << "text drawn " << px << " px high, the application font is " << app << " px (at least "
         << (app * 5 + 5) / 6 << " px reads)";
      Fail(w, shown_text(w), os.str());
    }
    // A family named by its kind (Gothic or Mincho) must come out as an installed face of that
    // kind, not as whatever the font system falls back to.
    const QString asked = w->font().family();
    const QString got = QFontInfo(w->font()).family();
    const bool gothic = asked.contains(QString::fromUtf8("ゴシック")) ||
                        asked.contains(QLatin1String("Gothic"), Qt::CaseInsensitive);
    const bool mincho = asked.contains(QString::fromUtf8("明朝")) ||
                        asked.contains(QLatin1String("Mincho"), Qt::CaseInsensitive);
    if ((gothic && !got.contains(QLatin1String("Gothic"), Qt::CaseInsensitive)) ||
        (mincho && !got.contains(QLatin1String("Mincho"), Qt::CaseInsensitive)))
      Fail(w, shown_text(w),
           "font \"" + str(asked) + "\" is drawn in \"" + str(got) + "\", a face of another kind");
  }

  // A button without a caption of its own, captioned by a label just to its right: the label's
  // first line stands level with the button's mark.
  void CheckCaptionBeside(const QList<QWidget*>& kids) {
    for (QWidget* w : kids) {
      auto* b = qobject_cast<QAbstractButton*>(w);
      if (!b || !b->text().isEmpty() ||
          !(qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)))
        continue;
      QStyleOptionButton opt;
      opt.initFrom(b);
      const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
      const QRect mark = b->style()->subElementRect(
          check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, b);
      const int mark_y = b->y() + mark.center().y();
      for (QWidget* o : kids) {
        auto* l = qobject_cast<QLabel*>(o);
        if (!l || l->text().isEmpty())
          continue;
        const QRect g = l->geometry();
        if (g.left() < b->geometry().right() - 2 || g.left() > b->geometry().right() + 12 ||
            g.bottom() < b->y() || g.top() > b->geometry().bottom())
          continue;
        const QRect text = occupied(l);
        const int line = l->fontMetrics().height();
        const int first_y = text.top() + line / 2;
        if (std::abs(first_y - mark_y) <= line / 2)
          continue;
        std::ostringstream os;
        os << "caption of " << describe(b) << " stands " << (first_y - mark_y)
           << " px from its button's mark (first line at y=" << first_y << ", mark at y=" << mark_y
           << ")";
        Fail(l, l->text(), os.str());
      }
    }
  }

  static bool is_blank(QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); }

  // A note with runs of blanks is laid out to break there: a wrapped label holding such runs
  // must not break a line elsewhere (in the middle of a word). A caption that is one term breaks
  // only between its words.
  void CheckBreaks(QLabel* l) {
    const QString text = l->text();
    if (!l->wordWrap())
      return;
    // A line of a caption without blanks and punctuation is a term ("平均値の偏り"), not a
    // sentence: it breaks only where Japanese words meet, never inside one ("偏/り").
    const int room = l->contentsRect().width() - 2 * std::max(0, l->margin());
    for (const QString& part : text.split(QLatin1Char('\n'))) {
      bool term = true;
      for (QChar ch : part)
        term = term && !ch.isPunct() && !ch.isSpace();
      if (!term)
        continue;
      if (const std::string problem = BadBreak(part, l->font(), room, false); !problem.empty()) {
        std::ostringstream os;
        os << "wrapped caption in " << room << " px: " << problem;
        return Fail(l, text, os.str());
      }
    }
    if (text.contains(QLatin1Char('\n')))
      return;
    bool runs = false;
    for (int i = 1; i < text.size(); ++i)
      runs = runs || (is_blank(text[i]) && is_blank(text[i - 1]));
    if (!runs)
      return;
    QTextLayout layout(text, l->font());
    QTextOption opt;
    opt.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opt);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(room);
      const int end = line.textStart() + line.textLength();
      if (end >= text.size())
        break;
      // The line must end in a blank (the run it broke at) or before one.
      if (!is_blank(text[end - 1]) && !is_blank(text[end])) {
        std::ostringstream os;
        os << "wrapped note breaks a line inside a word, after \""
           << str(text.mid(std::max(0, end - 4), 4)) << "\" (its breaks are its runs of blanks)";
        Fail(l, text, os.str());
        break;
      }
    }
    layout.endLayout();
  }

  // Two labels side by side on one line, their texts less than a blank apart, where both texts
  // meet in letters or digits: they read as one word ("kN/m²b=6.000").
  void CheckTouching(const QList<QWidget*>& kids) {
    for (QWidget* a : kids) {
      auto* la = qobject_cast<QLabel*>(a);
      if (!la || la->text().isEmpty() || !la->pixmap().isNull())
        continue;
      const QRect ra = occupied(la);
      const QChar last = la->text().back();
      if (ra.isEmpty() || !(last.isLetterOrNumber() || last.category() == QChar::Number_Other))
        continue;
      for (QWidget* b : kids) {
        auto* lb = qobject_cast<QLabel*>(b);
        if (!lb || lb == la || lb->text().isEmpty() || !lb->pixmap().isNull())
          continue;
        const QRect rb = occupied(lb);
        const QChar first = lb->text().front();
        if (rb.isEmpty() || !first.isLetterOrNumber() || first.unicode() > 0x2FFF ||
            last.unicode() > 0x2FFF)
          continue;
        // On one line (a raised exponent beside its unit is meant to touch), no more than a
        // pixel apart.
        const int gap = rb.left() - ra.right() - 1;
        if (std::abs(ra.top() - rb.top()) > 2 || std::abs(ra.bottom() - rb.bottom()) > 2 ||
            gap < 0 || gap > 1)
          continue;
        std::ostringstream os;
        os << "touches " << describe(lb) << " (" << gap << " px apart): the two read as one word";
        Fail(la, la->text(), os.str());
      }
    }
  }

  static bool is_frozen_overlay(const QAbstractItemView* v) {
    auto* owner = qobject_cast<const QAbstractItemView*>(v->parentWidget());
    return owner && owner->model() == v->model();
  }

  static QString column_name(const QTableView* v, int c) {
    QAbstractItemModel* m = v->model();
    QString t = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    for (int r = 0; t.trimmed().isEmpty() && r < m->rowCount() && r < 4; ++r)
      t = m->data(m->index(r, c), Qt::DisplayRole).toString();
    return t;
  }

  // A grid without a horizontal bar of its own that scrolls by pixels, in step with another
  // grid of the window with as many columns and a bar (a sums row under its table): that one.
  const QTableView* PixelLeader(const QTableView* v) const {
    if (v->horizontalScrollMode() != QAbstractItemView::ScrollPerPixel ||
        v->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
      return nullptr;
    for (auto* other : top_->findChildren<QTableView*>())
      if (other != v && other->parentWidget() != v && !is_frozen_overlay(other) &&
          other->isVisibleTo(top_) && other->model() &&
          other->model()->columnCount() == v->model()->columnCount() &&
          other->horizontalScrollBar()->isVisibleTo(top_) &&
          other->horizontalScrollBar()->maximum() > 0)
        return other;
    return nullptr;
  }

  bool OwnBar(const QAbstractScrollArea* a, Qt::Orientation o) const {
    const QScrollBar* bar = o == Qt::Horizontal ? a->horizontalScrollBar() : a->verticalScrollBar();
    return bar->isVisibleTo(top_) && bar->maximum() > 0;
  }

  // A grid or list named to scroll sideways (by its own name or, inside a composite grid, its
  // owner's), in the state its entry gives.
  bool SidewaysAllowed(const QAbstractItemView* v) const {
    for (const auto& k : options_.sideways) {
      const bool named =
          matches(k.name, v) || (v->parentWidget() && matches(k.name, v->parentWidget()));
      if (named && (!k.when || k.when(*v)))
        return true;
    }
    return false;
  }

  // The columns and rows of a grid against its visible area: what lies beyond it must be
  // reachable by a scroll bar, its own or that of a grid it follows (a heading table above its
  // data, a table whose columns it stands under).
  void CheckExtent(QTableView* v) {
    if (is_frozen_overlay(v) || !v->model() || v->model()->columnCount() == 0)
      return;
    const QWidget* port = v->viewport();
    auto reachable = [&](Qt::Orientation o) {
      if (OwnBar(v, o))
        return true;
      if (o == Qt::Vertical)
        return false;
      if (PixelLeader(v))
        return true;
      if (QWidget* p = v->parentWidget())
        for (auto* other : p->findChildren<QTableView*>(Qt::FindDirectChildrenOnly))
          if (other != v && other->isVisibleTo(top_) && other->model() &&
              other->model()->columnCount() == v->model()->columnCount() && OwnBar(other, o))
            return true;
      return false;
    };
    const int cols = v->model()->columnCount();
    const bool sideways = SidewaysAllowed(v);
    // Columns a scroll bar brings in are still out of sight until the user scrolls: a grid shows
    // them all within its width unless it scrolls sideways on purpose. A grid that follows
    // another's bar is told by that one.
    if (v->horizontalHeader()->length() > port->width() && OwnBar(v, Qt::Horizontal) && !sideways) {
      int x = 0, first = -1;
      for (int c = 0; c < cols && first < 0; ++c) {
        if (v->isColumnHidden(c) || v->columnWidth(c) <= 0)
          continue;
        x += v->columnWidth(c);
        if (x > port->width())
          first = c;
      }
      std::ostringstream os;
      os << "grid columns need " << v->horizontalHeader()->length() << " px, the grid shows "
         << port->width() << " px: from column " << first
         << " on they lie beyond its right edge until it is scrolled";
      Fail(v, first >= 0 ? column_name(v, first) : QString(), os.str());
    }
    // A window part that scrolls (a page taller or wider than its tab) may cut the grid itself:
    // what of the grid's area the window shows is the width it can show.
    const QRect shown = VisibleRect(port, port->rect());
    const int shown_width =
        shown.isEmpty() ? 0 : shown.right() + 1 - port->mapTo(top_, QPoint(0, 0)).x();
    const int columns_end = v->horizontalHeader()->length() - v->horizontalScrollBar()->value();
    if (shown_width < port->width() && columns_end > shown_width && !sideways) {
      std::ostringstream os;
      os << "grid columns end " << columns_end << " px into the grid, its window shows "
         << shown_width << " px of it: the rest lies beyond the window's edge";
      Fail(v, {}, os.str());
    }
    if (v->horizontalHeader()->length() > port->width() && !reachable(Qt::Horizontal)) {
      int x = 0;
      for (int c = 0; c < cols; ++c) {
        if (v->isColumnHidden(c) || v->columnWidth(c) <= 0)
          continue;
        x += v->columnWidth(c);
        if (x <= port->width())
          continue;
        std::ostringstream os;
        os << "grid column " << c << " ends at " << x << " px, the grid shows " << port->width()
           << " px and has no horizontal scroll bar";
        Fail(v, column_name(v, c), os.str());
      }
    }
    const int rows = v->model()->rowCount();
    if (v->verticalHeader()->length() > port->height() && !reachable(Qt::Vertical)) {
      int y = 0;
      for (int r = 0; r < rows; ++r) {
        if (v->isRowHidden(r) || v->rowHeight(r) <= 0)
          continue;
        y += v->rowHeight(r);
        if (y <= port->height())
          continue;
        std::ostringstream os;
        os << "grid row " << r << " ends at " << y << " px, the grid shows " << port->height()
           << " px and has no vertical scroll bar";
        Fail(v, v->model()->data(v->model()->index(r, 0)).toString(), os.str());
      }
    }
    CheckFrozen(v);
  }

  // Frozen columns (a view over the grid's first columns, laid on its left edge) must not cut
  // the next column when the grid is scrolled to its far right: the reader would see the tail
  // of a value beside the frozen one.
  void CheckFrozen(QTableView* v) {
    QScrollBar* bar = v->horizontalScrollBar();
    const int was = bar->value();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    // A frozen view standing out of the grid's viewport draws its cells under the scroll bar.
    const QRect port = v->viewport()->geometry();
    for (auto* f : v->findChildren<QTableView*>(Qt::FindDirectChildrenOnly)) {
      if (!f->isVisibleTo(top_) || f->model() != v->model() || port.contains(f->geometry()))
        continue;
      for (int c = 0; c < v->model()->columnCount(); ++c) {
        if (f->isColumnHidden(c) || f->columnWidth(c) <= 0)
          continue;
        const int right = f->x() + f->columnViewportPosition(c) + f->columnWidth(c) - 1;
        if (right <= port.right())
          continue;
        std::ostringstream os;
        os << "grid column " << c << " of the frozen rows, scrolled to the far right, ends "
           << right - port.right() << " px beyond the grid's visible area (under its edge)";
        Fail(v, column_name(v, c), os.str());
      }
    }
    bar->setValue(was);
    QApplication::processEvents();
    // A grid standing under another's columns shows the cuts of the grid it follows.
    if (bar->maximum() <= 0 || PixelLeader(v))
      return;
    for (auto* f : v->findChildren<QTableView*>(Qt::FindDirectChildrenOnly)) {
      if (!f->isVisibleTo(top_) || f->model() != v->model())
        continue;
      int frozen = 0;
      bool some_hidden = false;
      for (int c = 0; c < v->model()->columnCount(); ++c) {
        if (f->isColumnHidden(c))
          some_hidden = true;
        else
          frozen = c + 1;
      }
      if (!some_hidden)
        continue; // a frozen heading row, not columns
      const int was = bar->value();
      bar->setValue(bar->maximum());
      QApplication::processEvents();
      const int edge = f->geometry().right() + 1 - v->viewport()->x();
      for (int c = frozen; c < v->model()->columnCount(); ++c) {
        if (v->isColumnHidden(c) || v->columnWidth(c) <= 0)
          continue;
        const int x = v->columnViewportPosition(c);
        const int w = v->columnWidth(c);
        if (x < edge && x + w > edge) {
          std::ostringstream os;
          os << "grid column " << c
             << " scrolled to the far right is cut by the frozen columns: " << (x + w - edge)
             << " of its " << w << " px show";
          Fail(v, column_name(v, c), os.str());
        }
      }
      bar->setValue(was);
      QApplication::processEvents();
    }
  }

  // Each column's editor, opened as a user's double click would and closed with Escape: its
  // value, or each item of its list, fits the editor.
  void CheckEditors(QTableView* v) {
    if (!options_.open_cell_editors || is_frozen_overlay(v) ||
        v->editTriggers() == QAbstractItemView::NoEditTriggers || !v->isEnabled())
      return;
    QAbstractItemModel* m = v->model();
    for (int c = 0; c < m->columnCount(); ++c) {
      if (v->isColumnHidden(c) || v->columnWidth(c) <= 0)
        continue;
      for (int r = 0; r < m->rowCount(); ++r) {
        if (v->isRowHidden(r) || v->rowHeight(r) <= 0)
          continue;
        const QModelIndex idx = m->index(r, c);
        if (!(m->flags(idx) & Qt::ItemIsEditable))
          continue;
        v->scrollTo(idx);
        v->setCurrentIndex(idx);
        v->edit(idx);
        QApplication::processEvents();
        QWidget* editor = nullptr;
        for (auto* e : v->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          if ((qobject_cast<QLineEdit*>(e) || qobject_cast<QComboBox*>(e)) && e->isVisible())
            editor = e;
        if (!editor)
          continue;
        const std::string where =
            "editor of grid cell (" + std::to_string(r) + "," + std::to_string(c) + ") ";
        // A list editor wider than its cell covers the next one, whose value the user then
        // cannot see while choosing. (A line editor grows only with a value its cell cannot
        // show, which the value's own check names.)
        const QRect cell = v->visualRect(idx);
        if (qobject_cast<QComboBox*>(editor) && (editor->geometry().left() < cell.left() ||
                                                 editor->geometry().right() > cell.right())) {
          std::ostringstream os;
          os << where << "is " << editor->width() << " px wide over a cell of " << cell.width()
             << " px: it covers the cell beside it";
          Fail(v, column_name(v, c), os.str());
        }
        if (auto* box = qobject_cast<QComboBox*>(editor))
          CheckComboItems(v, box, where);
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
          CheckLineValue(v, line, where);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor, &esc);
        QApplication::processEvents();
        break; // one cell of each column: a column has one kind of editor
      }
    }
  }

  // A list's items are read whole in its view, or brought into it by its horizontal scroll bar,
  // as a grid's columns are.
  void CheckList(QListView* v) {
    QAbstractItemModel* m = v->model();
    if (!m || v->isWrapping())
      return;
    // Lines a scroll bar brings in are out of sight until the list is scrolled, as a grid's
    // columns are.
    if (OwnBar(v, Qt::Horizontal) && !SidewaysAllowed(v)) {
      std::ostringstream os;
      os << "list lines need " << v->viewport()->width() + v->horizontalScrollBar()->maximum()
         << " px, the list shows " << v->viewport()->width()
         << " px: their ends lie beyond its right edge until it is scrolled";
      Fail(v, {}, os.str());
    }
    const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
    for (int r = 0; r < m->rowCount(); ++r) {
      if (v->isRowHidden(r))
        continue;
      const QModelIndex idx = m->index(r, v->modelColumn());
      const QString text = m->data(idx, Qt::DisplayRole).toString();
      if (text.trimmed().isEmpty())
        continue;
      const QVariant fv = m->data(idx, Qt::FontRole);
      const QFontMetrics fm(fv.isValid() ? fv.value<QFont>() : v->font());
      // An item of several lines is as wide as its widest line.
      const QSize text_size = fm.boundingRect(QRect(0, 0, kHuge, kHuge), 0, text).size();
      int need = text_size.width() + 2 * margin;
      if (!m->data(idx, Qt::DecorationRole).isNull())
        need += v->iconSize().width() + 4;
      const QRect item = v->visualRect(idx);
      const QScrollBar* bar = v->horizontalScrollBar();
      const int reach = bar->isVisibleTo(top_) ? bar->maximum() : 0;
      int room = v->viewport()->width() + reach - (item.x() + bar->value());
      if (v->gridSize().isValid())
        room = std::min(room, v->gridSize().width());
      if (need <= room && text_size.height() <= item.height())
        continue;
      std::ostringstream os;
      os << "list item " << r << " does not fit: "
         << size_text(QSize(need, text_size.height()), QSize(room, item.height()));
      Fail(v, text, os.str());
    }
  }

  // A grid one row short of its rows: the last row hides behind the grid's edge (or its
  // horizontal scroll bar) and only the vertical scroll bar, a row long, brings it in.
  void CheckLastRow(QTableView* v) {
    QScrollBar* bar = v->verticalScrollBar();
    if (!v->model() || !bar->isVisibleTo(top_) || bar->maximum() <= 0)
      return;
    const int rows = v->model()->rowCount();
    int last = rows - 1;
    while (last >= 0 && (v->isRowHidden(last) || v->rowHeight(last) <= 0))
      --last;
    if (last < 0)
      return;
    const bool per_item = v->verticalScrollMode() == QAbstractItemView::ScrollPerItem;
    if (per_item ? bar->maximum() > 1 : bar->maximum() > v->rowHeight(last))
      return;
    std::ostringstream os;
    os << "grid row " << last << " hides behind the grid's edge: the grid shows "
       << v->viewport()->height() << " px, one row short of its " << rows << " rows";
    Fail(v, v->model()->data(v->model()->index(last, 0)).toString(), os.str());
  }

  void CheckTable(QTableView* v) {
    CheckExtent(v);
    CheckLastRow(v);
    CheckEditors(v);
    QAbstractItemModel* model = v->model();
    if (!model || tables_.contains(model))
      return;
    tables_.insert(model);
    const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
    const int rows = model->rowCount();
    const int cols = model->columnCount();
    QSet<QPair<int, int>> covered;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const int rs = v->rowSpan(r, c);
        const int cs = v->columnSpan(r, c);
        if (rs > 1 || cs > 1)
          for (int i = 0; i < rs; ++i)
            for (int j = 0; j < cs; ++j)
              if (i || j)
                covered.insert({r + i, c + j});
      }
    for (int r = 0; r < rows; ++r) {
      // A column or row of no width is hidden, as the grid's users hide them.
      if (v->isRowHidden(r) || v->rowHeight(r) <= 0)
        continue;
      for (int c = 0; c < cols; ++c) {
        if (v->isColumnHidden(c) || v->columnWidth(c) <= 0 || covered.contains({r, c}))
          continue;
        const QModelIndex idx = model->index(r, c);
        const QString text = model->data(idx, Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty())
          continue;
        const QVariant fv = model->data(idx, Qt::FontRole);
        const QFont font = fv.isValid() ? fv.value<QFont>() : v->font();
        const QFontMetrics fm(font);
        int w = 0, h = 0;
        for (int j = 0; j < v->columnSpan(r, c); ++j)
          if (!v->isColumnHidden(c + j))
            w += v->columnWidth(c + j);
        for (int i = 0; i < v->rowSpan(r, c); ++i)
          if (!v->isRowHidden(r + i))
            h += v->rowHeight(r + i);
        const int grid = v->showGrid() ? 1 : 0;
        const QSize room(w - 2 * margin - grid, h - grid);
        QSize need;
        if (v->wordWrap())
          need = fm.boundingRect(QRect(0, 0, room.width(), kHuge), Qt::TextWordWrap, text).size();
        else
          need = fm.boundingRect(QRect(0, 0, kHuge, kHuge), 0, text).size();
        if (v->wordWrap())
          CheckWordsWhole(v, r, c, text, font, room.width());
        if (need.width() <= room.width() && need.height() <= room.height())
          continue;
        std::ostringstream os;
        os << "grid cell (" << r << "," << c << ") does not fit: " << size_text(need, room);
        Fail(v, text, os.str());
      }
    }
    CheckByteLimits(v);
    CheckHeader(v, v->horizontalHeader(), Qt::Horizontal);
    CheckHeader(v, v->verticalHeader(), Qt::Vertical);
  }

  static bool is_katakana(QChar c) {
    const ushort u = c.unicode();
    return u >= 0x30A1 && u <= 0x30FF && u != 0x30FB;
  }
  // Letters of Japanese words: kanji, kana and the long-vowel mark.
  static bool is_cjk_letter(QChar c) {
    const ushort u = c.unicode();
    return (u >= 0x3041 && u <= 0x309F) || is_katakana(c) || (u >= 0x4E00 && u <= 0x9FFF) ||
           u == 0x3005;
  }
  // Two letters of one word: Japanese letters, except where a word in katakana meets another
  // ("土圧水平力/モーメント").
  static bool one_word(QChar a, QChar b) {
    return is_cjk_letter(a) && is_cjk_letter(b) && is_katakana(a) == is_katakana(b);
  }

  // Where text wrapped in `room` px breaks badly: a break between two letters of a Japanese word
  // ("地/震時", "有効土被/り圧"), or with `overrun` a line that runs out of the room; empty when
  // it breaks only between words. Its own line breaks are kept.
  static std::string BadBreak(const QString& text, const QFont& font, int room, bool overrun) {
    for (const QString& part : text.split(QLatin1Char('\n'))) {
      QTextLayout layout(part, font);
      QTextOption opt;
      opt.setWrapMode(QTextOption::WordWrap);
      layout.setTextOption(opt);
      layout.beginLayout();
      std::string problem;
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        const int end = line.textStart() + line.textLength();
        if (overrun && line.naturalTextWidth() > room + 0.5 && problem.empty())
          problem = "a line of it runs out of the cell";
        if (end > 0 && end < part.size() && one_word(part[end - 1], part[end]) && problem.empty())
          problem = "it breaks inside a word, after \"" + str(part.left(end)) + "\"";
      }
      layout.endLayout();
      if (!problem.empty())
        return problem;
    }
    return {};
  }

  // A wrapped cell breaks its lines between words, and no line runs out of the cell.
  void CheckWordsWhole(QTableView* v, int r, int c, const QString& text, const QFont& font,
                       int room) {
    const std::string problem = BadBreak(text, font, room, true);
    if (problem.empty())
      return;
    std::ostringstream os;
    os << "grid cell (" << r << "," << c << ") wraps in " << room << " px: " << problem;
    Fail(v, text, os.str());
  }

  // A column that takes typed text up to a byte limit shows that much text whole: as many
  // half-width letters, or half as many full-width ones.
  void CheckByteLimits(QTableView* v) {
    auto* grid = dynamic_cast<plat::EditGrid*>(v);
    if (!grid)
      return;
    const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
    const QFontMetrics fm(v->font());
    const QString half = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QString full = QString::fromUtf8("中詰砂裏込石捨石基礎被覆材土砂層");
    for (int c = 0; c < grid->ColCount(); ++c) {
      const int bytes = grid->Cells().ColMaxBytes(c);
      if (bytes <= 0 || v->isColumnHidden(c) || v->columnWidth(c) <= 0)
        continue;
      const QString a = half.left(std::min<int>(bytes, half.size()));
      const QString b = full.left(std::min<int>(bytes / 2, full.size()));
      const int need = std::max(fm.horizontalAdvance(a), fm.horizontalAdvance(b));
      const int room = v->columnWidth(c) - 2 * margin - (v->showGrid() ? 1 : 0);
      if (need <= room)
        continue;
      std::ostringstream os;
      os << "grid column " << c << " takes " << bytes << " bytes but shows "
         << size_text(QSize(need, fm.height()), QSize(room, fm.height()));
      Fail(v, column_name(v, c), os.str());
    }
  }

  void CheckHeader(QTableView* v, QHeaderView* header, Qt::Orientation o) {
    if (!header->isVisibleTo(top_))
      return;
    QAbstractItemModel* model = v->model();
    const int n = o == Qt::Horizontal ? model->columnCount() : model->rowCount();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics fm = header->fontMetrics();
    for (int i = 0; i < n; ++i) {
      if (header->isSectionHidden(i))
        continue;
      const QString text = model->headerData(i, o, Qt::DisplayRole).toString();
      if (text.isEmpty())
        continue;
      const QSize need = fm.boundingRect(QRect(0, 0, kHuge, kHuge), 0, text).size();
      const QSize room = o == Qt::Horizontal
                             ? QSize(header->sectionSize(i) - 2 * margin, header->height())
                             : QSize(header->width() - 2 * margin, header->sectionSize(i));
      if (need.width() <= room.width() && need.height() <= room.height())
        continue;
      std::ostringstream os;
      os << "grid heading " << i << " does not fit: " << size_text(need, room);
      Fail(v, text, os.str());
    }
  }

  void CheckLineEdit(QLineEdit* e) {
    if (!options_.check_edits || e->displayText().isEmpty())
      return;
    // Editors of grids, combo boxes and spin boxes belong to those controls.
    QWidget* p = e->parentWidget();
    if (is_viewport(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p))
      return;
    CheckLineValue(e, e, "");
  }

  void CheckLineValue(const QWidget* owner, QLineEdit* e, const std::string& where) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins tm = e->textMargins();
    room = room.marginsRemoved(tm);
    room.adjust(2, 1, -2, -1); // the line edit's own text margins
    const QFontMetrics fm = e->fontMetrics();
    const QSize need(fm.horizontalAdvance(e->displayText()), fm.height());
    CheckFits(owner, e->displayText(), need, room.size(), (where + "value").c_str());
  }

  void CheckComboBox(QComboBox* c) {
    if (!options_.check_edits)
      return;
    CheckComboItems(c, c, "");
  }

  void CheckComboItems(const QWidget* owner, QComboBox* c, const std::string& where) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    const QRect field =
        c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const QFontMetrics fm = c->fontMetrics();
    const QSize room(field.width() - 2, field.height());
    for (int i = 0; i < c->count(); ++i) {
      const QString text = c->itemText(i);
      if (text.isEmpty())
        continue;
      const QSize need(fm.horizontalAdvance(text), fm.height());
      if (need.width() <= room.width() && need.height() <= room.height())
        continue;
      Fail(owner, text, where + "list item does not fit: " + size_text(need, room));
    }
  }

  QWidget* top_;
  const LayoutOptions& options_;
  std::string window_;
  std::vector<LayoutFailure> failures_;
  QSet<const QAbstractItemModel*> tables_;
};

} // namespace

bool click_at(QWidget* w, QPoint pos) {
  QWidget* top = w->window();
  QWindow* handle = top->windowHandle();
  if (!top->isVisible() || !handle)
    return false;
  // A top-level widget and its window share their coordinates.
  const QPoint at = w->mapTo(top, pos);
  QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at);
  QApplication::processEvents();
  return true;
}

std::string LayoutFailure::Describe() const {
  return "[" + window + "] " + widget + ": \"" + text + "\" " + problem;
}

std::vector<LayoutFailure> check_layout(QWidget* top, const LayoutOptions& options) {
  if (!top->isVisible()) {
    top->show();
    QApplication::processEvents();
  }
  return Checker(top, options).Run();
}

int expect_layout_ok(QWidget* top, const LayoutOptions& options, const std::string& where) {
  const auto failures = check_layout(top, options);
  for (const auto& f : failures)
    ADD_FAILURE() << (where.empty() ? "" : where + ": ") << f.Describe();
  return static_cast<int>(failures.size());
}

void layout_app() {
  static int argc = 1;
  static char name[] = "layout_check";
  static char* argv[] = {name, nullptr};
  static bool set_up = false;
  if (!QApplication::instance())
    // Never destroyed: its teardown at exit would run after Qt's own static objects are gone.
    new QApplication(argc, argv);
  if (!set_up) {
    plat::setup_application(*qApp);
    set_up = true;
  }
}

} // namespace qlv_test
