/*
 * Builds and runs the caisson block dialog and its slit sub-dialog, each with a form record f_
 * that holds the state its widgets mirror. Control runs in a loop: a widget's handler writes into
 * f_, the form functions work on it, and ShowForm writes the results back to the widgets. The
 * fill-layer table goes its own way, with ReadGrid copying its cells into f_ and ShowGrid putting
 * them back. f_ has to be loaded before the widgets are built, because captions, widths and
 * visible frames depend on it. The block form is handed to the project when 終了 passes
 * ConfirmKsnForm.
 */
#include "main/caisson/ui/frm_blk_ksn.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QScrollBar>

#include "main/blocks/ui/block_box.h"
#include "main/blocks/ui/fit_text.h"
#include "main/caisson/ksn_pictures.h"
#include "platform/qt/escape_guard.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"
#include "platform/qt/twips_layout.h"

namespace qlv {

namespace {

using plat::to_qstring;

using plat::PlaceTwips;
using plat::SetTextIfChanged;

// For the Qt calls that take pixels, such as setFixedSize and move; PlaceTwips and FrameTwips are
// given twips directly.
int T(int twips) {
  return plat::TwipsToPixels(twips);
}

// Returns a complete style sheet, so setting it on a widget replaces whatever sheet the widget
// had. For (0, 0, 128) the text is "color: rgb(0, 0, 128);".
QString ColorStyle(plat::Rgb c) {
  return QString("color: rgb(%1, %2, %3);").arg(c.r).arg(c.g).arg(c.b);
}

QGroupBox* Frame(QWidget* parent, const char* title, int x, int y, int w, int h) {
  return plat::FrameTwips(parent, title, x, y, w, h);
}

// A number box shows at most five integer digits and three decimals.
const QString kWidestValue = QStringLiteral("88888.888");

} // namespace

// ---- Slit sub-dialog.

FrmBlkKsnSL::FrmBlkKsnSL(Arr<KsnSlitRec, 5>& buf, QWidget* parent)
    : QDialog(parent, plat::kFixedDialogFlags), buf_(buf) {
  plat::ReturnMovesOn(this);
  setWindowTitle(QString::fromUtf8("スリット形状"));
  setFixedSize(T(11505), T(4455 - 400));
  auto* image = new plat::PictureBox(3600, 3900, this);
  image->move(T(120), T(60));
  image->PaintRoutine = [](Canvas& c) { DrawKsnSlit(c); };
  const char* rows[] = {"天端からの距離", "開口部の高さ", "開口部の幅", "隔室毎"};
  const int row_y[] = {420, 720, 1020, 1260};
  for (int r = 0; r < 4; ++r) {
    auto* l = new QLabel(QString::fromUtf8(rows[r]), this);
    PlaceTwips(l, 3840, row_y[r], 1500, 240);
  }
  const char* letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
  // Loaded before the boxes are made, since each box takes its first text from f_.Text1.
  LoadKsnSlitForm(f_, buf_);
  for (int c = 0; c < 4; ++c) {
    const int x = 5400 + 1500 * c;
    auto* h = new QLabel(QString::fromUtf8(kSlitColumnHeads[c]), this);
    PlaceTwips(h, x, 120, 1450, 240);
    for (int k = 0; k < 10; ++k) {
      // Boxes are numbered down the columns, ten to each, so column 2, row 3 is box 23. The same
      // index serves f_.Text1, text1_ and the object name.
      const int i = 10 * c + k;
      const int y = 420 + 300 * k;
      // Three letters go to each of the first three columns, which uses up all nine; a fourth
      // lettered column would read past the array. From the third row on, the letter stays and a
      // number is added: column 0 reads a, b, c1, c2 and so on to c8.
      if (c < 3) {
        std::string letter = letters[3 * c + std::min(k, 2)];
        if (k >= 2)
          letter += std::to_string(k - 1);
        auto* l = new QLabel(to_qstring(letter), this);
        PlaceTwips(l, x, y, 330, 240);
      }
      auto* box = NewBlockBox(this, x + 360, y, 1000, 0);
      box->setText(to_qstring(f_.Text1[i]));
      // textEdited comes from the user's typing and not from setText, so writing a text back into
      // the box does not run this handler again.
      QObject::connect(box, &QLineEdit::textEdited, this,
                       [this, i](const QString& t) { f_.Text1[i] = plat::from_qstring(t); });
      // LeaveSlitBox works on f_ and not on the box, so the text is copied in before the call and
      // the possibly changed text is shown after it.
      box->Left = [this, i, box] {
        f_.Text1[i] = plat::from_qstring(box->text());
        LeaveSlitBox(f_, i);
        SetTextIfChanged(box, f_.Text1[i]);
      };
      text1_[i] = box;
      box->setObjectName(QString("Text1(%1)").arg(i));
    }
  }
  const char* caps[] = {"終了", "取消"};
  for (int k = 0; k < 2; ++k) {
    command1_[k] = new QPushButton(QString::fromUtf8(caps[k]), this);
    PlaceTwips(command1_[k], 9000 + 1000 * k, 3540, 900, 375);
  }
  // Every box is read once more before storing, so the store does not depend on the last box
  // having been left first. kSlitBoxCnt has to agree with the 4 × 10 boxes built above.
  QObject::connect(command1_[0], &QPushButton::clicked, this, [this] {
    for (int i = 0; i < kSlitBoxCnt; ++i)
      f_.Text1[i] = plat::from_qstring(text1_[i]->text());
    StoreKsnSlitForm(f_, buf_);
    accept();
  });
  // Cancelling skips StoreKsnSlitForm, so the edits stay in this dialog's f_ and go with it.
  QObject::connect(command1_[1], &QPushButton::clicked, this, [this] {
    f_.EndSw = 0;
    reject();
  });
  new plat::EscapeGuard(*this);
}

// ---- The block dialog.

FrmBlkKsn::FrmBlkKsn(Project& prj, UserMessages& msg, const BlockDialogArgs& args, QWidget* parent)
    : QDialog(parent, plat::kFixedDialogFlags), prj_(prj), msg_(msg) {
  plat::ReturnMovesOn(this);
  // A replaceable hook for the slit button. The result of exec is not looked at, because the
  // sub-dialog does its own storing when it is ended with 終了.
  OpenSlit = [this](Arr<KsnSlitRec, 5>& buf) {
    FrmBlkKsnSL d(buf, this);
    d.exec();
  };
  // The controls are built for the kind the load decides, then filled from the form.
  LoadKsnForm(f_, prj_, args);
  setWindowTitle(to_qstring(KsnCaption(f_)));
  setFixedSize(T(KsnFormWidth(f_) - 100), T(6300));
  // The three pages lie on top of each other at the same origin, and ShowForm shows the one that
  // f_.fra_no names. The middle page is wider because its top band frame ends at 9660 + 2175 =
  // 11835 twips.
  for (int i = 0; i < 3; ++i) {
    fra_fm2_[i] = new QWidget(this);
    PlaceTwips(fra_fm2_[i], 0, 0, i == 1 ? 11895 : 10995, 5475);
  }
  BuildPage1();
  BuildPage2();
  BuildPage3();
  BuildBottom();
  // Fills the table before it is measured: the width sum below reads the column widths and hidden
  // flags, which have to be in place by then.
  ShowGrid();
  // The fill-layer table shows its columns whole with one thickness for all chambers: where they
  // are wider than the place the form gives the table, the table, its sums and the dialog grow
  // to the right. One thickness per chamber needs more room than any form has: it scrolls.
  int common = 2 * Dflg_Ks_->frameWidth();
  // Of the kCellMax thickness columns only the first, kLyrColT0, is counted. With eight chambers
  // the seven columns after it are left out, even when they are visible, so the dialog does not
  // grow for them.
  for (int c = 0; c < Dflg_Ks_->columnCount(); ++c)
    if (!Dflg_Ks_->isColumnHidden(c) && (c <= kLyrColT0 || c >= kLyrColT0 + kCellMax))
      common += Dflg_Ks_->columnWidth(c);
  plat::WidenWithin(Dflg_Ks_, common, T(75));
  plat::WidenWithin(MSFlexGrid1_, common, T(75));
  // Has to follow all four Build calls, since it writes to widgets of every page without testing
  // the pointers.
  ShowForm();
  new plat::EscapeGuard(*this, &msg_);
}

// The parent widget owns the label, so callers with no later use for it may drop the returned
// pointer.
QLabel* FrmBlkKsn::Caption(QWidget* parent, const char* text, int x, int y, int w) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  PlaceTwips(l, x, y, w, 255);
  return l;
}

void FrmBlkKsn::BuildPage1() {
  QWidget* p = fra_fm2_[0];
  pic_KS1_ = new plat::PictureBox(5760, 5460, p);
  // Taken into the paint routine by value, because painting happens after this method has returned
  // and its locals are gone.
  const bool caisson = f_.blk_no == 0;
  pic_KS1_->PaintRoutine = [caisson](Canvas& c) { DrawKsnFootingTypes(c, caisson); };
  const int cx = 6540, ix = 7860;
  // Rows top-down: name, footing, γ, γ', counts, X, Y, letter, class, per-metre length.
  Caption(p, "名称", cx, 240);
  txt_KS1_[0] = NewBlockBox(p, ix, 240, 2600, kTypedNameBytes);
  Caption(p, "ﾌｰﾁﾝｸﾞ種類", cx, 660);
  Caption(p, "単位体積重量(kN/m3)", cx, 1080, 2400);
  Caption(p, "水上", cx + 300, 1380);
  txt_KS1_[1] = NewBlockBox(p, ix, 1380, 1000, 5);
  Caption(p, "水中", cx + 300, 1740);
  txt_KS1_[2] = NewBlockBox(p, ix, 1740, 1000, 5);
  Caption(p, "室数  横断方向", cx, 2160);
  Caption(p, "縦断方向", cx + 600, 2520);
  Caption(p, "配置基準    Ｘ", cx, 2940);
  txt_KS1_[3] = NewBlockBox(p, ix, 2940, 1000, 7);
  Caption(p, "Ｙ", cx + 1000, 3300);
  txt_KS1_[4] = NewBlockBox(p, ix, 3300, 1000, 7);
  Caption(p, "Ｎｏ", cx, 3720);
  Caption(p, "部分係数", cx, 4140);
  Caption(p, "m換算延長", cx, 4560);
  txt_KS1_[5] = NewBlockBox(p, ix, 4560, 1000, 7);
  Caption(p, "0.0ならば、縦断方向延長を使用します。", cx, 4920, 4400);
  // The heights match the caption rows above: footing type, chambers across, chambers along, block
  // letter, factor class. That order is also the index order of f_.cbo_KS1.
  const int cbo_y[] = {660, 2160, 2520, 3720, 4140};
  for (int i = 0; i < 5; ++i) {
    auto* cb = new QComboBox(p);
    PlaceTwips(cb, ix, cbo_y[i], i == 0 ? 2600 : 1000, 300);
    // f_.cbo_KS1 holds list positions, not values. The chamber lists start at 1, so position 2
    // stands for three chambers.
    if (i == 0)
      for (const char* item : kKsnFootingItems)
        cb->addItem(QString::fromUtf8(item));
    else if (i == 1 || i == 2)
      for (int n = 1; n <= kCellMax; ++n)
        cb->addItem(QString("   %1").arg(n));
    else if (i == 3)
      for (const char* item : kBlkLetters)
        cb->addItem(QString::fromUtf8(item));
    else
      for (const char* item : kPsfNames)
        cb->addItem(QString::fromUtf8(item));
    // activated is sent for a user's choice only, so the setCurrentIndex calls in ShowForm do not
    // come back here.
    QObject::connect(cb, &QComboBox::activated, this, [this, i](int k) {
      SetCboKs1(f_, i, k);
      // ShowForm renews the sums but not the table's own cells, so a new number of chambers across
      // needs ShowGrid as well.
      if (i == 1)
        ShowGrid();
      ShowForm();
    });
    cbo_KS1_[i] = cb;
    cb->setObjectName(QString("cbo_KS1(%1)").arg(i));
  }
  // Starts at 1 because box 0 holds the name, which is not a number.
  for (int i = 1; i < kKs1Cnt; ++i)
    FitWidest(txt_KS1_[i], kWidestValue);
  for (int i = 0; i < kKs1Cnt; ++i) {
    plat::TextBox* box = txt_KS1_[i];
    box->setObjectName(QString("txt_KS1(%1)").arg(i));
    QObject::connect(box, &QLineEdit::textEdited, this,
                     [this, i](const QString& t) { f_.txt_KS1[i] = plat::from_qstring(t); });
    // Nothing is read from the box here: textEdited has already kept f_.txt_KS1 up to date with
    // the typing.
    box->Left = [this, i] {
      LeaveKs1(f_, i);
      ShowForm();
    };
  }
}

void FrmBlkKsn::BuildPage2() {
  QWidget* p = fra_fm2_[1];
  pic_KS2_ = new plat::PictureBox(kPicKs2W, kPicKs2H, p);
  // The routine reads f_ each time it paints, so a handler that changes the form only has to call
  // update() on the picture. A hachi_pic_on of -1 swaps the schematic for the top band drawing.
  pic_KS2_->PaintRoutine = [this](Canvas& c) {
    if (f_.hachi_pic_on == -1)
      DrawKsnHachi(c);
    else
      PaintKsnSchematic(f_, c);
  };
  const int left = KsnDimFrameLeft(f_);
  auto* f6 = Frame(p, "各部寸法 (m)", left, 60, 3765, 3030);
  auto* f5 = Frame(p, "横断方向の各室寸法 (m)", left, 3240, 3765, 1080);
  auto* f4 = Frame(p, "縦断方向の各室寸法 (m)", left, 4380, 3765, 1080);
  dim_frames_ = {f6, f5, f4};
  // Frame6: five rows of boxes with their captions above.
  struct Row {
    const char* name;
    std::array<const char*, 3> heads;
    int first, count;
  };
  const Row rows[] = {{"横断方向", {"幅", "側壁厚さ", "隔壁厚さ"}, 0, 3},
                      {"縦断方向", {"長さ", "側壁厚さ", "隔壁厚さ"}, 3, 3},
                      {"高さ方向", {"高さ", "底版厚さ", ""}, 6, 2},
                      {"ﾊﾝﾁ", {"幅", "", ""}, 8, 1},
                      {"ﾌｰﾁﾝｸﾞ", {"高さ", "長さ", "ﾊﾝﾁ"}, 9, 3}};
  // The box index is the row's first index plus the place in the row. The footing row, for
  // instance, holds boxes 9, 10 and 11, and the five rows together fill slots 0 to 11.
  for (int r = 0; r < 5; ++r) {
    const int y = 240 + 555 * r;
    auto* name = Caption(f6, rows[r].name, 120, y + 240, 900);
    if (r == 4)
      cap_KS2_[9] = name; // the row caption hides with the footing boxes
    for (int k = 0; k < rows[r].count; ++k) {
      const int i = rows[r].first + k;
      const int x = 1000 + 900 * k;
      QLabel* head = Caption(f6, rows[r].heads[k], x, y, 880);
      txt_KS2_[i] = NewBlockBox(f6, x, y + 240, 850, 6);
      FitWidest(txt_KS2_[i], kWidestValue);
      // Slot 9 already holds the footing row's caption. The heading over box 9 therefore gets an
      // object name instead, by which ShowForm finds it and hides it together with the box.
      if (r != 4 || k != 0)
        cap_KS2_[i] = head;
      else
        head->setObjectName("footing_height_caption");
    }
  }
  // Chamber frames: eight boxes under their numbers, then net size and sum.
  for (int dir = 0; dir < 2; ++dir) {
    QWidget* fr = dir == 0 ? f5 : f4;
    const int first = dir == 0 ? kCellXBox : kCellYBox;
    // Eight boxes share the frame's width: the application's font drawn condensed (full height,
    // so a zero never reads as an eight) and the box's own text margins given back keep "10.000"
    // whole. The fixed-pitch Gothic is no help: at this size its point reads as a comma.
    QFont small = font();
    small.setStretch(66);
    for (int k = 0; k < kCellMax; ++k) {
      // The step of 458 twips is what lets eight boxes fit: the last starts at 60 + 458 × 7 = 3266
      // and ends at 3721, inside the frame's 3765.
      const int x = 60 + 458 * k;
      cap_KS2_[first + k] = Caption(fr, std::to_string(k + 1).c_str(), x + 180, 200, 300);
      txt_KS2_[first + k] = NewBlockBox(fr, x, 420, 455, 6);
      txt_KS2_[first + k]->setFont(small);
      txt_KS2_[first + k]->setTextMargins(-2, 0, -2, 0);
      txt_KS2_[first + k]->setStyleSheet(
          "QLineEdit { border: 1px solid gray; padding: 0px; background: white; }");
    }
    // Starts at the frame's edge so that a five-digit net size beside it stays clear of it.
    Caption(fr, dir == 0 ? "幅-側壁/隔壁厚" : "長-側壁/隔壁厚", 40, 760, 1260);
    // Net size and sum hold three integer digits ("120.799").
    net_[dir] = Caption(fr, "", 1300, 760, 720);
    net_[dir]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    net_[dir]->setStyleSheet("color: rgb(0, 0, 128);");
    Caption(fr, "入力値合計", 2040, 760, 900);
    sum_[dir] = Caption(fr, "", 2940, 760, 780);
    sum_[dir]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // Runs after the loops that make the boxes, since it goes through all kKs2Cnt slots and uses
  // each pointer untested.
  for (int i = 0; i < kKs2Cnt; ++i) {
    plat::TextBox* box = txt_KS2_[i];
    box->setObjectName(QString("txt_KS2(%1)").arg(i));
    // Entering a box repaints just the schematic; the full refresh is left to typing and leaving.
    box->Entered = [this, i] {
      EnterKs2(f_, i);
      pic_KS2_->update();
    };
    // Net sizes and sums follow each keystroke. ShowForm can run while the user types because
    // SetTextIfChanged is given the text the box already holds, whereas a plain setText would move
    // the cursor to the end.
    QObject::connect(box, &QLineEdit::textEdited, this, [this, i](const QString& t) {
      SetKs2Text(f_, i, plat::from_qstring(t));
      ShowForm();
    });
    // The mark goes by repainting the schematic without it.
    box->Left = [this, i] {
      LeaveKs2(f_, i);
      ShowForm();
    };
  }
  // Top band and construction pitch, caissons with the marker file only.
  frame7_ = Frame(p, "鉢巻き部(m)", 9660, 60, 2175, 2670);
  const std::array<std::pair<int, const char*>, kKshCnt> bands = {
      {{4, "天端から"}, {0, "高さ"}, {1, "ハンチ高さ"}, {2, "側壁部厚さ"}, {3, "隔壁部厚さ"}}};
  // The order on screen differs from the index order: the top row is box 4 and the second row is
  // box 0. f_.txt_KSH and the object names go by the index, not the row.
  for (int r = 0; r < kKshCnt; ++r) {
    const int i = bands[r].first;
    Caption(frame7_, bands[r].second, 100, 280 + 370 * r, 1100);
    txt_KSH_[i] = NewBlockBox(frame7_, 1200, 280 + 370 * r, 850, 6);
    txt_KSH_[i]->setObjectName(QString("txt_KSH(%1)").arg(i));
    FitWidest(txt_KSH_[i], kWidestValue);
    QObject::connect(txt_KSH_[i], &QLineEdit::textEdited, this,
                     [this, i](const QString& t) { f_.txt_KSH[i] = plat::from_qstring(t); });
    txt_KSH_[i]->Entered = [this, i] {
      EnterKsh(f_, i);
      pic_KS2_->update();
    };
    txt_KSH_[i]->Left = [this, i] {
      LeaveKsh(f_, i);
      ShowForm();
    };
  }
  const char* drops[] = {"隔壁下げない", "隔壁下げる"};
  for (int k = 0; k < 2; ++k) {
    auto* b = new QRadioButton(QString::fromUtf8(drops[k]), frame7_);
    PlaceTwips(b, 120, 2100 + 250 * k, 2000, 240);
    opt3_.Add(k, b);
  }
  // Checks set by ShowForm must not count as clicks, which is what showing_ tells apart. The
  // choice is only noted in f_, with no refresh after it.
  opt3_.Clicked = [this](int k) {
    if (!showing_)
      f_.Option3 = k;
  };
  frame8_ = Frame(p, "施工ピッチ(m)", 9660, 2760, 1275, 2700);
  for (int k = 0; k < kKsRotCnt; ++k) {
    Caption(frame8_, std::to_string(k + 1).c_str(), 100, 260 + 270 * k, 250);
    txt_KSRot_[k] = NewBlockBox(frame8_, 380, 260 + 270 * k, 800, 6);
    txt_KSRot_[k]->setObjectName(QString("txt_KSRot(%1)").arg(k));
    // Rows are 270 twips apart, so a height of 255 keeps neighbouring boxes from overlapping.
    txt_KSRot_[k]->setFixedHeight(T(255));
    FitWidest(txt_KSRot_[k], kWidestValue);
    QObject::connect(txt_KSRot_[k], &QLineEdit::textEdited, this, [this, k](const QString& t) {
      SetKsRotText(f_, k, plat::from_qstring(t));
      ShowForm();
    });
    txt_KSRot_[k]->Left = [this, k] {
      LeaveKsRot(f_, k);
      ShowForm();
    };
  }
  Caption(frame8_, "Σ", 100, 2440, 250);
  // The sum of eight pitches reaches six integer digits.
  lbl_KSRotA_ = Caption(frame8_, "", 380, 2440, 850);
  FitWidest(lbl_KSRotA_, QStringLiteral("888888.888"));
  // The frames are built even when they stay hidden, because ShowForm fills their boxes for every
  // kind of block.
  frame7_->setVisible(KsnHachiShown(f_));
  frame8_->setVisible(KsnHachiShown(f_));
}

// The table is the editable part and the grid below it shows only the sums. Their sideways
// positions are tied in both directions, with syncing_ keeping one bar's move from being answered
// by the other.
void FrmBlkKsn::BuildPage3() {
  QWidget* p = fra_fm2_[2];
  pic_KS3_ = new plat::PictureBox(4020, 5460, p);
  const bool caisson = f_.blk_no == 0;
  pic_KS3_->PaintRoutine = [caisson](Canvas& c) { DrawKsnFillSection(c, caisson); };
  Caption(p, "中詰材設定", 4080, 100, 1500);
  Caption(p, "有効層厚", 6000, 100, 900);
  Lbl_KS3_ = Caption(p, "", 6900, 100, 1200);
  Dflg_Ks_ = new plat::EditGrid(p);
  Dflg_Ks_->setObjectName("Dflg_Ks");
  Dflg_Ks_->SetMessages(&msg_, KsnCaption(f_));
  PlaceTwips(Dflg_Ks_, 4080, 420, 6840, 2130);
  Dflg_Ks_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  MSFlexGrid1_ = new plat::DisplayGrid(p);
  MSFlexGrid1_->setObjectName("MSFlexGrid1");
  // The sums stand under the table's columns: they scroll sideways by the same pixels as the
  // table, whose bar moves both, so they need no bar of their own.
  MSFlexGrid1_->SetPixelScroll(true);
  MSFlexGrid1_->SetScrollBars(0);
  PlaceTwips(MSFlexGrid1_, 4080, 2580, 6840, 795);
  // The order matters: the cells go into f_, the sums are worked out from there, and then they are
  // shown. ShowGrid is not used, as it would set the cells of the very table being edited.
  Dflg_Ks_->ContentChanged = [this] {
    ReadGrid();
    RefreshLayerSums(f_);
    ShowSums();
  };
  QObject::connect(Dflg_Ks_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                   [this] { FollowTable(); });
  // The sums' range follows their columns only once the grid has laid them out again.
  QObject::connect(MSFlexGrid1_->Body()->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
                   [this] { FollowTable(); });
  // A wheel over the sums moves them; the table follows.
  MSFlexGrid1_->Scrolled = [this] {
    // Moving the table's bar calls FollowTable through valueChanged, and syncing_ makes that call
    // return at once. The last call, made with the flag down, brings the sums back to the table's
    // position in case its bar stopped at a shorter range.
    if (syncing_)
      return;
    syncing_ = true;
    Dflg_Ks_->horizontalScrollBar()->setValue(MSFlexGrid1_->Body()->horizontalScrollBar()->value());
    syncing_ = false;
    FollowTable();
  };
  auto* note =
      Caption(p, "※ 全角文字を入力する場合、セルをダブルクリックして下さい。", 4200, 3480, 6600);
  note->setStyleSheet("color: rgb(0, 0, 255);");
  auto* f3 = Frame(p, "中詰め材層厚設定", 4260, 3960, 2400, 900);
  const char* modes[] = {"隔室共通", "隔室毎に設定"};
  for (int k = 0; k < 2; ++k) {
    auto* b = new QRadioButton(QString::fromUtf8(modes[k]), f3);
    PlaceTwips(b, 150, 260 + 280 * k, 2200, 250);
    opt1_.Add(k, b);
  }
  opt1_.Clicked = [this](int k) {
    if (showing_)
      return;
    // ClickOption1 changes f_ first; ShowGrid then loads the table from it, which ShowForm alone
    // would not do.
    ClickOption1(f_, k);
    ShowGrid();
    ShowForm();
  };
  frame2_ = Frame(p, "抜け出し検討時", 6840, 3960, 4100, 1400);
  const char* legend[] = {
      "0:自重控除しない        (上部工食込部等)", "1:自重控除する,載荷重としない (中詰砂等)",
      "2:自重控除する,載荷重とする   (蓋コン等)", "3:自重控除する,土圧作用しない   (底版等)"};
  for (int k = 0; k < 4; ++k)
    Caption(frame2_, legend[k], 120, 250 + 270 * k, 3900);
  frame2_->setVisible(KsnPullOutShown(f_));
  frame2_->setEnabled(KsnPullOutShown(f_));
}

// These widgets belong to the dialog and not to a page, so they stay in view while the pages
// change.
void FrmBlkKsn::BuildBottom() {
  frame1_ = Frame(this, "側壁（港外・港内側）", 120, 5520, 5835, 615);
  const char* sides[] = {"港外・内両方", "港外のみ", "港内のみ"};
  for (int k = 0; k < 3; ++k) {
    auto* b = new QRadioButton(QString::fromUtf8(sides[k]), frame1_);
    // The third button is drawn in by 200 twips, to 3040 instead of 3240, towards its neighbour
    // and away from the slit button at 4440.
    PlaceTwips(b, 120 + 1560 * k - (k == 2 ? 200 : 0), 270, 1540, 250);
    opt2_.Add(k, b);
  }
  opt2_.Clicked = [this](int k) {
    if (showing_)
      return;
    ClickOption2(f_, k);
    ShowForm();
  };
  command1_ = new QPushButton(QString::fromUtf8("スリット形状"), frame1_);
  PlaceTwips(command1_, 4440, 220, 1300, 330);
  QObject::connect(command1_, &QPushButton::clicked, this, [this] {
    // Tested first, so that with an empty hook the click does nothing.
    if (OpenSlit)
      OpenSlit(prj_.KsnSlitBuf);
  });
  frame1_->setVisible(KsnSideShown(f_));
  const char* caps[] = {"前画面", "次画面", "終了", "取消"};
  const int xs[] = {7080, 7995, 8910, 9840};
  for (int k = 0; k < 4; ++k) {
    cmd_fm2_[k] = new QPushButton(QString::fromUtf8(caps[k]), this);
    PlaceTwips(cmd_fm2_[k], xs[k], 5700, 800, 375);
    QObject::connect(cmd_fm2_[k], &QPushButton::clicked, this, [this, k] { PageButton(k); });
  }
}

// Index 0 goes back, 1 goes on, 2 finishes and 3 cancels. Cancel is handled before anything else,
// so a cell still being edited is neither committed nor read.
void FrmBlkKsn::PageButton(int index) {
  if (index == 3) {
    reject();
    return;
  }
  // An open cell editor has to be closed into the table first, or ReadGrid would copy the cells
  // without the text being typed.
  Dflg_Ks_->CommitEdit();
  ReadGrid();
  if (index <= 1) {
    MoveKsnPage(f_, index == 0 ? -1 : 1);
    ShowGrid();
    ShowForm();
    return;
  }
  // stored_ is set only when the form is accepted. Otherwise the dialog stays open, and the calls
  // below show the state that the check left in f_.
  if (ConfirmKsnForm(f_, prj_, msg_)) {
    stored_ = true;
    accept();
    return;
  }
  ShowSums();
  ShowForm();
}

// stored_ is left alone here, so closing the window does not by itself report a stored block.
void FrmBlkKsn::closeEvent(QCloseEvent* event) {
  // The close box cancels.
  event->accept();
  reject();
}

// The copy in f_ keeps no change callback, so form functions that later write to f_.Dflg_Ks do not
// call back into this dialog.
void FrmBlkKsn::ReadGrid() {
  f_.Dflg_Ks = Dflg_Ks_->Cells();
  f_.Dflg_Ks.ContentChanged = nullptr;
}

// The cells go in before the sums because ShowSums takes its column widths from the table.
void FrmBlkKsn::ShowGrid() {
  Dflg_Ks_->SetCells(f_.Dflg_Ks);
  ShowSums();
}

// The sums grid as the table's companion: each column as wide as the table shows it, in pixels
// (the two grids would round twips apart), scrolled to where the table is.
void FrmBlkKsn::ShowSums() {
  // Works on a copy, so the widths set here do not get into f_. A column 60 pixels wide is passed
  // as 60 × kTwipsPerPixel twips, which converts back to exactly 60 pixels; a hidden one gets
  // width 0.
  plat::DisplayCells sums = f_.MSFlexGrid1;
  for (int c = 0; c < sums.Cols() && c < Dflg_Ks_->columnCount(); ++c)
    sums.SetColWidth(
        c, Dflg_Ks_->isColumnHidden(c) ? 0 : Dflg_Ks_->columnWidth(c) * plat::kTwipsPerPixel);
  syncing_ = true; // a range cut short while the sums are laid out moves no table
  MSFlexGrid1_->SetCells(sums);
  syncing_ = false;
  // Called once syncing_ is down, since it returns without effect while the flag is set.
  FollowTable();
}

// Moves the sums to the table's position, with the flag up so that their Scrolled handler does not
// push the table in return. A bar cuts a value to its present range, so if the sums are not laid
// out yet the rangeChanged connection calls this again.
void FrmBlkKsn::FollowTable() {
  if (syncing_)
    return;
  syncing_ = true;
  MSFlexGrid1_->Body()->horizontalScrollBar()->setValue(Dflg_Ks_->horizontalScrollBar()->value());
  syncing_ = false;
}

// Writes f_ to every widget except the table's cells, which need ShowGrid. showing_ is a plain
// flag lowered on the last line, so an early return added in between would leave the radio buttons
// deaf to clicks.
void FrmBlkKsn::ShowForm() {
  showing_ = true;
  for (int i = 0; i < 3; ++i) {
    fra_fm2_[i]->setVisible(i == f_.fra_no);
    fra_fm2_[i]->setEnabled(i == f_.fra_no);
  }
  for (int i = 0; i < kKs1Cnt; ++i)
    SetTextIfChanged(txt_KS1_[i], f_.txt_KS1[i]);
  for (int i = 0; i < 5; ++i)
    if (cbo_KS1_[i]->currentIndex() != f_.cbo_KS1[i])
      cbo_KS1_[i]->setCurrentIndex(f_.cbo_KS1[i]);
  for (int i = 0; i < kKs2Cnt; ++i) {
    SetTextIfChanged(txt_KS2_[i], f_.txt_KS2[i]);
    txt_KS2_[i]->setVisible(f_.txt_KS2_visible[i]);
    if (cap_KS2_[i])
      cap_KS2_[i]->setVisible(f_.txt_KS2_visible[i]);
  }
  if (QLabel* l = findChild<QLabel*>("footing_height_caption"))
    l->setVisible(f_.txt_KS2_visible[9]);
  for (int d = 0; d < 2; ++d) {
    net_[d]->setText(to_qstring(f_.net[d]));
    sum_[d]->setText(to_qstring(f_.sum[d].text));
    sum_[d]->setStyleSheet(ColorStyle(f_.sum[d].color));
  }
  for (int i = 0; i < kKshCnt; ++i)
    SetTextIfChanged(txt_KSH_[i], f_.txt_KSH[i]);
  for (int i = 0; i < kKsRotCnt; ++i)
    SetTextIfChanged(txt_KSRot_[i], f_.txt_KSRot[i]);
  lbl_KSRotA_->setText(to_qstring(f_.lbl_KSRotA.text));
  lbl_KSRotA_->setStyleSheet(ColorStyle(f_.lbl_KSRotA.color));
  Lbl_KS3_->setText(to_qstring(f_.Lbl_KS3));
  opt1_.SetChecked(f_.Option1);
  // A negative Option2 or Option3 means that no button is chosen, and the whole group is cleared.
  // Option1 has no such case and is passed on as it is.
  if (f_.Option2 >= 0)
    opt2_.SetChecked(f_.Option2);
  else
    opt2_.ClearAll();
  if (f_.Option3 >= 0)
    opt3_.SetChecked(f_.Option3);
  else
    opt3_.ClearAll();
  ShowSums();
  // The schematic is drawn from f_ and not from the widgets, so it has to be told to repaint.
  pic_KS2_->update();
  showing_ = false;
}

// Blocks until the dialog ends. The result is true only after 終了 with a form that ConfirmKsnForm
// accepted; cancelling or closing the window gives false.
bool OpenKsnDialog(Project& prj, UserMessages& msg, const BlockDialogArgs& args, QWidget* parent) {
  FrmBlkKsn d(prj, msg, args, parent);
  d.exec();
  return d.Stored();
}

} // namespace qlv
