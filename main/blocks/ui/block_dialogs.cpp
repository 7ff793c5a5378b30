/*
 * Builds three modal dialogs from Qt widgets, each working on a form record of its own. A
 * constructor fills the record first and makes the widgets afterwards, since captions, tables and
 * bound texts are taken from it. Typing and list choices go straight into the record; leaving a
 * box runs a form routine, and ShowForm then copies the record back to the widgets. The button 終了
 * hands record and project to a store or confirm routine, whose success sets stored_, the result
 * of the Open functions. A refusal keeps the dialog open and focuses the box or cell the record
 * names, if any.
 */
#include "main/blocks/ui/block_dialogs.h"

#include <QCloseEvent>

#include "main/blocks/block_pictures.h"
#include "main/blocks/ui/block_box.h"
#include "main/blocks/ui/fit_text.h"
#include "platform/qt/escape_guard.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"
#include "platform/qt/twips_layout.h"

namespace qlv {

namespace {

using plat::CaptionTwips;
using plat::PlaceTwips;
using plat::SetTextIfChanged;
using plat::to_qstring;

// Takes a range of UTF-8 strings. An entry's position is the value the form record keeps, so the
// order of `items` must match the record's numbering.
QComboBox* NewList(QWidget* parent, int x, int y, int w, const auto& items) {
  auto* cb = new QComboBox(parent);
  PlaceTwips(cb, x, y, w, 300);
  for (const char* item : items)
    cb->addItem(QString::fromUtf8(item));
  return cb;
}

QPushButton* NewButton(QWidget* parent, const char* text, int x, int y, int w = 900) {
  return plat::ButtonTwips(parent, text, x, y, w, 375);
}

// Binds a box to a text of the form: typing updates it, leaving runs `leave` and shows again.
template <class Leave, class Show>
void Bind(QObject* ctx, plat::TextBox* box, std::string& text, Leave leave, Show show) {
  // textEdited comes from the user's typing and not from setText, so ShowForm can fill the box
  // without writing back into the record. The text is held by reference: it must be a member of
  // the form that lives as long as the box.
  QObject::connect(box, &QLineEdit::textEdited, ctx,
                   [&text](const QString& t) { text = plat::from_qstring(t); });
  // The form's routine goes first, so that what is shown is the text it left in the record and not
  // the raw typing.
  box->Left = [leave, show] {
    leave();
    show();
  };
}

// The position in this array is the preset number passed to NinPreset and KukPreset, so captions
// cannot be reordered on their own.
constexpr std::array<const char*, 3> kPresetCaptions = {"無筋C", "鉄筋C", "土ブロック"};

} // namespace

// ---- Polygon.

FrmBlkNin::FrmBlkNin(Project& prj, UserMessages& msg, const BlockDialogArgs& args, QWidget* parent)
    : QDialog(parent, plat::kFixedDialogFlags), prj_(prj), msg_(msg) {
  plat::ReturnMovesOn(this);
  // Loaded before any widget exists: the table below is filled from f_, and the boxes keep
  // references to its texts.
  LoadNinForm(f_, prj_, args);
  setWindowTitle(QString::fromUtf8("任意形状ブロックの詳細設定"));
  setFixedSize(plat::TwipsToPixels(10485), plat::TwipsToPixels(6915));
  pic_NB_ = new plat::PictureBox(6360, 6240, this);
  pic_NB_->move(plat::TwipsToPixels(60), plat::TwipsToPixels(60));
  // The routine reads f_ at each paint, so after a change to the record an update() of the picture
  // is enough.
  pic_NB_->PaintRoutine = [this](Canvas& c) { PaintNinPicture(f_, c); };
  auto* frame = plat::FrameTwips(this, "ﾌﾞﾛｯｸ設定", 6480, 0, 3900, 3420);
  const char* caps[kNinBoxCnt] = {"名    称", "飽和", "湿潤",           "水中",
                                  "X",        "Y",    "重量計算用延長", "m換算用延長"};
  // Byte limits by box index. kTypedNameBytes also makes NewBlockBox leave box 0 a text box, while
  // the others take numbers.
  const int limits[kNinBoxCnt] = {kTypedNameBytes, 6, 6, 6, 7, 7, 7, 7};
  // Rows 1 and 5 are skipped for the two group headings. Box 4, for example, stands in row 6 at
  // 240 + 280 * 6 = 1920, one row below the heading at 1640.
  const int rows[kNinBoxCnt] = {0, 2, 3, 4, 6, 7, 8, 9};
  CaptionTwips(frame, "単位体積重量        (kN/m3)", 120, 240 + 280, 3600);
  CaptionTwips(frame, "ﾌﾞﾛｯｸ配置基準                 (m)", 120, 240 + 280 * 5, 3600);
  for (int i = 0; i < kNinBoxCnt; ++i) {
    const int y = 240 + 280 * rows[i];
    CaptionTwips(frame, caps[i], i >= 1 && i <= 5 ? 600 : 120, y, 1500);
    // Rows stand 280 apart: boxes of that height do not overlap the next row; the unit-weight
    // boxes end before the preset buttons beside them.
    txt_NB_[i] = NewBlockBox(frame, 1700, y, i == 0 ? 2100 : (i <= 3 ? 780 : 1100), limits[i], 270);
    txt_NB_[i]->setObjectName(QString("txt_NB(%1)").arg(i));
    // The name in box 0 is no number and keeps its font; the other boxes are condensed until this
    // sample fits.
    if (i > 0)
      FitWidest(txt_NB_[i], QStringLiteral("-88888.888"));
    Bind(
        this, txt_NB_[i], f_.txt_NB[i], [this, i] { LeaveNinBox(f_, i); }, [this] { ShowForm(); });
  }
  CaptionTwips(frame, "Ｎｏ", 120, 240 + 280 * 10, 500);
  cbo_BNo_ = NewList(frame, 600, 240 + 280 * 10, 800, kBlkLetters);
  CaptionTwips(frame, "部分係数", 1500, 240 + 280 * 10, 900);
  Cbo_GmTp_ = NewList(frame, 2500, 240 + 280 * 10, 1200, kPsfNames);
  Cbo_GmTp_->setObjectName("Cbo_GmTp");
  // activated is sent for a choice by the user, not for setCurrentIndex, so ShowForm does not come
  // back here.
  QObject::connect(cbo_BNo_, &QComboBox::activated, this, [this](int k) { f_.cbo_BNo = k; });
  QObject::connect(Cbo_GmTp_, &QComboBox::activated, this, [this](int k) { f_.Cbo_GmTp = k; });
  for (int k = 0; k < 3; ++k) {
    // Rows 2 to 4, beside the three unit-weight boxes. Those end at 1700 + 780 = 2480, just short
    // of the buttons at 2500.
    Btn_Tn_[k] = NewButton(frame, kPresetCaptions[k], 2500, 240 + 280 * (2 + k), 1200);
    // NewButton's height of 375 would reach into the next row, 280 further down.
    Btn_Tn_[k]->setFixedHeight(plat::TwipsToPixels(270));
    QObject::connect(Btn_Tn_[k], &QPushButton::clicked, this, [this, k] {
      NinPreset(f_, k);
      ShowForm();
    });
  }
  Dflg_NB_ = new plat::EditGrid(this);
  PlaceTwips(Dflg_NB_, 6480, 3480, 3270, 2820);
  Dflg_NB_->SetGridName("ZAHYO");
  Dflg_NB_->setObjectName("Dflg_NB");
  // The cells go in before the callback is set, so this first filling cannot run ReadTable on a
  // half-built dialog.
  Dflg_NB_->SetCells(f_.Dflg_NB);
  Dflg_NB_->ContentChanged = [this] {
    ReadTable();
    pic_NB_->update();
  };
  cmd_NB_[0] = NewButton(this, "終了", 8400, 6420);
  cmd_NB_[1] = NewButton(this, "取消", 9420, 6420);
  QObject::connect(cmd_NB_[0], &QPushButton::clicked, this, [this] {
    // A cell still in edit counts as typed.
    Dflg_NB_->CommitEdit();
    ReadTable();
    if (StoreNinForm(f_, prj_, msg_)) {
      stored_ = true;
      accept();
    } else if (f_.FocusBox >= 0) {
      // The whole text is selected so that typing replaces the refused value. A negative FocusBox
      // leaves the focus where it was.
      txt_NB_[f_.FocusBox]->setFocus();
      txt_NB_[f_.FocusBox]->selectAll();
    }
  });
  QObject::connect(cmd_NB_[1], &QPushButton::clicked, this, &QDialog::reject);
  // Comes after all widgets are made, because ShowForm uses them without testing for null.
  ShowForm();
  new plat::EscapeGuard(*this, &msg_);
}

// Brings the grid's cells into the record and lets ReadNinTable work on them. Needed before
// anything that relies on the typed coordinates, such as painting or storing.
void FrmBlkNin::ReadTable() {
  f_.Dflg_NB = Dflg_NB_->Cells();
  // The copied table would bring its callback along; cleared, a form routine that changes the
  // record's table calls nobody.
  f_.Dflg_NB.ContentChanged = nullptr;
  ReadNinTable(f_);
}

// Copies the record to the boxes, lists and picture. The grid is left out, since its content
// travels the other way, through ReadTable.
void FrmBlkNin::ShowForm() {
  for (int i = 0; i < kNinBoxCnt; ++i)
    SetTextIfChanged(txt_NB_[i], f_.txt_NB[i]);
  cbo_BNo_->setCurrentIndex(f_.cbo_BNo);
  Cbo_GmTp_->setCurrentIndex(f_.Cbo_GmTp);
  pic_NB_->update();
}

// ---- Rectangle and vertical wave-absorbing block.

FrmBlkKuk::FrmBlkKuk(Project& prj, UserMessages& msg, const BlockDialogArgs& args, QWidget* parent)
    : QDialog(parent, plat::kFixedDialogFlags), prj_(prj), msg_(msg) {
  plat::ReturnMovesOn(this);
  LoadKukForm(f_, prj_, args);
  // The title depends on the loaded record, so it can be set only after LoadKukForm.
  setWindowTitle(to_qstring(KukCaption(f_)));
  setFixedSize(plat::TwipsToPixels(3915), plat::TwipsToPixels(5820));
  // Both pages occupy the same place and the one numbered blk_no is shown. The hidden page is
  // built too, so that ShowForm can fill all boxes without asking which page is in use.
  std::array<QWidget*, 2> pages{};
  for (int p = 0; p < 2; ++p) {
    pages[p] = new QWidget(this);
    PlaceTwips(pages[p], 0, 0, 3855, 5175);
    pages[p]->setVisible(p == f_.blk_no);
  }
  // Makes one callback for each box. It holds `this` and the index by value, since it runs long
  // after the constructor's locals are gone.
  auto leave = [this](int i) { return [this, i] { LeaveKukBox(f_, i); }; };
  auto show = [this] { ShowForm(); };
  // Rectangle page: rows of caption and box, group headings between them.
  {
    QWidget* p = pages[0];
    struct Row {
      const char* cap;
      int box; // -1: a heading
      int limit;
    };
    // The second entry is the box's index in the record, not its row: boxes 8 and 9 stand above 6
    // and 7.
    const Row rows[] = {{"名    称", 0, kTypedNameBytes},
                        {"単位体積重量(kN/m3 )", -1, 0},
                        {"飽和", 1, 6},
                        {"湿潤", 2, 6},
                        {"水中", 3, 6},
                        {"ﾌﾞﾛｯｸ寸法 (m)", -1, 0},
                        {"横断方向", 4, 7},
                        {"高さ方向", 5, 7},
                        {"縦断方向", 8, 7},
                        {"m換算用延長", 9, 7},
                        {"ﾌﾞﾛｯｸ配置基準 (m)", -1, 0},
                        {"Ｘ", 6, 7},
                        {"Ｙ", 7, 7}};
    int y = 120;
    for (const Row& r : rows) {
      CaptionTwips(p, r.cap, r.box < 0 || r.box == 0 ? 120 : 500, y, 2000);
      if (r.box >= 0) {
        txt_RA_[r.box] = NewBlockBox(p, 1900, y, r.box == 0 ? 1800 : 1200, r.limit);
        txt_RA_[r.box]->setObjectName(QString("txt_RA(%1)").arg(r.box));
        Bind(this, txt_RA_[r.box], f_.txt_RA[r.box], leave(r.box), show);
      }
      // Headings advance y as well. After 13 rows it is 120 + 13 * 300 = 4020, where the letter
      // and class lists go; the presets follow at 4400, within the page's 5175.
      y += 300;
    }
    CaptionTwips(p, "Ｎｏ", 120, y, 500);
    cbo_RA_ = NewList(p, 600, y, 700, kBlkLetters);
    CaptionTwips(p, "部分係数", 1400, y, 900);
    Cbo_RA_GmTp_ = NewList(p, 2350, y, 1350, kPsfNames);
    Cbo_RA_GmTp_->setObjectName("Cbo_RA_GmTp");
    y += 380;
    for (int k = 0; k < 3; ++k) {
      // The buttons start at 120, 1340 and 2560; the last one ends at 3710, inside the page's
      // width of 3855.
      Btn_Tn_[k] = NewButton(p, kPresetCaptions[k], 120 + 1220 * k, y, 1150);
      QObject::connect(Btn_Tn_[k], &QPushButton::clicked, this, [this, k] {
        KukPreset(f_, k);
        ShowForm();
      });
    }
  }
  {
    QWidget* p = pages[1];
    const std::pair<const char*, int> rows[] = {
        {"名   称", 0},     {"実重量(kN/個)     Ｗ", 1}, {"ｺﾝｸﾘｰﾄ体積(m3 )  V", 2},
        {"寸法 (m)", -1},   {"B：横断方向", 3},          {"H：高さ方向", 4},
        {"L：縦断方向", 5}, {"鉛直面勾配", 6},           {"ﾌﾞﾛｯｸ重心(m)       X", 7},
        {"Y", 8},           {"ﾌﾞﾛｯｸ配置基準(m) X", 9},   {"Y", 10}};
    int y = 120;
    for (const auto& [cap, box] : rows) {
      CaptionTwips(p, cap, 120, y, 2000);
      // A heading has index -1 and gets no box; indexing the array with it would run out of
      // bounds. The slope, box 6, takes 6 bytes, the other numbers 9.
      if (box >= 0) {
        txt_RB_[box] = NewBlockBox(p, 2100, y, box == 0 ? 1600 : 1200,
                                   box == 0   ? kTypedNameBytes
                                   : box == 6 ? 6
                                              : 9);
        txt_RB_[box]->setObjectName(QString("txt_RB(%1)").arg(box));
        Bind(this, txt_RB_[box], f_.txt_RB[box], leave(box), show);
      }
      y += 320;
    }
    CaptionTwips(p, "Ｎｏ", 120, y, 500);
    cbo_RB_ = NewList(p, 600, y, 700, kBlkLetters);
    CaptionTwips(p, "部分係数", 1400, y, 900);
    Cbo_RB_GmTp_ = NewList(p, 2350, y, 1350, kPsfNames);
    Cbo_RB_GmTp_->setObjectName("Cbo_RB_GmTp");
  }
  QObject::connect(cbo_RA_, &QComboBox::activated, this, [this](int k) { f_.cbo_RA = k; });
  QObject::connect(Cbo_RA_GmTp_, &QComboBox::activated, this,
                   [this](int k) { f_.Cbo_RA_GmTp = k; });
  QObject::connect(cbo_RB_, &QComboBox::activated, this, [this](int k) { f_.cbo_RB = k; });
  QObject::connect(Cbo_RB_GmTp_, &QComboBox::activated, this,
                   [this](int k) { f_.Cbo_RB_GmTp = k; });
  cmd_gm_[0] = NewButton(this, "終了", 1000, 5300);
  cmd_gm_[1] = NewButton(this, "取消", 2100, 5300);
  QObject::connect(cmd_gm_[0], &QPushButton::clicked, this, [this] {
    if (StoreKukForm(f_, prj_, msg_)) {
      stored_ = true;
      accept();
    } else if (f_.FocusBox >= 0) {
      // FocusBox counts within the page in use: 6 is the position Ｘ on page 0 but the slope on
      // page 1.
      plat::TextBox* box = f_.blk_no == 0 ? txt_RA_[f_.FocusBox] : txt_RB_[f_.FocusBox];
      box->setFocus();
      box->selectAll();
    }
  });
  QObject::connect(cmd_gm_[1], &QPushButton::clicked, this, &QDialog::reject);
  ShowForm();
  new plat::EscapeGuard(*this, &msg_);
}

// Fills both pages, the hidden one included. Visibility is not touched, as the page is fixed when
// the dialog is built.
void FrmBlkKuk::ShowForm() {
  for (int i = 0; i < kRaBoxCnt; ++i)
    SetTextIfChanged(txt_RA_[i], f_.txt_RA[i]);
  for (int i = 0; i < kRbBoxCnt; ++i)
    SetTextIfChanged(txt_RB_[i], f_.txt_RB[i]);
  cbo_RA_->setCurrentIndex(f_.cbo_RA);
  Cbo_RA_GmTp_->setCurrentIndex(f_.Cbo_RA_GmTp);
  cbo_RB_->setCurrentIndex(f_.cbo_RB);
  Cbo_RB_GmTp_->setCurrentIndex(f_.Cbo_RB_GmTp);
}

// ---- L-shaped block.

FrmBlkLbk::FrmBlkLbk(Project& prj, UserMessages& msg, const BlockDialogArgs& args, QWidget* parent)
    : QDialog(parent, plat::kFixedDialogFlags), prj_(prj), msg_(msg) {
  plat::ReturnMovesOn(this);
  LoadLbkForm(f_, prj_, args);
  setWindowTitle(QString::fromUtf8("Ｌ型ブロックの詳細設定"));
  setFixedSize(plat::TwipsToPixels(10305), plat::TwipsToPixels(5820));
  // Three pages laid over each other; ShowForm shows the one numbered fra_no. Their height of 5200
  // leaves the shared buttons at 5300 uncovered.
  for (int i = 0; i < 3; ++i) {
    fra_fm3_[i] = new QWidget(this);
    PlaceTwips(fra_fm3_[i], 0, 0, 10305, 5200);
  }
  auto show = [this] { ShowForm(); };
  // Page 1: general data.
  {
    QWidget* p = fra_fm3_[0];
    auto* pic = new plat::PictureBox(4000, 5000, p);
    pic->move(plat::TwipsToPixels(60), plat::TwipsToPixels(60));
    pic->PaintRoutine = [](Canvas& c) { DrawLbkShapes(c); };
    // An index from 0 up is a box, -1 the list of shapes, and -2 a heading alone.
    const std::pair<const char*, int> rows[] = {
        {"名  称", 0}, {"形状タイプ", -1}, {"単位体積重量(kN/m3)", -2}, {"水上", 1},
        {"水中", 2},   {"扶壁数", 3},      {"配置基準    Ｘ", 4},       {"Ｙ", 5}};
    // The limit of one byte keeps box 3 to a single digit.
    const int limits[kLb1Cnt] = {kTypedNameBytes, 6, 6, 1, 7, 7};
    int y = 240;
    for (const auto& [cap, box] : rows) {
      CaptionTwips(p, cap, 4300, y, 2400);
      if (box >= 0) {
        txt_LB1_[box] = NewBlockBox(p, 6900, y, box == 0 ? 2600 : 1100, limits[box]);
        txt_LB1_[box]->setObjectName(QString("txt_LB1(%1)").arg(box));
        QObject::connect(
            txt_LB1_[box], &QLineEdit::textEdited, this,
            [this, box](const QString& t) { f_.txt_LB1[box] = plat::from_qstring(t); });
        // LbkShapeRefresh runs between the box's own routine and ShowForm, so that whatever it
        // derives from the new value is shown in the same step.
        txt_LB1_[box]->Left = [this, box] {
          LeaveLb1(f_, box, msg_);
          LbkShapeRefresh(f_);
          ShowForm();
        };
      } else if (box == -1) {
        cbo_LB1_ = NewList(p, 6900, y, 2600, kLbkShapeItems);
        cbo_LB1_->setObjectName("cbo_LB1");
        QObject::connect(cbo_LB1_, &QComboBox::activated, this, [this](int k) {
          // Goes through SetCboLb1 and a full ShowForm, unlike the letter and class lists, which
          // store their index and change nothing else on the form.
          SetCboLb1(f_, k);
          ShowForm();
        });
      }
      y += 420;
    }
    CaptionTwips(p, "Ｎｏ", 4300, y, 2400);
    cbo_LBNo_ = NewList(p, 6900, y, 1100, kBlkLetters);
    y += 420;
    CaptionTwips(p, "部分係数", 4300, y, 2400);
    Cbo_LB_GmTp_ = NewList(p, 6900, y, 1400, kPsfNames);
    QObject::connect(cbo_LBNo_, &QComboBox::activated, this, [this](int k) { f_.cbo_LBNo = k; });
    QObject::connect(Cbo_LB_GmTp_, &QComboBox::activated, this,
                     [this](int k) { f_.Cbo_LB_GmTp = k; });
  }
  // Page 2: dimensions in two columns.
  {
    QWidget* p = fra_fm3_[1];
    pic_LB2_ = new plat::PictureBox(4000, 5000, p);
    pic_LB2_->move(plat::TwipsToPixels(60), plat::TwipsToPixels(60));
    pic_LB2_->PaintRoutine = [this](Canvas& c) { DrawLbkDimensions(c, f_.pic_LB2); };
    CaptionTwips(p, "単位(m)", 4300, 120, 1200);
    for (int i = 0; i < kLb2Cnt; ++i) {
      // Seven rows to a column: box 6 ends the first at y = 480 + 480 * 6 = 3360, and box 7 starts
      // the second at x = 7300, y = 480.
      const int col = i < 7 ? 0 : 1, row = i < 7 ? i : i - 7;
      const int x = 4300 + col * 3000, y = 480 + 480 * row;
      lbl_LB2_[i] = CaptionTwips(p, f_.lbl_LB2[i], x, y, 1800);
      txt_LB2_[i] = NewBlockBox(p, x + 1800, y, 1000, 7);
      txt_LB2_[i]->setObjectName(QString("txt_LB2(%1)").arg(i));
      FitWidest(txt_LB2_[i], QStringLiteral("88888.888"));
      // The labels and the visibility of these rows come from the record too, so leaving a box
      // shows the whole form again.
      Bind(
          this, txt_LB2_[i], f_.txt_LB2[i], [this, i] { LeaveLb2(f_, i); }, show);
    }
    Lbl_Msg_ = CaptionTwips(p, "", 4300, 3900, 5900);
    Lbl_Msg_->setFixedHeight(plat::TwipsToPixels(600));
    Lbl_Msg_->setWordWrap(true);
    Lbl_Msg_->setStyleSheet("color: rgb(0, 0, 255);");
  }
  // Page 3: the backfill layers.
  {
    QWidget* p = fra_fm3_[2];
    pic_LB3_ = new plat::PictureBox(4000, 5000, p);
    pic_LB3_->move(plat::TwipsToPixels(60), plat::TwipsToPixels(60));
    pic_LB3_->PaintRoutine = [this](Canvas& c) { DrawLbkLayers(c, f_.pic_LB3); };
    CaptionTwips(p, "裏込め材設定", 4080, 400, 2000);
    Dflg_LB_ = new plat::EditGrid(p);
    Dflg_LB_->setObjectName("Dflg_LB");
    PlaceTwips(Dflg_LB_, 4080, 720, 6150, 1860);
    Dflg_LB_->SetCells(f_.Dflg_LB);
    // Its columns are wider than the place the form gives it: the table and the dialog grow
    // to the right so that every column shows without scrolling.
    plat::WidenWithin(Dflg_LB_, Dflg_LB_->ColumnsWidth(), plat::TwipsToPixels(75));
    // The sums are worked out from the record, hence ReadTable first. ShowForm does not write to
    // the grid, so it cannot set off this callback again.
    Dflg_LB_->ContentChanged = [this] {
      ReadTable();
      RefreshLbkSums(f_);
      ShowForm();
    };
    const char* notes[] = {"※ 全角文字を入力する場合、セルをダブルクリックして下さい。",
                           "※ 水位にかかる層は計算時に自動分割しますので、水位で層を分ける",
                           "　　必要はありません。"};
    for (int k = 0; k < 3; ++k)
      CaptionTwips(p, notes[k], 4080, 2730 + 255 * k, 6200)
          ->setStyleSheet("color: rgb(0, 0, 255);");
    auto* fr = plat::FrameTwips(p, "", 5500, 3500, 3400, 1300);
    const char* caps[] = {"裏込め材有効層厚", "設定層厚", "層厚差"};
    for (int k = 0; k < 3; ++k) {
      CaptionTwips(fr, caps[k], 150, 200 + 330 * k, 1900);
      // Values take the odd places 1, 3 and 5, matching Lbl_LB3 in the record; the even places
      // stay null.
      Lbl_LB3_[2 * k + 1] = CaptionTwips(fr, "", 2100, 200 + 330 * k, 1100);
      Lbl_LB3_[2 * k + 1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Lbl_LB3_[2 * k + 1]->setStyleSheet("color: palette(highlight);");
    }
  }
  const char* caps[] = {"前画面", "次画面", "終了", "取消"};
  const int xs[] = {6480, 7395, 8310, 9240};
  for (int k = 0; k < 4; ++k) {
    cmd_fm3_[k] = NewButton(this, caps[k], xs[k], 5300, 800);
  }
  QObject::connect(cmd_fm3_[0], &QPushButton::clicked, this, [this] {
    // The step is given to the form's routine, and ShowForm then shows whichever page fra_no
    // names.
    MoveLbkPage(f_, -1);
    ShowForm();
  });
  QObject::connect(cmd_fm3_[1], &QPushButton::clicked, this, [this] {
    MoveLbkPage(f_, 1);
    ShowForm();
  });
  QObject::connect(cmd_fm3_[2], &QPushButton::clicked, this, [this] {
    // Done on whatever page the user is, so a cell left in edit on the backfill page is not lost.
    Dflg_LB_->CommitEdit();
    ReadTable();
    if (ConfirmLbkForm(f_, prj_, msg_)) {
      stored_ = true;
      accept();
    } else if (f_.FocusRow >= 0) {
      // The backfill table's page, the cell named.
      f_.fra_no = 2;
      // The page must be shown and enabled by ShowForm before the table is given the focus,
      // because a disabled widget cannot take it.
      LbkShapeRefresh(f_);
      ShowForm();
      Dflg_LB_->setFocus();
      Dflg_LB_->setCurrentCell(f_.FocusRow, kLbkColSub);
    }
  });
  QObject::connect(cmd_fm3_[3], &QPushButton::clicked, this, &QDialog::reject);
  ShowForm();
  new plat::EscapeGuard(*this, &msg_);
}

// Only copies the cells. A caller that needs the layer sums runs RefreshLbkSums afterwards.
void FrmBlkLbk::ReadTable() {
  f_.Dflg_LB = Dflg_LB_->Cells();
  f_.Dflg_LB.ContentChanged = nullptr;
}

// Brings pages, boxes, labels and pictures in line with the record. The backfill grid is left out,
// being the source of its own data.
void FrmBlkLbk::ShowForm() {
  for (int i = 0; i < 3; ++i) {
    fra_fm3_[i]->setVisible(i == f_.fra_no);
    // Disabled as well as hidden, so that the widgets of the other pages take no keys.
    fra_fm3_[i]->setEnabled(i == f_.fra_no);
  }
  for (int i = 0; i < kLb1Cnt; ++i)
    SetTextIfChanged(txt_LB1_[i], f_.txt_LB1[i]);
  txt_LB1_[3]->setEnabled(f_.txt_LB1_3_enabled);
  cbo_LB1_->setCurrentIndex(f_.cbo_LB1);
  cbo_LBNo_->setCurrentIndex(f_.cbo_LBNo);
  Cbo_LB_GmTp_->setCurrentIndex(f_.Cbo_LB_GmTp);
  for (int i = 0; i < kLb2Cnt; ++i) {
    SetTextIfChanged(txt_LB2_[i], f_.txt_LB2[i]);
    lbl_LB2_[i]->setText(to_qstring(f_.lbl_LB2[i]));
    // A box and its label go by the same flag, so a dimension appears or disappears as a pair.
    txt_LB2_[i]->setVisible(f_.row_visible[i]);
    lbl_LB2_[i]->setVisible(f_.row_visible[i]);
  }
  Lbl_Msg_->setText(to_qstring(f_.Lbl_Msg));
  // The even places hold no label and must be skipped.
  for (int k : {1, 3, 5})
    Lbl_LB3_[k]->setText(to_qstring(f_.Lbl_LB3[k]));
  pic_LB2_->update();
  pic_LB3_->update();
}

// The dialog lives on the stack: its widgets and record are gone on return, and what was stored in
// the project remains. Closing it without storing gives false.
bool OpenNinDialog(Project& prj, UserMessages& msg, const BlockDialogArgs& args, QWidget* parent) {
  FrmBlkNin d(prj, msg, args, parent);
  d.exec();
  return d.Stored();
}

// One dialog serves both block kinds; which page it shows follows from the record loaded for args.
bool OpenKukDialog(Project& prj, UserMessages& msg, const BlockDialogArgs& args, QWidget* parent) {
  FrmBlkKuk d(prj, msg, args, parent);
  d.exec();
  return d.Stored();
}

bool OpenLbkDialog(Project& prj, UserMessages& msg, const BlockDialogArgs& args, QWidget* parent) {
  FrmBlkLbk d(prj, msg, args, parent);
  d.exec();
  return d.Stored();
}

} // namespace qlv
