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
#include <QToolBar>

#include "main/conditions/ui/conditions_dialogs.h"
#include "main/conditions/ui/jkn_input_page.h"
#include "main/conditions/ui/jkn_page.h"
#include "main/section/ui/section_canvas.h"
#include "main/section/view_state.h"
#include "main/shell/layout.h"
#include "main/shell/page_switch.h"
#include "main/shell/project_commands.h"
#include "main/shell/recent_files.h"
#include "main/shell/shell_texts.h"
#include "main/shell/ui/about_box.h"
#include "main/shell/ui/splash.h"
#include "platform/qt/qt_ports.h"

namespace qlv {
namespace {

// One menu item: control name and caption; "-" makes a separator. Items whose command exists
// are enabled by the window itself.
struct MenuItem {
  const char* name;
  const char* caption;
};

struct MenuDef {
  const char* name;
  const char* caption;
  std::vector<MenuItem> items;
};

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

// The menu items whose command this window already carries out.
bool CommandBuilt(const std::string& name) {
  static const char* const built[] = {
      "end",  "ver",      "mnuHelpUpdate", "mnuHelpNewver", "new", "open", "mnuFileOpenVNBBLK",
      "save", "add_save", "mnuDispResultP"};
  for (const char* b : built)
    if (name == b)
      return true;
  return name.rfind("inp_menu(", 0) == 0 || name.rfind("mnuRecentFile(", 0) == 0 ||
         name.rfind("mnuFileRecentClear(", 0) == 0;
}

constexpr std::array<const char*, 8> kPageCaptions = {"設計条件", "地盤条件", "他外力", "引波条件",
                                                      "壁体構成", "検討点",   "寸法線", "盛土形状"};
constexpr std::array<int, 8> kPageButtonLeft = {0, 840, 1680, 2520, 3480, 4320, 5160, 6000};
// Toolbar1, left to right; "" is a separator.
constexpr std::array<const char*, 12> kToolbarTips = {
    "新規", "開く", "上書き保存", "", "計算", "印刷", "", "全表示", "拡大", "縮小", "", "ヘルプ"};

QRect ToPixels(const TwipRect& r) {
  return {r.Left / kTwipsPerPixel, r.Top / kTwipsPerPixel, r.Width / kTwipsPerPixel,
          r.Height / kTwipsPerPixel};
}

void Show(QAction* a, bool on) {
  if (!a)
    return;
  a->setVisible(on);
  a->setEnabled(on && (a->isSeparator() || CommandBuilt(a->objectName().toStdString())));
}

} // namespace

Form1::Form1(MainShell& sh) : sh_(sh), clock_(LocalTimeNow), web_address_(kProductWebAddress) {
  setObjectName("Form1");
  setMinimumSize(kMainWindowMinWidthPx, kMainWindowMinHeightPx);
  central_ = new QWidget(this);
  setCentralWidget(central_);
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
  ApplyLayout();
}

Form1::~Form1() {
  sh_.SetPage(0, nullptr);
  if (splash_)
    splash_->close();
}

void Form1::BuildMenus() {
  for (const MenuDef& def : MenuTable()) {
    QMenu* menu = menuBar()->addMenu(plat::to_qstring(def.caption));
    menu->setObjectName(def.name);
    menu->menuAction()->setObjectName(def.name);
    for (const MenuItem& item : def.items) {
      QAction* a = std::string(item.caption) == "-"
                       ? menu->addSeparator()
                       : menu->addAction(plat::to_qstring(item.caption));
      a->setObjectName(item.name);
      a->setEnabled(a->isSeparator() || CommandBuilt(item.name));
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
  connect(Item("mnuHelpNewver"), &QAction::triggered, this, [this] { sh_.MnuHelpNewver(*this); });
  connect(Item("mnuHelpUpdate"), &QAction::triggered, this, [this] { MnuHelpUpdateClick(); });
  connect(Item("mnuDispResultP"), &QAction::triggered, this, [this] { sh_.MnuDispResultP(); });
  for (int k = 0; k < 8; ++k)
    connect(Item(("inp_menu(" + std::to_string(k) + ")").c_str()), &QAction::triggered, this,
            [this, k] { opt_menu_[k]->click(); });
}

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

void Form1::StartZoom(int mode) {
  sh_.ed.bs_mode = mode;
  pic_gm_->SetZoomPointer(true);
  ShowViewButtons();
}

void Form1::ZoomEnded() {
  pic_gm_->SetZoomPointer(false);
  ShowViewButtons();
}

void Form1::ConnectViewCommands() {
  pic_gm_->SetPanel2([this](const std::string& text) { panel2_->setText(plat::to_qstring(text)); });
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
  FitAll(sh_.ed, sh_.prj());
  pic_gm_->SetZoomPointer(false);
  ShowViewButtons();
  RepaintCanvas();
}

// Toolbar buttons 8 to 10 show which view command is in force: zoom in or out while zooming,
// none otherwise (fit all acts at once).
void Form1::ShowViewButtons() {
  ToolbarButton(8)->setChecked(false);
  ToolbarButton(9)->setChecked(sh_.ed.bs_mode == 1);
  ToolbarButton(10)->setChecked(sh_.ed.bs_mode == 2);
}

void Form1::BuildToolbar() {
  toolbar_ = new QToolBar(central_);
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setMovable(false);
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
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
      sh_, *jkn_page_, [this](const std::string& text) { ShowPanel1(text); }, *this);
  sh_.SetPage(0, jkn_input_.get());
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
  for (int k = 0; k < 8; ++k) {
    if (!tab_gm_[k])
      tab_gm_[k] = new QTabWidget(central_);
    tab_gm_[k]->setObjectName(QString("tab_gm(%1)").arg(k));
    tab_gm_[k]->setVisible(false);
    tab_gm_[k]->setEnabled(false);
  }

  frm_menu_ = new QFrame(central_);
  frm_menu_->setObjectName("frm_menu");
  frm_menu_->setGeometry(ToPixels({0, 420, 9135, 570}));
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  for (int k = 0; k < 8; ++k) {
    auto* b = new QPushButton(plat::to_qstring(kPageCaptions[k]), frm_menu_);
    b->setObjectName(QString("opt_menu(%1)").arg(k));
    b->setCheckable(true);
    b->setGeometry(ToPixels({kPageButtonLeft[k], 0, 855, 555}));
    group->addButton(b, k);
    opt_menu_[k] = b;
    connect(b, &QPushButton::clicked, this, [this, k] { PageSwitch(sh_, *this, k); });
  }
}

void Form1::ApplyLayout() {
  const MainLayout& lay = sh_.layout;
  toolbar_->setGeometry(0, 0, std::max(central_->width(), width()), 420 / kTwipsPerPixel);
  pic_gm_->setGeometry(ToPixels(lay.pic_gm));
  vsb_gm_->setGeometry(ToPixels(lay.vsb_gm));
  hsb_gm_->setGeometry(ToPixels(lay.hsb_gm));
  for (int k = 0; k < 8; ++k)
    tab_gm_[k]->setGeometry(ToPixels(lay.tab_gm[k]));
}

QAction* Form1::Item(const char* name) const {
  return findChild<QAction*>(QString::fromUtf8(name));
}

void Form1::Load() {
  sh_.FormLoad(*this);
}

void Form1::ShowSplash(const std::string& sys_ver) {
  splash_ = new frmSplash(sys_ver);
  splash_->show();
  splash_->repaint();
}

void Form1::CloseSplash() {
  if (splash_)
    splash_->close();
  splash_ = nullptr;
}

void Form1::SizeAndCentre(int width_px, int height_px) {
  resize(width_px, height_px);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(r.x() + (r.width() - outer.width()) / 2, r.y() + (r.height() - outer.height()) / 2);
  }
}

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
  return page >= 0 && page < 8 && !tab_gm_[page]->isHidden();
}

void Form1::SetScrollBars(int horizontal, int vertical) {
  const QSignalBlocker hb(hsb_gm_), vb(vsb_gm_);
  hsb_gm_->setValue(horizontal);
  vsb_gm_->setValue(vertical);
}

void Form1::ShowRecentFiles(const RecentFilesMenu& menu) {
  for (int k = 0; k <= kRecentFileCnt; ++k) {
    QAction* a = Item(("mnuRecentFile(" + std::to_string(k) + ")").c_str());
    if (k > 0)
      a->setText(plat::to_qstring(menu.caption[k]).replace("&", "&&"));
    Show(a, menu.visible[k]);
  }
  Show(Item("mnuFileRecentClear(0)"), menu.clear_visible);
  Show(Item("mnuFileRecentClear(1)"), menu.clear_visible);
}

void Form1::ShowPanel1(const std::string& text) {
  panel1_->setText(plat::to_qstring(text));
}

void Form1::SelectSubTab(int page, int tab) {
  if (page < 0 || page > 7)
    return;
  const int previous = page == 1   ? sh_.ed.jb_tab
                       : page == 5 ? sh_.ed.kt_page
                                   : tab_gm_[page]->currentIndex();
  if (tab < tab_gm_[page]->count()) {
    const QSignalBlocker block(tab_gm_[page]);
    tab_gm_[page]->setCurrentIndex(tab);
  }
  if (previous != tab)
    TabGmClick(sh_, *this, page, tab, previous);
}

int Form1::ShowPopup(const PopupMenu& menu, float x, float y) {
  QMenu top(this);
  top.setObjectName(plat::to_qstring(menu.name));
  std::vector<QMenu*> sub(menu.items.size(), nullptr);
  for (size_t i = 0; i < menu.items.size(); ++i) {
    const PopupItem& it = menu.items[i];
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
    a->setData(int(i));
  }
  const QPoint at(int(x / kTwipsPerPixel), int(y / kTwipsPerPixel));
  QAction* chosen = top.exec(pic_gm_->mapToGlobal(at));
  return chosen ? chosen->data().toInt() : -1;
}

void Form1::ApplyMarkers(const MarkerFiles& markers) {
  Show(Item("mnuDataMovRot"), markers.kntlvrot);
  Show(Item("mnuDispResultP"), markers.kntlvrot);
  Show(Item("mnuDispResultKh_Sepa"), markers.kh_trial);
  Show(Item("mnuCalCalKh"), markers.kh_trial);
  Show(Item("mnuDispResultKh"), markers.kh_trial);
  jkn_page_->ShowDigits(markers.kh_trial);
  jkn_page_->ShowLiquefaction(markers.setekido);
}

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
  Item("mnuHelpNewver")->setChecked(on);
}

void Form1::SetUpdaterItemsShown(bool on) {
  Show(Item("mnuHelpUpdate"), on);
  Show(Item("mnuHelpNewver"), on);
}

void Form1::RepaintCanvas() {
  if (!pic_gm_->isVisible())
    return;
  ++canvas_repaints_;
  pic_gm_->update();
}

void Form1::SetEnabled(bool on) {
  setEnabled(on);
}

void Form1::Focus() {
  activateWindow();
  raise();
  setFocus();
}

void Form1::ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Form1::Pause(int ms) {
  QThread::msleep(static_cast<unsigned long>(ms));
}

void Form1::VerClick() {
  frmAbout box(sh_.app.SysVer, web_address_, sh_.ports.shell, clock_, this);
  box.exec();
}

void Form1::MnuHelpUpdateClick() {
  if (sh_.MnuHelpUpdate(*this)) {
    end_now_ = true;
    close();
  }
}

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
  if (!end_now_) {
    if (!sh_.QueryUnload(*this)) {
      event->ignore();
      return;
    }
    sh_.FormUnload();
  }
  event->accept();
}

void Form1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_)
    return;
  shown_ = true;
  // The load sized the window before its frame was known; the outer size is what counts.
  const QSize frame = frameGeometry().size() - size();
  if (!frame.isEmpty())
    SizeAndCentre(kMainWindowWidthPx - frame.width(), kMainWindowHeightPx - frame.height());
}

void Form1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    sh_.FormActivate(*this);
}

} // namespace qlv
