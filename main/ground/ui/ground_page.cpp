/*
 * Builds the ground page's widgets and moves a GroundForm in and out of them; the rules live with
 * the owner, reached through callbacks. The constructor makes the type tab and one section frame
 * that the section tabs share. User actions go out through the callbacks, numbered by option, box
 * or arrow; the owner changes its form and calls ShowForm, which writes the form to the widgets
 * and moves the frame to the tab shown. showing_ is up meanwhile, so the page does not report its
 * own changes. ReadTexts brings back the box texts alone.
 */
#include "main/ground/ui/ground_page.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "main/ground/ground_pictures.h"
#include "platform/note_text.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_ports.h"

namespace qlv {

namespace {

// Adding a half before the cast rounds to the nearest pixel: 10.4 gives 10, 10.5 gives 11. This
// holds from zero up, as the cast cuts towards zero.
int Px(double twips) {
  return static_cast<int>(twips / kGroundTwipsPerPixel + 0.5);
}

QRect PxRect(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(width), Px(height)};
}

QLabel* Text(const char* text, QWidget* parent = nullptr) {
  return new QLabel(QString::fromUtf8(text), parent);
}

void Compact(QLayout* l) {
  l->setContentsMargins(4, 2, 4, 2);
  l->setSpacing(2);
}

// The caption of an option button that wraps within its group: a click on it clicks the button.
class OptionCaption : public QLabel {
public:
  OptionCaption(const QString& text, QRadioButton* button) : QLabel(text), button_(button) {
    setWordWrap(true);
    // Beside the button's top, as the button stands: a row taller than the text would otherwise
    // centre a short caption a line below its button.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

protected:
  // click() runs the button's clicked handler as a direct click would, and does nothing while the
  // button is disabled.
  void mouseReleaseEvent(QMouseEvent*) override { button_->click(); }

private:
  QRadioButton* button_;
};

} // namespace

// pic_gm4: the picture of the section's ground type.
class GroundPicture : public QWidget {
public:
  using QWidget::QWidget;
  // ShowForm can come through here after each key typed, so the picture is redrawn just when its
  // number changes.
  void SetPicture(int n) {
    if (n != picture_) {
      picture_ = n;
      update();
    }
  }
  int Picture() const { return picture_; }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    plat::QtCanvas c(p, size(), Qt::white);
    c.SetScale(0, 0, kGroundPicW, kGroundPicH);
    DrawGroundPicture(c, picture_);
    p.setPen(Qt::gray);
    // An outline drawn by drawRect reaches one pixel past the width and height given; one less
    // keeps the right and bottom lines inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }

private:
  int picture_ = 0;
};

// The level figure: three rows of box, line, name and level.
class LevelFigure : public QWidget {
public:
  using QWidget::QWidget;
  void SetRows(const std::array<GroundLevelRow, 3>& rows) {
    rows_ = rows;
    update();
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Positions relative to the figure's corner at (6060, 240).
    for (int r = 0; r < 3; ++r) {
      const GroundLevelRow& row = rows_[r];
      if (row.box_visible) {
        p.setPen(Qt::black);
        // The last row's box ends on the figure's edge: its bottom line stays inside.
        const int top = Px(300 * r);
        // Boxes are 315 high at a step of 300, so each reaches 15 twips into the next. The third
        // starts at 600 and would end at 915, the figure's full height, where the min cuts it.
        p.drawRect(QRect(0, top, Px(1995) - 1, std::min(Px(315), height() - 1 - top)));
        p.drawLine(Px(1080), Px(300 * r), Px(1080), Px(300 * r + 300));
      }
      if (row.labels_visible) {
        // label_top is counted from the section frame, in which the figure starts at 240: a
        // label_top of 540 lands at 300, the second row.
        const int top = Px(row.label_top - 240);
        p.drawText(QRect(Px(120), top, Px(960), Px(240)), Qt::AlignLeft | Qt::AlignVCenter,
                   plat::to_qstring(row.name));
        p.drawText(QRect(Px(1200), top, Px(780), Px(240)), Qt::AlignRight | Qt::AlignVCenter,
                   plat::to_qstring(row.level));
      }
    }
  }

private:
  std::array<GroundLevelRow, 3> rows_{};
};

GroundPageWidget::GroundPageWidget(QWidget* parent) : QTabWidget(parent) {
  for (size_t k = 0; k < kGroundTabCaptions.size(); ++k) {
    QWidget* page = k == 0 ? BuildTypeTab() : nullptr;
    if (k > 0) {
      // The section frame is larger than a small window: it scrolls.
      auto* scroll = new QScrollArea;
      scroll->setFrameShape(QFrame::NoFrame);
      page = scroll;
    }
    addTab(page, QString::fromUtf8(kGroundTabCaptions[k]));
  }
  BuildSectionFrame();
  // Tabs from 1 on hold scroll areas, which makes the cast valid here and in ShowForm. The frame
  // starts in tab 1 and has one parent at a time.
  static_cast<QScrollArea*>(widget(1))->setWidget(fra_tb2_1_);
  // Connected after the tabs are added, as the first addTab already changes the current tab.
  // showing_ holds back the changes ShowForm makes.
  connect(this, &QTabWidget::currentChanged, this, [this](int tab) {
    if (!showing_ && TabClicked)
      TabClicked(tab);
  });
}

QWidget* GroundPageWidget::BuildTypeTab() {
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  fra_tb2_0_ = new QWidget;
  outer->addWidget(fra_tb2_0_);
  outer->addStretch();
  auto* l = new QGridLayout(fra_tb2_0_);

  auto* count = new QHBoxLayout;
  lbl_gm3_[0] = Text("検討断面数");
  count->addWidget(lbl_gm3_[0]);
  cbo_gm3_ = new QComboBox;
  cbo_gm3_->setObjectName("cbo_gm3");
  for (const char* item : kGroundCountItems)
    cbo_gm3_->addItem(QString::fromUtf8(item));
  connect(cbo_gm3_, &QComboBox::activated, this, [this](int i) {
    if (!showing_ && CountChosen)
      CountChosen(i);
  });
  count->addWidget(cbo_gm3_);
  count->addStretch();
  l->addLayout(count, 0, 0, 1, 2);

  // Section and type buttons share opt_gm3_ and one callback, told apart by the index. Qt's
  // exclusion is off because the form decides which are on; ShowForm clears the others.
  auto option = [this](int i, const char* caption) {
    auto* b = new QRadioButton(QString::fromUtf8(caption));
    b->setObjectName(QString("opt_gm3(%1)").arg(i));
    b->setAutoExclusive(false);
    connect(b, &QRadioButton::clicked, this, [this, i, b] {
      b->setChecked(true); // a click on the button already on keeps it on
      if (!showing_ && OptGm3Clicked)
        OptGm3Clicked(i);
    });
    opt_gm3_[i] = b;
    return b;
  };
  auto* sections = new QGroupBox(QString::fromUtf8("検討断面"));
  auto* sl = new QGridLayout(sections);
  for (int i = 0; i < kJbMax; ++i) {
    sl->addWidget(option(i, kGroundSectionCaptions[i]), i, 0);
    // Label 0 is the caption of the count, so section i has label i + 1.
    lbl_gm3_[i + 1] = Text(kNoGroundType);
    lbl_gm3_[i + 1]->setObjectName(QString("lbl_gm3(%1)").arg(i + 1));
    lbl_gm3_[i + 1]->setMinimumWidth(220);
    lbl_gm3_[i + 1]->setFrameShape(QFrame::Panel);
    lbl_gm3_[i + 1]->setFrameShadow(QFrame::Sunken);
    sl->addWidget(lbl_gm3_[i + 1], i, 1);
  }
  l->addWidget(sections, 1, 0);
  auto* types = new QGroupBox(QString::fromUtf8("断面ﾀｲﾌﾟ"));
  auto* tl = new QVBoxLayout(types);
  // Types 1 to 6 take buttons 5 to 10. The sections use 0 to kJbMax - 1, so kJbMax may not go past
  // 5 without moving these.
  for (int t = 1; t <= 6; ++t)
    tl->addWidget(option(t + 4, kGroundTypeNames[t]));
  l->addWidget(types, 1, 1);
  l->setColumnStretch(2, 1);
  return page;
}

// Makes the input box for one field and files it under the field's number, which is also its index
// in the form's texts and in the callbacks. Each number needs exactly one box: a second would
// replace the first, and the width loop in BuildSectionFrame and ShowForm use the slots without a
// null check. textEdited fires for typing, not for setText.
plat::TextBox* GroundPageWidget::Box(int index, QWidget* parent) {
  auto* box = new plat::TextBox(parent);
  box->setObjectName(QString("txt_gm4(%1)").arg(index));
  box->SetTakesNumbers();
  box->setAlignment(Qt::AlignRight);
  box->setFixedWidth(Px(900));
  box->Entered = [this, index] {
    if (InputEntered)
      InputEntered(index);
  };
  box->Left = [this, index] {
    if (InputLeft)
      InputLeft(index);
  };
  connect(box, &QLineEdit::textEdited, this, [this, index](const QString& t) {
    if (!showing_ && InputTyped)
      InputTyped(index, plat::from_qstring(t));
  });
  txt_gm4_[index] = box;
  return box;
}

QLabel* GroundPageWidget::Computed(int label, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString("lbl_gm4(%1)").arg(label));
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setFixedWidth(Px(780));
  lbl_gm4_[label] = l;
  return l;
}

QPushButton* GroundPageWidget::Arrow(int k, QWidget* parent) {
  auto* b = new QPushButton(QString::fromUtf8("→"), parent);
  b->setObjectName(QString("cmd_gm4(%1)").arg(k));
  b->setFixedWidth(Px(360));
  connect(b, &QPushButton::clicked, this, [this, k] {
    if (ArrowClicked)
      ArrowClicked(k);
  });
  return b;
}

// Makes the one frame for the section tabs: first the groups at their designed places, then the
// rows in each, then the box sizes, and last the group rectangles. That order counts, since
// GroupRect asks a group for its size hint, which is right only once its rows and box heights are
// in. The frame stays hidden until ShowForm.
void GroundPageWidget::BuildSectionFrame() {
  fra_tb2_1_ = new QWidget;
  fra_tb2_1_->setObjectName("fra_tb2(1)");
  QWidget* f = fra_tb2_1_;
  // The children are placed by hand with no layout on the frame, so this minimum gives the scroll
  // area the extent to scroll.
  f->setMinimumSize(Px(11220), Px(6420));

  pic_gm4_ = new GroundPicture(f);
  pic_gm4_->setObjectName("pic_gm4");
  pic_gm4_->setGeometry(PxRect(240, 240, 5415, 2985));
  levels_ = new LevelFigure(f);
  levels_->setObjectName("level_figure");
  levels_->setGeometry(PxRect(6060, 240, 1995, 915));

  // γa and γa′ stand outside the groups: every type needs them.
  auto* ga = new QWidget(f);
  ga->setGeometry(PxRect(8220, 180, 2900, 620));
  auto* gal = new QGridLayout(ga);
  Compact(gal);
  gal->addWidget(Text("γa"), 0, 0);
  gal->addWidget(Box(2, nullptr), 0, 1);
  gal->addWidget(Text("γa’"), 1, 0);
  gal->addWidget(Box(3, nullptr), 1, 1);
  gal->setColumnStretch(2, 1);

  const char* captions[kFraGm4Cnt] = {"砂質土地盤",
                                      "粘性土地盤",
                                      "ＳＣＰ改良地盤",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "支持力検討方法－漁港基準",
                                      "許容支持力式のNq項のγの取り扱い",
                                      "強制土被り用厚さ",
                                      "岩盤"};
  for (int g = 0; g < kFraGm4Cnt; ++g) {
    auto* box = new QGroupBox(QString::fromUtf8(captions[g]), f);
    box->setObjectName(QString("fra_gm4(%1)").arg(g));
    // Groups 3, 4 and 5 are drawn without a border.
    if (g >= 3 && g <= 5)
      box->setFlat(true), box->setStyleSheet("QGroupBox{border:0;margin-top:0;}");
    const TwipBox& b = kFraGm4Boxes[g];
    box->setGeometry(PxRect(b.left, b.top, b.width, b.height));
    fra_gm4_[g] = box;
  }
  // A row of name, input and unit in a grid.
  auto row = [this](QGridLayout* l, int r, const char* name, int input, int col = 0) {
    l->addWidget(Text(name), r, col);
    l->addWidget(Box(input, nullptr), r, col + 1);
  };

  // 0: sandy ground.
  {
    auto* l = new QGridLayout(fra_gm4_[0]);
    Compact(l);
    row(l, 0, "β", 10);
    row(l, 1, "平均N値", 11);
    cbo_gm4_ = new QComboBox;
    cbo_gm4_->setObjectName("cbo_gm4");
    cbo_gm4_->setToolTip(QString::fromUtf8("φを求める式"));
    for (const char* item : kFaiFormulaItems)
      cbo_gm4_->addItem(QString::fromUtf8(item));
    cbo_gm4_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbo_gm4_->installEventFilter(this);
    connect(cbo_gm4_, &QComboBox::activated, this, [this](int i) {
      if (!showing_ && FormulaChosen)
        FormulaChosen(i);
    });
    // The formulas are long: the box takes the group's whole width on a row of its own.
    l->addWidget(Text("φを求める式"), 2, 0, 1, 4);
    l->addWidget(cbo_gm4_, 3, 0, 1, 4);
    // One line per factor: computed label, input box and the number ArrowClicked reports. They
    // stand in the order name, label, arrow, input.
    const struct {
      const char* name;
      int label, input, arrow;
    } factors[] = {{"φ", 17, kInFai, 0}, {"Nγ", 18, kInNGamma, 1}, {"Nq", 19, kInNq, 2}};
    for (int i = 0; i < 3; ++i) {
      l->addWidget(Text(factors[i].name), 4 + i, 0);
      l->addWidget(Computed(factors[i].label, nullptr), 4 + i, 1);
      l->addWidget(Arrow(factors[i].arrow, nullptr), 4 + i, 2);
      l->addWidget(Box(factors[i].input, nullptr), 4 + i, 3);
    }
    Fra_Jb_NrNq_ = new QGroupBox(QString::fromUtf8("Nγ,Nqの算出"));
    // Without tracking, a move reaches the filter only while a mouse button is down, and the tip
    // would not come by pointing alone.
    Fra_Jb_NrNq_->setMouseTracking(true);
    Fra_Jb_NrNq_->installEventFilter(this);
    auto* nl = new QHBoxLayout(Fra_Jb_NrNq_);
    Compact(nl);
    const char* sources[] = {"入力値", "計算値"};
    for (int i = 0; i < 2; ++i) {
      auto* b = new QRadioButton(QString::fromUtf8(sources[i]));
      b->setObjectName(QString("Opt_Jb_NrNq(%1)").arg(i));
      b->setAutoExclusive(false);
      connect(b, &QRadioButton::clicked, this, [this, i, b] {
        b->setChecked(true);
        if (!showing_ && NrNqClicked)
          NrNqClicked(i);
      });
      Opt_Jb_NrNq_[i] = b;
      nl->addWidget(b);
    }
    l->addWidget(Fra_Jb_NrNq_, 7, 0, 1, 3);
    fai_button_ = new QPushButton(QString::fromUtf8("φの算定"));
    fai_button_->setObjectName("cmd_gm4(5)");
    fai_button_->installEventFilter(this);
    connect(fai_button_, &QPushButton::clicked, this, [this] {
      if (FaiButton)
        FaiButton();
    });
    l->addWidget(fai_button_, 7, 3);
  }
  // 1: clay.
  {
    auto* l = new QGridLayout(fra_gm4_[1]);
    Compact(l);
    row(l, 0, "ｋ", 15);
    row(l, 1, "ｃ", 16);
    row(l, 2, "粘着力基準高", 24);
  }
  // 2: SCP-improved ground.
  {
    auto* l = new QGridLayout(fra_gm4_[2]);
    Compact(l);
    row(l, 0, "αs", 17);
    row(l, 1, "γs", 18);
    row(l, 2, "φs", 19);
    const struct {
      const char* name;
      int label, input, arrow;
    } factors[] = {{"Nγs", 26, kInScpNGamma, 3}, {"Nqs", 27, kInScpNq, 4}};
    // Name, computed value, arrow and input do not fit beside the long name column of the other
    // rows: each of these rows spans the group's width with its own short name.
    for (int i = 0; i < 2; ++i) {
      auto* line = new QHBoxLayout;
      line->setSpacing(1);
      line->addWidget(Text(factors[i].name));
      line->addStretch(1);
      line->addWidget(Computed(factors[i].label, nullptr));
      line->addWidget(Arrow(factors[i].arrow, nullptr));
      line->addWidget(Box(factors[i].input, nullptr));
      l->addLayout(line, 3 + i, 0, 1, 2);
    }
    row(l, 5, "ｋ", 22);
    row(l, 6, "ｃ", 23);
    row(l, 7, "粘着力基準高", 25);
  }
  // 3, 4: embedment depths.
  {
    auto* l = new QGridLayout(fra_gm4_[3]);
    Compact(l);
    row(l, 0, "ＤS1", kInDs1);
    // Not made with row(), since ShowForm hides this label together with its box.
    ds2_label_ = Text("ＤS2");
    l->addWidget(ds2_label_, 1, 0);
    l->addWidget(Box(kInDs2, nullptr), 1, 1);
    auto* l4 = new QGridLayout(fra_gm4_[4]);
    Compact(l4);
    row(l4, 0, "ＤN1", kInDn1);
    row(l4, 1, "ＤN2", kInDn2);
  }
  // 5: unit weights below the rubble and for the overburden.
  {
    auto* l = new QGridLayout(fra_gm4_[5]);
    Compact(l);
    row(l, 0, "γb", 6);
    row(l, 0, "γb’", 7, 2);
    l->addWidget(Text("土かぶり用"), 1, 0, 1, 4);
    row(l, 2, "γc", 8);
    row(l, 2, "γc’", 9, 2);
  }
  // 6: mound and excavation widths.
  {
    auto* l = new QGridLayout(fra_gm4_[6]);
    Compact(l);
    const char* names[] = {"ｌ1", "ｓ1", "ｌ2", "ｓ2", "Tl1", "Tｓ1", "Tl2", "Tｓ2"};
    // The first four fill columns 0 and 1, the rest 2 and 3: i = 5, "Tｓ1", gets box 31 in row 1,
    // columns 2 and 3.
    for (int i = 0; i < 8; ++i)
      row(l, i % 4, names[i], 26 + i, i < 4 ? 0 : 2);
  }
  // 7, 8: the fishing-port method and the γ of the Nq term.
  {
    const char* texts[] = {
        "旧基準の方法", "限界法肩幅より上層地盤が「有限」か「無限」を判定して検討",
        "基礎捨石のγaを使用する", "「基礎捨石のγa」と「在来地盤のγc」の小さい方を使用する"};
    auto* l7 = new QVBoxLayout(fra_gm4_[7]);
    auto* l8 = new QVBoxLayout(fra_gm4_[8]);
    Compact(l7);
    Compact(l8);
    // Buttons 0 and 1 go to group 7, 2 and 3 to group 8. A radio button's own text does not wrap,
    // so the button stays blank and a caption beside it carries the text.
    for (int i = 0; i < 4; ++i) {
      auto* b = new QRadioButton;
      b->setToolTip(QString::fromUtf8(texts[i]));
      b->setAutoExclusive(false);
      connect(b, &QRadioButton::clicked, this, [this, i, b] {
        b->setChecked(true);
        if (!showing_ && OptGm4Clicked)
          OptGm4Clicked(i);
      });
      b->setObjectName(QString("Opt_gm4(%1)").arg(i));
      Opt_gm4_[i] = b;
      auto* line = new QHBoxLayout;
      line->setSpacing(2);
      line->addWidget(b, 0, Qt::AlignTop);
      line->addWidget(new OptionCaption(QString::fromUtf8(texts[i]), b), 1);
      (i < 2 ? l7 : l8)->addLayout(line);
    }
    l8->addWidget(Text("(上層地盤が有限の場合)"));
  }
  // 9, 10: forced overburden, rock.
  {
    auto* l9 = new QGridLayout(fra_gm4_[9]);
    Compact(l9);
    row(l9, 0, "Ｄ3", 34);
    auto* l10 = new QGridLayout(fra_gm4_[10]);
    Compact(l10);
    // The caption breaks at its blanks: the unit under the name.
    l10->addWidget(Text(plat::break_at_blank_runs("許容支持力  (kN/m2)").c_str()), 0, 0);
    l10->addWidget(Box(35, nullptr), 0, 1);
  }
  for (auto* box : txt_gm4_) {
    // Room for the widest value the boxes keep ("###0.000"): five digits and a sign.
    box->setFixedWidth(std::max(Px(820), box->fontMetrics().horizontalAdvance("-88888.888") + 8));
    box->setFixedHeight(20);
  }
  for (int g = 0; g < kFraGm4Cnt; ++g)
    fra_gm4_[g]->setGeometry(GroupRect(g, kFraGm4Boxes[g].top));
  // Long option texts wrap inside their groups' designed width.
  fra_tb2_1_->hide();
}

// In groups 3 to 5 the designed height gives way to the rows' own height when that is smaller.
// Group 5 is also pushed down to clear group 4 at its designed top: with group 4 at 100 and 50
// high, bottom() is 149 and group 5 starts at 150 or lower. The call for group 4 does not recurse
// further.
QRect GroundPageWidget::GroupRect(int g, int top) const {
  const TwipBox& b = kFraGm4Boxes[g];
  QRect r = PxRect(b.left, top, b.width, b.height);
  // The borderless groups of depths and unit weights are drawn overlapping: each takes the
  // height of its rows, and the unit weights stand below the clay depths beside them.
  if (g >= 3 && g <= 5)
    r.setHeight(std::min(r.height(), fra_gm4_[g]->sizeHint().height()));
  if (g == 5)
    r.moveTop(std::max(r.top(), GroupRect(4, kFraGm4Boxes[4].top).bottom() + 1));
  return r;
}

// Tips are a side effect: the event goes on to the base class, so the watched widgets behave as
// usual.
bool GroundPageWidget::eventFilter(QObject* watched, QEvent* event) {
  if (TipAsked) {
    if (event->type() == QEvent::FocusIn && watched == cbo_gm4_)
      TipAsked(kTipFormula);
    else if (event->type() == QEvent::FocusIn && watched == fai_button_)
      TipAsked(kTipFaiButton);
    else if (event->type() == QEvent::MouseMove && watched == Fra_Jb_NrNq_)
      TipAsked(kTipNrNqFrame);
  }
  return QTabWidget::eventFilter(watched, event);
}

void GroundPageWidget::ShowForm(const GroundForm& f) {
  // Goes up first, because setting the tab here emits currentChanged as a user's click would, and
  // the owner would take it for a tab change.
  showing_ = true;
  cbo_gm3_->setCurrentIndex(f.cbo_gm3);
  for (int i = 0; i < 11; ++i)
    opt_gm3_[i]->setChecked(f.opt_gm3[i]);
  for (int i = 0; i < kJbMax; ++i)
    opt_gm3_[i]->setEnabled(f.opt_gm3_enabled[i]);
  for (int k = 1; k <= kJbMax; ++k) {
    lbl_gm3_[k]->setText(plat::to_qstring(f.lbl_gm3[k]));
    lbl_gm3_[k]->setEnabled(f.lbl_gm3_enabled[k]);
  }
  // Disabling the tab being shown makes Qt go to another; showing_ keeps that quiet, and the
  // form's tab is set further down.
  for (int k = 0; k < count(); ++k)
    setTabEnabled(k, f.tab_enabled[k]);

  for (int i = 0; i < kTxtGm4Cnt; ++i) {
    const QString t = plat::to_qstring(f.txt_gm4[i]);
    if (txt_gm4_[i]->text() != t) // keeps the cursor of the box being typed in
      txt_gm4_[i]->setText(t);
  }
  for (int i = 0; i < kLblGm4Cnt; ++i)
    if (lbl_gm4_[i])
      lbl_gm4_[i]->setText(plat::to_qstring(f.lbl_gm4[i]));
  cbo_gm4_->setCurrentIndex(f.cbo_gm4);
  for (int i = 0; i < 2; ++i)
    Opt_Jb_NrNq_[i]->setChecked(f.Opt_Jb_NrNq[i]);
  for (int i = 0; i < 4; ++i)
    Opt_gm4_[i]->setChecked(f.Opt_gm4[i]);
  txt_gm4_[kInNGamma]->setEnabled(f.nrnq_inputs_enabled);
  txt_gm4_[kInNq]->setEnabled(f.nrnq_inputs_enabled);
  fai_button_->setEnabled(f.fai_button_enabled);

  for (int g = 0; g < kFraGm4Cnt; ++g) {
    fra_gm4_[g]->setGeometry(GroupRect(g, f.fra_gm4_top[g]));
    fra_gm4_[g]->setVisible(f.fra_gm4_visible[g]);
  }
  txt_gm4_[kInDs2]->setVisible(f.ds2_visible);
  ds2_label_->setVisible(f.ds2_visible);
  pic_gm4_->SetPicture(f.picture);
  levels_->SetRows(f.levels);

  // The one section frame stands on the section tab shown.
  if (currentIndex() != f.tab)
    setCurrentIndex(f.tab);
  fra_tb2_0_->setVisible(f.fra_tb2_0_visible);
  if (f.tab >= 1 && f.tab <= kJbMax) {
    auto* page = static_cast<QScrollArea*>(widget(f.tab));
    // The frame is moved only when it stands elsewhere. takeWidget makes the old area let go of it
    // without deleting it, so one area at a time holds the frame and this test stays true on the
    // way back.
    if (page->widget() != fra_tb2_1_) {
      for (int k = 1; k <= kJbMax; ++k) {
        auto* other = static_cast<QScrollArea*>(widget(k));
        if (other->widget() == fra_tb2_1_)
          other->takeWidget();
      }
      page->setWidget(fra_tb2_1_);
    }
  }
  // Comes after the move, since a change of parent hides a widget; shown earlier, the frame would
  // vanish.
  fra_tb2_1_->setVisible(f.fra_tb2_1_visible && f.tab >= 1);
  showing_ = false;
}

// Takes the text of every box, those in hidden groups too, which still hold what ShowForm last put
// there.
void GroundPageWidget::ReadTexts(GroundForm& f) const {
  for (int i = 0; i < kTxtGm4Cnt; ++i)
    f.txt_gm4[i] = plat::from_qstring(txt_gm4_[i]->text());
}

} // namespace qlv
