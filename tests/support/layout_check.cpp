#include "tests/support/layout_check.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <sstream>

#include "platform/qt/app_setup.h"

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
  std::string s = w->objectName().isEmpty() ? w->metaObject()->className()
                                            : str(w->objectName());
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
      r = r.united(QStyle::alignedRect(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, t,
                                       contents));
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
    window_ = top->windowTitle().isEmpty() ? top->metaObject()->className()
                                           : str(top->windowTitle());
  }

  std::vector<LayoutFailure> Run() {
    Visit(top_);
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
    }
    for (QWidget* c : kids)
      Visit(c);
  }

  void CheckSiblings(QWidget* parent, const QList<QWidget*>& kids) {
    // Content of a scrolling area may be larger than its view on purpose.
    if (!is_viewport(parent)) {
      const QRect room = parent->rect().adjusted(-options_.clip_tolerance,
                                                 -options_.clip_tolerance,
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
    for (const auto& f : options_.free_parents)
      if (matches(f.first, parent))
        return;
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

  void CheckFits(const QWidget* w, const QString& text, QSize need, QSize room,
                 const char* what) {
    if (need.width() <= room.width() && need.height() <= room.height())
      return;
    Fail(w, text, std::string(what) + " does not fit: " + size_text(need, room));
  }

  void CheckText(QWidget* w) {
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
    else if (auto* e = qobject_cast<QLineEdit*>(w))
      CheckLineEdit(e);
    else if (auto* c = qobject_cast<QComboBox*>(w))
      CheckComboBox(c);
  }

  void CheckLabel(QLabel* l) {
    const QString text = l->text();
    if (text.isEmpty() || !l->pixmap().isNull())
      return;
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

  void CheckTable(QTableView* v) {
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
        if (need.width() <= room.width() && need.height() <= room.height())
          continue;
        std::ostringstream os;
        os << "grid cell (" << r << "," << c << ") does not fit: " << size_text(need, room);
        Fail(v, text, os.str());
      }
    }
    CheckHeader(v, v->horizontalHeader(), Qt::Horizontal);
    CheckHeader(v, v->verticalHeader(), Qt::Vertical);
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
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e)
                                  : 0;
    QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins tm = e->textMargins();
    room = room.marginsRemoved(tm);
    room.adjust(2, 1, -2, -1); // the line edit's own text margins
    const QFontMetrics fm = e->fontMetrics();
    const QSize need(fm.horizontalAdvance(e->displayText()), fm.height());
    CheckFits(e, e->displayText(), need, room.size(), "value");
  }

  void CheckComboBox(QComboBox* c) {
    if (!options_.check_edits)
      return;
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
      Fail(c, text, "list item does not fit: " + size_text(need, room));
    }
  }

  QWidget* top_;
  const LayoutOptions& options_;
  std::string window_;
  std::vector<LayoutFailure> failures_;
  QSet<const QAbstractItemModel*> tables_;
};

} // namespace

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
