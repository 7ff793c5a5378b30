// Ground-reaction figures of the bearing report: one figure block per ground section and
// surcharge variant, drawn from the stored reaction and bearing records only.
#pragma once

#include "engine/core/result_tables.h"
#include "platform/text_file.h"

namespace eng {

inline constexpr int kJibFigPtMax = 256;

// The work area every figure reuses: points in model metres (x from the toe, y the level) and
// in drawing units, the extent, the frame and the scales.
struct JibFigWork {
  double pt_x[kJibFigPtMax], pt_y[kJibFigPtMax];
  int px[kJibFigPtMax], py[kJibFigPtMax];
  double pt_cnt;
  int text_h;
  double frame_w, frame_h;
  double scale_x;
  double scale_fit; // frame height / y extent
  double scale;     // drawing units per metre
  double xmin, xmax, ymin, ymax;
};

// The records of one figure.
struct JibFigInput {
  int sec; // ground section, -1 none
  const hanryoku_rec* r;
  const jib_head_rec* head;
  const yugen_rec* yu;
  const bunsan_rec* lv0;
  const bunsan_rec* lv1;
};

// "JIB%02d%c%d.PZK" of case c, section letter and surcharge variant k.
std::string jib_figure_name(int c, int sec, int k);

// Writes one complete figure block (name, size line, records, "$E") into the figure set.
int draw_jib_figure(plat::LineWriter& file, int c, int sec, int k, const hanryoku_rec& r,
                    const jib_head_rec& head, const yugen_rec& yu, const bunsan_rec& lv0,
                    const bunsan_rec& lv1);

// The arrows inside a pressure block; -1 when the block is too narrow for any.
int draw_pressure_arrows(int x1, int x2, int y_top, int y_bottom1, int y_bottom2, int pitch,
                         plat::LineWriter& file);

// The three families: geometry (points, extent, scale) and drawing.
void calc_jib_fig_spread(JibFigWork& w, const JibFigInput& in);
void draw_jib_fig_spread(plat::LineWriter& file, JibFigWork& w, const JibFigInput& in);
void calc_jib_fig_shoulder(JibFigWork& w, const JibFigInput& in);
void draw_jib_fig_shoulder(plat::LineWriter& file, JibFigWork& w, const JibFigInput& in);
void calc_jib_fig_finite(JibFigWork& w, const JibFigInput& in);
void draw_jib_fig_finite(plat::LineWriter& file, JibFigWork& w, const JibFigInput& in);

} // namespace eng
