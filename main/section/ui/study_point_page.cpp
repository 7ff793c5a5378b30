/*
 * Builds the four sub-pages for study points, earth-pressure action points, soil layers and toe
 * points, and links their controls to the editing core. Edits and clicks go to the StudyPointPage
 * or the SectionEditors; ShowForm then copies page_.form and the mode options of the EditorState
 * back into the controls. The core can ask for the same refresh through KntFormChanged. While
 * ShowForm writes, showing_ is set, so that handlers set off by its own writes do not send the
 * values back as user input. The controls must exist before ShowForm runs, so the constructor
 * builds the tabs first.
 */
#include "main/section/ui/study_point_page.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "main/section/section_texts.h"
#include "platform/qt/qt_ports.h"

namespace qlv {
namespace {

QString Q(const std::string& s) {
  return plat::to_qstring(s);
}

QLabel* Label(const char* text, const QString& name = {}) {
  auto* l = new QLabel(QString::fromUtf8(text));
  if (!name.isEmpty())
    l->setObjectName(name);
  return l;
}

// The closing stretch takes the spare width, so the widgets stay together at the left. They get
// their parent once the row is placed in a widget's layout.
QHBoxLayout* Row(std::initializer_list<QWidget*> ws) {
  auto* l = new QHBoxLayout;
  for (QWidget* w : ws)
    l->addWidget(w);
  l->addStretch(1);
  return l;
}

// Runs `in` when the watched control gets the focus, `mouse` when the pointer is over it.
class Hook : public QObject {
public:
  Hook(QObject* parent, QEvent::Type type, std::function<void()> f)
      : QObject(parent), type_(type), f_(std::move(f)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == type_)
      f_();
    // False lets the event go on to the control, which still does its own focus handling; true
    // would swallow it.
    return false;
  }

private:
  QEvent::Type type_;
  std::function<void()> f_;
};

// The hook is a child of w, so Qt deletes it together with the control. One control can carry
// several: cmb_KT1_ has one for FocusIn and one for FocusOut.
void OnEvent(QWidget* w, QEvent::Type type, std::function<void()> f) {
  w->installEventFilter(new Hook(w, type, std::move(f)));
}

} // namespace

KntPageWidget::KntPageWidget(EditorState& es, SectionEditors& editors, bool lvrot, QWidget* parent)
    : QTabWidget(parent), es_(es), ed_(editors), page_(editors.knt) {
  // Four tabs side by side in the page's width.
  setStyleSheet("QTabBar::tab { padding: 3px 5px; }");
  // The order of the tabs is also their index: ShowForm pairs tab t with form.tab_enabled[t] and
  // sub-page i with lbl_kno_[i]. A tab inserted here would shift both.
  addTab(BuildPoints(), QString::fromUtf8("検討点"));
  addTab(BuildActionPoints(), QString::fromUtf8("土圧作用点"));
  addTab(BuildLayers(), QString::fromUtf8("土層条件"));
  addTab(BuildToes(), QString::fromUtf8("負の揚圧力"));
  ed_.KntFormChanged = [this] { ShowForm(); };
  // Needs lvrot_, which BuildPoints fills, so it must come after the tabs are built.
  ShowLvRot(lvrot);
  ShowForm();
}

// Each keystroke goes to Edited, while leaving the box goes to LeaveBox and then refreshes the
// whole form. Group and index also make the object name: group 3, index 6 gives "txt_KT3(6)".
plat::TextBox* KntPageWidget::Box(int group, int i) {
  auto* box = new plat::TextBox;
  box->setObjectName(QString("txt_KT%1(%2)").arg(group).arg(i));
  box->SetTakesNumbers();
  // Never squeezed below the widest value the boxes keep ("###0.000"): five digits and a sign.
  const int wide = box->fontMetrics().horizontalAdvance("-88888.888") + 12;
  box->setMinimumWidth(wide);
  // With a wide font the minimum can exceed 90; the maximum then follows it. A minimum of 104, for
  // example, gives a maximum of 104.
  box->setMaximumWidth(std::max(90, wide));
  // QLineEdit emits textEdited for typing but not for setText, so the writes of ShowForm do not
  // arrive here as edits.
  connect(box, &QLineEdit::textEdited, this,
          [this, group, i](const QString& t) { Edited(group, i, plat::from_qstring(t)); });
  // β is not rewritten on leaving.
  if (!(group == 3 && i == 6))
    box->Left = [this, group, i] {
      // A refresh started from inside ShowForm would set showing_ back to false before the outer
      // run has finished, and the remaining writes would count as user input.
      if (showing_)
        return;
      page_.LeaveBox(group == 0 ? 0 : group, i);
      Done();
    };
  return box;
}

// Passes the raw text on with each keystroke and starts no refresh itself, so the text is not
// replaced under the cursor while the user is still typing.
void KntPageWidget::Edited(int group, int i, const std::string& text) {
  if (showing_)
    return;
  switch (group) {
  case 1:
    page_.ChangeTxtKT1(i, text);
    break;
  case 2:
    page_.ChangeTxtKT2(i, text);
    break;
  case 3:
    page_.ChangeTxtKT3(i, text);
    break;
  case 4:
    page_.ChangeTxtKT4(i, text);
    break;
  default:
    break;
  }
}

QPushButton* KntPageWidget::Button(const QString& name, const char* caption,
                                   std::function<void()> click) {
  auto* b = new QPushButton(QString::fromUtf8(caption));
  b->setObjectName(name);
  // As wide as its caption: the style's wide default would squeeze the labels of the row.
  b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 20);
  // The action runs first and the refresh after it, so the controls show the form as the action
  // left it, even for actions that go straight to page_.
  connect(b, &QPushButton::clicked, this, [this, click = std::move(click)] {
    click();
    Done();
  });
  return b;
}

// The index i is both the number in the object name and the key in the option group. The Clicked
// handlers get it back, and ShowForm selects by it.
QRadioButton* KntPageWidget::Option(plat::OptionGroup& g, const QString& name, int i,
                                    const char* caption) {
  auto* b = new QRadioButton(QString::fromUtf8(caption));
  b->setObjectName(QString("%1(%2)").arg(name).arg(i));
  g.Add(i, b);
  return b;
}

QWidget* KntPageWidget::BuildPoints() {
  auto* w = new QWidget;
  auto* v = new QVBoxLayout(w);
  const char* modes[] = {"登録", "挿入", "移動", "関連ﾌﾞﾛｯｸ", "削除"};
  auto* opts = new QGridLayout;
  for (int i = 0; i < 5; ++i) {
    QRadioButton* b = Option(opt_KT1_, "opt_KT1", i, modes[i]);
    // Index 4, the delete mode, has no focus action; the same limit stands in the Clicked handler
    // below.
    if (i < 4)
      OnEvent(b, QEvent::FocusIn, [this, i] { ed_.OptKT1GotFocus(i); });
    // Three options to a row: index 4 lands in row 1, column 1, which leaves column 2 of that row
    // for the delete button.
    opts->addWidget(b, i / 3, i % 3);
  }
  // The new mode is stored before the focus action runs, so the editors find it in the
  // EditorState. The action is called here too, because clicking an option that already has the
  // focus brings no new FocusIn.
  opt_KT1_.Clicked = [this](int i) {
    if (!showing_) {
      es_.opt_KT1 = i;
      if (i < 4)
        ed_.OptKT1GotFocus(i);
    }
  };
  cmd_KT1_ = Button("cmd_KT1", "削除", [this] { ed_.CmdKT1Click(); });
  opts->addWidget(cmd_KT1_, 1, 2);
  v->addLayout(opts);

  lbl_KT1_ = Label("", "lbl_KT1");
  lbl_kno_[0] = Label("", "lbl_kno(0)");
  v->addLayout(
      Row({Label("検討点 No."), lbl_KT1_, Button("cbo_KT1(0)", "<", [this] { ed_.CboKT1Click(0); }),
           Button("cbo_KT1(1)", ">", [this] { ed_.CboKT1Click(1); }), lbl_kno_[0]}));
  auto* grid = new QGridLayout;
  const char* captions[] = {"Ｘ座標(m)", "Ｙ座標(m)", "傾斜角(度)"};
  for (int i = 0; i < 3; ++i) {
    txt_KT1_[i] = Box(1, i);
    QLabel* l = Label(captions[i]);
    grid->addWidget(l, i, 0);
    grid->addWidget(txt_KT1_[i], i, 1);
    // The inclination row is collected in lvrot_ with its caption, so that ShowLvRot switches both
    // together. The assignment starts the list; the note and the passive-resistance button are
    // appended later.
    if (i == 2)
      lvrot_ = {l, txt_KT1_[i]};
  }
  // The sign convention is longer than the room beside the box in the panel's width: it takes a
  // line of its own under the box.
  auto* incl_note = Label(" (水平方向より反時計回りが＋)検討面", "incl_note");
  lvrot_.push_back(incl_note);
  grid->addWidget(incl_note, 3, 0, 1, 3);
  cmb_KT1_ = new QComboBox;
  cmb_KT1_->setObjectName("cmb_KT1");
  cmb_KT1_->setEditable(true);
  // μ is typed as a number, as into the boxes.
  cmb_KT1_->setValidator(plat::NewNumberInput(0, cmb_KT1_));
  for (const char* m : kMuChoices)
    cmb_KT1_->addItem(QString::fromUtf8(m));
  cmb_KT1_->setMaximumWidth(90);
  // Connected after the choices are added: the first item put into an empty combo box becomes the
  // current one, and that change would otherwise reach the core as an edit. Unlike textEdited,
  // this signal also fires for setEditText, hence the test of showing_.
  connect(cmb_KT1_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    if (!showing_)
      page_.ChangeCmbKT1(plat::from_qstring(t));
  });
  OnEvent(cmb_KT1_, QEvent::FocusIn, [this] { SetPanel1(es_, ed_.Host(), kCmbKT1Instruction); });
  // The combo box is no TextBox and has no Left callback, so its FocusOut does that work. It
  // reports itself as group 0, index 0, a group that no text box uses.
  OnEvent(cmb_KT1_, QEvent::FocusOut, [this] {
    if (!showing_) {
      page_.LeaveBox(0, 0);
      Done();
    }
  });
  grid->addWidget(Label("摩擦係数 μ"), 4, 0);
  grid->addWidget(cmb_KT1_, 4, 1);
  v->addLayout(grid);

  Fra_TblKnt_ = new QGroupBox(QString::fromUtf8("アンカー張力の考慮"));
  Fra_TblKnt_->setObjectName("Fra_TblKnt");
  auto* anchors = new QHBoxLayout(Fra_TblKnt_);
  anchors->addWidget(Option(Opt_TblKnt_, "Opt_TblKnt", 0, "考慮しない"));
  anchors->addWidget(Option(Opt_TblKnt_, "Opt_TblKnt", 1, "考慮する"));
  Opt_TblKnt_.Clicked = [this](int i) {
    if (!showing_)
      page_.ClickOptTblKnt(i);
  };
  Fra_TblKnt_->setMouseTracking(true);
  OnEvent(Fra_TblKnt_, QEvent::Enter,
          [this] { SetPanel1(es_, ed_.Host(), kFraTblKntInstruction); });
  v->addWidget(Fra_TblKnt_);
  Cmd_PpInp_ = Button("Cmd_PpInp", "受働抵抗の入力", [this] { page_.CmdPpInp(); });
  lvrot_.push_back(Cmd_PpInp_);
  v->addWidget(Cmd_PpInp_);
  auto* note = Label(kKntOrderNote, "lbl_gm5(21)");
  note->setWordWrap(true);
  v->addWidget(note);
  v->addStretch(1);
  return w;
}

QWidget* KntPageWidget::BuildActionPoints() {
  auto* w = new QWidget;
  auto* v = new QVBoxLayout(w);
  const char* modes[] = {"登録", "削除"};
  auto* opts = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    QRadioButton* b = Option(opt_KT2_, "opt_KT2", i, modes[i]);
    OnEvent(b, QEvent::FocusIn, [this, i] { ed_.OptKT2GotFocus(i); });
    opts->addWidget(b);
  }
  // Stores the mode before running the focus action, as on the study-point tab. Here both modes,
  // including delete, have a focus action.
  opt_KT2_.Clicked = [this](int i) {
    if (!showing_) {
      es_.opt_KT2 = i;
      ed_.OptKT2GotFocus(i);
    }
  };
  opts->addStretch(1);
  v->addLayout(opts);
  lbl_KT2_[0] = Label("", "lbl_KT2(0)");
  lbl_kno_[1] = Label("", "lbl_kno(1)");
  v->addLayout(Row({Label("検討点 No."), lbl_KT2_[0],
                    Button("cmd_KT2(0)", "<", [this] { ed_.CmdKT2Click(0); }),
                    Button("cmd_KT2(1)", ">", [this] { ed_.CmdKT2Click(1); }), lbl_kno_[1]}));
  auto* frame = new QGroupBox;
  frame->setObjectName("fra_KT2");
  auto* fv = new QVBoxLayout(frame);
  lbl_KT2_[1] = Label("", "lbl_KT2(1)");
  fv->addLayout(Row({Label("土圧作用点 No."), lbl_KT2_[1],
                     Button("cmd_KT2(2)", "<", [this] { page_.NavigateAp(-1); }),
                     Button("cmd_KT2(3)", ">", [this] { page_.NavigateAp(1); })}));
  for (int i = 0; i < 2; ++i) {
    txt_KT2_[i] = Box(2, i);
    fv->addLayout(Row({Label(i == 0 ? "Ｘ座標(m)" : "Ｙ座標(m)"), txt_KT2_[i]}));
  }
  v->addWidget(frame);
  auto* nudge = new QGroupBox(QString::fromUtf8("土圧作用点の移動 (0.1m)"));
  auto* ng = new QGridLayout(nudge);
  for (int i = 0; i < kKntMax; ++i) {
    Chk_Knt_[i] = new QCheckBox(QString::number(i + 1));
    Chk_Knt_[i]->setObjectName(QString("Chk_Knt(%1)").arg(i));
    // The toggled signal also fires when ShowForm calls setChecked, so the guard is needed to keep
    // that from writing the form while it is being read.
    connect(Chk_Knt_[i], &QCheckBox::toggled, this, [this, i](bool on) {
      if (!showing_)
        page_.form.Chk_Knt[i] = on;
    });
    // Five ticks to a row: i = 7, captioned 8, sits in row 1, column 2. The arrows occupy row 3,
    // so rows 0 to 2 have room for fifteen ticks.
    ng->addWidget(Chk_Knt_[i], i / 5, i % 5);
  }
  const char* arrows[] = {"↑", "↓", "→", "←"};
  auto* arrows_row = new QHBoxLayout;
  // The position in arrows is the direction code passed to NudgeActionPoints: 0 up, 1 down, 2
  // right, 3 left. Reordering the captions alone would make the buttons move the points the wrong
  // way.
  for (int d = 0; d < 4; ++d)
    arrows_row->addWidget(Button(QString("Cmd_knt(%1)").arg(d), arrows[d],
                                 [this, d] { page_.NudgeActionPoints(d); }));
  ng->addLayout(arrows_row, 3, 0, 1, 5);
  v->addWidget(nudge);
  auto* note = Label(kApOrderNote, "lbl_gm5(22)");
  note->setWordWrap(true);
  v->addWidget(note);
  v->addStretch(1);
  return w;
}

QWidget* KntPageWidget::BuildLayers() {
  auto* w = new QWidget;
  auto* v = new QVBoxLayout(w);
  auto* opts = new QHBoxLayout;
  opts->addWidget(Option(opt_KT3_, "opt_KT3", 0, "単層"));
  opts->addWidget(Option(opt_KT3_, "opt_KT3", 1, "複数層"));
  opts->addStretch(1);
  // Refreshes at once, because the chosen mode decides whether the controls in layer_controls_ are
  // visible.
  opt_KT3_.Clicked = [this](int i) {
    if (!showing_) {
      page_.SetSoilLayerMode(i);
      Done();
    }
  };
  v->addLayout(opts);
  lbl_KT3_[0] = Label("", "lbl_KT3(0)");
  lbl_kno_[2] = Label("", "lbl_kno(2)");
  auto* knt_label = Label("検討点", "lbl_gm5(7)");
  auto* prev = Button("cmd_KT3(0)", "<", [this] { page_.NavigateKnt(2, -1); });
  auto* next = Button("cmd_KT3(1)", ">", [this] { page_.NavigateKnt(2, 1); });
  v->addLayout(Row({knt_label, lbl_KT3_[0], prev, next, lbl_kno_[2]}));
  auto* frame = new QGroupBox;
  frame->setObjectName("fra_KT3(0)");
  auto* fv = new QVBoxLayout(frame);
  lbl_KT3_[1] = Label("", "lbl_KT3(1)");
  lbl_KT3_[2] = Label("", "lbl_KT3(2)");
  auto* lprev = Button("cmd_KT3(2)", "<", [this] { page_.NavigateLayer(-1); });
  auto* lnext = Button("cmd_KT3(3)", ">", [this] { page_.NavigateLayer(1); });
  copy_ = Button("cmd_KT3(4)", "前コピー", [this] { page_.CopyLayerAbove(); });
  // The layer's level range goes under its number: one row of the narrow page does not hold both.
  fv->addLayout(Row({Label("層 No."), lbl_KT3_[1], lprev, lnext, copy_}));
  fv->addLayout(Row({lbl_KT3_[2]}));
  // These are the controls for stepping through study points and layers, plus the copy button. The
  // value boxes are left out, so they stay visible in single-layer mode as well.
  layer_controls_ = {knt_label,   lbl_KT3_[0], prev,  next,        lbl_kno_[2],
                     lbl_KT3_[1], lprev,       lnext, lbl_KT3_[2], copy_};
  auto* grid = new QGridLayout;
  const char* captions[] = {"内部摩擦角(度)           φ",
                            "壁面摩擦角(度)     常時δ",
                            "地震時δｅ",
                            "単位体積重量          飽和",
                            "湿潤",
                            "水中",
                            "地表面傾斜角(度)  β"};
  for (int i = 0; i < 7; ++i) {
    txt_KT3_[i] = Box(3, i);
    // The narrow page holds a caption, a box wide enough for any value and a unit only with the
    // caption breaking at its blanks.
    QLabel* caption = Label(captions[i]);
    caption->setWordWrap(true);
    grid->addWidget(caption, i, 0);
    grid->addWidget(txt_KT3_[i], i, 1);
    // Indices 3 to 5 are the three unit weights (saturated, wet, submerged); the other four rows
    // are angles, with their unit in the caption or none.
    if (i >= 3 && i <= 5)
      grid->addWidget(Label("(kN/m3)"), i, 2);
  }
  fv->addLayout(grid);
  Chk_KT3_ = new QCheckBox(QString::fromUtf8("液状化層"));
  Chk_KT3_->setObjectName("Chk_KT3");
  // The clicked signal comes from user action and not from setChecked, unlike the toggled signal
  // used for the nudge ticks.
  connect(Chk_KT3_, &QCheckBox::clicked, this, [this](bool on) {
    if (!showing_)
      page_.ChangeChkKT3(on ? 1 : 0);
  });
  fv->addWidget(Chk_KT3_);
  v->addWidget(frame);
  v->addStretch(1);
  return w;
}

QWidget* KntPageWidget::BuildToes() {
  auto* w = new QWidget;
  auto* v = new QVBoxLayout(w);
  const char* modes[] = {"前趾点", "後趾点", "削除"};
  auto* opts = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    QRadioButton* b = Option(opt_KT4_, "opt_KT4", i, modes[i]);
    if (i < 2)
      OnEvent(b, QEvent::FocusIn, [this, i] { ed_.OptKT4GotFocus(i); });
    opts->addWidget(b);
  }
  // Modes 0 and 1, the front and rear toe, have a focus action; mode 2, delete, just stores its
  // number.
  opt_KT4_.Clicked = [this](int i) {
    if (!showing_) {
      es_.opt_KT4 = i;
      if (i < 2)
        ed_.OptKT4GotFocus(i);
    }
  };
  auto* del = Button("cmd_KT4(2)", "削除", [this] { ed_.CmdKT4Click(2); });
  OnEvent(del, QEvent::FocusIn, [this] { SetPanel1(es_, ed_.Host(), ""); });
  opts->addWidget(del);
  opts->addStretch(1);
  v->addLayout(opts);
  lbl_KT4_ = Label("", "lbl_KT4");
  lbl_kno_[3] = Label("", "lbl_kno(3)");
  v->addLayout(
      Row({Label("検討点 No."), lbl_KT4_, Button("cmd_KT4(0)", "<", [this] { ed_.CmdKT4Click(0); }),
           Button("cmd_KT4(1)", ">", [this] { ed_.CmdKT4Click(1); }), lbl_kno_[3]}));
  auto* grid = new QGridLayout;
  grid->addWidget(Label("Ｘ座標(m)"), 0, 1);
  grid->addWidget(Label("Ｙ座標(m)"), 0, 2);
  grid->addWidget(Label("前趾点"), 1, 0);
  grid->addWidget(Label("後趾点"), 2, 0);
  for (int i = 0; i < 4; ++i) {
    txt_KT4_[i] = Box(4, i);
    // Row by point, column by coordinate: i = 0 and 1 are X and Y of the front toe, i = 2 and 3
    // those of the rear toe. For i = 2 this gives row 2, column 1.
    grid->addWidget(txt_KT4_[i], 1 + i / 2, 1 + i % 2);
  }
  v->addLayout(grid);
  v->addStretch(1);
  return w;
}

void KntPageWidget::ShowLvRot(bool on) {
  for (QWidget* w : lvrot_) {
    w->setVisible(on);
    w->setEnabled(on);
  }
}

// Copies the form one way, from the core to the controls. An early return added here would leave
// showing_ set, and the page would then ignore the user's input.
void KntPageWidget::ShowForm() {
  const KntForm& f = page_.form;
  showing_ = true;
  // Writes just the texts that differ, because setText moves the cursor to the end even when the
  // text is the same.
  auto set = [](QLineEdit* box, const std::string& text) {
    if (box->text() != Q(text))
      box->setText(Q(text));
  };
  // Sub-page 0.
  lbl_KT1_->setText(Q(f.lbl_KT1));
  for (int i = 0; i < 3; ++i)
    set(txt_KT1_[i], f.txt_KT1[i]);
  if (cmb_KT1_->currentText() != Q(f.cmb_KT1))
    cmb_KT1_->setEditText(Q(f.cmb_KT1));
  // Cleared first, so the earlier choice does not carry over into what the form now asks for.
  Opt_TblKnt_.ClearAll();
  Opt_TblKnt_.SetChecked(f.Opt_TblKnt);
  Fra_TblKnt_->setEnabled(f.Fra_TblKnt_enabled);
  // Options 1 to 3 (insert, move, related block) and the delete button share one flag. Register,
  // index 0, and the delete option, index 4, are not touched.
  for (int i = 1; i <= 3; ++i)
    opt_KT1_.Button(i)->setEnabled(f.opt_KT1_enabled);
  cmd_KT1_->setEnabled(f.opt_KT1_enabled);
  // A negative mode stands for no choice, so no option is shown as selected.
  if (es_.opt_KT1 >= 0)
    opt_KT1_.SetChecked(es_.opt_KT1);
  else
    opt_KT1_.ClearAll();
  // Starts at 1: the study-point tab is not switched off here.
  for (int t = 1; t < 4; ++t)
    setTabEnabled(t, f.tab_enabled[t]);
  for (int i = 0; i < 4; ++i)
    lbl_kno_[i]->setText(Q(f.lbl_kno[i]));
  lbl_kno_[0]->setVisible(f.lbl_kno0_visible);
  // Sub-page 1.
  for (int i = 0; i < 2; ++i) {
    lbl_KT2_[i]->setText(Q(f.lbl_KT2[i]));
    set(txt_KT2_[i], f.txt_KT2[i]);
  }
  for (int i = 0; i < kKntMax; ++i)
    Chk_Knt_[i]->setChecked(f.Chk_Knt[i]);
  if (es_.opt_KT2 >= 0)
    opt_KT2_.SetChecked(es_.opt_KT2);
  // Sub-page 2.
  opt_KT3_.ClearAll();
  opt_KT3_.SetChecked(f.opt_KT3);
  // Mode 1 is multiple layers; in single-layer mode there is nothing to step through or copy from.
  for (QWidget* w : layer_controls_)
    w->setVisible(f.opt_KT3 == 1);
  for (int i = 0; i < 3; ++i)
    lbl_KT3_[i]->setText(Q(f.lbl_KT3[i]));
  for (int i = 0; i < 7; ++i)
    set(txt_KT3_[i], f.txt_KT3[i]);
  plat::ShowCheck(Chk_KT3_, f.Chk_KT3);
  Chk_KT3_->setEnabled(f.Chk_KT3_enabled);
  copy_->setEnabled(f.copy_enabled);
  // Sub-page 3.
  lbl_KT4_->setText(Q(f.lbl_KT4));
  for (int i = 0; i < 4; ++i)
    set(txt_KT4_[i], f.txt_KT4[i]);
  if (es_.opt_KT4 >= 0)
    opt_KT4_.SetChecked(es_.opt_KT4);
  // Must stay the last step: from here on the handlers treat changes as user input again.
  showing_ = false;
}

} // namespace qlv
