/*
 * Runs the shape picker, the layered wave-absorbing block dialog and two small dialogs that move
 * or turn the project's data. Each dialog edits a form record and leaves reading, checking and
 * writing to the form routines. The picker keeps its folder tree, shape list and preview in step
 * through f_, and PickShbShape returns the chosen name. The block dialog gets a picker as a
 * function and feeds the name to TakeShbChoice, then shows the record again. The two move dialogs
 * act on the project when confirmed and return nothing.
 */
#include "main/blocks/ui/shb_dialogs.h"

#include <QDir>
#include <QFileSystemModel>
#include <QFrame>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

#include "platform/note_text.h"
#include "platform/qt/app_setup.h"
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

// Used for the size of the picture box and again for PaintShbPreview; the two must agree or the
// drawing would not match its box.
constexpr int kPreviewW = 4000, kPreviewH = 2400;

// A box of a number unless name_bytes gives it a name's limit.
plat::TextBox* NewBox(QWidget* parent, int x, int y, int w, std::string& text,
                      std::function<void()> leave, int name_bytes = 0) {
  // The box starts with the record's text, so the record must be loaded before. Unlike a plain
  // line edit it also writes typing back through the reference, which must therefore outlive the
  // box.
  auto* b = new plat::TextBox(parent);
  PlaceTwips(b, x, y, w, 270);
  if (name_bytes > 0)
    b->SetByteLimit(name_bytes);
  else
    b->SetTakesNumbers();
  b->setText(to_qstring(text));
  QObject::connect(b, &QLineEdit::textEdited, b,
                   [&text](const QString& t) { text = plat::from_qstring(t); });
  // Nothing is shown again by itself: a callback that reformats the text has to put it back into
  // the box.
  b->Left = std::move(leave);
  return b;
}

} // namespace

// ---- Picker.

FrmBlkShoSel::FrmBlkShoSel(Project& prj, UserMessages& msg, QWidget* parent)
    : QDialog(parent, plat::kFixedDialogFlags), prj_(prj), msg_(msg) {
  plat::ReturnMovesOn(this);
  setWindowTitle(QString::fromUtf8("直立消波ブロック - 形状選択"));
  setFixedSize(plat::TwipsToPixels(11160), plat::TwipsToPixels(5700));
  // Fills the record first; the list, label and preview are drawn from it by ShowList at the end.
  LoadShbPicker(f_, prj_);
  // Mounted volumes stand in for the drives, a folder tree for the folder list.
  Drive1_ = new QComboBox(this);
  Drive1_->setObjectName("Drive1");
  PlaceTwips(Drive1_, 120, 120, 3000, 300);
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid())
      Drive1_->addItem(v.rootPath());
  Dir1_ = new QTreeView(this);
  PlaceTwips(Dir1_, 120, 480, 3000, 4500);
  dirs_ = new QFileSystemModel(this);
  // Folders alone, without the entries for the folder itself and its parent.
  dirs_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  dirs_->setRootPath("/");
  Dir1_->setModel(dirs_);
  // Column 0 is the folder's name; the model's other columns are of no use in a folder list.
  for (int c = 1; c < dirs_->columnCount(); ++c)
    Dir1_->hideColumn(c);
  Dir1_->setHeaderHidden(true);
  OpenAtFolder(QDir::cleanPath(plat::to_qstring(prj_.ShbFolder)));
  QObject::connect(Drive1_, &QComboBox::activated, this, [this](int k) {
    const QString root = Drive1_->itemText(k);
    // The tree and the list follow only when the folder was accepted. Setting the current index
    // sends no clicked signal, so FolderChosen does not change the folder a second time.
    if (ChangeShbFolder(f_, prj_, plat::from_qstring(root), msg_)) {
      Dir1_->setCurrentIndex(dirs_->index(root));
      ShowList();
    }
  });
  QObject::connect(Dir1_, &QTreeView::clicked, this,
                   [this](const QModelIndex& i) { FolderChosen(dirs_->filePath(i)); });
  // The shapes in a grid under its column heads: a long name is cut short with its whole text as
  // the cell's tip, never pushing the values beside it. The values take the width they need.
  List1_ = new QTreeWidget(this);
  List1_->setObjectName("List1");
  PlaceTwips(List1_, 3240, 120, 7800, 2640);
  List1_->setFont(plat::fixed_pitch_font(9));
  List1_->setRootIsDecorated(false);
  List1_->setUniformRowHeights(true);
  List1_->setAllColumnsShowFocus(true);
  List1_->setTextElideMode(Qt::ElideRight);
  List1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QStringList heads;
  for (const char* h : kShbListHeads)
    heads << QString::fromUtf8(h);
  List1_->setHeaderLabels(heads);
  QHeaderView* header = List1_->header();
  // Otherwise the last value column would take up the spare width, which belongs to the name in
  // column 0.
  header->setStretchLastSection(false);
  // This call sets all columns, so the exceptions for columns 0 and 1 must come after it.
  header->setSectionResizeMode(QHeaderView::Fixed); // the values' widths: ShowList
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  header->setSectionResizeMode(1, QHeaderView::Interactive);
  for (int c = 2; c < List1_->columnCount(); ++c)
    List1_->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  {
    // Room for a name of 20 bytes, a kind of 16 and values of 7 and 9 beside the vertical scroll
    // bar; the dialog grows with it.
    const QFontMetrics fm(List1_->font());
    // 20 + 16 + 5 * 7 + 9 = 80 characters. A digit can stand for any of them because the font has
    // a fixed pitch.
    const int columns = fm.horizontalAdvance(QString(20 + 16 + 5 * 7 + 9, QChar('0')));
    List1_->setColumnWidth(1, fm.horizontalAdvance(QString(17, QChar('0'))));
    QStyle* st = List1_->style();
    // Eight columns with a margin on both sides of each.
    const int pad = 8 * 2 * (st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List1_) + 2);
    plat::WidenWithin(List1_,
                      columns + pad + 2 * List1_->frameWidth() +
                          st->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, List1_),
                      plat::TwipsToPixels(120));
  }
  // The shape files that cannot be read, below the grid: each line wrapped within the width, so
  // the reason and its way out read whole.
  Unread_ = new QLabel(this);
  Unread_->setObjectName("unread");
  Unread_->setWordWrap(true);
  Unread_->setTextFormat(Qt::PlainText);
  Unread_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Unread_->setStyleSheet("color: rgb(160, 0, 0)"); // read as a warning, not greyed out
  unread_area_ = new QScrollArea(this);
  unread_area_->setObjectName("unread_area");
  unread_area_->setFrameShape(QFrame::NoFrame);
  // The label takes the width of the area, which is what makes its long lines wrap; the area then
  // scrolls downwards alone.
  unread_area_->setWidgetResizable(true);
  unread_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  unread_area_->setWidget(Unread_);
  QObject::connect(List1_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // Clearing or refilling the list also changes the current item. Those changes are not the
    // user's choice and must not reach ClickShbEntry.
    if (showing_ || item == nullptr)
      return;
    // The number kept in the item is its index in f_.list, set by ShowList.
    ClickShbEntry(f_, prj_, item->data(0, Qt::UserRole).toInt());
    Label3_->setText(to_qstring(f_.Label3));
    Picture1_->update();
  });
  Picture1_ = new plat::PictureBox(kPreviewW, kPreviewH, this);
  Picture1_->move(plat::TwipsToPixels(3240), plat::TwipsToPixels(2880));
  Picture1_->PaintRoutine = [this](Canvas& c) {
    PaintShbPreview(f_.shb_view, kPreviewW, kPreviewH, c);
  };
  auto* frame = plat::FrameTwips(this, "選択ファイル", 7440, 2880, 3600, 700);
  Label3_ = CaptionTwips(frame, "", 150, 300, 3300);
  Command1_[0] = plat::ButtonTwips(this, "選   択", 7440, 4800, 1500, 435);
  Command1_[1] = plat::ButtonTwips(this, "取   消", 9120, 4800, 1500, 435);
  QObject::connect(Command1_[0], &QPushButton::clicked, this, [this] {
    // The record is closed before the dialog, so that BlkNm already reflects the choice when exec
    // returns.
    CloseShbPicker(f_, true);
    accept();
  });
  QObject::connect(Command1_[1], &QPushButton::clicked, this, [this] {
    CloseShbPicker(f_, false);
    reject();
  });
  ShowList();
}

// The tree opens at the catalogue's folder: chosen, its branch from the root unfolded and in view.
// The model reads the folders along the branch after the view is made, inserts their other
// subfolders and sorts them, moving the folder down: it is brought back into view each time, until
// the user scrolls or clicks the tree.
void FrmBlkShoSel::OpenAtFolder(const QString& folder) {
  const QModelIndex at = dirs_->index(folder);
  // A folder the model does not know leaves the tree and the drive list as they are.
  if (!at.isValid())
    return;
  const QString volume = QStorageInfo(folder).rootPath();
  // The volume may be absent from the list; findText then gives -1 and the list keeps its entry.
  if (const int k = Drive1_->findText(volume); k >= 0)
    Drive1_->setCurrentIndex(k);
  Dir1_->setCurrentIndex(at);
  Dir1_->expand(at);
  // Stands for the time of following: the connections below have it as their context, so deleting
  // it ends them all. As a child of the tree it goes with the tree if the user never touches it.
  auto* follow = new QObject(Dir1_);
  auto bring_back = [this] {
    Dir1_->scrollTo(Dir1_->currentIndex(), QAbstractItemView::PositionAtCenter);
  };
  bring_back();
  QObject::connect(dirs_, &QFileSystemModel::rowsInserted, follow, bring_back);
  QObject::connect(dirs_, &QFileSystemModel::layoutChanged, follow, bring_back);
  // Deleted later, not at once, because this runs from a connection that has the object as its
  // context.
  auto stop = [follow] { follow->deleteLater(); };
  QObject::connect(Dir1_, &QTreeView::pressed, follow, stop);
  // actionTriggered comes from the user's handling of the bar and not from a value set by code, so
  // the scrolling done by bring_back does not end the following.
  QObject::connect(Dir1_->verticalScrollBar(), &QScrollBar::actionTriggered, follow, stop);
}

// A refused folder leaves the shown list untouched.
void FrmBlkShoSel::FolderChosen(const QString& path) {
  if (ChangeShbFolder(f_, prj_, plat::from_qstring(path), msg_))
    ShowList();
}

// Rebuilds the list, the block of unreadable files, the column widths, the label and the preview
// from f_. Runs at opening and after each accepted change of folder.
void FrmBlkShoSel::ShowList() {
  // Stays set until the selection is restored, so that neither clear() nor setCurrentItem() counts
  // as a click.
  showing_ = true;
  List1_->clear();
  for (int i = 0; i < static_cast<int>(f_.list.size()); ++i) {
    auto* item = new QTreeWidgetItem(List1_);
    const std::vector<std::string>& cells = f_.list[i].cells;
    // Bounded by both sides: a short row leaves cells blank, and surplus values are dropped.
    for (int c = 0; c < static_cast<int>(cells.size()) && c < List1_->columnCount(); ++c) {
      item->setText(c, to_qstring(cells[c]));
      if (c >= 2)
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    item->setToolTip(0, item->text(0));
    item->setToolTip(1, item->text(1));
    item->setData(0, Qt::UserRole, i);
  }
  // A shape file that cannot be read stands below the shapes with its reason, not to be chosen.
  QStringList unread;
  for (const ShbPickerEntry& e : f_.unread)
    unread << to_qstring(e.line);
  Unread_->setText(unread.join('\n'));
  const QRect area = List1_->geometry();
  // The lower edge is fixed and the heights are worked out from it, so repeated calls do not
  // shrink the list further. With unreadable files the list ends at 2760 - 900 = 1860 twips and
  // the area runs from 1920 to 2760; without them the list gets its full height back.
  const int bottom = plat::TwipsToPixels(120 + 2640);
  const int below = unread.isEmpty() ? 0 : plat::TwipsToPixels(900);
  List1_->setGeometry(area.x(), area.y(), area.width(), bottom - area.y() - below);
  unread_area_->setGeometry(area.x(), bottom - below + plat::TwipsToPixels(60), area.width(),
                            std::max(0, below - plat::TwipsToPixels(60)));
  unread_area_->setVisible(!unread.isEmpty());
  // Each value column as wide as its widest value or head, with two blanks' room between columns.
  const QFontMetrics fm(List1_->font());
  const int gap = fm.horizontalAdvance(QString(2, QChar(' ')));
  for (int c = 2; c < List1_->columnCount(); ++c) {
    // Starts from the head's own width, so an empty list still shows its heads whole.
    int width = List1_->header()->sectionSizeHint(c);
    for (int i = 0; i < List1_->topLevelItemCount(); ++i)
      width = std::max(width, fm.horizontalAdvance(List1_->topLevelItem(i)->text(c)));
    List1_->header()->resizeSection(c, width + gap);
  }
  // An index outside the list, such as -1, leaves no row current.
  if (f_.selected >= 0 && f_.selected < List1_->topLevelItemCount())
    List1_->setCurrentItem(List1_->topLevelItem(f_.selected));
  showing_ = false;
  // Needed here because the selection above was made with showing_ set and so did not refresh the
  // label or the preview.
  Label3_->setText(to_qstring(f_.Label3));
  Picture1_->update();
}

// Blocks until the picker closes, then returns its BlkNm as a copy, since the dialog itself ends
// here.
std::string PickShbShape(Project& prj, UserMessages& msg, QWidget* parent) {
  FrmBlkShoSel d(prj, msg, parent);
  d.exec();
  return d.BlkNm();
}

// ---- Layered wave-absorbing block.

FrmBlkSho::FrmBlkSho(Project& prj, UserMessages& msg, const BlockDialogArgs& args,
                     std::function<std::string()> picker, QWidget* parent)
    : QDialog(parent, plat::kFixedDialogFlags), prj_(prj), msg_(msg), picker_(std::move(picker)) {
  plat::ReturnMovesOn(this);
  // Comes before the boxes, as NewBox copies the record's texts when it makes them.
  LoadShoForm(f_, prj_, args);
  setWindowTitle(QString::fromUtf8("直立消波ブロック"));
  setFixedSize(plat::TwipsToPixels(3720), plat::TwipsToPixels(6500));
  // Includes ShowForm because NewBox, unlike Bind in the other dialogs, runs nothing beyond the
  // callback it is given.
  auto leave = [this](int i) {
    return [this, i] {
      LeaveShoBox(f_, i);
      ShowForm();
    };
  };
  int y = 120;
  // Puts a caption at the current height, moves y on by 330 and returns the old height for the
  // widget beside it. The order of the calls is therefore the order on the form: the name lands at
  // 120, the volume at 450.
  auto row = [&](const char* cap) {
    CaptionTwips(this, cap, 120, y, 2100);
    const int at = y;
    y += 330;
    return at;
  };
  Txt_SHB_[0] =
      NewBox(this, 1200, row("名     称"), 2300, f_.Txt_SHB[0], leave(0), kTypedNameBytes);
  const char* caps[6] = {"ｺﾝｸﾘｰﾄ体積(m3 )       V",
                         "B：横断方向",
                         "H：高さ方向",
                         "L：縦断方向",
                         "ﾌﾞﾛｯｸ重心(m)        X",
                         "                              Y"};
  // A framed label, not a box: these values come with the shape and cannot be typed. ShowForm
  // fills them.
  auto value = [&](int i) {
    TLbl_SHB_[i] = CaptionTwips(this, "", 2300, row(caps[i]), 1200);
    TLbl_SHB_[i]->setFrameShape(QFrame::Box);
    TLbl_SHB_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  };
  value(0);
  CaptionTwips(this, "寸法 (m)", 120, y, 2000);
  y += 300;
  for (int i = 1; i <= 3; ++i)
    value(i);
  // The boxes are made from top to bottom and not by index, as Qt's default tab order follows
  // creation.
  Txt_SHB_[3] = NewBox(this, 2300, row("単位体積重量(kN/m3) γ"), 1200, f_.Txt_SHB[3], leave(3));
  Txt_SHB_[4] = NewBox(this, 2300, row("γ'"), 1200, f_.Txt_SHB[4], leave(4));
  value(4);
  value(5);
  Txt_SHB_[1] = NewBox(this, 2300, row("ﾌﾞﾛｯｸ配置基準(m)    X"), 1200, f_.Txt_SHB[1], leave(1));
  Txt_SHB_[2] =
      NewBox(this, 2300, row("                              Y"), 1200, f_.Txt_SHB[2], leave(2));
  for (size_t i = 0; i < Txt_SHB_.size(); ++i) {
    Txt_SHB_[i]->setObjectName(QString("Txt_SHB(%1)").arg(i));
  }
  auto* fr = plat::FrameTwips(this, "向き", 120, y, 3400, 520);
  const char* sides[] = {"左向き", "右向き"};
  for (int k = 0; k < 2; ++k) {
    // Both buttons have the frame as parent, which is what makes them exclude each other.
    Opt_SHB_[k] = new QRadioButton(QString::fromUtf8(sides[k]), fr);
    PlaceTwips(Opt_SHB_[k], 200 + 1500 * k, 230, 1400, 250);
    // clicked is sent for the user's click and not for setChecked, so ShowForm leaves the record
    // alone.
    QObject::connect(Opt_SHB_[k], &QRadioButton::clicked, this, [this, k] { f_.Opt_SHB = k; });
  }
  y += 560;
  auto* note = CaptionTwips(this, "重心位置はブロック左下（左向き）を原点とした値", 120, y, 3500);
  note->setStyleSheet("color: rgb(0, 0, 255);");
  note->setWordWrap(true);
  note->setFixedHeight(plat::TwipsToPixels(480));
  y += 540;
  CaptionTwips(this, "Ｎｏ", 120, y, 500);
  cbo_SHB_ = new QComboBox(this);
  PlaceTwips(cbo_SHB_, 600, y, 700, 300);
  for (const char* l : kBlkLetters)
    cbo_SHB_->addItem(l);
  CaptionTwips(this, "部分係数", 1400, y, 900);
  cbo_SHB_GmTp_ = new QComboBox(this);
  cbo_SHB_GmTp_->setObjectName("cbo_SHB_GmTp");
  PlaceTwips(cbo_SHB_GmTp_, 2300, y, 1200, 300);
  for (const char* p : kPsfNames)
    cbo_SHB_GmTp_->addItem(QString::fromUtf8(p));
  QObject::connect(cbo_SHB_, &QComboBox::activated, this, [this](int k) { f_.cbo_SHB = k; });
  QObject::connect(cbo_SHB_GmTp_, &QComboBox::activated, this,
                   [this](int k) { f_.cbo_SHB_GmTp = k; });
  y += 420;
  Command1_ = plat::ButtonTwips(this, "形状選択", 120, y, 1100, 375);
  Cmd_SHB_[0] = plat::ButtonTwips(this, "登録", 1350, y, 1000, 375);
  Cmd_SHB_[1] = plat::ButtonTwips(this, "取消", 2450, y, 1000, 375);
  QObject::connect(Command1_, &QPushButton::clicked, this, [this] {
    // Without a picker the button merely shows the form again.
    if (picker_)
      TakeShbChoice(f_, prj_, picker_());
    ShowForm();
  });
  QObject::connect(Cmd_SHB_[0], &QPushButton::clicked, this, [this] {
    // On a refusal the dialog stays open with the record as it is, and stored_ remains false.
    if (ConfirmShoForm(f_, prj_, msg_)) {
      stored_ = true;
      accept();
    }
  });
  QObject::connect(Cmd_SHB_[1], &QPushButton::clicked, this, &QDialog::reject);
  ShowForm();
  new plat::EscapeGuard(*this, &msg_);
}

// Puts the record into the widgets. Called after loading, after leaving a box and after a shape
// was picked.
void FrmBlkSho::ShowForm() {
  for (int i = 0; i < 5; ++i)
    SetTextIfChanged(Txt_SHB_[i], f_.Txt_SHB[i]);
  for (int i = 0; i < 6; ++i)
    TLbl_SHB_[i]->setText(to_qstring(f_.TLbl_SHB[i]));
  if (f_.Opt_SHB >= 0) {
    Opt_SHB_[f_.Opt_SHB]->setChecked(true);
  } else { // neither: the exclusive pair unchecks only with its exclusion off
    for (QRadioButton* b : Opt_SHB_) {
      b->setAutoExclusive(false);
      b->setChecked(false);
      // Put back at once, so that the next click again leaves just one side checked.
      b->setAutoExclusive(true);
    }
  }
  cbo_SHB_->setCurrentIndex(f_.cbo_SHB);
  cbo_SHB_GmTp_->setCurrentIndex(f_.cbo_SHB_GmTp);
}

// The picker is moved into the dialog and may be called several times while it is open, so
// whatever it refers to must outlive this call.
bool OpenShoDialog(Project& prj, UserMessages& msg, const BlockDialogArgs& args,
                   std::function<std::string()> picker, QWidget* parent) {
  FrmBlkSho d(prj, msg, args, std::move(picker), parent);
  d.exec();
  return d.Stored();
}

// ---- Settlement move.

FrmMovXY::FrmMovXY(Project& prj, QWidget* parent)
    : QDialog(parent, plat::kFixedDialogFlags), prj_(prj) {
  plat::ReturnMovesOn(this);
  setWindowTitle(QString::fromUtf8("沈下によるデータ移動"));
  CaptionTwips(this, "沈下量  (m)", 300, 300, 1095);
  // Box 1, the settlement, stands in the upper row at 240; box 0, the sideways shift, in the lower
  // one at 1380, which FitHeight may hide.
  for (int i = 0; i < 2; ++i)
    Text1_[i] = NewBox(this, 1500, i == 1 ? 240 : 1380, 915, f_.Text1[i], [this, i] {
      // The tidied text goes to the record first and from there to the box, so both hold the same.
      f_.Text1[i] = MoveBoxText(f_.Text1[i]);
      SetTextIfChanged(Text1_[i], f_.Text1[i]);
    });
  Command1_[0] = plat::ButtonTwips(this, "OK", 3420, 240, 795, 375);
  Command1_[1] = plat::ButtonTwips(this, "Cancel", 3420, 780, 795, 375);
  auto* mark = CaptionTwips(this, "※", 300, 780, 255);
  auto* note =
      CaptionTwips(this, "設定した沈下量分、ブロックや検討点の位置を移動します。", 540, 780, 2595);
  note->setFixedHeight(plat::TwipsToPixels(390)); // two lines of the note whole
  note->setWordWrap(true);
  for (QLabel* l : {mark, note}) {
    l->setStyleSheet("color: rgb(0, 0, 255); font-weight: bold;");
  }
  shift_caption_ = CaptionTwips(this, "横移動量 (m)", 300, 1440, 1095);
  QObject::connect(Command1_[0], &QPushButton::clicked, this, [this] {
    // The project is changed here and nowhere else in this dialog; Cancel leaves it untouched.
    RunMovXY(f_, prj_);
    accept();
  });
  QObject::connect(Command1_[1], &QPushButton::clicked, this, &QDialog::reject);
  // Needs the shift caption and box 0 to exist, hence after they are made.
  FitHeight();
  new plat::EscapeGuard(*this);
}

// Sets the window's height and the visibility of the shift row from the same record, and must run
// again whenever yoko_sw changes.
void FrmMovXY::FitHeight() {
  // The shift row lies below the note: the short window cuts it off.
  setFixedSize(plat::TwipsToPixels(4440), plat::TwipsToPixels(MovXYHeight(f_) - 400));
  // The row the short window leaves out is hidden, not cut in half.
  const bool shown = f_.yoko_sw != 0;
  shift_caption_->setVisible(shown);
  Text1_[0]->setVisible(shown);
}

// Reached by a double click that no child widget takes, such as one on the free area. It shows or
// hides the shift row.
void FrmMovXY::mouseDoubleClickEvent(QMouseEvent*) {
  ToggleMovXYRow(f_);
  FitHeight();
}

// ---- Move and rotate.

constexpr char kMovRotNote[] =
    "※任意・矩形ブロックが対象。     矩形ブロックは任意ブロック    に変換します。";

FrmMovRot::FrmMovRot(Project& prj, QWidget* parent)
    : QDialog(parent, plat::kFixedDialogFlags), prj_(prj) {
  plat::ReturnMovesOn(this);
  setWindowTitle(QString::fromUtf8("データの移動・回転"));
  setFixedSize(plat::TwipsToPixels(4400), plat::TwipsToPixels(2900));
  // One line of the table below: the index into Txt_Rot, the caption's place and width, then the
  // box's.
  struct Box {
    int index;
    const char* cap;
    int lx, ly, lw, x, y, w;
  };
  // Listed in the order of creation, the base point before the amounts; the first number ties each
  // line to its text in the record.
  const Box boxes[] = {{3, "基準点X", 360, 240, 675, 1080, 180, 795},
                       {4, "基準点Y", 360, 600, 675, 1080, 540, 795},
                       {0, "移動量X", 2280, 240, 675, 3060, 180, 735},
                       {1, "移動量Y", 2280, 600, 675, 3060, 540, 735},
                       {2, "傾斜角(度)", 2100, 1020, 855, 3060, 960, 735}};
  for (const Box& b : boxes) {
    CaptionTwips(this, b.cap, b.lx, b.ly, b.lw);
    // Copied, because the callback runs after the loop is over.
    const int i = b.index;
    Txt_Rot_[i] = NewBox(this, b.x, b.y, b.w, f_.Txt_Rot[i], [this, i] {
      f_.Txt_Rot[i] = MoveBoxText(f_.Txt_Rot[i]);
      SetTextIfChanged(Txt_Rot_[i], f_.Txt_Rot[i]);
    });
  }
  CaptionTwips(this, " (水平方向より反時計回りが＋)", 1500, 1320, 2850);
  // The runs of blanks, not the label's edge, end the note's lines: wrapping at the edge would
  // cut a word in two.
  auto* note = CaptionTwips(this, plat::break_at_blank_runs(kMovRotNote).c_str(), 240, 1920, 2535);
  note->setObjectName("Label2");
  QFont bold(QString::fromUtf8("ＭＳ Ｐゴシック"), 9);
  bold.setBold(true);
  note->setFont(bold);
  // Taken after the font is set, as the height wanted depends on it. The note gets at least 615
  // twips and more if its lines need it.
  note->setFixedHeight(std::max(plat::TwipsToPixels(615), note->sizeHint().height()));
  note->setStyleSheet("color: rgb(0, 0, 255);");
  Cmd_Rot_ = plat::ButtonTwips(this, "壁体回転", 3060, 1740, 1095, 435);
  Command1_ = plat::ButtonTwips(this, "Cancel", 3060, 2340, 1095, 435);
  QObject::connect(Cmd_Rot_, &QPushButton::clicked, this, [this] {
    // The boxes' texts are already in the record through typing, so it can be run as it stands.
    RunMovRot(f_, prj_);
    accept();
  });
  QObject::connect(Command1_, &QPushButton::clicked, this, &QDialog::reject);
  new plat::EscapeGuard(*this);
}

// Returns nothing, so a caller cannot tell from the call whether the data was moved or the dialog
// cancelled.
void OpenMovXY(Project& prj, QWidget* parent) {
  FrmMovXY d(prj, parent);
  d.exec();
}

// As with OpenMovXY, the caller is not told whether the project was changed.
void OpenMovRot(Project& prj, QWidget* parent) {
  FrmMovRot d(prj, parent);
  d.exec();
}

} // namespace qlv
