/*
 * Builds the main window from tables of menus, toolbar buttons and pages, and ties them to the
 * shell object sh_, which holds the project, the view state and the layout. A menu or toolbar
 * action calls a command function with sh_ and mostly this window; the window's own methods
 * (ShowPage, ShowPanel1, RepaintCanvas and the like) are what such code uses to change the
 * display. Widgets are looked up by object name, so the names in the tables are keys and not just
 * labels. Dialog openers and input pages are registered with the shell during construction and
 * taken out again in the destructor. Closing goes through closeEvent, which may refuse while a
 * child runs or when the shell says no.
 */
#include "main/shell/ui/main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include "main/blocks/ui/block_dialogs.h"
#include "main/blocks/ui/shb_dialogs.h"
#include "main/caisson/ui/frm_blk_ksn.h"
#include "main/conditions/ui/conditions_dialogs.h"
#include "main/conditions/ui/ext_force_page.h"
#include "main/conditions/ui/jkn_input_page.h"
#include "main/conditions/ui/jkn_page.h"
#include "main/conditions/ui/wave_page.h"
#include "main/eccload/ui/fishing_port_dialog.h"
#include "main/eccload/ui/harbour_dialog.h"
#include "main/floating/ui/frm_fu.h"
#include "main/ground/ui/embankment_page.h"
#include "main/ground/ui/ground_input_page.h"
#include "main/ground/ui/ground_page.h"
#include "main/output/make_plt.h"
#include "main/output/ui/custom_dialog.h"
#include "main/results/ui/result_viewer.h"
#include "main/results/ui/trial_results.h"
#include "main/section/section_editors.h"
#include "main/section/ui/dim_page.h"
#include "main/section/ui/section_canvas.h"
#include "main/section/ui/study_point_page.h"
#include "main/section/ui/wall_page.h"
#include "main/section/view_state.h"
#include "main/shell/calc_run.h"
#include "main/shell/commands.h"
#include "main/shell/layout.h"
#include "main/shell/page_switch.h"
#include "main/shell/project_commands.h"
#include "main/shell/recent_files.h"
#include "main/shell/shell_texts.h"
#include "main/shell/ui/about_box.h"
#include "main/shell/ui/splash.h"
#include "main/shell/ui/trial_kh_dialog.h"
#include "main/slip/ui/frm_suberi.h"
#include "main/slope_export/export_input.h"
#include "main/slope_export/kh_trial_export.h"
#include "main/summary/ui/frm_matom.h"
#include "platform/input_numbers.h"
#include "platform/qt/end_signals.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"

namespace qlv {
namespace {

// One menu item: control name and caption; "-" makes a separator. Items whose command exists
// are enabled by the window itself.
struct MenuItem {
  // Becomes the object name that Item() searches for, so a changed name must be changed in the
  // connect calls too. Separators that are never looked up leave it empty.
  const char* name;
  const char* caption;
};

// One drop-down menu; its name is given to the menu and to the action that opens it.
struct MenuDef {
  const char* name;
  const char* caption;
  std::vector<MenuItem> items;
};

// Built on the first call and kept for the life of the process, so the returned reference stays
// good. The order here is the order on screen. The blank recent-file captions are filled in later
// by ShowRecentFiles, and index 0 of both recent-file groups is a separator.
const std::vector<MenuDef>& MenuTable() {
  static const std::vector<MenuDef> menus = {
      {"file",
       "ファイル(&F)",
       {{"new", "新規作成(&N)"},
        {"open", "開く(&O)"},
        {"mnuFileOpenVNBBLK", "Moltraneの壁体構成インポート(&I)"},
        {"", "-"},
        {"save", "上書き保存(&S)"},
        {"add_save", "名前を付けて保存(&A)"},
        {"mnuFileBlkXY", "ブロック構成点の取り出し"},
        {"", "-"},
        {"printout", "帳票印刷(&P)"},
        {"mnuRecentFile(0)", "-"},
        {"mnuRecentFile(1)", ""},
        {"mnuRecentFile(2)", ""},
        {"mnuRecentFile(3)", ""},
        {"mnuRecentFile(4)", ""},
        {"mnuRecentFile(5)", ""},
        {"mnuFileRecentClear(0)", "-"},
        {"mnuFileRecentClear(1)", "最近開いたファイル一覧の消去(&C)"},
        {"", "-"},
        {"end", "Harvolt2007の終了(&X)"}}},
      {"mnuOpt", "オプション(&O)", {}},
      {"viewer", "表示(&D)", {{"zentai", "全表示"}, {"kakudai1", "拡大"}, {"syukusyou1", "縮小"}}},
      {"datain",
       "データ入力(&I)",
       {{"inp_menu(0)", "設計条件"},
        {"inp_menu(1)", "地盤条件"},
        {"inp_menu(2)", "その他の外力"},
        {"inp_menu(3)", "引波条件"},
        {"inp_menu(4)", "壁体構成"},
        {"inp_menu(5)", "検討点"},
        {"inp_menu(6)", "寸法線"},
        {"inp_menu(7)", "盛土形状"},
        {"mnuDataMov", "沈下によるデータ移動..."},
        {"mnuDataMovRot", "データの移動・回転..."}}},
      {"calcultion",
       "安定計算(&C)",
       {{"mnuCalCal", "計算・帳票作成"},
        {"kekka", "結果表示"},
        {"mnuDispResultP", "結果表示(受働抵抗考慮)"},
        {"mnuDispResultKh_Sepa", "-"},
        {"mnuCalCalKh", "震度トライアル計算"},
        {"mnuDispResultKh", "結果表示(震度トライアル)"}}},
      {"examination",
       "検討(&K)",
       {{"MnuFuyuji", "浮遊時検討"},
        {"", "-"},
        {"henshin", "偏心傾斜荷重-ビショップ結果入力"},
        {"henshin_OLD", "偏心傾斜荷重-漁港基準1999年版"},
        {"", "-"},
        {"mnuSuberi", "直線すべり"},
        {"", "-"},
        {"matome", "結果のまとめ"},
        {"", "-"},
        {"mnuLomvex", "試行くさび法による土圧計算"}}},
      {"helpmenu",
       "ヘルプ(&H)",
       {{"help", "操作説明書(&H)"},
        {"helpB", "商品概説書(&G)"},
        {"", "-"},
        {"ver", "ﾊﾞｰｼﾞｮﾝ情報(&A)"},
        {"", "-"},
        {"mnuHelpRevrec", "更新履歴の確認(&R)"},
        {"mnuHelpUpdate", "最新バージョンの確認(&U)"},
        {"mnuHelpNewver", "起動時に最新バージョンをチェック(&V)"}}},
  };
  return menus;
}

// Menu items that open a window of another subsystem: enabled once it is registered.
struct DialogItem {
  const char* name;
  DialogId id;
};
// CommandBuilt asks the launcher about these, so an item here stays disabled when its dialog has
// not been registered before the menus are built.
constexpr DialogItem kDialogItems[] = {
    {"kekka", DialogId::frmDispResult},        {"henshin", DialogId::frmHarbors},
    {"henshin_OLD", DialogId::frmFishingPort}, {"MnuFuyuji", DialogId::FrmFU},
    {"mnuSuberi", DialogId::frmSuberi},        {"matome", DialogId::frmMatom},
    {"mnuDataMov", DialogId::FrmMovXY},        {"mnuDataMovRot", DialogId::FrmMovRot},
    {"mnuCalCalKh", DialogId::FrmTrialKh},     {"mnuOpt", DialogId::Custom1}};

// The menu items whose command this window already carries out.
bool CommandBuilt(const std::string& name, const DialogLauncher& launcher) {
  // Three tests in turn: the fixed list, the dialog table, then the numbered groups by prefix,
  // where rfind(prefix, 0) == 0 means "starts with". The view items and "mnuFileBlkXY" match none
  // of them, so the connect methods enable those by hand.
  static const char* const built[] = {"end",
                                      "ver",
                                      "mnuHelpUpdate",
                                      "mnuHelpNewver",
                                      "new",
                                      "open",
                                      "mnuFileOpenVNBBLK",
                                      "save",
                                      "add_save",
                                      "mnuDispResultP",
                                      "mnuCalCal",
                                      "printout",
                                      "mnuDispResultKh",
                                      "mnuLomvex",
                                      "help",
                                      "helpB",
                                      "mnuHelpRevrec"};
  for (const char* b : built)
    if (name == b)
      return true;
  // A name found in the dialog table is decided here and does not go on to the prefix tests.
  for (const DialogItem& d : kDialogItems)
    if (name == d.name)
      return launcher.Registered(d.id);
  return name.rfind("inp_menu(", 0) == 0 || name.rfind("mnuRecentFile(", 0) == 0 ||
         name.rfind("mnuFileRecentClear(", 0) == 0;
}

constexpr std::array<const char*, 8> kPageCaptions = {"設計条件", "地盤条件", "他外力", "引波条件",
                                                      "壁体構成", "検討点",   "寸法線", "盛土形状"};
// Left edges in twips inside frm_menu. The step is 840 for buttons 855 wide, so neighbours overlap
// by 15; from the fourth to the fifth it is 960 (2520 to 3480), which leaves a gap of 105 between
// the two groups.
constexpr std::array<int, 8> kPageButtonLeft = {0, 840, 1680, 2520, 3480, 4320, 5160, 6000};
// Toolbar1, left to right; "" is a separator.
constexpr std::array<const char*, 12> kToolbarTips = {
    "新規", "開く", "上書き保存", "", "計算", "印刷", "", "全表示", "拡大", "縮小", "", "ヘルプ"};

// Each of the four values is cut to whole pixels by itself, so the right edge can differ by a
// pixel from the converted sum of left and width.
QRect ToPixels(const TwipRect& r) {
  return {r.Left / kTwipsPerPixel, r.Top / kTwipsPerPixel, r.Width / kTwipsPerPixel,
          r.Height / kTwipsPerPixel};
}

// Sets visibility and enabling together. A hidden action is also disabled, so its command cannot
// be started, and a shown one is enabled only if it is a separator or CommandBuilt knows its
// command. A null action is ignored.
void Show(QAction* a, bool on, const DialogLauncher& launcher) {
  if (!a)
    return;
  a->setVisible(on);
  a->setEnabled(on && (a->isSeparator() || CommandBuilt(a->objectName().toStdString(), launcher)));
}

} // namespace

// The order of the calls matters. RegisterDialogs comes before BuildMenus because CommandBuilt
// asks the launcher what is registered. The toolbar and pages come before the Connect methods,
// which use the buttons, canvas and scroll bars directly. ApplyLayout is last because it moves the
// toolbar, the canvas, the bars and all eight pages.
Form1::Form1(MainShell& sh) : sh_(sh), clock_(LocalTimeNow), web_address_(kProductWebAddress) {
  plat::ReturnMovesOn(this);
  kept_decimals_ = std::make_unique<plat::KeptDecimalsNotice>(sh_.ports.msg);
  setObjectName("Form1");
  setMinimumSize(kMainWindowMinWidthPx, kMainWindowMinHeightPx);
  central_ = new QWidget(this);
  setCentralWidget(central_);
  RegisterDialogs();
  BuildMenus();
  BuildToolbar();
  BuildPages();

  panel1_ = new QLabel(this);
  panel1_->setObjectName("stv_gm(1)");
  panel2_ = new QLabel(this);
  panel2_->setObjectName("stv_gm(2)");
  statusBar()->setObjectName("stv_gm");
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(panel1_, 1);
  statusBar()->addWidget(panel2_, 1);
  ConnectViewCommands();
  ConnectFileCommands();
  ConnectRunCommands();
  ApplyLayout();
}

// The block type of the register choice for a block kind.
static int BlockTypeOfKind(int kind) {
  // Three kinds are renumbered to 4, 5 and 6; any other kind number is passed on unchanged as its
  // own type.
  switch (kind) {
  case kKindLbk:
    return 4;
  case kKindSho:
    return 5;
  case kKindShb:
    return 6;
  default:
    return kind;
  }
}

// Fills the shell's block-dialog hooks and its launcher. The lambdas capture this window as the
// dialogs' parent, so they must be emptied before it goes, as the destructor does. The launcher
// entries ask for sh_.prj() when they are opened, not when they are registered.
void Form1::RegisterDialogs() {
  BlockDialogs& bd = sh_.dialogs;
  // Translates the caller's request into the dialogs' arguments; slot and registering pass
  // straight through and only the kind is mapped.
  auto args = [](const BlockDialogCall& c) {
    return BlockDialogArgs{c.slot, c.registering, BlockTypeOfKind(c.kind)};
  };
  bd.FrmBlkNin = [this, args](Project& prj, const BlockDialogCall& c) {
    return OpenNinDialog(prj, sh_.ports.msg, args(c), this);
  };
  bd.FrmBlkKuk = [this, args](Project& prj, const BlockDialogCall& c) {
    return OpenKukDialog(prj, sh_.ports.msg, args(c), this);
  };
  bd.FrmBlkKsn = [this, args](Project& prj, const BlockDialogCall& c) {
    return OpenKsnDialog(prj, sh_.ports.msg, args(c), this);
  };
  bd.FrmBlkLbk = [this, args](Project& prj, const BlockDialogCall& c) {
    return OpenLbkDialog(prj, sh_.ports.msg, args(c), this);
  };
  // This dialog also gets a picker that it can call to choose a shape. The picker works on the
  // same project and has the main window as its parent.
  bd.FrmBlkSho = [this, args](Project& prj, const BlockDialogCall& c) {
    return OpenShoDialog(
        prj, sh_.ports.msg, args(c),
        [this, &prj] { return PickShbShape(prj, sh_.ports.msg, this); }, this);
  };
  bd.FrmInpPp = [this](Project& prj) { OpenPpDialog(prj, sh_.ports.msg, this); };
  DialogLauncher& dl = sh_.launcher;
  dl.Register(DialogId::FrmTrialKh, [this] {
    FrmTrialKh d(sh_.prj(), sh_.WorkDir(), sh_.ports.msg, this);
    d.exec();
  });
  dl.Register(DialogId::frmDispResult, [this] {
    ShowResultViewer(sh_.WorkDir(), sh_.prj().KntNameSw, sh_.ports.msg, this);
  });
  dl.Register(DialogId::FrmTrial, [this] {
    ShowTrialResults(sh_.WorkDir(), sh_.prj().KntNameSw, sh_.ports.msg, this);
  });
  dl.Register(DialogId::frmFishingPort, [this] {
    OpenFishingPortCheck(this, sh_.WorkDir(), sh_.prj(), sh_.app.eccload, sh_.ports.msg);
  });
  // The last argument is called back by the check with an index and its data. Each call makes a
  // fresh exporter on the current project and returns the result of the export to the dialog.
  dl.Register(DialogId::frmHarbors, [this] {
    OpenHarbourCheck(this, sh_.WorkDir(), sh_.prj(), sh_.ports.msg,
                     [this](int index, const HarbourCheck& chk) {
                       return SlopeDataExporter(sh_.prj(), sh_.ports.msg)
                           .Export(index, HarbourExportOf(chk, sh_.prj()));
                     });
  });
  dl.Register(DialogId::frmSuberi, [this] { ShowFrmSuberi(this, sh_.prj()); });
  dl.Register(DialogId::frmMatom, [this] { ShowFrmMatom(this, sh_.prj()); });
  dl.Register(DialogId::FrmFU,
              [this] { OpenFloatingStability(this, sh_.prj(), sh_.app.Fu, sh_.ports.msg); });
  dl.Register(DialogId::FrmMovXY, [this] { OpenMovXY(sh_.prj(), this); });
  dl.Register(DialogId::FrmMovRot, [this] { OpenMovRot(sh_.prj(), this); });
  dl.Register(DialogId::Custom1, [this] {
    Custom1 d(sh_.WorkDir(), sh_.ports.msg, this);
    d.exec();
  });
}

// Connects the calculation, result, study and help items. Commands that also have a toolbar button
// are kept as one lambda and connected twice, so the menu and the button cannot drift apart.
void Form1::ConnectRunCommands() {
  auto on = [this](QAction* a, auto f) { connect(a, &QAction::triggered, this, f); };
  auto calc = [this] { MnuCalCal(sh_, *this); };
  auto print = [this] { Printout(sh_, *this); };
  auto help = [this] { OpenManual(sh_, kManualOperation); };
  on(Item("mnuCalCal"), calc);
  on(Item("mnuCalCalKh"), [this] { MnuCalCalKh(sh_, *this); });
  on(Item("kekka"), [this] { Kekka(sh_, *this); });
  on(Item("printout"), print);
  on(Item("mnuDispResultKh"), [this] { MnuDispResultKh(sh_); });
  on(Item("henshin"), [this] { Henshin(sh_, DialogId::frmHarbors); });
  on(Item("henshin_OLD"), [this] {
    // The fishing-port dialog puts the pointer back when it has loaded.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Henshin(sh_, DialogId::frmFishingPort);
    // If the dialog has already put the pointer back there is no override left and nothing is
    // undone. If it did not get that far, the wait cursor is removed here and does not stay on
    // screen.
    if (QGuiApplication::overrideCursor())
      QGuiApplication::restoreOverrideCursor();
  });
  on(Item("MnuFuyuji"), [this] { MnuFuyuji(sh_); });
  on(Item("mnuSuberi"), [this] { sh_.launcher.Open(DialogId::frmSuberi, sh_.ports.msg); });
  on(Item("matome"), [this] { sh_.launcher.Open(DialogId::frmMatom, sh_.ports.msg); });
  on(Item("mnuLomvex"), [this] { MnuLomvex(sh_, *this); });
  on(Item("mnuDataMov"), [this] { MoveData(sh_, *this, DialogId::FrmMovXY); });
  on(Item("mnuDataMovRot"), [this] { MoveData(sh_, *this, DialogId::FrmMovRot); });
  on(Item("mnuOpt"), [this] { sh_.launcher.Open(DialogId::Custom1, sh_.ports.msg); });
  on(Item("help"), help);
  on(Item("helpB"), [this] { OpenManual(sh_, kManualOverview); });
  on(Item("mnuHelpRevrec"), [this] { MnuHelpRevrec(sh_, clock_()); });
  // Buttons are numbered from 1 with separators counted, so button 5 is kToolbarTips[4], the
  // calculation; 6 is the print button and 12 the help.
  on(ToolbarButton(5), calc);
  on(ToolbarButton(6), print);
  on(ToolbarButton(12), help);
  for (int b : {5, 6, 12})
    ToolbarButton(b)->setEnabled(true);
}

// The shell holds plain pointers to the input pages and editors, which are members of this window
// and are destroyed after this body has run. They are taken out first so that the shell is not
// left pointing at freed objects.
Form1::~Form1() {
  sh_.SetPage(0, nullptr);
  // With page 0 these are the pages BuildPages registers; pages 4 and 6 work through the editors
  // and have no input page.
  for (int k : {1, 2, 3, 5, 7})
    sh_.SetPage(k, nullptr);
  sh_.SetEditors(nullptr);
  // Their openers use this window.
  sh_.launcher = DialogLauncher{};
  sh_.dialogs = BlockDialogs{};
  if (splash_)
    splash_->close();
}

// Turns MenuTable into menus and actions, then connects the items the window handles itself. The
// file, run and view items are connected later by their own methods.
void Form1::BuildMenus() {
  for (const MenuDef& def : MenuTable()) {
    QMenu* menu = menuBar()->addMenu(plat::to_qstring(def.caption));
    menu->setObjectName(def.name);
    // The menu's action needs the name as well, because Item() searches for actions; without it
    // Item("mnuOpt") below would return null.
    menu->menuAction()->setObjectName(def.name);
    for (const MenuItem& item : def.items) {
      QAction* a = std::string(item.caption) == "-"
                       ? menu->addSeparator()
                       : menu->addAction(plat::to_qstring(item.caption));
      a->setObjectName(item.name);
      a->setEnabled(a->isSeparator() || CommandBuilt(item.name, sh_.launcher));
    }
  }
  // The options menu has no items and is never shown.
  Item("mnuOpt")->setVisible(false);
  // Recent files appear with the recent-files list.
  for (int k = 0; k <= 5; ++k)
    Item(("mnuRecentFile(" + std::to_string(k) + ")").c_str())->setVisible(false);
  for (int k = 0; k <= 1; ++k)
    Item(("mnuFileRecentClear(" + std::to_string(k) + ")").c_str())->setVisible(false);
  Item("mnuHelpNewver")->setCheckable(true);

  connect(Item("end"), &QAction::triggered, this, [this] { close(); });
  connect(Item("ver"), &QAction::triggered, this, [this] { VerClick(); });
  // Qt flips the check mark of a checkable item before it sends triggered, so the command runs
  // with the mark already changed.
  connect(Item("mnuHelpNewver"), &QAction::triggered, this, [this] { sh_.MnuHelpNewver(*this); });
  connect(Item("mnuHelpUpdate"), &QAction::triggered, this, [this] { MnuHelpUpdateClick(); });
  connect(Item("mnuDispResultP"), &QAction::triggered, this, [this] { MnuDispResultP(sh_); });
  // A page item presses the page's button, so both take the same path into PageSwitch, and a
  // disabled button blocks the menu path too because click() then does nothing. opt_menu_ is
  // filled later by BuildPages, which is fine since it is read at the click.
  for (int k = 0; k < 8; ++k)
    connect(Item(("inp_menu(" + std::to_string(k) + ")").c_str()), &QAction::triggered, this,
            [this, k] { opt_menu_[k]->click(); });
}

// Connects the file menu and toolbar buttons 1 to 3. Plain save and "save as" share SaveProject
// and differ only in the last argument, 0 against -1.
void Form1::ConnectFileCommands() {
  auto on = [this](QAction* a, auto f) { connect(a, &QAction::triggered, this, f); };
  auto new_project = [this] { NewProject(sh_, *this, 0); };
  auto open_project = [this] { OpenProject(sh_, *this, "", false); };
  auto save = [this] { SaveProject(sh_, *this, 0); };
  on(Item("new"), new_project);
  on(Item("open"), open_project);
  on(Item("mnuFileOpenVNBBLK"), [this] { ImportBlocks(sh_, *this); });
  on(Item("save"), save);
  on(Item("add_save"), [this] { SaveProject(sh_, *this, -1); });
  on(Item("mnuFileBlkXY"),
     [this] { ExportBlkDrawing(sh_.prj(), sh_.ports.children, this, sh_.ports.msg); });
  // CommandBuilt does not know this name, so BuildMenus left the item disabled.
  Item("mnuFileBlkXY")->setEnabled(true);
  // Starts at 1 because index 0 is the separator. The menu table has entries up to 5, so a larger
  // kRecentFileCnt needs more entries there, or Item() returns null.
  for (int k = 1; k <= kRecentFileCnt; ++k)
    on(Item(("mnuRecentFile(" + std::to_string(k) + ")").c_str()),
       [this, k] { MnuRecentFileClick(sh_, *this, k); });
  on(Item("mnuFileRecentClear(1)"), [this] { MnuFileRecentClearClick(sh_, *this); });
  on(ToolbarButton(1), new_project);
  on(ToolbarButton(2), open_project);
  on(ToolbarButton(3), save);
  for (int b = 1; b <= 3; ++b)
    ToolbarButton(b)->setEnabled(true);
}

// Mode 1 zooms in and mode 2 zooms out. The mode is set before ShowViewButtons, which reads it to
// decide which button looks pressed.
void Form1::StartZoom(int mode) {
  sh_.ed.bs_mode = mode;
  pic_gm_->SetZoomPointer(true);
  ShowViewButtons();
}

// Does not touch bs_mode itself: the buttons follow its present value, so the caller must have
// reset it before calling this.
void Form1::ZoomEnded() {
  pic_gm_->SetZoomPointer(false);
  ShowViewButtons();
}

// Connects the canvas, the scroll bars and the three view commands, each of them both as menu item
// and as toolbar button.
void Form1::ConnectViewCommands() {
  pic_gm_->SetPanel2([this](const std::string& text) { panel2_->setText(plat::to_qstring(text)); });
  // The editors pointer is followed at each click, so it has to be set while the canvas can take
  // clicks; BuildPages sets it before this hook is installed.
  pic_gm_->SetMouseDown([this](int button, float x, float y) {
    PicGmMouseDown(sh_.prj(), sh_.ed, *this, *sh_.editors, button, x, y);
  });
  auto zentai = [this] { ZentaiClick(); };
  auto zoom = [this](int mode) { StartZoom(mode); };
  for (const char* name : {"zentai", "kakudai1", "syukusyou1"})
    Item(name)->setEnabled(true);
  for (int b = 8; b <= 10; ++b)
    ToolbarButton(b)->setEnabled(true);
  connect(Item("zentai"), &QAction::triggered, this, zentai);
  connect(ToolbarButton(8), &QAction::triggered, this, zentai);
  connect(Item("kakudai1"), &QAction::triggered, this, [zoom] { zoom(1); });
  connect(ToolbarButton(9), &QAction::triggered, this, [zoom] { zoom(1); });
  connect(Item("syukusyou1"), &QAction::triggered, this, [zoom] { zoom(2); });
  connect(ToolbarButton(10), &QAction::triggered, this, [zoom] { zoom(2); });
  // valueChanged is also sent when code sets the bar, so methods that only bring the bars into
  // line block the signal first. The canvas is repainted only when the scroll function reports a
  // change.
  connect(hsb_gm_, &QScrollBar::valueChanged, this, [this](int v) {
    if (ScrollHorizontal(sh_.ed, v))
      RepaintCanvas();
  });
  connect(vsb_gm_, &QScrollBar::valueChanged, this, [this](int v) {
    if (ScrollVertical(sh_.ed, v))
      RepaintCanvas();
  });
}

void Form1::ZentaiClick() {
  // The bars go back to 0 before the view, so their change events see no fit to move yet.
  const QSignalBlocker hb(hsb_gm_), vb(vsb_gm_);
  hsb_gm_->setValue(0);
  vsb_gm_->setValue(0);
  // The buttons and the canvas are refreshed after the fit because both work from the view state
  // in sh_.ed.
  FitAll(sh_.ed, sh_.prj());
  pic_gm_->SetZoomPointer(false);
  ShowViewButtons();
  RepaintCanvas();
}

// Toolbar buttons 8 to 10 show which view command is in force: zoom in or out while zooming,
// none otherwise (fit all acts at once).
void Form1::ShowViewButtons() {
  // The buttons are checkable, so Qt toggles them on each click. Setting all three from bs_mode
  // undoes that: fit all pops up again, and a second click on the zoom already in force leaves it
  // pressed.
  ToolbarButton(8)->setChecked(false);
  ToolbarButton(9)->setChecked(sh_.ed.bs_mode == 1);
  ToolbarButton(10)->setChecked(sh_.ed.bs_mode == 2);
}

void Form1::BuildToolbar() {
  toolbar_ = new QToolBar(central_);
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setMovable(false);
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // A separator takes up a number as well, so an entry added in the middle of kToolbarTips shifts
  // the numbers used in the ToolbarButton calls.
  for (int i = 0; i < 12; ++i) {
    const std::string tip = kToolbarTips[i];
    QAction* a =
        tip.empty() ? toolbar_->addSeparator() : toolbar_->addAction(plat::to_qstring(tip));
    a->setObjectName(QString("Toolbar1(%1)").arg(i + 1));
    if (!tip.empty()) {
      a->setToolTip(plat::to_qstring(tip));
      // The view commands show their button pressed while they are in force.
      a->setCheckable(i + 1 >= 8 && i + 1 <= 10);
      // Every button's command comes with the file, run and view commands.
      a->setEnabled(false);
    }
    toolbar_actions_[i] = a;
  }
}

// Creates the canvas, the eight page widgets and the page buttons. Most pages come as a pair: a
// widget that shows the boxes and an input object, registered with SetPage, that links it to the
// project. Among sibling widgets Qt puts the later one on top, so the order of creation is also
// the stacking order.
void Form1::BuildPages() {
  // Created back to front: the scroll bars, the canvas, the pages.
  vsb_gm_ = new QScrollBar(Qt::Vertical, central_);
  vsb_gm_->setObjectName("vsb_gm");
  hsb_gm_ = new QScrollBar(Qt::Horizontal, central_);
  hsb_gm_->setObjectName("hsb_gm");
  pic_gm_ = new SectionCanvas(sh_.prj(), sh_.ed, central_);
  pic_gm_->setAutoFillBackground(true);
  QPalette pal = pic_gm_->palette();
  pal.setColor(QPalette::Window, Qt::black);
  pic_gm_->setPalette(pal);

  jkn_page_ = new JknPageWidget(false, central_);
  tab_gm_[0] = jkn_page_;
  jkn_input_ = std::make_unique<JknInputPage>(
      sh_.Host(), *jkn_page_, [this](const std::string& text) { ShowPanel1(text); }, *this);
  sh_.SetPage(0, jkn_input_.get());

  // Must exist before the wall, study-point and dimension pages below, whose constructors take the
  // editors or their block part.
  editors_ = std::make_unique<SectionEditors>(
      EditorContext{sh_.prj(), sh_.ed, *this, sh_.ports.msg, sh_.dialogs});
  sh_.SetEditors(editors_.get());
  // The crest mode writes page 0's crest-level box as well, so storing page 0 keeps the level.
  editors_->blk.ShowCrestLevel = [this](const std::string& text) {
    // The boxes are read into the form first, then entry 9 is replaced and all is shown again.
    // Without the read, ShowForm would overwrite other values typed but not yet stored with older
    // ones.
    JknForm& f = jkn_input_->Form();
    jkn_page_->ReadForm(f);
    f.txt_gm1[9] = text;
    jkn_page_->ShowForm(f);
  };
  wall_page_ = new WallPageWidget(sh_.ed, editors_->blk, central_);
  tab_gm_[4] = wall_page_;
  knt_page_ = new KntPageWidget(sh_.ed, *editors_, false, central_);
  tab_gm_[5] = knt_page_;
  knt_input_ = std::make_unique<KntInputPage>(*editors_, *knt_page_);
  sh_.SetPage(5, knt_input_.get());
  // The previous sub-tab is taken from sh_.ed.kt_page at the moment of the signal, so that field
  // must still hold the old tab then. Page 1 does the same with jb_tab.
  connect(knt_page_, &QTabWidget::currentChanged, this,
          [this](int tab) { TabGmClick(sh_, *this, 5, tab, sh_.ed.kt_page); });
  dim_page_ = new DimPageWidget(*editors_, central_);
  tab_gm_[6] = dim_page_;

  auto panel1 = [this](const std::string& text) { ShowPanel1(text); };
  ext_force_page_ = new ExtForcePageWidget(central_);
  tab_gm_[2] = ext_force_page_;
  ext_force_input_ = std::make_unique<ExtForceInputPage>(sh_.Host(), *ext_force_page_, panel1);
  sh_.SetPage(2, ext_force_input_.get());
  wave_page_ = new WavePageWidget(central_);
  tab_gm_[3] = wave_page_;
  wave_input_ = std::make_unique<WaveInputPage>(sh_.prj(), *wave_page_, panel1);
  sh_.SetPage(3, wave_input_.get());
  embankment_page_ = new EmbankmentPageWidget(central_);
  tab_gm_[7] = embankment_page_;
  embankment_input_ =
      std::make_unique<EmbankmentInputPage>(sh_.prj(), *embankment_page_, *this, panel1);
  sh_.SetPage(7, embankment_input_.get());

  ground_page_ = new GroundPageWidget(central_);
  tab_gm_[1] = ground_page_;
  ground_input_ = std::make_unique<GroundInputPage>(
      sh_.Host(), *ground_page_, [this](const std::string& text) { ShowPanel1(text); });
  sh_.SetPage(1, ground_input_.get());
  ground_page_->TabClicked = [this](int tab) { TabGmClick(sh_, *this, 1, tab, sh_.ed.jb_tab); };
  // The earth-pressure dialog works on the project as the page shows it.
  jkn_page_->CmdDat = [this] {
    StorePage(sh_, sh_.ed.tab_no);
    FrmInpDat dialog(sh_.prj(), sh_.ports.msg, this);
    dialog.exec();
  };
  jkn_page_->CmdAGm = [this] {
    FrmPSafetyFactor dialog(sh_.prj(), sh_.ports.msg, sh_.ports.dialogs, this);
    dialog.exec();
  };
  // All pages start hidden and disabled; ShowPage later turns on the one wanted.
  for (int k = 0; k < 8; ++k) {
    if (!tab_gm_[k])
      tab_gm_[k] = new QTabWidget(central_);
    tab_gm_[k]->setObjectName(QString("tab_gm(%1)").arg(k));
    tab_gm_[k]->setVisible(false);
    tab_gm_[k]->setEnabled(false);
  }
  // A click on a sub-tab of the other pages runs the sub-tab switch too (pages 1 and 5 have
  // theirs above): it empties the instruction panel.
  for (int k : {0, 2, 3, 4, 6, 7})
    connect(tab_gm_[k], &QTabWidget::currentChanged, this,
            [this, k, previous = tab_gm_[k]->currentIndex()](int tab) mutable {
              TabGmClick(sh_, *this, k, tab, previous);
              previous = tab;
            });

  frm_menu_ = new QFrame(central_);
  frm_menu_->setObjectName("frm_menu");
  // Lies directly under the toolbar, which is 420 twips high, and ends at 990, above the pages
  // that PlacePages puts at 1020 or 1060.
  frm_menu_->setGeometry(ToPixels({0, 420, 9135, 570}));
  auto* group = new QButtonGroup(this);
  // Checking one button releases the others, so ShowPage only has to check the new one.
  group->setExclusive(true);
  for (int k = 0; k < 8; ++k) {
    auto* b = new QPushButton(plat::to_qstring(kPageCaptions[k]), frm_menu_);
    b->setObjectName(QString("opt_menu(%1)").arg(k));
    b->setCheckable(true);
    b->setGeometry(ToPixels({kPageButtonLeft[k], 0, 855, 555}));
    group->addButton(b, k);
    opt_menu_[k] = b;
    // Uses clicked, which setChecked does not send; with toggled, the setChecked in ShowPage would
    // start another page switch.
    connect(b, &QPushButton::clicked, this, [this, k] { PageSwitch(sh_, *this, k); });
  }
}

// Moves the widgets to the rectangles in sh_.layout and decides nothing itself apart from the
// toolbar. Whoever changes the layout must call this afterwards.
void Form1::ApplyLayout() {
  const MainLayout& lay = sh_.layout;
  // Takes the wider of the two, so a central widget that has not been laid out yet cannot cut the
  // toolbar short.
  toolbar_->setGeometry(0, 0, std::max(central_->width(), width()), 420 / kTwipsPerPixel);
  pic_gm_->setGeometry(ToPixels(lay.pic_gm));
  vsb_gm_->setGeometry(ToPixels(lay.vsb_gm));
  hsb_gm_->setGeometry(ToPixels(lay.hsb_gm));
  for (int k = 0; k < 8; ++k)
    tab_gm_[k]->setGeometry(ToPixels(lay.tab_gm[k]));
}

// Searches all descendants by object name and returns null when nothing matches. Many callers use
// the result unchecked, so their names must stand in the menu table.
QAction* Form1::Item(const char* name) const {
  return findChild<QAction*>(QString::fromUtf8(name));
}

void Form1::Load() {
  sh_.FormLoad(*this);
}

void Form1::ShowSplash(const std::string& sys_ver) {
  splash_ = new frmSplash(sys_ver);
  splash_->show();
  // repaint() draws at once, whereas update() would wait for an event loop that may not be running
  // during start-up.
  splash_->repaint();
}

void Form1::CloseSplash() {
  if (splash_)
    splash_->close();
  // Cleared so that the destructor does not close it a second time.
  splash_ = nullptr;
}

// resize() takes the size without the frame, while the centring uses the outer size. On a screen
// 1920 wide, an outer width of 1000 gives a left edge of 460, plus the screen's own offset on a
// desktop with several screens.
void Form1::SizeAndCentre(int width_px, int height_px) {
  resize(width_px, height_px);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(r.x() + (r.width() - outer.width()) / 2, r.y() + (r.height() - outer.height()) / 2);
  }
}

// Writes the positions into the shell's layout before applying them, so a later ApplyLayout keeps
// them. Pages 0 to 3 go to the left edge and 4 to 7 start at 7500 twips. All are hidden until
// ShowPage is called.
void Form1::PlacePages() {
  // Places only: the sizes are the layout rule's.
  for (int k = 0; k < 8; ++k) {
    TwipRect& r = sh_.layout.tab_gm[k];
    r.Left = k < 4 ? 60 : 7500;
    r.Top = k < 4 ? 1020 : 1060;
    tab_gm_[k]->setVisible(false);
    tab_gm_[k]->setEnabled(false);
  }
  ApplyLayout();
}

void Form1::SetCaption(const std::string& caption) {
  setWindowTitle(plat::to_qstring(caption));
}

// Shows one page and hides the rest. A number outside 0 to 7 hides them all and leaves the checked
// button as it was.
void Form1::ShowPage(int page) {
  for (int k = 0; k < 8; ++k) {
    tab_gm_[k]->setVisible(k == page);
    tab_gm_[k]->setEnabled(k == page);
  }
  const bool canvas = PageShowsCanvas(page);
  pic_gm_->setVisible(canvas);
  vsb_gm_->setVisible(canvas);
  hsb_gm_->setVisible(canvas);
  if (page >= 0 && page < 8)
    opt_menu_[page]->setChecked(true);
}

bool Form1::PageVisible(int page) const {
  // isHidden() tells whether the page itself was switched off; isVisible() would also be false
  // while the main window is not shown yet.
  return page >= 0 && page < 8 && !tab_gm_[page]->isHidden();
}

// Brings the bars to given values without running the scroll handlers. Nothing is repainted here,
// so that is left to the caller.
void Form1::SetScrollBars(int horizontal, int vertical) {
  const QSignalBlocker hb(hsb_gm_), vb(vsb_gm_);
  hsb_gm_->setValue(horizontal);
  vsb_gm_->setValue(vertical);
}

void Form1::ShowRecentFiles(const RecentFilesMenu& menu) {
  for (int k = 0; k <= kRecentFileCnt; ++k) {
    QAction* a = Item(("mnuRecentFile(" + std::to_string(k) + ")").c_str());
    // Index 0 is the separator and gets no text. An ampersand is doubled because Qt takes a single
    // one as a shortcut mark: "A&B" becomes "A&&B" and is shown as "A&B".
    if (k > 0)
      a->setText(plat::to_qstring(menu.caption[k]).replace("&", "&&"));
    Show(a, menu.visible[k], sh_.launcher);
  }
  Show(Item("mnuFileRecentClear(0)"), menu.clear_visible, sh_.launcher);
  Show(Item("mnuFileRecentClear(1)"), menu.clear_visible, sh_.launcher);
}

void Form1::ShowPanel1(const std::string& text) {
  panel1_->setText(plat::to_qstring(text));
}

// A text replaces the one in the panel and keeps the old one; an empty text brings it back. Calls
// should come in pairs: a second text before the empty one would make the first waiting text the
// one restored.
void Form1::ShowWaiting(const std::string& text) {
  if (text.empty()) {
    panel1_->setText(before_waiting_);
    return;
  }
  before_waiting_ = panel1_->text();
  panel1_->setText(plat::to_qstring(text));
}

void Form1::SelectSubTab(int page, int tab) {
  if (page < 0 || page > 7)
    return;
  // Read before the widget changes. Pages 1 and 5 keep their current sub-tab in the view state,
  // the others in the widget.
  const int previous = page == 1   ? sh_.ed.jb_tab
                       : page == 5 ? sh_.ed.kt_page
                                   : tab_gm_[page]->currentIndex();
  if (tab < tab_gm_[page]->count()) {
    // With the signal let through, the currentChanged handlers would run TabGmClick as well as the
    // call below.
    const QSignalBlocker block(tab_gm_[page]);
    tab_gm_[page]->setCurrentIndex(tab);
  }
  if (previous != tab)
    TabGmClick(sh_, *this, page, tab, previous);
}

// Builds a menu from a flat list and waits for the choice. Returns the index into menu.items, or
// -1 when the menu is dismissed. x and y are twips on the canvas.
int Form1::ShowPopup(const PopupMenu& menu, float x, float y) {
  QMenu top(this);
  top.setObjectName(plat::to_qstring(menu.name));
  std::vector<QMenu*> sub(menu.items.size(), nullptr);
  for (size_t i = 0; i < menu.items.size(); ++i) {
    const PopupItem& it = menu.items[i];
    // A parent has to stand before its children in the list, because its submenu is made when the
    // loop reaches it. If item 1 names parent 0, it lands in sub[0]; a child placed before its
    // parent would land in the top menu.
    QMenu* into = it.parent >= 0 && sub[it.parent] ? sub[it.parent] : &top;
    const bool has_sub = std::any_of(menu.items.begin(), menu.items.end(),
                                     [&](const PopupItem& c) { return c.parent == int(i); });
    QAction* a = nullptr;
    if (it.separator()) {
      a = into->addSeparator();
    } else if (has_sub) {
      sub[i] = into->addMenu(plat::to_qstring(it.caption));
      a = sub[i]->menuAction();
    } else {
      a = into->addAction(plat::to_qstring(it.caption));
    }
    a->setObjectName(plat::to_qstring(it.name));
    a->setEnabled(it.enabled);
    // The list index travels with the action, so the choice does not depend on captions or names
    // being unique.
    a->setData(int(i));
  }
  const QPoint at(int(x / kTwipsPerPixel), int(y / kTwipsPerPixel));
  QAction* chosen = top.exec(pic_gm_->mapToGlobal(at));
  return chosen ? chosen->data().toInt() : -1;
}

// Shows or hides the items and page parts that depend on marker files. Three of the six flags
// matter here; imbrslit, ksnhachi and setksnzr are not used. Show() still checks the command, so a
// marker alone does not enable an item.
void Form1::ApplyMarkers(const MarkerFiles& markers) {
  Show(Item("mnuDataMovRot"), markers.kntlvrot, sh_.launcher);
  Show(Item("mnuDispResultP"), markers.kntlvrot, sh_.launcher);
  Show(Item("mnuDispResultKh_Sepa"), markers.kh_trial, sh_.launcher);
  Show(Item("mnuCalCalKh"), markers.kh_trial, sh_.launcher);
  Show(Item("mnuDispResultKh"), markers.kh_trial, sh_.launcher);
  jkn_page_->ShowDigits(markers.kh_trial);
  knt_page_->ShowLvRot(markers.kntlvrot);
  jkn_page_->ShowLiquefaction(markers.setekido);
}

// Keeps the page's button and its menu item in step, since either one leads to the same page
// switch.
void Form1::SetPageEnabled(int page, bool on) {
  if (QPushButton* b = opt_menu_.at(page))
    b->setEnabled(on);
  if (QAction* a = Item(("inp_menu(" + std::to_string(page) + ")").c_str()))
    a->setEnabled(on);
}

void Form1::SetHenshinOldEnabled(bool on) {
  if (QAction* a = Item("henshin_OLD"))
    a->setEnabled(on);
}

void Form1::SetNewverChecked(bool on) {
  // setChecked does not send triggered, so the mark can be set from stored settings without
  // running the item's command.
  Item("mnuHelpNewver")->setChecked(on);
}

void Form1::SetUpdaterItemsShown(bool on) {
  Show(Item("mnuHelpUpdate"), on, sh_.launcher);
  Show(Item("mnuHelpNewver"), on, sh_.launcher);
}

// Does nothing while the canvas cannot be seen. The counter counts requests, not paintings,
// because Qt may merge several update() calls into one.
void Form1::RepaintCanvas() {
  if (!pic_gm_->isVisible())
    return;
  ++canvas_repaints_;
  pic_gm_->update();
}

void Form1::FitAndRepaint() {
  // The view state is fitted even when the canvas is hidden and the repaint is skipped, so it is
  // right when the canvas appears again.
  FitView(sh_.ed, sh_.prj());
  RepaintCanvas();
}

void Form1::SetEnabled(bool on) {
  setEnabled(on);
}

void Form1::Focus() {
  activateWindow();
  raise();
  setFocus();
}

// User input is handled too, so other commands or a close can run inside the caller's wait;
// closeEvent tests child_running_ for that reason.
void Form1::ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Blocks the window's thread, so nothing is redrawn meanwhile. ms must not be negative, since the
// cast would turn it into a huge time.
void Form1::Pause(int ms) {
  QThread::msleep(static_cast<unsigned long>(ms));
}

void Form1::VerClick() {
  frmAbout box(sh_.app.SysVer, web_address_, sh_.ports.shell, clock_, this);
  box.exec();
}

void Form1::MnuHelpUpdateClick() {
  if (sh_.MnuHelpUpdate(*this)) {
    // Set before close(), which calls closeEvent at once: the flag makes it skip QueryUnload and
    // FormUnload and accept.
    end_now_ = true;
    close();
  }
}

// An end signal closes the window in the normal way, questions included. While a child runs it is
// only noted, and SetChildRunning(false) carries it out.
void Form1::EndOnSignals() {
  end_signals_ = std::make_unique<plat::EndSignals>([this] {
    if (child_running_)
      end_after_child_ = true;
    else
      close();
  });
}

void Form1::SetChildRunning(bool running) {
  child_running_ = running;
  // The command that waited for the child finishes first; the end comes after it.
  if (!running && end_after_child_) {
    end_after_child_ = false;
    // A timer of 0 ms closes from the event loop and not from inside this call, whose caller may
    // still be using the window.
    QTimer::singleShot(0, this, [this] { close(); });
  }
}

// The shell gets the outer size in twips first; ApplyLayout then places the widgets from
// sh_.layout.
void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  sh_.OnResize(frameGeometry().width() * kTwipsPerPixel, frameGeometry().height() * kTwipsPerPixel);
  ApplyLayout();
}

void Form1::closeEvent(QCloseEvent* event) {
  // A close while a child runs would end the window under the running wait.
  if (child_running_) {
    event->ignore();
    return;
  }
  // In a normal close the shell may refuse in QueryUnload, and FormUnload runs only after it has
  // agreed.
  if (!end_now_) {
    if (!sh_.QueryUnload(*this)) {
      event->ignore();
      return;
    }
    sh_.FormUnload();
  }
  event->accept();
}

// Corrects the size once, at the first showing. With a frame adding 16 by 39 pixels, the inside is
// made 16 narrower and 39 lower than the wanted outer size.
void Form1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_)
    return;
  shown_ = true;
  // The load sized the window before its frame was known; the outer size is what counts.
  const QSize frame = frameGeometry().size() - size();
  // When no frame is reported, or it adds nothing in one direction, the size from the load is
  // kept.
  if (!frame.isEmpty())
    SizeAndCentre(kMainWindowWidthPx - frame.width(), kMainWindowHeightPx - frame.height());
}

void Form1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The event comes on losing the focus as well as on gaining it; the second test lets just the
  // gain through to FormActivate.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    sh_.FormActivate(*this);
}

} // namespace qlv
