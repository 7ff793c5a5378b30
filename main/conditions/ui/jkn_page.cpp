#include "main/conditions/ui/jkn_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "main/conditions/jskajyu_grid.h"
#include "platform/qt/qt_ports.h"

namespace qlv {
namespace {

int GroupIndex(int button) {
  for (size_t g = 0; g < kOptGm1Groups.size(); ++g)
    for (int b : kOptGm1Groups[g])
      if (b == button)
        return static_cast<int>(g);
  return -1;
}

QGroupBox* Frame(const char* caption, QLayout* layout) {
  auto* box = new QGroupBox(QString::fromUtf8(caption));
  box->setLayout(layout);
  return box;
}

QLabel* Label(const char* text) {
  return new QLabel(QString::fromUtf8(text));
}

} // namespace

JknPageWidget::JknPageWidget(bool show_digits, QWidget* parent) : QTabWidget(parent) {
  for (size_t k = 0; k < kJknTabCaptions.size(); ++k) {
    QWidget* page = k == 0 ? BuildTab1(show_digits) : k == 1 ? BuildTab2() : new QWidget;
    // A page taller than the window scrolls rather than squeezing its frames.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    addTab(scroll, QString::fromUtf8(kJknTabCaptions[k]));
  }
}

QWidget* JknPageWidget::Tab(int k) const {
  auto* scroll = qobject_cast<QScrollArea*>(widget(k));
  return scroll ? scroll->widget() : nullptr;
}

plat::TextBox* JknPageWidget::Box(int index) {
  auto* box = new plat::TextBox;
  box->SetByteLimit(JknTextLimit(index));
  // Number boxes show three decimals when left; the two name boxes keep their text.
  if (index != 0 && index != 17)
    box->SetLeavePattern("0.000");
  box->setMaximumWidth(index == 0 ? 400 : 80);
  txt_gm1_[index] = box;
  return box;
}

QRadioButton* JknPageWidget::Opt(plat::OptionGroup& group, int index, const char* caption,
                                 const char* name) {
  auto* button = new QRadioButton(QString::fromUtf8(caption));
  group.Add(index, button);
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
  auto row = [](std::initializer_list<QWidget*> ws) {
    auto* l = new QHBoxLayout;
    for (QWidget* w : ws)
      l->addWidget(w);
    l->addStretch();
    return l;
  };
  auto column = [](std::initializer_list<QWidget*> ws) {
    auto* l = new QVBoxLayout;
    for (QWidget* w : ws)
      l->addWidget(w);
    return l;
  };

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
  kh->addWidget(Label("土圧用"), 0, 0);
  kh->addWidget(Box(4), 0, 1);
  kh->addWidget(Label("慣性力用"), 1, 0);
  kh->addWidget(Box(7), 1, 1);
  grid->addWidget(Frame("設計震度", kh), 1, 1);
  auto* mk = new QGridLayout;
  mk->addWidget(opt(11, "入力値を使用"), 0, 0);
  mk->addWidget(Box(5), 0, 1);
  mk->addWidget(opt(12, "二建の提案式"), 1, 0);
  mk->addWidget(opt(13, "荒井・横井の提案式"), 2, 0);
  grid->addWidget(Frame("見かけの震度 k'", mk), 1, 2);

  auto* gw = new QHBoxLayout;
  gw->addWidget(Label("水の単位体積重量"));
  gw->addWidget(Box(6));
  gw->addWidget(Label("(kN/m3)"));
  grid->addWidget(Frame("単重", gw), 2, 0);
  grid->addWidget(Frame("地震時動水圧", row({opt(7, "考慮する"), opt(8, "考慮しない")})), 2, 1);
  auto* dosui_ground = column({opt(3, "壁体底面位置を使用"), opt(4, "入力位置を使用")});
  auto* lv8 = new QHBoxLayout;
  lv8->addWidget(Label("地盤高"));
  lv8->addWidget(Box(8));
  dosui_ground->addLayout(lv8);
  grid->addWidget(Frame("動水圧 水深Ｈにおける地盤高", dosui_ground), 2, 2);

  auto* top = column({opt(17, "自動設定"), opt(18, "入力位置を使用")});
  auto* lv9 = new QHBoxLayout;
  lv9->addWidget(Label("天端高"));
  lv9->addWidget(Box(9));
  top->addLayout(lv9);
  grid->addWidget(Frame("天端高表示", top), 3, 0);
  auto* doatsu = column({opt(14, "計算値を使用する"), opt(15, "土圧強度入力値を使用する"),
                         opt(16, "土圧入力値を使用する")});
  auto* cmd_dat = new QPushButton(QString::fromUtf8("土圧強度／土圧入力"));
  connect(cmd_dat, &QPushButton::clicked, this, [this] {
    if (CmdDat)
      CmdDat();
  });
  doatsu->addWidget(cmd_dat);
  grid->addWidget(Frame("土圧計算", doatsu), 3, 1);
  auto* sweep = column({opt(19, "検討しない"), opt(20, "指定ピッチで検討する")});
  auto* pitch = new QHBoxLayout;
  pitch->addWidget(Label("検討ピッチ(m)"));
  pitch->addWidget(Box(10));
  sweep->addLayout(pitch);
  grid->addWidget(Frame("L.W.L.からH.W.L.まで検討", sweep), 3, 2);

  grid->addWidget(
      Frame("検討点表記", column({Opt(Opt_KntSw_, 0, "a点、b点・・・", "Opt_KntSw"),
                                  Opt(Opt_KntSw_, 1, "Sec.1、Sec.2・・・", "Opt_KntSw")})),
      4, 0);

  // The load-case table: tide rows by design states, then the tide level and R.W.L.
  auto* cases = new QGridLayout;
  cases->addWidget(Label("検討潮位\n(前面潮位)"), 0, 0);
  const char* states[] = {"常　時", "地震時", "引波時"};
  const char* tides[] = {"Ｌ．Ｗ．Ｌ", "Ｈ．Ｗ．Ｌ", "任意潮位"};
  for (int s = 0; s < 3; ++s)
    cases->addWidget(Label(states[s]), 0, 1 + s);
  cases->addWidget(Label("潮位"), 0, 4);
  cases->addWidget(Label("R.W.L"), 0, 5);
  for (int r = 0; r < kTideCnt; ++r) {
    cases->addWidget(Label(tides[r]), 1 + r, 0);
    for (int s = 0; s < 3; ++s) {
      int i = 3 * r + s;
      auto* chk = new QCheckBox;
      Chk_KntPtn_[i] = chk;
      connect(chk, &QCheckBox::toggled, this, [this, i] {
        if (!showing_ && UserClicked)
          UserClicked("Chk_KntPtn", i);
      });
      cases->addWidget(chk, 1 + r, 1 + s, Qt::AlignCenter);
    }
    cases->addWidget(Box(11 + r), 1 + r, 4);
    cases->addWidget(Box(14 + r), 1 + r, 5);
  }
  cases->addWidget(Label("任意名称"), 4, 0);
  cases->addWidget(Box(17), 4, 1, 1, 4);
  grid->addWidget(Frame("検討パターン", cases), 4, 1, 2, 2);

  auto* psf =
      column({Opt(Opt_AGm_, 0, "検討しない", "Opt_AGm"), Opt(Opt_AGm_, 1, "検討する", "Opt_AGm")});
  Chk_AGm_ = new QCheckBox(QString::fromUtf8("安全率法の帳票作成"));
  connect(Chk_AGm_, &QCheckBox::toggled, this, [this] {
    if (!showing_ && UserClicked)
      UserClicked("Chk_AGm", 0);
  });
  psf->addWidget(Chk_AGm_);
  auto* cmd_agm = new QPushButton(QString::fromUtf8("部分係数設定"));
  connect(cmd_agm, &QPushButton::clicked, this, [this] {
    if (CmdAGm)
      CmdAGm();
  });
  psf->addWidget(cmd_agm);
  grid->addWidget(Frame("部分係数を考慮した検討", psf), 5, 0);

  grid->addWidget(
      Frame("丸め方法", column({Opt(Opt_Marume_, 0, "五捨五入（JIS Z8401 規則A）", "Opt_Marume"),
                                Opt(Opt_Marume_, 1, "四捨五入（JIS Z8401 規則B）", "Opt_Marume")})),
      6, 0);
  auto* base = column({opt(21, "自動（壁体底面幅）"), opt(22, "入力幅を使用")});
  auto* bw = new QHBoxLayout;
  bw->addWidget(Label("底面幅"));
  bw->addWidget(Box(18));
  base->addLayout(bw);
  grid->addWidget(Frame("反力計算時底面幅", base), 6, 1);
  auto* low = column({opt(23, "自動（壁体底面）"), opt(24, "入力位置を使用")});
  auto* lv19 = new QHBoxLayout;
  lv19->addWidget(Label("地盤高"));
  lv19->addWidget(Box(19));
  low->addLayout(lv19);
  grid->addWidget(Frame("波圧作用下端高", low), 6, 2);
  // fra_gm1(15): only with the seismic-trial marker; its buttons exist for load and store.
  digits_ = Frame("設計震度桁数", row({opt(25, "2桁"), opt(26, "3桁")}));
  ShowDigits(show_digits);
  grid->addWidget(digits_, 7, 0);
  grid->addWidget(Frame("転倒照査方法(道路,河川基準)",
                        column({opt(27, "偏心量ｅ"), opt(28, "合力作用位置d (もたれ式)")})),
                  7, 1);
  grid->setRowStretch(8, 1);
  return page;
}

QWidget* JknPageWidget::BuildTab2() {
  auto* page = new QWidget;
  auto* l = new QVBoxLayout(page);
  auto* frame = new QVBoxLayout;
  frame->addLayout([&] {
    auto* r = new QHBoxLayout;
    r->addWidget(Opt(opt_gm2_, 8, "ケースでまとめる", "opt_gm2"));
    r->addWidget(Opt(opt_gm2_, 9, "ケース毎に設定する", "opt_gm2"));
    r->addStretch();
    return r;
  }());
  Dflg_gm2_ = new plat::EditGrid;
  Dflg_gm2_->SetShowHints(true);
  frame->addWidget(Dflg_gm2_);
  l->addWidget(Frame("上載荷重", frame));
  l->addStretch();
  return page;
}

void JknPageWidget::ShowDigits(bool on) {
  digits_->setVisible(on);
  digits_->setEnabled(on);
}

void JknPageWidget::ShowForm(const JknForm& f) {
  showing_ = true;
  for (int i = 0; i < kTxtGm1Cnt; ++i)
    if (txt_gm1_[i])
      txt_gm1_[i]->setText(plat::to_qstring(f.txt_gm1[i]));
  for (auto& g : opt_gm1_)
    g.ClearAll();
  for (int i = 0; i < kOptGm1Cnt; ++i)
    if (f.opt_gm1[i] && GroupIndex(i) >= 0)
      opt_gm1_[GroupIndex(i)].SetChecked(i);
  auto pair = [](plat::OptionGroup& g, const auto& opts, int first) {
    g.ClearAll();
    for (size_t i = 0; i < opts.size(); ++i)
      if (opts[i])
        g.SetChecked(first + static_cast<int>(i));
  };
  pair(Opt_KntSw_, f.Opt_KntSw, 0);
  pair(Opt_AGm_, f.Opt_AGm, 0);
  pair(Opt_Marume_, f.Opt_Marume, 0);
  opt_gm2_.ClearAll();
  opt_gm2_.SetChecked(f.opt_gm2[9] ? 9 : f.opt_gm2[8] ? 8 : -1);
  for (int i = 0; i < kCaseCnt; ++i)
    Chk_KntPtn_[i]->setChecked(f.Chk_KntPtn[i] != 0);
  Chk_AGm_->setChecked(f.Chk_AGm != 0);
  Dflg_gm2_->SetCells(f.Dflg_gm2);
  Dflg_gm2_->SetWidthTwips(JskajyuGridWidth(f.Dflg_gm2));
  showing_ = false;
}

void JknPageWidget::ReadForm(JknForm& f) {
  Dflg_gm2_->CommitEdit();
  for (int i = 0; i < kTxtGm1Cnt; ++i)
    if (txt_gm1_[i])
      f.txt_gm1[i] = plat::from_qstring(txt_gm1_[i]->text());
  for (int i = 0; i < kOptGm1Cnt; ++i) {
    int g = GroupIndex(i);
    f.opt_gm1[i] = g >= 0 && opt_gm1_[g].Checked() == i;
  }
  for (int i = 0; i < 2; ++i) {
    f.Opt_KntSw[i] = Opt_KntSw_.Checked() == i;
    f.Opt_AGm[i] = Opt_AGm_.Checked() == i;
    f.Opt_Marume[i] = Opt_Marume_.Checked() == i;
  }
  f.opt_gm2[8] = opt_gm2_.Checked() == 8;
  f.opt_gm2[9] = opt_gm2_.Checked() == 9;
  for (int i = 0; i < kCaseCnt; ++i)
    f.Chk_KntPtn[i] = Chk_KntPtn_[i]->isChecked() ? 1 : 0;
  f.Chk_AGm = Chk_AGm_->isChecked() ? 1 : 0;
  auto notice = std::move(f.Dflg_gm2.ContentChanged);
  f.Dflg_gm2 = Dflg_gm2_->Cells();
  f.Dflg_gm2.ContentChanged = std::move(notice);
}

} // namespace qlv
