// The straight-line slip window driven as a user runs it on a computed sample: the mound from the
// wall base at -5 to its toe at -7 on both sides typed, the width option clicked, 計算.
#pragma once

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <utility>

#include "main/slip/ui/frm_suberi.h"
#include "platform/qt/qt_ports.h"

namespace qlv_test {

inline void RunSlip(qlv::FrmSuberi& w, const char* width) {
  for (auto [box, text] : {std::pair{1, "-5"}, {2, "-7"}, {9, "-5"}, {10, "-7"}}) {
    QTest::mouseClick(w.TxtSbr(box), Qt::LeftButton);
    QTest::keyClick(w.TxtSbr(box), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.TxtSbr(box), text);
    QTest::keyClick(w.TxtSbr(box), Qt::Key_Tab);
  }
  for (QRadioButton* b : w.findChildren<QRadioButton*>())
    if (plat::from_qstring(b->text()) == width)
      QTest::mouseClick(b, Qt::LeftButton);
  QTest::mouseClick(w.Command2(), Qt::LeftButton);
  QApplication::processEvents();
}

} // namespace qlv_test
