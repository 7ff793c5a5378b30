/*
 * Builds the tabs of the design-condition page in code and copies a whole JknForm into their
 * controls and back. The constructor creates the controls and keeps pointers to them in members;
 * ShowForm and ReadForm work through those pointers, so the builders have to run first. User
 * actions leave through callbacks such as UserClicked, Entered and TideNameLeft, and the widget
 * itself decides no design rule. While ShowForm fills the page, showing_ holds back the click
 * callbacks. Controls also carry object names, by which ApplyEnabled finds them, and an event
 * filter turns mouse moves into figures and focus changes into tips.
 */
#include "main/conditions/ui/jkn_page.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "main/conditions/jkn_figures.h"
#include "main/conditions/jkn_option_logic.h"
#include "main/conditions/jkn_text_entry.h"
#include "main/conditions/jskajyu_grid.h"
#include "platform/note_text.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_ports.h"

namespace qlv {
namespace {

// Searches the groups one by one and returns the position of the one that lists the button.
// Callers index opt_gm1_ with the result unchecked, so a new opt_gm1 button has to be entered in
// kOptGm1Groups first; otherwise the index is -1.
int GroupIndex(int button) {
  for (size_t g = 0; g < kOptGm1Groups.size(); ++g)
    for (int b : kOptGm1Groups[g])
      if (b == button)
        return static_cast<int>(g);
  return -1;
}

// The box takes over the layout, and with it the widgets placed in it, which have no parent until
// then. A frame given no name cannot be reached by Control, so ApplyEnabled cannot switch it.
QGroupBox* Frame(const char* caption, QLayout* layout, const std::string& name = {}) {
  auto* box = new QGroupBox(QString::fromUtf8(caption));
  box->setLayout(layout);
  if (!name.empty())
    box->setObjectName(plat::to_qstring(name));
  return box;
}

// Only a label with a name can be greyed by ApplyEnabled along with the box it describes.
QLabel* Label(const char* text, const std::string& name = {}) {
  auto* label = new QLabel(QString::fromUtf8(text));
  if (!name.empty())
    label->setObjectName(plat::to_qstring(name));
  return label;
}

// A note written with blank padding for its line breaks: broken there, wrapped within its room.
QLabel* Note(const char* text, const std::string& name = {}) {
  // The broken text is needed only during this call, because Label copies it into a QString.
  QLabel* label = Label(plat::break_at_blank_runs(text).c_str(), name);
  label->setWordWrap(true);
  return label;
}

// The one spelling for indexed controls: the builders set it as the object name, and Control later
// searches by object name. Inside the templates below, N is the array size instead.
std::string N(const char* control, int index) {
  return ControlName(control, index);
}

// The trailing stretch keeps the widgets together at the left. The layout has no owner until the
// caller puts it into a frame or another layout.
QHBoxLayout* Row(std::initializer_list<QWidget*> ws) {
  auto* l = new QHBoxLayout;
  for (QWidget* w : ws)
    l->addWidget(w);
  l->addStretch();
  return l;
}

// Ends without a stretch, so that callers can append further rows, such as a caption with its box,
// directly under the options.
QVBoxLayout* Column(std::initializer_list<QWidget*> ws) {
  auto* l = new QVBoxLayout;
  for (QWidget* w : ws)
    l->addWidget(w);
  return l;
}

// One flag array covers the buttons of several groups, numbered through. Each group takes only the
// flags whose index it has a button for: flag 11 of opt_gm1 reaches just the group that holds
// button 11. Clearing first removes the choice of the previous form where a group has no flag set
// now.
template <size_t N, size_t K>
void ShowGroups(std::array<plat::OptionGroup, K>& groups, const std::array<bool, N>& opts) {
  for (auto& g : groups) {
    g.ClearAll();
    for (size_t i = 0; i < N; ++i)
      if (opts[i] && g.Button(static_cast<int>(i)))
        g.SetChecked(static_cast<int>(i));
  }
}

// The reverse of ShowGroups. All flags are cleared first because the groups only ever set one,
// that of their checked button; a group without a choice adds nothing, and an index that belongs
// to no group reads as false.
template <size_t N, size_t K>
void ReadGroups(const std::array<plat::OptionGroup, K>& groups, std::array<bool, N>& opts) {
  opts.fill(false);
  for (const auto& g : groups)
    if (int i = g.Checked(); i >= 0 && i < static_cast<int>(N))
      opts[i] = true;
}

// For an array whose buttons all stand in one group, so no test for a missing button is made: each
// of the N indices needs its button before the form is shown.
template <size_t N> void ShowGroup(plat::OptionGroup& g, const std::array<bool, N>& opts) {
  g.ClearAll();
  for (size_t i = 0; i < N; ++i)
    if (opts[i])
      g.SetChecked(static_cast<int>(i));
}

// Writes every flag, so at most one ends up true; with no button checked they all become false.
template <size_t N> void ReadGroup(const plat::OptionGroup& g, std::array<bool, N>& opts) {
  for (size_t i = 0; i < N; ++i)
    opts[i] = g.Checked() == static_cast<int>(i);
}

using plat::ReadCheck;
using plat::ShowCheck;

// Left of the frame "残留水圧下端" in twips: without and with the liquefaction frame beside it.
constexpr int kFraE0Left[2] = {5760, 5100};

} // namespace

// A picture box of tabs 3 and 4: the explanatory figure last brought up, empty at first.
class JknFigureBox : public QWidget {
public:
  // The size is fixed so that the figure keeps its room beside the frames however the window is
  // resized.
  explicit JknFigureBox(const std::string& name) {
    setObjectName(plat::to_qstring(name));
    setFixedSize(4275 / plat::kTwipsPerPixel, 4905 / plat::kTwipsPerPixel);
  }
  // Mouse moves over an area call this again and again with the same number; repainting only on a
  // change spares the needless redraws.
  void SetFigure(int figure) {
    if (figure_ != figure) {
      figure_ = figure;
      update();
    }
  }
  int Figure() const { return figure_; }

protected:
  // The order matters: Clear would wipe out the border if it came later, and the figure is painted
  // last, over both. The border rectangle is one pixel smaller each way so that its right and
  // bottom lines fall inside the widget.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    plat::QtCanvas canvas(p, size(), Qt::white);
    canvas.Clear();
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    PaintJknFigure(canvas, figure_);
  }

private:
  int figure_ = 0;
};

// Each page is built completely before it is wrapped, and the builders fill the member arrays as
// they go. The tabs follow the order of kJknTabCaptions, so a caption moved there without its
// builder would head the wrong page.
JknPageWidget::JknPageWidget(bool show_digits, QWidget* parent) : QTabWidget(parent) {
  for (size_t k = 0; k < kJknTabCaptions.size(); ++k) {
    QWidget* page = k == 0   ? BuildTab1(show_digits)
                    : k == 1 ? BuildTab2()
                    : k == 2 ? BuildTab3()
                    : k == 3 ? BuildTab4()
                             : BuildTab5();
    // A page taller than the window scrolls rather than squeezing its frames.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area becomes the owner of the page and the tab widget that of the scroll area.
    // The direct tab widget is therefore the scroll area, which Tab has to unwrap.
    scroll->setWidget(page);
    addTab(scroll, QString::fromUtf8(kJknTabCaptions[k]));
  }
}

// Returns the page inside the scroll area. An index without a tab gives null, since widget returns
// null there and the cast passes it on.
QWidget* JknPageWidget::Tab(int k) const {
  auto* scroll = qobject_cast<QScrollArea*>(widget(k));
  return scroll ? scroll->widget() : nullptr;
}

// Adds to NumBox what only the txt_gm1 boxes have: the byte limit, their own widths and the entry
// in txt_gm1_ that ShowForm and ReadForm go by.
plat::TextBox* JknPageWidget::Box(int index) {
  auto* box = NumBox("txt_gm1", index);
  box->SetByteLimit(JknTextLimit(index));
  box->setMaximumWidth(index == 0 ? 400 : 80);
  if (index == 17) {
    // The name holds 12 bytes: six double-byte or twelve single-byte characters, the widest whole.
    const QFontMetrics fm = box->fontMetrics();
    // Single-byte characters differ in width in a proportional font, so the widest printable one,
    // from '!' to '~', is measured rather than assumed.
    int widest_byte = 0;
    for (char c = '!'; c <= '~'; ++c)
      widest_byte = std::max(widest_byte, fm.horizontalAdvance(QChar(c)));
    // With a widest single-byte character of 8 pixels and a double-byte one of 15, the two cases
    // need 12 * 8 = 96 and 6 * 15 = 90 pixels; 96 is taken and the box becomes 106 wide.
    const int text = std::max(12 * widest_byte, 6 * fm.horizontalAdvance(QChar(0x56FD)));
    // Sets minimum and maximum together, replacing the number-based minimum from NumBox and the
    // maximum of 80 set above.
    box->setFixedWidth(text + 10);
  }
  if (index == 17)
    box->Left = [this] {
      // Tested at each leave and not when the box is built: the page object sets this callback
      // after construction and clears it again in its destructor, while the box lives on.
      if (TideNameLeft)
        TideNameLeft();
    };
  txt_gm1_[index] = box;
  return box;
}

// A box of the page: its leave rule, its name for the enabled states, its tip on entry.
plat::TextBox* JknPageWidget::NumBox(const char* name, int index) {
  // Shared by the boxes of all tabs; the name and index given here select the leave rule and come
  // back in the Entered callback.
  auto* box = new plat::TextBox;
  box->setObjectName(plat::to_qstring(N(name, index)));
  // Every box with a leave rule takes a number; the two without are names.
  if (auto rule = JknLeaveRuleOf(name, index)) {
    // The rule is copied into the lambda, because the optional it comes from ends with this if
    // statement while the box goes on using the rule.
    box->SetLeaveRule([rule = *rule](const std::string& text) { return JknLeaveText(text, rule); });
    box->SetTakesNumbers();
  }
  // Never squeezed below the widest value a user may keep in it: five digits and a sign, with
  // the decimals its leave format writes (three where it has none).
  std::string widest = "-88888.888";
  // The digits after the point are counted from the pattern: "0.00" has its point at position 1
  // and 4 characters, so 4 - 1 - 1 = 2 decimals and the sample is "-88888.88". A pattern without a
  // point gives "-88888".
  if (auto rule = JknLeaveRuleOf(name, index)) {
    const auto dot = rule->pattern.find('.');
    widest = "-88888" + (dot == std::string::npos
                             ? std::string()
                             : "." + std::string(rule->pattern.size() - dot - 1, '8'));
  }
  const int wide = box->fontMetrics().horizontalAdvance(QString::fromStdString(widest)) + 12;
  box->setMinimumWidth(wide);
  // The maximum may not fall below the minimum just set: a sample needing 70 pixels leaves a range
  // from 70 to 80, one needing 95 fixes the box at 95.
  box->setMaximumWidth(std::max(80, wide));
  std::string control = name;
  // Inside the lambda, Entered is the page's own callback, not the box's. It is looked up at each
  // entry, so it may be set or cleared after the box is built.
  box->Entered = [this, control, index] {
    if (Entered)
      Entered(control, index);
  };
  return box;
}

// Searches all levels below the tab widget, through the scroll areas and frames. It returns null
// for an unknown name, and a name used twice would find only one of the two controls.
QWidget* JknPageWidget::Control(const std::string& name) const {
  return findChild<QWidget*>(plat::to_qstring(name));
}

// Names with no control on the page are passed over. The order of the map does not matter between
// a frame and the controls in it: Qt keeps a child disabled while its parent is, and brings back
// its own state when the parent is enabled.
void JknPageWidget::ApplyEnabled(const std::map<std::string, bool>& enabled) {
  for (const auto& [name, on] : enabled)
    if (QWidget* w = Control(name))
      w->setEnabled(on);
}

// The focus is set from the event loop, after the focus change now under way has finished; set at
// once, it could be overridden by that change. Naming the box as the timer's context drops the
// call if the box is destroyed first.
void JknPageWidget::KeepFocusOnTideName() {
  QTimer::singleShot(0, txt_gm1_[17], [box = txt_gm1_[17]] { box->setFocus(); });
}

// pic is 0 for the box on the third tab and 1 for the one on the fourth.
int JknPageWidget::FigureShown(int pic) const {
  return pic_a_[pic]->Figure();
}

// Without mouse tracking Qt reports moves only while a button is held down, and the figure would
// not follow the pointer. The area name and index stored here are what eventFilter hands to
// JknFigureUnder.
void JknPageWidget::FigureArea(QWidget* w, const char* area, int index) {
  w->setMouseTracking(true);
  w->installEventFilter(this);
  figure_areas_[w] = {area, index};
}

bool JknPageWidget::eventFilter(QObject* watched, QEvent* event) {
  // If JknFigureUnder has no figure for the area, the box keeps the last one. Leaving an area does
  // not clear it either, so the user can move away and still read the figure.
  if (event->type() == QEvent::MouseMove) {
    auto it = figure_areas_.find(watched);
    if (it != figure_areas_.end())
      if (auto fig = JknFigureUnder(it->second.first, it->second.second))
        pic_a_[fig->pic]->SetFigure(fig->figure);
  } else if (event->type() == QEvent::FocusIn) {
    // Radio buttons have no Entered callback as the text boxes do, so their focus is watched here
    // and reported the same way.
    auto it = focus_tips_.find(watched);
    if (it != focus_tips_.end() && Entered)
      Entered(it->second.first, it->second.second);
  }
  // The event is only observed: handing it to the base class lets the control still react to it.
  return QTabWidget::eventFilter(watched, event);
}

// Creates the button and enters it in its group under the index it has in the form's flag array.
// The name is kept as a pointer by the callback, so callers have to pass a string literal.
QRadioButton* JknPageWidget::Opt(plat::OptionGroup& group, int index, const char* caption,
                                 const char* name) {
  auto* button = new QRadioButton(QString::fromUtf8(caption));
  button->setObjectName(plat::to_qstring(N(name, index)));
  group.Add(index, button);
  // Compared as text through string_view, since comparing the pointers would not compare the
  // names. Only the opt_gm1 buttons report their focus for a tip.
  if (std::string_view(name) == "opt_gm1") {
    button->installEventFilter(this);
    focus_tips_[button] = {name, index};
  }
  // Set anew for each button added; this does no harm, because the buttons of one group share the
  // name and the group supplies the index of the button clicked.
  group.Clicked = [this, name](int i) {
    if (!showing_ && UserClicked)
      UserClicked(name, i);
  };
  return button;
}

QWidget* JknPageWidget::BuildTab1(bool show_digits) {
  auto opt = [this](int i, const char* caption) {
    return Opt(opt_gm1_[GroupIndex(i)], i, caption, "opt_gm1");
  };
  // Plain function pointers, whose parameter type is known, so the braced lists below still
  // convert to an initializer_list.
  auto row = Row;
  auto column = Column;

  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* job = new QHBoxLayout;
  job->addWidget(Label("業務名称"));
  job->addWidget(Box(0));
  job->addStretch();
  grid->addLayout(job, 0, 0, 1, 3);

  grid->addWidget(
      Frame("設計基準", column({opt(0, "港湾基準"), opt(1, "漁港基準"), opt(2, "道路、河川基準")})),
      1, 0);
  auto* kh = new QGridLayout;
  kh->addWidget(Label("土圧用", N("lbl_gm1", 3)), 0, 0);
  kh->addWidget(Box(4), 0, 1);
  kh->addWidget(Label("慣性力用", N("lbl_gm1", 7)), 1, 0);
  kh->addWidget(Box(7), 1, 1);
  grid->addWidget(Frame("設計震度", kh, N("fra_gm1", 6)), 1, 1);
  // The box stands in the row of option 11, the only one of the three that uses a typed value.
  auto* mk = new QGridLayout;
  mk->addWidget(opt(11, "入力値を使用"), 0, 0);
  mk->addWidget(Box(5), 0, 1);
  mk->addWidget(opt(12, "二建の提案式"), 1, 0);
  mk->addWidget(opt(13, "荒井・横井の提案式"), 2, 0);
  grid->addWidget(Frame("見かけの震度 k'", mk, N("fra_gm1", 7)), 1, 2);

  auto* gw = new QHBoxLayout;
  gw->addWidget(Label("水の単位体積重量"));
  gw->addWidget(Box(6));
  gw->addWidget(Label("(kN/m3)"));
  grid->addWidget(Frame("単重", gw), 2, 0);
  grid->addWidget(
      Frame("地震時動水圧", row({opt(7, "考慮する"), opt(8, "考慮しない")}), N("fra_gm1", 3)), 2,
      1);
  auto* dosui_ground = column({opt(3, "壁体底面位置を使用"), opt(4, "入力位置を使用")});
  auto* lv8 = new QHBoxLayout;
  lv8->addWidget(Label("地盤高", N("lbl_gm1", 8)));
  lv8->addWidget(Box(8));
  dosui_ground->addLayout(lv8);
  grid->addWidget(Frame("動水圧 水深Ｈにおける地盤高", dosui_ground, N("fra_gm1", 9)), 2, 2);

  auto* top = column({opt(17, "自動設定"), opt(18, "入力位置を使用")});
  auto* lv9 = new QHBoxLayout;
  lv9->addWidget(Label("天端高", N("lbl_gm1", 9)));
  lv9->addWidget(Box(9));
  top->addLayout(lv9);
  grid->addWidget(Frame("天端高表示", top, N("fra_gm1", 11)), 3, 0);
  auto* doatsu = column({opt(14, "計算値を使用する"), opt(15, "土圧強度入力値を使用する"),
                         opt(16, "土圧入力値を使用する")});
  auto* cmd_dat = new QPushButton(QString::fromUtf8("土圧強度／土圧入力"));
  cmd_dat->setObjectName("Cmd_Dat");
  // The widget only passes the click on; which dialog opens is decided by whoever sets CmdDat.
  connect(cmd_dat, &QPushButton::clicked, this, [this] {
    if (CmdDat)
      CmdDat();
  });
  doatsu->addWidget(cmd_dat);
  grid->addWidget(Frame("土圧計算", doatsu, N("fra_gm1", 10)), 3, 1);
  auto* sweep = column({opt(19, "検討しない"), opt(20, "指定ピッチで検討する")});
  auto* pitch = new QHBoxLayout;
  pitch->addWidget(Label("検討ピッチ(m)", N("lbl_gm1", 10)));
  pitch->addWidget(Box(10));
  sweep->addLayout(pitch);
  grid->addWidget(Frame("L.W.L.からH.W.L.まで検討", sweep, N("fra_gm1", 12)), 3, 2);

  grid->addWidget(
      Frame("検討点表記", column({Opt(Opt_KntSw_, 0, "a点、b点・・・", "Opt_KntSw"),
                                  Opt(Opt_KntSw_, 1, "Sec.1、Sec.2・・・", "Opt_KntSw")})),
      4, 0);

  // The load-case table: tide rows by design states, then the tide level and R.W.L.
  auto* cases = new QGridLayout;
  cases->addWidget(Label("検討潮位\n(前面潮位)"), 0, 0);
  const char* states[] = {"常　時", "地震時", "引波時"};
  const char* tides[] = {"Ｌ．Ｗ．Ｌ", "Ｈ．Ｗ．Ｌ", "任意潮位"};
  for (int s = 0; s < 3; ++s) // over the check boxes, which stand centred in their columns
    cases->addWidget(Label(states[s]), 0, 1 + s, Qt::AlignCenter);
  cases->addWidget(Label("潮位"), 0, 4);
  cases->addWidget(Label("R.W.L"), 0, 5);
  for (int r = 0; r < kTideCnt; ++r) {
    cases->addWidget(Label(tides[r]), 1 + r, 0);
    for (int s = 0; s < 3; ++s) {
      // Cases are numbered by tide row, then design state: the second tide in the third state is 3
      // * 1 + 2 = 5. Chk_KntPtn in the form follows the same order.
      int i = 3 * r + s;
      auto* chk = new QCheckBox;
      chk->setObjectName(plat::to_qstring(N("Chk_KntPtn", i)));
      Chk_KntPtn_[i] = chk;
      // toggled also fires when ShowForm sets the box, not just on a click, hence the test of
      // showing_.
      connect(chk, &QCheckBox::toggled, this, [this, i] {
        if (!showing_ && UserClicked)
          UserClicked("Chk_KntPtn", i);
      });
      cases->addWidget(chk, 1 + r, 1 + s, Qt::AlignCenter);
    }
    // Levels and residual levels are two runs of three boxes: the second tide row takes boxes 12
    // and 15.
    cases->addWidget(Box(11 + r), 1 + r, 4);
    cases->addWidget(Box(14 + r), 1 + r, 5);
  }
  cases->addWidget(Label("任意名称"), 4, 0);
  cases->addWidget(Box(17), 4, 1, 1, 4);
  grid->addWidget(Frame("検討パターン", cases, "Frame1"), 4, 1, 2, 2);

  auto* psf =
      column({Opt(Opt_AGm_, 0, "検討しない", "Opt_AGm"), Opt(Opt_AGm_, 1, "検討する", "Opt_AGm")});
  Chk_AGm_ = new QCheckBox(QString::fromUtf8("安全率法の帳票作成"));
  Chk_AGm_->setObjectName("Chk_AGm");
  connect(Chk_AGm_, &QCheckBox::toggled, this, [this] {
    if (!showing_ && UserClicked)
      UserClicked("Chk_AGm", 0);
  });
  psf->addWidget(Chk_AGm_);
  auto* cmd_agm = new QPushButton(QString::fromUtf8("部分係数設定"));
  cmd_agm->setObjectName("Cmd_AGm");
  connect(cmd_agm, &QPushButton::clicked, this, [this] {
    if (CmdAGm)
      CmdAGm();
  });
  psf->addWidget(cmd_agm);
  grid->addWidget(Frame("部分係数を考慮した検討", psf, "Fra_AGm"), 5, 0);

  grid->addWidget(
      Frame("丸め方法", column({Opt(Opt_Marume_, 0, "五捨五入（JIS Z8401 規則A）", "Opt_Marume"),
                                Opt(Opt_Marume_, 1, "四捨五入（JIS Z8401 規則B）", "Opt_Marume")})),
      6, 0);
  auto* base = column({opt(21, "自動（壁体底面幅）"), opt(22, "入力幅を使用")});
  auto* bw = new QHBoxLayout;
  bw->addWidget(Label("底面幅", N("lbl_gm1", 22)));
  bw->addWidget(Box(18));
  base->addLayout(bw);
  grid->addWidget(Frame("反力計算時底面幅", base, N("fra_gm1", 13)), 6, 1);
  auto* low = column({opt(23, "自動（壁体底面）"), opt(24, "入力位置を使用")});
  auto* lv19 = new QHBoxLayout;
  lv19->addWidget(Label("地盤高", N("lbl_gm1", 23)));
  lv19->addWidget(Box(19));
  low->addLayout(lv19);
  grid->addWidget(Frame("波圧作用下端高", low, N("fra_gm1", 14)), 6, 2);
  // fra_gm1(15): only with the seismic-trial marker; its buttons exist for load and store.
  digits_ = Frame("設計震度桁数", row({opt(25, "2桁"), opt(26, "3桁")}), N("fra_gm1", 15));
  ShowDigits(show_digits);
  grid->addWidget(digits_, 7, 0);
  grid->addWidget(Frame("転倒照査方法(道路,河川基準)",
                        column({opt(27, "偏心量ｅ"), opt(28, "合力作用位置d (もたれ式)")}),
                        N("fra_gm1", 16)),
                  7, 1);
  grid->setRowStretch(8, 1);
  return page;
}

QWidget* JknPageWidget::BuildTab2() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  // "安全率": rows of the safety-factor method, normal and seismic boxes.
  auto* sf = new QGridLayout;
  sf->addWidget(Label("常  時"), 0, 1);
  sf->addWidget(Label("地震時", N("lbl_gm2", 15)), 0, 2);
  const char* rows[] = {"滑       動",          "転       倒",           "支持力（砂質土地盤）",
                        "支持力（粘性土地盤）", "支持力（SCP地盤：砂）", "支持力（SCP地盤：粘）",
                        "許容端趾圧 (kN/㎡)",   "偏心傾斜荷重"};
  // Box of row r in state s: 7s + k for the seven rows but the SCP clay one, 14 + s for that.
  const int k_of_row[] = {0, 1, 2, 3, 4, -1, 5, 6};
  for (int r = 0; r < 8; ++r) {
    sf->addWidget(Label(rows[r]), 1 + r, 0);
    for (int st = 0; st < 2; ++st) {
      // Row 4 in the seismic column is 7 * 1 + 4 = 11, row 5 takes 14 and 15, and the last row 6
      // and 13. Together the rows fill indices 0 to 15 once each; ShowForm and ReadForm use these
      // boxes without a null test.
      int i = k_of_row[r] < 0 ? 14 + st : 7 * st + k_of_row[r];
      txt_gm2_[i] = NumBox("txt_gm2", i);
      sf->addWidget(txt_gm2_[i], 1 + r, 1 + st);
    }
  }
  sf->setRowStretch(9, 1);
  grid->addWidget(Frame("安全率", sf, N("fra_gm2", 0)), 0, 0, 3, 1);

  auto* frame = new QVBoxLayout;
  // Buttons 8 and 9 change the layout of the table below. JknInputPage treats their click apart
  // from the others, because the cells have to be read in the old layout before the table is
  // rebuilt.
  frame->addLayout(Row({Opt(opt_gm2_[4], 8, "ケースでまとめる", "opt_gm2"),
                        Opt(opt_gm2_[4], 9, "ケース毎に設定する", "opt_gm2")}));
  Dflg_gm2_ = new plat::EditGrid;
  Dflg_gm2_->setObjectName("Dflg_gm2");
  Dflg_gm2_->SetShowHints(true);
  // Aligned left, the table keeps its own width instead of being stretched across the frame.
  frame->addWidget(Dflg_gm2_, 0, Qt::AlignLeft);
  grid->addWidget(Frame("上載荷重", frame, N("fra_gm2", 1)), 0, 1, 1, 2);

  auto* onwall = new QGridLayout;
  onwall->addWidget(Label("鉛直力として考慮した計算（支持力）"), 0, 0);
  onwall->addWidget(Opt(opt_gm2_[1], 2, "計算しない", "opt_gm2"), 0, 1);
  onwall->addWidget(Opt(opt_gm2_[1], 3, "計算する", "opt_gm2"), 0, 2);
  onwall->addWidget(Label("鉛直力として考慮した計算（滑動／転倒）"), 1, 0);
  onwall->addWidget(Opt(opt_gm2_[2], 4, "計算しない", "opt_gm2"), 1, 1);
  onwall->addWidget(Opt(opt_gm2_[2], 5, "計算する", "opt_gm2"), 1, 2);
  grid->addWidget(Frame("壁体上の上載荷重を", onwall, N("fra_gm2", 2)), 1, 1, 1, 2);
  grid->addWidget(Frame("地表面形状",
                        Row({Opt(opt_gm2_[0], 0, "直線形状", "opt_gm2"),
                             Opt(opt_gm2_[0], 1, "盛土形状", "opt_gm2")}),
                        N("fra_gm2", 3)),
                  2, 1);
  // The two choices one under the other: side by side they made the tab wider than the page.
  grid->addWidget(Frame("盛土形状内の崩壊角",
                        Column({Opt(opt_gm2_[3], 6, "第１層の崩壊角使用", "opt_gm2"),
                                Opt(opt_gm2_[3], 7, "90度（直上がり）を使用", "opt_gm2")}),
                        N("fra_gm2", 4)),
                  2, 2);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(3, 1);
  return page;
}

// The frames of a tab in a column, its figure box beside them.
void JknPageWidget::PlaceWithFigure(QGridLayout* grid, QVBoxLayout* frames, int pic) {
  // The stretch below the frames keeps them at the top, and the empty third column takes up the
  // spare width so that the figure stays next to them. pic has to match the box number
  // JknFigureUnder gives for the areas of this tab.
  frames->addStretch();
  grid->addLayout(frames, 0, 0);
  pic_a_[pic] = new JknFigureBox(N("pic_a", pic));
  grid->addWidget(pic_a_[pic], 0, 1, Qt::AlignTop);
  grid->setColumnStretch(2, 1);
}

QWidget* JknPageWidget::BuildTab3() {
  // Options 0 to 5 form pairs and 6 to 8 one group of three: option 5 goes to group 2, option 7 to
  // group 3.
  auto opt = [this](int i, const char* caption) {
    return Opt(opt_a_[i < 6 ? i / 2 : 3], i, caption, "opt_a");
  };
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* left = new QVBoxLayout;
  left->addWidget(Frame("土圧係数",
                        Column({opt(0, "土圧合力よりCOS、SINで水平、鉛直力を計算"),
                                opt(1, "土圧強度を水平力とし鉛直力はTANで計算")}),
                        N("fra_a", 0)));
  auto* rwl = Frame("地震時残留水位での土圧強度(入力値/荒井･横井式)",
                    Row({opt(2, "不連続"), opt(3, "連続")}), N("fra_a", 1));
  FigureArea(rwl, "fra_a", 1);
  left->addWidget(rwl);
  left->addWidget(Frame("土圧鉛直力  ｓｉｎ（Ψ+δ） ＜ 0 の場合",
                        Row({opt(4, "－値で計算"), opt(5, "0.0として計算")}), N("fra_a", 2)));
  auto* omega = Column({opt(6, "各土層の崩壊面で求めたωを使用"),
                        opt(7, "各検討面（最下土圧作用点）で求めたωを使用"),
                        opt(8, "最下検討面の最下土圧作用点で求めたωを全ての土層レベルで使用")});
  // Here each option is an area of its own, not the frame, so that the index tells JknFigureUnder
  // which option the pointer is on. The buttons have to exist already, as they are fetched from
  // the group.
  for (int i = 6; i <= 8; ++i)
    FigureArea(opt_a_[3].Button(i), "opt_a", i);
  left->addWidget(Frame("上載荷重複数作用時", omega, N("fra_a", 3)));
  auto* red = new QVBoxLayout;
  Txt_a_ = NumBox("Txt_a", 0);
  // Replaces the indexed name NumBox has given: this box stands alone and is known by its bare
  // name, while its leave rule was still looked up under index 0.
  Txt_a_->setObjectName("Txt_a");
  auto* red_row = new QHBoxLayout;
  red_row->addWidget(Label("低減係数"));
  red_row->addWidget(Txt_a_);
  red_row->addStretch();
  red->addLayout(red_row);
  red->addWidget(
      Note("※設定した低減係数を乗じた土圧強度を使用します     低減しない場合は1.00として下さい"));
  left->addWidget(Frame("土圧強度の低減", red, N("fra_a", 4)));

  // The liquefaction frame and the residual-water-pressure frame share a row; the latter moves
  // right when the former is hidden.
  auto* shared = new QWidget;
  auto* liq = new QGridLayout;
  // These two buttons and Box(20) belong to the opt_gm1 and txt_gm1 arrays of the first tab
  // although they stand here, so they are loaded and stored with those arrays.
  liq->addWidget(Opt(opt_gm1_[GroupIndex(29)], 29, "考慮しない", "opt_gm1"), 0, 0);
  liq->addWidget(Opt(opt_gm1_[GroupIndex(30)], 30, "考慮する", "opt_gm1"), 0, 1);
  liq->addWidget(Label("動水圧用γ(kN/m3)", N("lbl_gm1", 24)), 1, 0);
  liq->addWidget(Box(20), 1, 1);
  liquefaction_ = Frame("液状化土圧、動水圧", liq, N("fra_gm1", 17));
  // Both frames are placed by hand in shared, which has no layout; a layout would override the
  // position ShowLiquefaction gives the second frame.
  liquefaction_->setParent(shared);
  liquefaction_->setGeometry(0, 0, 4900 / plat::kTwipsPerPixel, 1500 / plat::kTwipsPerPixel);
  fra_e0_ = Frame("残留水圧下端",
                  Column({Opt(opt_e_, 0, "検討面まで作用", "opt_e"),
                          Opt(opt_e_, 1, "最下土圧作用点まで作用", "opt_e")}),
                  N("fra_e", 0));
  fra_e0_->setParent(shared);
  FigureArea(fra_e0_, "fra_e", 0);
  // The row ends with the residual-water-pressure frame at its right-hand place, no wider than
  // its options: the figure beside it then stays within the window.
  shared->setFixedSize(kFraE0Left[0] / plat::kTwipsPerPixel + fra_e0_->sizeHint().width(),
                       1500 / plat::kTwipsPerPixel);
  left->addWidget(shared);
  PlaceWithFigure(grid, left, 0);
  // Comes after both frames exist, since it touches both, and it gives fra_e0_ its first position
  // and size.
  ShowLiquefaction(false);
  return page;
}

QWidget* JknPageWidget::BuildTab4() {
  // Eight options in four pairs: options 4 and 5, for example, go to group 2.
  auto opt = [this](int i, const char* caption) { return Opt(opt_b_[i / 2], i, caption, "opt_b"); };
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* left = new QVBoxLayout;
  auto* reaction =
      Frame("偏心量 e<0 の場合の反力",
            Column({opt(4, "等分布とする"), opt(5, "偏心の方向を逆にする")}), N("fra_b", 2));
  auto* spread = Frame(
      "偏心量 ｅ<0 の場合の分散角",
      Column({opt(0, "30゜+θ,30゜-θ （θ = tan-1(H/V) ）"), opt(1, "30゜     ,30゜     （θ = 0）")}),
      N("fra_b", 0));
  auto* back = Frame("背面側分散角",
                     Column({opt(2, "30゜-θ  （θ = tan-1(H/V) ）"), opt(3, "30゜      （θ = 0）")}),
                     N("fra_b", 1));
  auto* second =
      Frame("２層目の地盤反力の計算方法",
            Column({opt(6, "１層目の地盤反力より求める"), opt(7, "壁体底面の地盤反力より求める")}),
            N("fra_b", 3));
  // The index is that of the frame's own name, not its place on the tab, where the frame with
  // index 2 stands first.
  FigureArea(spread, "fra_b", 0);
  FigureArea(back, "fra_b", 1);
  FigureArea(reaction, "fra_b", 2);
  FigureArea(second, "fra_b", 3);
  for (QWidget* w : {reaction, spread, back, second})
    left->addWidget(w);
  const char* fuyo[] = {"壁体底面の揚圧力はｐｕの値、底面より上の検討面は波圧強度を使用",
                        "全ての検討面でｐｕの値を使用", "全ての検討面で波圧強度を使用"};
  auto* uplift = new QVBoxLayout;
  for (int i = 0; i < 3; ++i) {
    QRadioButton* b = Opt(opt_Fuyo_, i, fuyo[i], "opt_Fuyo");
    FigureArea(b, "opt_Fuyo", i);
    uplift->addWidget(b);
  }
  left->addWidget(Frame("負の揚圧力", uplift, "fra_Fuyo"));
  // fra_c(0): carries HikiRwlRule and HikiRwlDigits; hidden and disabled, never shown.
  const char* rules[] = {"ＲＷＬ = 検討潮位＋（ＨＷＬ－検討潮位） * 1/3",
                         "ＲＷＬ = 検討潮位＋（ＨＷＬ－検討潮位） * 2/3",
                         "ＲＷＬ = ＬＷＬ＋（検討潮位－ＬＷＬ） * 1/3",
                         "ＲＷＬ = ＬＷＬ＋（検討潮位－ＬＷＬ） * 2/3", "設計-1で設定した値を使用"};
  auto* hiki = new QVBoxLayout;
  for (int i = 0; i < 5; ++i)
    hiki->addWidget(Opt(opt_c_, i, rules[i], "opt_c"));
  // Made without NumBox, so it has no leave rule and reports no entry for a tip.
  txt_c0_ = new plat::TextBox;
  txt_c0_->setObjectName("txt_c(0)");
  txt_c0_->SetTakesNumbers();
  hiki->addWidget(Label("小数点以下丸め桁数"));
  hiki->addWidget(txt_c0_);
  auto* fra_c = Frame("引き波時残留水位", hiki, N("fra_c", 0));
  FigureArea(fra_c, "fra_c", 0);
  fra_c->setVisible(false);
  fra_c->setEnabled(false);
  // The hidden frame stays in the page because ShowForm and ReadForm pass opt_c and txt_c0 through
  // its controls; without them those values could not survive a load and store.
  left->addWidget(fra_c);
  PlaceWithFigure(grid, left, 1);
  return page;
}

QWidget* JknPageWidget::BuildTab5() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(Frame("ブロック分割", Row({Opt(Opt_BlkDv_, 0, "縦切り", "Opt_BlkDv"),
                                             Opt(Opt_BlkDv_, 1, "横切り", "Opt_BlkDv")})),
                  0, 0);

  // Labels and notes share one counter and are numbered in the order they are created: the four
  // dimension captions get 0 to 3, the two remarks 4 and 5, the first tension caption 6. A label
  // inserted or moved changes the names of all that follow.
  int lbl = 0;
  auto label = [&](const char* text) { return Label(text, N("lbl_Anka", lbl++)); };
  auto note = [&](const char* text) { return Note(text, N("lbl_Anka", lbl++)); };
  // Creates the box and enters it in Txt_Anka_ in one step, so that it can be placed directly.
  // ShowForm and ReadForm go through the whole array without a null test, so every index has to be
  // created somewhere below.
  auto anka = [&](int i) {
    Txt_Anka_[i] = NumBox("Txt_Anka", i);
    return Txt_Anka_[i];
  };
  auto* dims = new QGridLayout;
  const char* dim_rows[] = {"アンカー傾角 α (度)", "アンカー設置位置 x (m)",
                            "アンカー設置位置 y (m)", "アンカー設置間隔 L (m)"};
  for (int i = 0; i < 4; ++i) {
    dims->addWidget(label(dim_rows[i]), i, 0);
    dims->addWidget(anka(i), i, 1);
  }
  dims->addWidget(label("※アンカー傾角　水平となす角度（下向き＋）"), 0, 2);
  dims->addWidget(note("※通常、アンカー設置間隔が1.5m以　　下の場合、グループ効果による付　　着力"
                       "の低減を考慮する必要があり　　ます。"),
                  3, 2);
  dims->setColumnStretch(2, 1);
  auto* tension = new QGridLayout;
  const char* states[] = {"常  時", "地震時", "引波時"};
  for (int k = 0; k < 3; ++k) {
    tension->addWidget(label(states[k]), 0, k);
    tension->addWidget(anka(10 + k), 1, k);
  }
  tension->addWidget(label("0.0とした場合、内部計算した必要アンカー張力を使用します。"), 2, 0, 1,
                     3);
  auto* fix = new QGridLayout;
  fix->addWidget(label("許容付着応力度τa(N/mm2)"), 0, 0);
  fix->addWidget(anka(4), 0, 1);
  fix->addWidget(label("アンカー周面の摩擦抵抗τ(N/mm2)"), 1, 0);
  fix->addWidget(anka(5), 1, 1);
  fix->addWidget(label("安全率 Fs"), 2, 0);
  fix->addWidget(label("常  時"), 2, 1);
  fix->addWidget(label("地震時"), 2, 2);
  fix->addWidget(anka(6), 3, 1);
  fix->addWidget(anka(7), 3, 2);
  fix->addWidget(label("定着長丸め単位 (m)"), 4, 0);
  fix->addWidget(anka(8), 4, 1);
  fix->addWidget(label("最小定着長 (m)"), 5, 0);
  fix->addWidget(anka(9), 5, 1);
  auto* tas = new QGridLayout;
  for (int k = 0; k < 3; ++k) {
    tas->addWidget(label(states[k]), 0, k);
    tas->addWidget(anka(13 + k), 1, k);
  }
  auto* anchor = new QGridLayout;
  // Index 0 means the check is carried out and 1 that it is not, the reverse of Opt_AGm on the
  // first tab; the same holds for Opt_Seru below.
  anchor->addLayout(
      Row({Opt(Opt_Anka_, 0, "検討する", "Opt_Anka"), Opt(Opt_Anka_, 1, "検討しない", "Opt_Anka")}),
      0, 0, 1, 2);
  anchor->addWidget(Frame("アンカー諸元", dims, N("Fra_Anka", 1)), 1, 0, 1, 2);
  anchor->addWidget(Frame("設計アンカー張力(kN/m)", tension, N("Fra_Anka", 2)), 2, 0);
  anchor->addWidget(Frame("許容荷重Tas 安全率", tas, N("Fra_Anka", 4)), 2, 1);
  anchor->addWidget(Frame("アンカー体定着長", fix, N("Fra_Anka", 3)), 3, 0, 1, 2);
  auto* foot = new QVBoxLayout;
  foot->addWidget(label("※"));
  foot->addWidget(
      label("検討点設定画面より、アンカー張力を考慮するかどうか検討点毎に設定して下さい"));
  // A plain widget and not a Frame: the remark gets no border or caption, yet it has a name by
  // which it can be enabled with the anchor frames.
  auto* note_frame = new QWidget;
  note_frame->setObjectName(plat::to_qstring(N("Fra_Anka", 5)));
  note_frame->setLayout(foot);
  anchor->addWidget(note_frame, 4, 0, 1, 2);
  grid->addWidget(Frame("アンカー工法による検討（※安全率法のみ検討可）", anchor, N("Fra_Anka", 0)),
                  1, 0);

  auto seru = [&](int i) {
    Txt_seru_[i] = NumBox("Txt_seru", i);
    return Txt_seru_[i];
  };
  auto* cell = new QGridLayout;
  cell->addLayout(
      Row({Opt(Opt_Seru_, 0, "検討する", "Opt_Seru"), Opt(Opt_Seru_, 1, "検討しない", "Opt_Seru")}),
      0, 0, 1, 2);
  cell->addWidget(Label("土圧係数 K"), 1, 0);
  cell->addWidget(seru(0), 1, 1);
  cell->addWidget(Label("摩擦係数 f"), 2, 0);
  cell->addWidget(seru(1), 2, 1);
  cell->addWidget(Label("上載荷重 (kN/m2)"), 3, 0);
  cell->addWidget(seru(14), 3, 1);
  auto* load = new QGridLayout;
  load->addWidget(Label("標  高"), 0, 1, 1, 2, Qt::AlignCenter);
  load->addWidget(Label("上側"), 1, 1);
  load->addWidget(Label("下側"), 1, 2);
  load->addWidget(Label("単重 水上 (kN/m3)"), 1, 3);
  load->addWidget(Label("単重 水中(kN/m3)"), 1, 4);
  const char* numbers[] = {"1", "2", "3"};
  // Each layer takes four boxes from index 2 on: the third layer's last column is 4 * 2 + 2 + 3 =
  // 13. Index 14 is already the surcharge, and numbers has three captions, so a fourth layer would
  // need both changed.
  for (int r = 0; r < kSnakaLayMax; ++r) {
    load->addWidget(Label(numbers[r]), 2 + r, 0);
    for (int k = 0; k < 4; ++k)
      load->addWidget(seru(4 * r + 2 + k), 2 + r, 1 + k);
  }
  for (const char* text : {"※上載土などを考慮する場合入力して下さい。",
                           "※中詰め材を考慮する場合、壁体構成のブロック編集　 で行って下さい。"
                           "こちらで設定すると重複して作用す　 ることになります。"}) {
    // rowCount grows with each note added, so the notes stack below the layers without fixed row
    // numbers.
    load->addWidget(Note(text), load->rowCount(), 0, 1, 5);
  }
  cell->addWidget(Frame("載荷重", load), 4, 0, 1, 3);
  // The boxes stand beside their captions; the room to the right stays empty.
  cell->setColumnStretch(2, 1);
  // Under the anchor frame: beside it the two were wider than the window.
  grid->addWidget(Frame("セルラー抜け出しの検討", cell), 2, 0);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(1, 1);
  return page;
}

// Only the display changes: ShowForm and ReadForm go on copying options 25 and 26 while the frame
// is hidden.
void JknPageWidget::ShowDigits(bool on) {
  digits_->setVisible(on);
  digits_->setEnabled(on);
}

// Hides or shows the one frame and moves the other to suit: its left edge is at 5100 twips beside
// the visible frame and at 5760 without it. The width is taken from the size hint, as in the fixed
// size of the row.
void JknPageWidget::ShowLiquefaction(bool on) {
  liquefaction_->setVisible(on);
  liquefaction_->setEnabled(on);
  fra_e0_->setGeometry(kFraE0Left[on ? 1 : 0] / plat::kTwipsPerPixel, 0,
                       fra_e0_->sizeHint().width(), 1500 / plat::kTwipsPerPixel);
}

void JknPageWidget::ShowForm(const JknForm& f) {
  // Setting a check box fires its toggled signal. Without this flag the first change would reach
  // JknInputPage::Clicked, which reads the half-filled page back into the very form being shown
  // here.
  showing_ = true;
  // Boxes 1 to 3 of txt_gm1 are created on no tab and stay null, hence the test.
  for (int i = 0; i < kTxtGm1Cnt; ++i)
    if (txt_gm1_[i])
      txt_gm1_[i]->setText(plat::to_qstring(f.txt_gm1[i]));
  ShowGroups(opt_gm1_, f.opt_gm1);
  ShowGroup(Opt_KntSw_, f.Opt_KntSw);
  ShowGroup(Opt_AGm_, f.Opt_AGm);
  ShowGroup(Opt_Marume_, f.Opt_Marume);
  ShowGroups(opt_gm2_, f.opt_gm2);
  for (int i = 0; i < kCaseCnt; ++i)
    ShowCheck(Chk_KntPtn_[i], f.Chk_KntPtn[i]);
  ShowCheck(Chk_AGm_, f.Chk_AGm);
  // The cells go in before the columns are measured, because the loop below takes its column range
  // from the grid as it is now laid out.
  Dflg_gm2_->SetCells(f.Dflg_gm2);
  // Every load cell holds a sign and five integer digits whole ("###0.000").
  for (int c = Dflg_gm2_->HeaderCols(); c < Dflg_gm2_->ColCount(); ++c)
    Dflg_gm2_->FitColToText(c, "-88888.888");
  Dflg_gm2_->GrowToColumns();
  for (int i = 0; i < kTxtGm2Cnt; ++i)
    txt_gm2_[i]->setText(plat::to_qstring(f.txt_gm2[i]));
  ShowGroups(opt_a_, f.opt_a);
  ShowGroup(opt_e_, f.opt_e);
  Txt_a_->setText(plat::to_qstring(f.Txt_a));
  ShowGroups(opt_b_, f.opt_b);
  ShowGroup(opt_Fuyo_, f.opt_Fuyo);
  ShowGroup(opt_c_, f.opt_c);
  txt_c0_->setText(plat::to_qstring(f.txt_c0));
  ShowGroup(Opt_BlkDv_, f.Opt_BlkDv);
  ShowGroup(Opt_Anka_, f.Opt_Anka);
  for (int i = 0; i < kTxtAnkaCnt; ++i)
    Txt_Anka_[i]->setText(plat::to_qstring(f.Txt_Anka[i]));
  ShowGroup(Opt_Seru_, f.Opt_Seru);
  for (int i = 0; i < kTxtSeruCnt; ++i)
    Txt_seru_[i]->setText(plat::to_qstring(f.Txt_seru[i]));
  // Cleared only after the last control is filled; from here on changes count as the user's again.
  showing_ = false;
}

// Copies the controls as they stand, without parsing or checking the text. JknInputPage calls it
// before each click rule, tip and store, so that these work on what the page shows.
void JknPageWidget::ReadForm(JknForm& f) {
  // Has to come before the cells are read below, or a value still being typed in the load table
  // would be left out.
  Dflg_gm2_->CommitEdit();
  // For the indices without a box the form keeps the text it already has, so these values are not
  // lost between load and store.
  for (int i = 0; i < kTxtGm1Cnt; ++i)
    if (txt_gm1_[i])
      f.txt_gm1[i] = plat::from_qstring(txt_gm1_[i]->text());
  ReadGroups(opt_gm1_, f.opt_gm1);
  ReadGroup(Opt_KntSw_, f.Opt_KntSw);
  ReadGroup(Opt_AGm_, f.Opt_AGm);
  ReadGroup(Opt_Marume_, f.Opt_Marume);
  ReadGroups(opt_gm2_, f.opt_gm2);
  for (int i = 0; i < kCaseCnt; ++i)
    f.Chk_KntPtn[i] = ReadCheck(Chk_KntPtn_[i]);
  f.Chk_AGm = ReadCheck(Chk_AGm_);
  // The assignment below replaces the whole table, its ContentChanged included. The form's own
  // handler is therefore set aside first and put back afterwards; otherwise whoever listens to the
  // form's table would no longer be told.
  auto notice = std::move(f.Dflg_gm2.ContentChanged);
  f.Dflg_gm2 = Dflg_gm2_->Cells();
  f.Dflg_gm2.ContentChanged = std::move(notice);
  for (int i = 0; i < kTxtGm2Cnt; ++i)
    f.txt_gm2[i] = plat::from_qstring(txt_gm2_[i]->text());
  ReadGroups(opt_a_, f.opt_a);
  ReadGroup(opt_e_, f.opt_e);
  f.Txt_a = plat::from_qstring(Txt_a_->text());
  ReadGroups(opt_b_, f.opt_b);
  ReadGroup(opt_Fuyo_, f.opt_Fuyo);
  ReadGroup(opt_c_, f.opt_c);
  f.txt_c0 = plat::from_qstring(txt_c0_->text());
  ReadGroup(Opt_BlkDv_, f.Opt_BlkDv);
  ReadGroup(Opt_Anka_, f.Opt_Anka);
  for (int i = 0; i < kTxtAnkaCnt; ++i)
    f.Txt_Anka[i] = plat::from_qstring(Txt_Anka_[i]->text());
  ReadGroup(Opt_Seru_, f.Opt_Seru);
  for (int i = 0; i < kTxtSeruCnt; ++i)
    f.Txt_seru[i] = plat::from_qstring(Txt_seru_[i]->text());
}

} // namespace qlv
