// Bearing-capacity CSV and report.
#pragma once

#include "engine/checks/calc_shiji.h"
#include "engine/core/result_tables.h"
#include "platform/text_file.h"

namespace eng {

// Writes "各ケースの支持力.CSV".
void write_shiji_csv();

// Writes "%02dSHIJI.PDT" with "%02dSHIJI.PZA" (entry 18). Returns 0.
int write_shiji_pdt();

// Sections of the report; file is the report text, pza the figure set. Each returns 0.
int write_shiji_hanryoku(plat::LineWriter& file, int r, int i, int mirror, int k, int rows,
                         const hanryoku_rec& h, int first);
// The resultant's place and eccentricity of a base reaction ("VXT_SJ00"), or, where the reaction
// takes the anchor or the passive resistance beyond the force table's sums, each of them and the
// totals named by what they hold ("VXT_SJ06").
void write_resultant(plat::LineWriter& file, const hanryoku_rec& h, const ReactionTerms& t);
int write_shiji_jib(plat::LineWriter& file, plat::LineWriter& pza, int r, int i, int mirror, int k,
                    int intro_done);
int write_shiji_siki(plat::LineWriter& file);
int write_shiji_genkai(plat::LineWriter& file, const genkai_rec& gk, const hanryoku_rec& r,
                       const jib_head_rec& head);
int write_shiji_bunsan(plat::LineWriter& file, const hanryoku_rec& r, const bunsan_rec& b,
                       const jib_head_rec& head, int show_theta, int level);
int write_shiji_yugen(plat::LineWriter& file, const yugen_rec& y, const hanryoku_rec& r,
                      const jib_head_rec& head);
int write_shiji_suna(plat::LineWriter& file, const suna_rec& su, int c, int s,
                     plat::LineWriter& pza);
// The phi-level figure of the N-value table ("JIBF%02d%c.PZK").
int write_jibf_figure(plat::LineWriter& file, const suna_rec& su, int c, int s,
                      plat::LineWriter& pza);
int write_shiji_nendo(plat::LineWriter& file, const nendo_rec& n);
int write_shiji_kairyo(plat::LineWriter& file, const kairyo_rec& kr);
int write_shiji_ganban(plat::LineWriter& file, const ganban_rec& gb);

} // namespace eng
