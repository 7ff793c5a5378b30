// The slit sub-dialog "スリット形状": four columns of boxes over groups of the slit work area.
#include <cmath>

#include "main/caisson/ksn_form.h"
#include "platform/input_numbers.h"

namespace qlv {

namespace {
constexpr double kTol = 0.0001;
// A column takes ten boxes: the distance, the height and then one width per chamber.
constexpr int kColBoxes = 10;
} // namespace

// Fills the boxes from the work area and sets EndSw to 0; StoreKsnSlitForm turns it to -1, which
// tells a stored dialog from an abandoned one.
void LoadKsnSlitForm(KsnSlitForm& f, const Arr<KsnSlitRec, 5>& buf) {
  f.EndSw = 0;
  for (int c = 0; c < static_cast<int>(kSlitColumnGroup.size()); ++c) {
    const KsnSlitRec& g = buf[kSlitColumnGroup[c]];
    f.Text1[kColBoxes * c] = plat::format_number(g.Dist, "0.000");
    f.Text1[kColBoxes * c + 1] = plat::format_number(g.Height, "0.000");
    for (int i = 0; i < kCellMax; ++i)
      f.Text1[kColBoxes * c + 2 + i] = plat::format_number(g.Width[i], "0.000");
  }
}

void LeaveSlitBox(KsnSlitForm& f, int i) {
  if (i < 0 || i >= kSlitBoxCnt)
    return;
  // Text that does not begin with a number is left as typed instead of being replaced by a
  // formatted value.
  if (plat::begins_with_number(f.Text1[i]))
    f.Text1[i] = plat::format_number(plat::leading_number(f.Text1[i]), "0.000");
}

void StoreKsnSlitForm(KsnSlitForm& f, Arr<KsnSlitRec, 5>& buf) {
  for (int c = 0; c < static_cast<int>(kSlitColumnGroup.size()); ++c) {
    KsnSlitRec& g = buf[kSlitColumnGroup[c]];
    auto val = [&](int k) { return plat::leading_number(f.Text1[kColBoxes * c + k]); };
    // The distance from the top alone makes no opening.
    bool open = false;
    // Starts at 1 to pass over the distance; one height or width above the tolerance is enough to
    // switch the group on.
    for (int k = 1; k < kColBoxes; ++k)
      open = open || val(k) > kTol;
    g.Sw = open ? -1 : 0;
    // The sizes are stored even when the switch is off, so a distance typed alone is still there
    // on the next load.
    g.Dist = val(0);
    g.Height = val(1);
    for (int i = 0; i < kCellMax; ++i)
      g.Width[i] = val(2 + i);
  }
  f.EndSw = -1;
}

} // namespace qlv
