// The conditions file (the project's ".TJ2", the engine's "VNQJKN.CAL"), stated once: every
// line, top to bottom, with the field of each item and the data version that first wrote each
// group of lines. The main program writes and reads it into its project, the engine reads it into
// its table, and the tests take its lines and fields from here.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "layouts/layout.h"

namespace lay {

using JknValue = Value;

// The fields of the conditions file, FIELD(id, value, kind, reset, main, engine). The indices of
// an element, where the walk gives them: [i] an element; [s] a ground section; [r, c] a row of a
// load case, [r, c, k] its element k; [k, e] a backfill layer and its column; [s, u] row u of
// section s's table.
//   value   what its items hold: whole, real, text, zero (Value, layout.h)
//   reset   each element's value in a new project, an expression of its indices i and j; the
//           project's member initializers hold it
//   main    where the main program keeps it, in its binding's names (p the project, jb the
//           ground section, gai the other force), tagged as main/project/statement_io.h lists:
//           (put, member), (code, member, row), (code_where, member, row, read),
//           (count, member, "name"), (text, member, form); (own, member) or (none) bound by a
//           case of its own
//   engine  where the engine keeps it, in its binding's names (g its table, sec the section, f
//           the other force, h the backfill, toe the toe points, notes the noted lines; in_use,
//           single, anchored, on: where it is judged), tagged as engine/input/cal_layout.h
//           lists: (keep, member[, domain[, judged]]), (noted, where, member[, ...]),
//           (code, member, row), (code_where, member, row, read), (count, member, "name"),
//           (text, field, size, width), (pass_real), (pass_int), (pass_text); (own) bound by a
//           case of its own
// Each binding generates the cases of the rows it can (QLV_JKN_COLUMN) and writes a case of its
// own for the others, saying why: its switch has no `default:`, so a row with neither fails the
// build by name.
#define QLV_JKN_FIELDS(FIELD)                                                                      \
  FIELD(DatVersion, whole, code, lay::kJknVersion, (none), (own))                                  \
  FIELD(JknFileTitle, text, other, "", (text, p.JknFileTitle, kTitle),                             \
        (text, g.shori_file, kShoriFileLen, kShoriFileLen - 1))                                    \
  FIELD(JknDate, whole, other, 0, (put, p.JknDate[i]), (keep, g.run_ymd[i]))                       \
  FIELD(JknTime, whole, other, 0, (put, p.JknTime[i]), (keep, g.run_hms[i]))                       \
  FIELD(GyomuNm, text, other, "", (text, p.GyomuNm, kJobName),                                     \
        (text, g.gyomu_nm, kGyomuNmLen, kGyomuNmWidth))                                            \
  FIELD(Kijun, whole, code, 1, (code, p.Kijun, kijun), (code, g.kijun, kijun))                     \
  FIELD(JknSeismicOn, whole, code, 1, (put, p.JknSeismicOn), (keep, g.jkn_seismic_on))             \
  /* the older tide levels, which the engine passes over */                                        \
  FIELD(JknTideOld, real, level, 0, (put, p.JknTideOld[i]), (pass_real))                           \
  FIELD(JknSpare1, whole, other, 2, (put, p.JknSpare1), (pass_real))                               \
  FIELD(MikakeKhSw, whole, code, 1, (put, p.MikakeKhSw), (noted, mikake_at_, g.mikake_kh_sw))      \
  FIELD(JknKh, real, seismic, (i == 0 || i == 2 ? 0.1 : 0.0), (put, p.JknKh[i]), (own))            \
  FIELD(HaimenSw, whole, code, 1, (code, p.HaimenSw, haimen_sw), (code, g.haimen_sw, haimen_sw))   \
  FIELD(Constant, zero, other, 0, (none), (pass_real))                                             \
  FIELD(Kl2SurSw, whole, code, 1, (put, p.Kl2SurSw), (noted, notes.kl2_sur_sw_at, g.kl2_sur_sw))   \
  FIELD(GammaW, real, unit_weight, 10.1, (put, p.GammaW), (keep, g.gamma_w, dom::gamma_w))         \
  FIELD(JbCnt, whole, count, 0, (count, p.JbCnt, "検討断面数"), (keep, g.jib_cnt))                 \
  /* the engine takes the blocks from the block file, which holds every slot */                    \
  FIELD(BlkCnt, whole, count, 0, (own, p.BlkCnt), (pass_real))                                     \
  FIELD(KntCnt, whole, count, 0, (count, p.KntCnt, "検討点数"), (keep, g.knt_cnt))                 \
  FIELD(GaiCnt, whole, count, 0, (count, p.GaiCnt.at(i), "他外力の数"), (keep, g.gai_cnt[i]))      \
  FIELD(SfSlide, real, factor, (i == 0 ? 1.2 : 1.0), (put, p.SfSlide[i]),                          \
        (noted, lines_.sf[0], g.sf_tbl[0][i], dom::sf_slide, false))                               \
  FIELD(SfTurn, real, factor, (i == 0 ? 1.2 : 1.1), (put, p.SfTurn[i]),                            \
        (noted, lines_.sf[1], g.sf_tbl[1][i], dom::sf_turn, false))                                \
  FIELD(SfSand, real, factor, 2.5, (put, p.SfSand[i]),                                             \
        (noted, lines_.sf[2], g.sf_tbl[2][i], dom::sf_sand, false))                                \
  FIELD(SfToeQa, real, pressure, 400.0, (put, p.SfToeQa[i]), (keep, g.sf_tbl[6][i], dom::toe_qa))  \
  FIELD(SfHensin, real, factor, 1.0, (put, p.SfHensin[i]),                                         \
        (noted, lines_.hensin, g.sf_hensin[i], dom::sf_hensin, false))                             \
  /* the short forms of the surcharge table; the full form below writes it again */                \
  FIELD(JskajyuX1Short, real, x_position, 0, (put, p.JskajyuX1.at(i)),                             \
        (keep, g.jskajyu_x1[i], dom::surcharge_x, false))                                          \
  FIELD(JskajyuX2Short, real, x_position, 0, (put, p.JskajyuX2.at(i)),                             \
        (keep, g.jskajyu_x2[i], dom::surcharge_x, false))                                          \
  FIELD(JskajyuQShort, real, pressure, 0, (put, p.JskajyuQ.at(i).at(j)),                           \
        (keep, g.jskajyu_q[i][j], dom::surcharge, false))                                          \
  FIELD(HaimenBeta, real, angle, 0, (put, p.HaimenBeta), (keep, h.beta, dom::haimen_beta))         \
  FIELD(HaimenPhi, real, angle, 40.0, (put, p.HaimenPhi.at(i)),                                    \
        (keep, h.phi[i], dom::soil_phi, single))                                                   \
  FIELD(HaimenDelta, real, angle, 15.0, (put, p.HaimenDelta.at(i).at(j)),                          \
        (keep, h.delta[i][j], dom::wall_delta, single))                                            \
  FIELD(HaimenGamma, real, unit_weight, lay::by_index(j, {18.0, 10.0, 20.0}),                      \
        (put, p.HaimenGamma.at(i).at(j)), (own))                                                   \
  FIELD(JbType, whole, code, 0, (own, jb.Type), (own))                                             \
  FIELD(JbGammaA, real, unit_weight, (j == 0 ? 18.0 : 10.0), (put, jb.GammaA[j]),                  \
        (noted, notes.jib_gamma_line[i][0], sec.gamma_a[j], dom::ground_gamma, false))             \
  FIELD(JbGammaB, real, unit_weight, (j == 0 ? 18.0 : 10.0), (put, jb.GammaB[j]),                  \
        (noted, notes.jib_gamma_line[i][1], sec.gamma_b[j], dom::ground_gamma, false))             \
  FIELD(JbDs, real, thickness, 0, (put, jb.Ds[j]),                                                 \
        (noted, notes.jib_depth_line[i][0], sec.ds[j], dom::ground_depth, in_use))                 \
  FIELD(JbDn, real, depth, 0, (put, jb.Dn[j]),                                                     \
        (noted, notes.jib_depth_line[i][1], sec.dn[j], dom::ground_depth, in_use))                 \
  FIELD(JbBeta, real, factor, 0.5, (put, jb.Beta),                                                 \
        (noted, notes.jib_phi_line[i], sec.beta, dom::ground_shape,                                \
         in_use && ground_uses_beta(sec.type)))                                                    \
  FIELD(JbNr, real, coefficient, 0, (put, jb.Nr), (keep, sec.nr, dom::ground_value, in_use))       \
  FIELD(JbNq, real, coefficient, 0, (put, jb.Nq), (keep, sec.nq, dom::ground_value, in_use))       \
  FIELD(JbPhi, real, angle, 0, (put, jb.Phi), (keep, sec.phi, dom::ground_phi, in_use))            \
  FIELD(JbNAvg, real, other, 0, (put, jb.NAvg), (keep, sec.n_avg, dom::n_value, in_use))           \
  FIELD(JbPhiFormula, whole, code, 1,                                                              \
        (code_where, jb.PhiFormula, phi_formula,                                                   \
         i < Upto(p.JbCnt, kJbMax) && eng::sandy_phi_used(jb.Type)),                               \
        (code_where, sec.phi_formula, phi_formula, in_use && sandy_phi_used(sec.type)))            \
  FIELD(JbClayK, real, coefficient, 0, (put, jb.ClayK),                                            \
        (keep, sec.clay_k, dom::ground_value, in_use))                                             \
  FIELD(JbClayC, real, pressure, 0, (put, jb.ClayC),                                               \
        (keep, sec.clay_c, dom::ground_value, in_use))                                             \
  FIELD(JbScpAlpha, real, coefficient, 0, (put, jb.ScpAlpha),                                      \
        (keep, sec.scp_alpha, dom::ground_value, in_use))                                          \
  FIELD(JbScpPhi, real, angle, 0, (put, jb.ScpPhi), (keep, sec.scp_phi, dom::ground_phi, in_use))  \
  FIELD(JbScpGamma, real, unit_weight, 10.0, (put, jb.ScpGamma),                                   \
        (keep, sec.scp_gamma, dom::ground_value, in_use))                                          \
  FIELD(JbScpNr, real, coefficient, 0, (put, jb.ScpNr),                                            \
        (keep, sec.scp_nr, dom::ground_value, in_use))                                             \
  FIELD(JbScpNq, real, coefficient, 0, (put, jb.ScpNq),                                            \
        (keep, sec.scp_nq, dom::ground_value, in_use))                                             \
  FIELD(JbScpK, real, coefficient, 0, (put, jb.ScpK),                                              \
        (keep, sec.scp_k, dom::ground_value, in_use))                                              \
  FIELD(JbScpC, real, pressure, 0, (put, jb.ScpC), (keep, sec.scp_c, dom::ground_value, in_use))   \
  FIELD(GaiName, text, other, "", (own, gai.Name), (own))                                          \
  FIELD(GaiV, real, force, 0, (put, gai.V), (keep, f.v, dom::gai_force, false))                    \
  FIELD(GaiH, real, force, 0, (put, gai.H), (keep, f.h, dom::gai_force, false))                    \
  FIELD(GaiX, real, x_position, 0, (put, gai.X), (keep, f.x, dom::gai_force, false))               \
  FIELD(GaiY, real, level, 0, (put, gai.Y), (keep, f.y, dom::gai_force, false))                    \
  FIELD(MoritsuchiCnt, whole, count, 0, (count, p.MoritsuchiCnt, "盛土形状の構成点数"),            \
        (keep, g.moritsuchi_cnt))                                                                  \
  FIELD(MoritsuchiX, real, x_position, 0, (put, p.MoritsuchiX.at(i)), (own))                       \
  FIELD(MoritsuchiY, real, level, 0, (put, p.MoritsuchiY.at(i)),                                   \
        (keep, g.moritsuchi_y[i], dom::embankment_point))                                          \
  FIELD(MoritsuchiSpare, real, other, 0, (put, p.MoritsuchiSpare.at(i).at(j)), (pass_real))        \
  FIELD(SpCnt, whole, count, 0, (count, p.SpCnt.at(i), "寸法線の変化点数"),                        \
        (keep, g.sunpo_cnt[i]))                                                                    \
  FIELD(SpX, real, length, 0, (put, p.SpX.at(i).at(j)), (keep, g.sunpo_x[i][j], dom::dim_point))   \
  FIELD(SpY, real, level, 0, (put, p.SpY.at(i).at(j)), (keep, g.sunpo_y[i][j], dom::dim_point))    \
  /* derived from the load cases, which say whether the receding wave is computed: the engine's */ \
  /* check list alone reads it, printing the wave page for 1 and leaving it out for others */      \
  FIELD(JknHikiOn, whole, code, 2, (own, p.JknHikiOn), (keep, g.wave_sw))                          \
  FIELD(WaveFormula, whole, code, 0, (code, p.WaveFormula, wave_formula),                          \
        (code, g.wave_formula, wave_formula))                                                      \
  FIELD(HikiOldTideSw, whole, code, (i == 0 ? 1 : 0), (put, p.HikiOldTideSw.at(i)),                \
        (keep, g.hiki_old_tide_sw[i]))                                                             \
  /* the older receding-wave scheme, which the engine passes over */                               \
  FIELD(HikiOldTideLv, real, level, 0, (put, p.HikiOldTideLv.at(i)), (pass_real))                  \
  FIELD(HikiOldTideNm, text, other, lay::by_index(i, {"H.W.L", "L.W.L", ""}),                      \
        (text, p.HikiOldTideNm.at(i), kAsStored), (pass_text))                                     \
  FIELD(HikiOldVal, real, other, 0, (put, p.HikiOldVal.at(i)), (pass_real))                        \
  FIELD(HikiOldCoef, real, other, 0.1, (put, p.HikiOldCoef), (pass_real))                          \
  FIELD(HikiOldSw, whole, other, 0, (put, p.HikiOldSw), (pass_real))                               \
  FIELD(HikiOldName, text, other, lay::by_index(i, {"H.W.L", "L.W.L", ""}),                        \
        (text, p.HikiOldName.at(i), kAsStored), (pass_text))                                       \
  FIELD(WaveLenSw, whole, code, 0, (put, p.WaveLenSw.at(i)), (own))                                \
  FIELD(UpliftOff, whole, code, 0, (own, p.UpliftOff.at(i)), (code, g.uplift_off[i], uplift_off))  \
  FIELD(ZansuiOff, whole, code, 0, (own, p.ZansuiOff.at(i)), (code, g.zansui_off[i], zansui_off))  \
  FIELD(WaveHd, real, length, 0, (put, p.WaveHd.at(i)),                                            \
        (noted, notes.wave_hd_line, g.wave_hd[i], dom::wave_size, i < kTideUsed))                  \
  FIELD(WaveT, real, other, 0, (put, p.WaveT.at(i)),                                               \
        (noted, notes.wave_t_line, g.wave_t[i], dom::wave_size, i < kTideUsed))                    \
  FIELD(WaveL, real, length, 0, (put, p.WaveL.at(i)),                                              \
        (noted, notes.wave_l_line, g.wave_l[i], dom::wave_size, i < kTideUsed))                    \
  FIELD(WaveZa, real, level, 0, (put, p.WaveZa.at(i)),                                             \
        (noted, notes.wave_za_line, g.wave_za[i], dom::wave_level, false))                         \
  FIELD(WaveZb, real, level, 0, (put, p.WaveZb.at(i)),                                             \
        (keep, g.wave_zb[i], dom::wave_level, false))                                              \
  FIELD(KntToeX, real, x_position, 9999.0, (put, p.KntToe.at(i).X.at(j)),                          \
        (noted, notes.toe_line[i], j == 0 ? toe.x_front : toe.x_rear, dom::toe_point, false))      \
  FIELD(KntToeY, real, level, 9999.0, (put, p.KntToe.at(i).Y.at(j)),                               \
        (keep, j == 0 ? toe.y_front : toe.y_rear, dom::toe_point, false))                          \
  FIELD(JbGammaC, real, unit_weight, (j == 0 ? 18.0 : 10.0), (put, jb.GammaC[j]),                  \
        (noted, notes.jib_gamma_line[i][2], sec.gamma_c[j], dom::ground_gamma, false))             \
  FIELD(DosuiSw, whole, code, 2, (put, p.DosuiSw), (noted, dosui_sw_at_, g.dosui_sw))              \
  FIELD(SfClay, real, factor, 1.5, (put, p.SfClay[i]),                                             \
        (noted, lines_.sf[3], g.sf_tbl[3][i], dom::sf_clay, false))                                \
  FIELD(SfScpSand, real, factor, 2.5, (put, p.SfScpSand[i]),                                       \
        (noted, lines_.sf[4], g.sf_tbl[4][i], dom::sf_scp_sand, false))                            \
  FIELD(DosuiGroundSw, whole, code, 0, (put, p.DosuiGroundSw),                                     \
        (noted, dosui_ground_sw_at_, g.dosui_ground_sw))                                           \
  FIELD(DosuiGroundLv, real, level, 0, (put, p.DosuiGroundLv),                                     \
        (keep, g.dosui_ground_lv, dom::dosui_ground_lv, false))                                    \
  FIELD(JskajyuQ2200, real, pressure, 0, (none),                                                   \
        (keep, g.jskajyu_q[i][2 + j], dom::surcharge, false))                                      \
  FIELD(JknSpare2, whole, other, 2, (put, p.JknSpare2), (pass_real))                               \
  FIELD(JknTopLv, real, level, 0, (put, p.JknTopLv),                                               \
        (noted, notes.top_lv_line, g.jkn_top_lv, dom::crest_level))                                \
  FIELD(JbClayCLv, real, level, 0, (put, jb.ClayCLv),                                              \
        (noted, notes.cohesion_lv_line[0], sec.clay_c_lv, dom::ground_level, in_use))              \
  FIELD(JbScpCLv, real, level, 0, (put, jb.ScpCLv),                                                \
        (noted, notes.cohesion_lv_line[1], sec.scp_c_lv, dom::ground_level, in_use))               \
  FIELD(MoritsuchiSw, whole, code, 0, (code, p.MoritsuchiSw, moritsuchi_sw),                       \
        (code, g.moritsuchi_sw, moritsuchi_sw))                                                    \
  FIELD(MoritsuchiLayCnt, whole, count, 0, (count, p.MoritsuchiLayCnt, "盛土の土層数"),            \
        (count, g.moritsuchi_lay_cnt, "盛土の土層数"))                                             \
  FIELD(MoritsuchiLayTop, real, level, 0, (put, p.MoritsuchiLayTop.at(i)), (own))                  \
  FIELD(MoritsuchiLayGamma, real, unit_weight, 0, (put, p.MoritsuchiLayGamma.at(i)),               \
        (keep, g.moritsuchi_lay[i].gamma, dom::embankment_gamma, on))                              \
  FIELD(MoritsuchiLayGammaW, real, unit_weight, 0, (put, p.MoritsuchiLayGammaW.at(i)),             \
        (keep, g.moritsuchi_lay[i].gamma_w, dom::embankment_gamma, on))                            \
  FIELD(DoatsuKeiSw, whole, code, 1, (put, p.DoatsuKeiSw),                                         \
        (noted, notes.doatsu_kei_sw_at, g.doatsu_kei_sw))                                          \
  FIELD(RwlSeisCont, whole, code, 0, (put, p.RwlSeisCont), (noted, rwl_cont_at_, g.rwl_seis_cont)) \
  FIELD(DoatsuNegZero, whole, code, 0, (put, p.DoatsuNegZero),                                     \
        (noted, neg_zero_at_, g.doatsu_neg_zero))                                                  \
  FIELD(SurWRule, whole, code, 2, (put, p.SurWRule), (noted, sur_w_at_, g.sur_w_rule))             \
  FIELD(ZansuiLowSw, whole, code, 0, (code, p.ZansuiLowSw, zansui_low_sw),                         \
        (code, g.zansui_low_sw, zansui_low_sw))                                                    \
  /* the base reaction of every computed case reads these three */                                 \
  FIELD(ENegRev, whole, code, 0, (code, p.ENegRev, e_neg_rev), (code, g.e_neg_rev, e_neg_rev))     \
  FIELD(ENegAngleSw, whole, code, 1, (code, p.ENegAngleSw, e_neg_angle_sw),                        \
        (code, g.e_neg_angle_sw, e_neg_angle_sw))                                                  \
  FIELD(BackAngleSw, whole, code, 0, (code, p.BackAngleSw, back_angle_sw),                         \
        (code, g.back_angle_sw, back_angle_sw))                                                    \
  FIELD(Jb2ReactionSw, whole, code, 1, (own, p.Jb2ReactionSw), (own))                              \
  FIELD(HikiRwlRule, whole, code, 0, (put, p.HikiRwlRule), (pass_int))                             \
  FIELD(HikiRwlDigits, whole, count, 3, (put, p.HikiRwlDigits), (pass_int))                        \
  FIELD(PuRule, whole, code, 0, (put, p.PuRule), (noted, pu_rule_at_, g.pu_rule))                  \
  FIELD(JknPtnOld, whole, code, (i < 2 ? 1 : 0), (put, p.JknPtnOld.at(i)),                         \
        (keep, g.jkn_ptn_old[i]))                                                                  \
  FIELD(JskajyuBearingSw, whole, code, 0, (code, p.JskajyuBearingSw, jskajyu_bearing_sw),          \
        (code, g.jskajyu_bearing_sw, jskajyu_bearing_sw))                                          \
  FIELD(JskajyuStabSw, whole, code, 0, (code, p.JskajyuStabSw, jskajyu_stab_sw),                   \
        (code, g.jskajyu_stab_sw, jskajyu_stab_sw))                                                \
  FIELD(DoatsuInput, whole, code, 0, (code, p.DoatsuInput, doatsu_input),                          \
        (code, g.doatsu_input, doatsu_input))                                                      \
  FIELD(JknTopSw, whole, code, 0, (put, p.JknTopSw), (keep, g.jkn_top_sw))                         \
  FIELD(TideTrialSw, whole, code, 0, (code, p.TideTrialSw, tide_trial_sw),                         \
        (code, g.tide_trial_sw, tide_trial_sw))                                                    \
  FIELD(TideTrialPitch, real, length, 0.1, (put, p.TideTrialPitch),                                \
        (noted, notes.tide_pitch_line, g.tide_trial_pitch, dom::tide_pitch, g.tide_trial_sw == 1)) \
  FIELD(KntNameSw, whole, code, 0, (code, p.KntNameSw, knt_name_sw),                               \
        (code, g.knt_name_sw, knt_name_sw))                                                        \
  FIELD(MoritsuchiAngleSw, whole, code, 0,                                                         \
        (code_where, p.MoritsuchiAngleSw, moritsuchi_angle_sw,                                     \
         p.MoritsuchiSw == 1 && p.DoatsuInput == 0),                                               \
        (code_where, g.moritsuchi_angle_sw, moritsuchi_angle_sw,                                   \
         g.moritsuchi_sw == 1 && g.doatsu_input == 0))                                             \
  FIELD(JbFpBearingSw, whole, code, 0,                                                             \
        (code_where, jb.FpBearingSw, fp_bearing,                                                   \
         i < Upto(p.JbCnt, kJbMax) && eng::fp_bearing_read(p.Kijun, jb.Type)),                     \
        (code_where, sec.fp_bearing_sw, fp_bearing, in_use && fp_bearing_read(g.kijun, sec.type))) \
  FIELD(JbMoundL1, real, width, 0, (put, jb.MoundL1),                                              \
        (keep, sec.mound_l1, dom::mound_width, in_use))                                            \
  FIELD(JbMoundS1, real, width, 0, (put, jb.MoundS1),                                              \
        (keep, sec.mound_s1, dom::mound_width, in_use))                                            \
  FIELD(JbMoundL2, real, width, 0, (put, jb.MoundL2),                                              \
        (keep, sec.mound_l2, dom::mound_width, in_use))                                            \
  FIELD(JbMoundS2, real, width, 0, (put, jb.MoundS2),                                              \
        (keep, sec.mound_s2, dom::mound_width, in_use))                                            \
  FIELD(JbExcTl1, real, width, 0, (put, jb.ExcTl1), (keep, sec.exc_tl1, dom::mound_width, in_use)) \
  FIELD(JbExcTs1, real, width, 0, (put, jb.ExcTs1), (keep, sec.exc_ts1, dom::mound_width, in_use)) \
  FIELD(JbExcTl2, real, width, 0, (put, jb.ExcTl2), (keep, sec.exc_tl2, dom::mound_width, in_use)) \
  FIELD(JbExcTs2, real, width, 0, (put, jb.ExcTs2), (keep, sec.exc_ts2, dom::mound_width, in_use)) \
  FIELD(JbNqGammaSw, whole, code, 0,                                                               \
        (code_where, jb.NqGammaSw, nq_gamma,                                                       \
         i < Upto(p.JbCnt, kJbMax) && eng::nq_gamma_read(p.Kijun, jb.Type, jb.FpBearingSw)),       \
        (code_where, sec.nq_gamma_sw, nq_gamma,                                                    \
         in_use && nq_gamma_read(g.kijun, sec.type, sec.fp_bearing_sw)))                           \
  FIELD(MarumeRuleSw, whole, code, 1, (code, p.MarumeRuleSw, marume_rule),                         \
        (code, g.marume_rule_sw, marume_rule))                                                     \
  FIELD(PsfMethod, whole, code, 0, (own, p.PsfMethod), (code, g.psf_method, psf_method))           \
  FIELD(PsfMu, real, factor, lay::jkn_factor(i, {{1, 0.6}}), (put, p.PsfMu.at(i)), (own))          \
  FIELD(PsfPh, real, factor, lay::jkn_factor(i, {{1, 1.15}, {2, 1.3}, {4, 1.15}}),                 \
        (put, p.PsfPh.at(i)), (own))                                                               \
  FIELD(PsfPv, real, factor, lay::jkn_factor(i, {{1, 1.15}, {2, 1.3}}), (put, p.PsfPv.at(i)),      \
        (own))                                                                                     \
  FIELD(PsfUnity, real, factor, 1.0, (put, p.PsfUnity.at(i)), (own))                               \
  FIELD(PsfRwl, real, factor, lay::jkn_factor(i, {{2, 1.05}}), (put, p.PsfRwl.at(j).at(i)), (own)) \
  FIELD(PsfGamma, real, factor, lay::jkn_psf_gamma_reset(j, i), (put, p.PsfGamma.at(j).at(i)),     \
        (own))                                                                                     \
  FIELD(PsfStruct, real, factor, lay::jkn_factor(i, {{6, 1.1}, {9, 1.2}, {10, 1.2}}),              \
        (put, p.PsfStruct.at(i)), (own))                                                           \
  FIELD(PsfKh, real, factor, 1.0, (put, p.PsfKh.at(i)), (own))                                     \
  FIELD(PsfKhB, real, factor, 1.0, (put, p.PsfKhB.at(i)), (own))                                   \
  FIELD(PsfKhC, real, factor, 1.0, (put, p.PsfKhC.at(i)), (own))                                   \
  FIELD(PsfHikiWave, real, factor, 1.0, (put, p.PsfHikiWave.at(i)), (own))                         \
  FIELD(PsfNegUplift, real, factor, 1.0, (put, p.PsfNegUplift.at(i)), (own))                       \
  FIELD(BaseWidthSw, whole, code, 0, (code, p.BaseWidthSw, base_width_sw),                         \
        (code, g.base_width_sw, base_width_sw))                                                    \
  FIELD(BaseWidth, real, length, 0, (put, p.BaseWidth),                                            \
        (keep, g.base_width, dom::base_width, g.base_width_sw == 1))                               \
  FIELD(JbNrNqSw, whole, code, 0,                                                                  \
        (code_where, jb.NrNqSw, nr_nq, i < Upto(p.JbCnt, kJbMax) && eng::sandy_phi_used(jb.Type)), \
        (code_where, sec.nr_nq_sw, nr_nq, in_use && sandy_phi_used(sec.type)))                     \
  FIELD(CaseSw, whole, code, (i < 2 ? 1 : 0), (code, p.CaseSw.at(i), case_sw), (own))              \
  FIELD(CaseTide, real, level, 0, (put, p.CaseTide.at(i)),                                         \
        (noted, notes.case_tide_line, g.case_tide[i], dom::tide_level))                            \
  FIELD(CaseRwl, real, level, 0, (put, p.CaseRwl.at(i)), (keep, g.case_rwl[i], dom::tide_rwl))     \
  FIELD(CaseTideNm, text, other, lay::by_index(i, {"L.W.L.", "H.W.L.", ""}),                       \
        (text, p.CaseTideNm.at(i), kAsStored),                                                     \
        (text, g.case_tide_nm[i], kTideNmLen, kTideNmWidth))                                       \
  FIELD(JskajyuX1, real, x_position, 0, (put, p.JskajyuX1.at(i)),                                  \
        (noted, notes.surcharge_line[i], g.jskajyu_x1[i], dom::surcharge_x))                       \
  FIELD(JskajyuX2, real, x_position, 0, (put, p.JskajyuX2.at(i)),                                  \
        (keep, g.jskajyu_x2[i], dom::surcharge_x))                                                 \
  FIELD(JskajyuQ, real, pressure, 0, (put, p.JskajyuQ.at(i).at(j)),                                \
        (keep, g.jskajyu_q[i][j], dom::surcharge))                                                 \
  FIELD(PsfSlipZero, zero, other, 0, (none), (keep, g.psf_mu[0][i], dom::psf_old, false))          \
  FIELD(PsfSlip, real, factor, lay::jkn_psf_slip_reset(j, i), (put, p.PsfSlip.at(j).at(i)), (own)) \
  FIELD(SnakaK, real, coefficient, 0.6, (put, p.SnakaK), (keep, g.snaka_k, dom::snaka_value))      \
  FIELD(SnakaF, real, coefficient, 0.7, (put, p.SnakaF), (keep, g.snaka_f, dom::snaka_value))      \
  FIELD(SnakaLayCnt, whole, count, 0, (count, p.SnakaLayCnt, "中詰め抜け出しの載荷重の数"), (own)) \
  FIELD(SnakaTop, real, level, 0, (put, p.SnakaTop.at(i)),                                         \
        (keep, g.snaka_top[i], dom::snaka_value))                                                  \
  FIELD(SnakaBot, real, level, 0, (put, p.SnakaBot.at(i)),                                         \
        (keep, g.snaka_bot[i], dom::snaka_value))                                                  \
  FIELD(SnakaGamma, real, unit_weight, 0, (put, p.SnakaGamma.at(i)),                               \
        (keep, g.snaka_gamma[i], dom::snaka_gamma))                                                \
  FIELD(SnakaGammaW, real, unit_weight, 0, (put, p.SnakaGammaW.at(i)),                             \
        (keep, g.snaka_gamma_w[i], dom::snaka_gamma))                                              \
  FIELD(SnakaQ, real, pressure, 0, (own, p.SnakaQ), (keep, g.snaka_q, dom::snaka_q))               \
  FIELD(JskajyuCaseSw, whole, code, 0, (code, p.JskajyuCaseSw, jskajyu_case_sw),                   \
        (code, g.jskajyu_case_sw, jskajyu_case_sw))                                                \
  FIELD(JbFaiCnt, whole, count, 0, (count, jb.FaiCnt, "φ算定の行数"), (own))                       \
  FIELD(JbFaiLv, real, level, 0, (put, jb.FaiLv.at(j)), (keep, sec.fai_lv[j], dom::fai_value))     \
  FIELD(JbFaiN, real, other, 0, (put, jb.FaiN.at(j)), (keep, sec.fai_n[j], dom::n_value))          \
  FIELD(JbFaiThk, real, thickness, 0, (put, jb.FaiThk.at(j)),                                      \
        (keep, sec.fai_thk[j], dom::thickness))                                                    \
  FIELD(JbFaiGamma, real, unit_weight, 10.0, (put, jb.FaiGamma.at(j)),                             \
        (keep, sec.fai_gamma[j], dom::fai_gamma))                                                  \
  FIELD(JbFaiPvo, real, pressure, 0, (put, jb.FaiPvo.at(j)),                                       \
        (keep, sec.fai_pvo[j], dom::ground_value))                                                 \
  FIELD(JbFaiPhi, real, angle, 0, (put, jb.FaiPhi.at(j)), (keep, sec.fai_phi[j], dom::ground_phi)) \
  FIELD(JbFaiGammaSw, whole, code, 0,                                                              \
        (code_where, jb.FaiGammaSw, fai_gamma_sw,                                                  \
         i < Upto(p.JbCnt, kJbMax) && eng::fai_table_read(jb.Type, jb.PhiFormula)),                \
        (code_where, sec.fai_gamma_sw, fai_gamma_sw,                                               \
         in_use && fai_table_read(sec.type, sec.phi_formula)))                                     \
  /* the dialog copies the one weight into the rows and sums the columns: no calculation */        \
  /* reads these three */                                                                          \
  FIELD(JbFaiGammaAll, real, unit_weight, 10.0, (put, jb.FaiGammaAll),                             \
        (keep, sec.fai_gamma_all, dom::fai_gamma, false))                                          \
  FIELD(JbFaiNSum, real, other, 0, (put, jb.FaiNSum),                                              \
        (keep, sec.fai_n_sum, dom::fai_value, false))                                              \
  FIELD(JbFaiNAvg, real, other, 0, (put, jb.FaiNAvg), (keep, sec.fai_n_avg, dom::fai_value))       \
  FIELD(JbFaiPhiSum, real, angle, 0, (put, jb.FaiPhiSum),                                          \
        (keep, sec.fai_phi_sum, dom::fai_value, false))                                            \
  FIELD(JbFaiPhiAvg, real, angle, 0, (put, jb.FaiPhiAvg), (keep, sec.fai_phi_avg, dom::fai_value)) \
  FIELD(JbFaiPhiUse, real, angle, 0, (put, jb.FaiPhiUse), (keep, sec.fai_phi_use, dom::fai_value)) \
  FIELD(HaatsuLowSw, whole, code, 0,                                                               \
        (code_where, p.HaatsuLowSw, haatsu_low_sw, eng::state_on(p.CaseSw.data(), 2)),             \
        (code_where, g.hatsu_low_sw, haatsu_low_sw, state_on(g.case_sw, 2)))                       \
  FIELD(HaatsuLowLv, real, level, 0, (put, p.HaatsuLowLv),                                         \
        (keep, g.hatsu_low_lv, dom::haatsu_low_lv))                                                \
  FIELD(SfScpClay, real, factor, 2.5, (put, p.SfScpClay[i]),                                       \
        (noted, lines_.sf[5], g.sf_tbl[5][i], dom::sf_scp_clay, false))                            \
  FIELD(PsfShallowSand, real, factor, 0.4, (put, p.PsfShallowSand.at(i)),                          \
        (keep, g.psf_mu[9][i], dom::psf_shallow_rows[0], partial_factor_used(-1 - i, use())))      \
  FIELD(PsfShallowClay, real, factor, 0.66, (put, p.PsfShallowClay.at(i)),                         \
        (keep, g.psf_mu[10][i], dom::psf_shallow_rows[1], partial_factor_used(-1 - i, use())))     \
  FIELD(SfAlso, whole, code, 0, (code_where, p.SfAlso, sf_also, p.PsfMethod == 1),                 \
        (code_where, g.sf_also, sf_also, g.psf_method == 1))                                       \
  FIELD(GaiUse, whole, code, 0, (put, gai.Use.at(k)), (own))                                       \
  FIELD(SnakaSw, whole, code, 0, (code, p.SnakaSw, snaka_sw), (code, g.snaka_sw, snaka_sw))        \
  FIELD(AnkaOn, whole, code, 0, (code, p.AnkaOn, anka_on), (code, g.ankar_sw, anka_on))            \
  FIELD(AnkaAlpha, real, angle, 45.0, (put, p.AnkaAlpha),                                          \
        (keep, g.ankar_alpha, dom::ankar_angle, anchored))                                         \
  FIELD(AnkaX, real, x_position, 0, (put, p.AnkaX), (keep, g.ankar_x, dom::ankar_point, anchored)) \
  FIELD(AnkaY, real, level, 0, (put, p.AnkaY), (keep, g.ankar_y, dom::ankar_point, anchored))      \
  FIELD(AnkaPitch, real, length, 0, (put, p.AnkaPitch),                                            \
        (keep, g.ankar_pitch, dom::ankar_pitch, anchored))                                         \
  FIELD(AnkaSpare, whole, other, 0, (put, p.AnkaSpare), (pass_int))                                \
  FIELD(BlkDivDir, whole, code, 0, (put, p.BlkDivDir),                                             \
        (noted, notes.blk_div_dir_at, g.blk_div_dir))                                              \
  FIELD(AnkaTauA, real, pressure, 1.6, (put, p.AnkaTauA),                                          \
        (keep, g.ankar_tau_a, dom::ankar_tau_a, anchored))                                         \
  FIELD(AnkaTau, real, pressure, 0.1, (put, p.AnkaTau),                                            \
        (keep, g.ankar_tau, dom::ankar_tau, anchored))                                             \
  FIELD(AnkaFs, real, factor, (i == 1 ? 2.0 : 2.5), (put, p.AnkaFs.at(i)),                         \
        (keep, g.ankar_sf[i], dom::ankar_sf, anchored))                                            \
  FIELD(AnkaRound, real, length, 0.5, (put, p.AnkaRound),                                          \
        (keep, g.ankar_len_unit, dom::ankar_round, anchored))                                      \
  FIELD(AnkaLmin, real, length, 3.0, (put, p.AnkaLmin),                                            \
        (keep, g.ankar_len_min, dom::ankar_len_min, anchored))                                     \
  FIELD(AnkaT, real, force, 0, (put, p.AnkaT.at(i)), (keep, g.ankar_t[i], dom::ankar_t, anchored)) \
  FIELD(JbD3, real, thickness, 0, (put, jb.D3), (keep, sec.d3, dom::ground_depth, in_use))         \
  FIELD(DoatsuRed, real, factor, 1.0, (put, p.DoatsuRed),                                          \
        (noted, reduction_line_, g.doatsu_red, dom::doatsu_red))                                   \
  FIELD(GaiPsf, real, factor, 1.0, (put, gai.Psf.at(k)),                                           \
        (noted, psf_line_[i][j], f.psf[k], dom::gai_factor, false))                                \
  FIELD(KntAnkaSw, whole, code, 0,                                                                 \
        (code_where, p.KntAnkaSw.at(i), knt_anka_sw,                                               \
         p.AnkaOn == 1 && i < std::clamp(p.KntCnt, 0, kKntMax)),                                   \
        (code_where, g.ankar_knt_sw[i], knt_anka_sw, anchored && i < g.knt_cnt))                   \
  FIELD(AnkaTasFs, real, factor, (i == 1 ? 2.5 : 3.8), (put, p.AnkaTasFs.at(i)),                   \
        (keep, g.ankar_tas_div[i], dom::ankar_tas, anchored))                                      \
  FIELD(GaiMSw, whole, code, 0, (own, gai.MSw), (own))                                             \
  FIELD(GaiMV, real, force, 0, (put, gai.MV), (keep, f.mv, dom::gai_force, false))                 \
  FIELD(GaiMH, real, force, 0, (put, gai.MH), (keep, f.mh, dom::gai_force, false))                 \
  FIELD(JknKhDigits, whole, code, 2, (own, p.JknKhDigits), (code, g.kh_digits, kh_digits))         \
  FIELD(TentoDSw, whole, code, 0, (code, p.TentoDSw, tento_d_sw),                                  \
        (code, g.tento_d_sw, tento_d_sw))                                                          \
  FIELD(JbRockQa, real, pressure, 0, (put, jb.RockQa), (keep, sec.rock_qa, dom::rock_qa, in_use))  \
  FIELD(DosuiRwlSw, whole, code, 0,                                                                \
        (code_where, p.DosuiRwlSw, dosui_rwl_sw,                                                   \
         eng::seismic_state_computed(p.CaseSw.data(), p.TideTrialSw)),                             \
        (code_where, g.dosui_rwl_sw, dosui_rwl_sw,                                                 \
         seismic_state_computed(g.case_sw, g.tide_trial_sw)))                                      \
  FIELD(DosuiRwlGamma, real, unit_weight, 20.0, (put, p.DosuiRwlGamma),                            \
        (keep, g.dosui_rwl_gamma, dom::dosui_rwl_gamma, g.dosui_rwl_sw == 1))                      \
  FIELD(HaimenLaySw, whole, code, 0,                                                               \
        (code_where, p.HaimenLaySw.at(i), lyr_liq,                                                 \
         eng::liquefaction_judged(i == 0 && p.HaimenSw == 1, p.DosuiRwlSw, p.CaseSw.data(),        \
                                  p.TideTrialSw)),                                                 \
        (code_where, h.lay_sw[i], lyr_liq,                                                         \
         liquefaction_judged(single, g.dosui_rwl_sw, g.case_sw, g.tide_trial_sw)))

// The enumerators come from the same list as the rows of kJknFields, in the same order, so an
// enumerator's number is the index of its row there. A row inserted in the middle of the list
// shifts both together; an enumerator written in here by hand would break the match.
enum class JknField {
// Takes the first column and drops the rest, so the reset, main and engine expressions, which name
// members of the two programs' own tables, need not compile in this header.
#define QLV_JKN_ID(id, ...) id,
  QLV_JKN_FIELDS(QLV_JKN_ID)
#undef QLV_JKN_ID
};

namespace detail {
// The part of a row that holds without a binding. The reset, main and engine columns are left to
// the code that expands the list with its own macros.
struct JknFieldOf {
  // Filled with the name and the kind. The name is the row's identifier turned into text, so
  // renaming a row renames the field in whatever prints it. The third item that the earth-pressure
  // list gives, dims, is left out here and takes its default.
  Field field;
  // Whether the field's items are whole numbers, reals, text or the fixed zero. It is kept beside
  // the Field because the kind alone does not settle it: code, count and other describe the
  // meaning, and other occurs with whole, real, text and zero alike.
  JknValue value;
};
// Indexed by the enumerator's number without a search, which works because both lists are expanded
// from QLV_JKN_FIELDS. It is constexpr, so field() and value_of() can be evaluated while
// compiling.
inline constexpr JknFieldOf kJknFields[] = {
#define QLV_JKN_INFO(id, value, kind, ...) {{#id, Kind::kind}, JknValue::value},
    QLV_JKN_FIELDS(QLV_JKN_INFO)
#undef QLV_JKN_INFO
};
} // namespace detail

// A row's column (tag, ...) expanded by the macro of its tag (layout.h).
#define QLV_JKN_COLUMN QLV_LAY_COLUMN

// A new project's partial factor of factor case p: 1 but where `set` gives another.
struct JknFactorAt {
  // The column the value belongs to, counted from 0. For the partial-factor rows it is the factor
  // case, for the circular slip's rows the state.
  int p;
  // The factor that replaces 1.0 in that column.
  double v;
};
// Lets a row of the field list name just the columns that differ from 1. With the set {{1, 1.15},
// {2, 1.3}, {4, 1.15}} of PsfPh, column 2 gives 1.3 and column 3, which is not in the set, gives
// 1.0.
constexpr double jkn_factor(int p, std::initializer_list<JknFactorAt> set) {
  // The first entry with the wanted column wins, so a second entry for the same column would have
  // no effect. The order of the entries does not matter otherwise.
  for (const JknFactorAt& e : set)
    if (e.p == p)
      return e.v;
  // Also the answer for an empty set and for a column outside the table, since p is compared with
  // the entries and never used as an index.
  return 1.0;
}
// ... of the rows of the weights (reinforced and plain concrete, fill sand, other) and of the
// circular slip's rows (q, w', tan phi', c', the structural analysis factor) by state.
constexpr double jkn_psf_gamma_reset(int row, int p) {
  // The row comes first here and the column second, the reverse of the walk's [column, row]
  // indices; that is why the list passes (j, i). Element [1, 0] of PsfGamma thus asks for row 0,
  // column 1 and gets 0.95.
  switch (row) {
  case 0:
    // Columns 1, 2 and 3 differ from 1. They lie within the six columns of the short rows, so both
    // the short and the full form carry them.
    return jkn_factor(p, {{1, 0.95}, {2, 0.95}, {3, 0.98}});
  case 1:
    return jkn_factor(p, {{3, 1.02}});
  case 2:
    return jkn_factor(p, {{2, 0.95}, {3, 1.02}});
  default:
    // Row 3, the other weights, ends here with 1.0 in all its columns. The short partial-factor
    // rows stop at row 2, so this row is first met in the full form.
    return 1.0;
  }
}
constexpr double jkn_psf_slip_reset(int row, int state) {
  // Called with (j, i) as the weights' function is: the row of the slip table first, then the
  // state. Rows 0 and 1 have no case of their own and stay at 1.0. Element [0, 2] gives 0.7 and
  // element [1, 2] gives 1.0.
  switch (row) {
  case 2:
    return jkn_factor(state, {{0, 0.7}});
  case 3:
    return jkn_factor(state, {{0, 0.9}});
  case 4:
    // State 2 is the third column. The short slip rows hold two columns, so this 1.2 appears in
    // the file from the full form (3013) on.
    return jkn_factor(state, {{2, 1.2}});
  default:
    return 1.0;
  }
}

// Reads the table straight at the enumerator's number, without a range check: f must be a real
// enumerator, not a number cast to JknField. The overload for DapField works the same way on its
// own table.
constexpr Field field(JknField f) {
  return detail::kJknFields[static_cast<int>(f)].field;
}
// Same lookup and same precondition as field(), for the other half of the row.
constexpr JknValue value_of(JknField f) {
  return detail::kJknFields[static_cast<int>(f)].value;
}

// The groups of lines, in file order, each named after its first field (the version that first
// wrote it is given where the walk meets it). The legacy layout (no line 1) held the head alone,
// or with the receding-wave lines and the overburden's weights (1130).
enum class JknGroup {
  // Stands apart from the head because the legacy layout starts directly with the title. A visitor
  // has to settle whether this line is there before it can place any line after it.
  VersionLine,
  // Asked for with version 0, so no data version is too low for it. If the visitor still declines
  // it, the walk ends there.
  Head,    // lines 2 to 123: every version
  // With GammaC one of the two groups that the legacy layout could hold too. The walk asks for
  // both with 2000, and legacy_since gives the other threshold, 1130.
  HikiOld, // receding-wave items, toes
  GammaC,  // the overburden's unit weights
  // Shares version 2000 with the three groups around it but is absent from the legacy layout, so
  // it cannot be merged with HikiOld or GammaC.
  DosuiSw, // DosuiSw .. the other forces of case 2
  DosuiGround,
  // The one group of the older part whose length varies: the embankment layers inside it take as
  // many lines as their count says, which moves whatever follows.
  Surcharge2200, // the surcharge short form of cases 2..4 .. TideTrialSw
  KntNameSw,
  // Has ten rows per case whatever the counts say, unlike Gai3016 and Gai3035, whose rows follow
  // the counts.
  Gai2204, // counts and rows of cases 0..4
  // Begins with the same version as Gai2204, yet is a group of its own, asked for separately.
  MoritsuchiAngle,
  Mound,
  Excavation,
  // Superseded in content by PsfFull but still part of later files: the walk visits the short rows
  // and then the full ones, and PsfMethod is met in both.
  PsfShort, // MarumeRuleSw, PsfMethod and the short partial-factor rows
  PsfHikiShort,
  BaseWidth,
  // Introduces the table of nine load cases. The groups before it hold their values by the older,
  // shorter set of cases.
  Cases, // CaseSw .. the full surcharge rows 0..2
  PsfSlipShort,
  Snaka,
  JskajyuCaseSw,
  FaiTables,
  // Repeats the short rows in 13 columns and in another order, and adds the fourth weight row and
  // the third column of the slip rows.
  PsfFull,
  // The first group with other forces for all nine cases. Its counts also decide how many lines
  // GaiUse takes further down.
  Gai3016,
  HaatsuLow,
  SfScpClay,
  PsfShallow,
  SfAlso,
  GaiUse,
  SnakaSw,
  Anka,
  // Ranges 3 and 4 of the same table whose ranges 0 to 2 stand in Cases. They are apart because a
  // group can only be added at the end without moving the lines of older files.
  Surcharge34,
  BlkDivDir,
  AnkaTau,
  JbD3,
  DoatsuRed,
  // States the other forces once more, now with the partial factors and the use marks next to each
  // force and the count in front of each case.
  Gai3035,
  KntAnkaSw,
  AnkaTasFs,
  GaiMoment,
  JknKhDigits,
  TentoDSw,
  RockQa,
  // The last group, at 3044, which is also kJknVersion. A group added later belongs after it in
  // this list and at the end of the walk, with a higher version, and kJknVersion has to rise with
  // it.
  HaimenLaySw,
};

// The version of the legacy layout that held the group (0: none did).
constexpr int legacy_since(JknGroup g) {
  return g == JknGroup::HikiOld || g == JknGroup::GammaC ? 1130 : 0;
}

// The data version the writers write, that of the group added last to any of the four project
// files: this file's line 1 states it for all four (the others hold none).
inline constexpr int kJknVersion = 3044;

// The sizes of the file's tables.
inline constexpr int kJknSections = 5;  // ground sections
// Three for each tide row: the cases of tide row t are 3t to 3t + 2. The two sizes have to change
// together, and the earth-pressure file's kDapTables with them.
inline constexpr int kJknCases = 9;     // load cases
// Three rows of three make up the nine entries of CaseSw. The water levels and tide names are held
// per row, not per case.
inline constexpr int kJknTideRows = 3;  // tide rows of the load cases
// Upper bound of the counts, and in the group of 2204 also the fixed number of rows written per
// case. Raising it would change the length of that group and make existing files unreadable there.
inline constexpr int kJknGaiRows = 10;  // other external forces per load case
// Also the fixed length of the toe lines, of a force's use marks and of the KntAnkaSw line, which
// are written for all 15 points even where KntCnt is smaller.
inline constexpr int kJknPoints = 15;   // study points
// Cut at 8 values a line, a row of layers takes two lines. HaimenLaySw is the exception, with all
// 16 on one line.
inline constexpr int kJknLayers = 16;   // backfill layers
// Kinds 0 and 1 are in the head; kinds 2 to 4 follow in the group of 2200.
inline constexpr int kJknSpKinds = 5;   // dimension-line kinds
// Cut at 10 values a line this gives five lines for a kind's X and five for its Y, all of them
// written whatever SpCnt says.
inline constexpr int kJknSpPoints = 50; // construction points per dimension-line kind
// Bound of MoritsuchiCnt and fixed length of the X and Y rows, which take two lines of eight each.
inline constexpr int kJknMoriPoints = 16;
// Bound of a count that does decide the number of lines: 0 to 3 layer lines follow it.
inline constexpr int kJknMoriLayers = 3;
// Bound of SnakaLayCnt, whose rows are written by count, so the group of 3008 is two to five lines
// long.
inline constexpr int kJknSnakaRows = 3;
// Bound of a section's JbFaiCnt. The rows are written by count, so the size can exceed what a file
// uses without lengthening it.
inline constexpr int kJknFaiRows = 52;
// Columns of the full rows. The resets address columns up to 10, as PsfStruct does with 1.2 in
// columns 9 and 10.
inline constexpr int kJknPsfCases = 13;
// The short rows hold columns 0 to 5 of the full table. The values PsfStruct has by reset in
// columns 6, 9 and 10 are therefore found in the full rows alone.
inline constexpr int kJknPsfShort = 6; // columns of the short partial-factor rows
// The same five rows in both forms; the short one has two columns and the full one three.
inline constexpr int kJknSlipRows = 5;
// The head's short form reaches ranges 0 to 3 and the group of 2200 ranges 0 to 2. Range 4 first
// appears in the group of 3026.
inline constexpr int kJknSurcharge = 5; // surcharge ranges

// One walk serves writing, reading and the tests: V decides what happens to a line, and the code
// here fixes the order alone. Each group is asked for by version and the versions do not fall from
// HikiOld on, so a file of an older version is the start of a newer one. Many fields are met more
// than once, first in an old form and later in a fuller one. Lines are known by position, so an
// added, dropped or moved call shifts everything after it.
template <class V> void walk_jkn(V& v) {
  using F = JknField;
  using G = JknGroup;
  using It = Item<JknField>;
  // A name line and the line of V, H, X, Y of other force r of case c.
  auto gai_row = [&](int r, int c) {
    // The name has a line to itself, so a force takes two lines. The index order is [force, case],
    // the reverse of the argument order in "case c, row r".
    v.text(F::GaiName, {r, c});
    line(v, at(F::GaiV, r, c), at(F::GaiH, r, c), at(F::GaiX, r, c), at(F::GaiY, r, c));
  };
  // Surcharge range r in full form: its x range and the intensities of the nine cases.
  auto surcharge_row = [&](int r) {
    // Eleven values on one line. The last argument of run makes the second index move, so the line
    // goes through the cases 0 to 8 of one range; the short form in the head goes through the
    // ranges of one case instead.
    line(v, at(F::JskajyuX1, r), at(F::JskajyuX2, r), run(F::JskajyuQ, kJknCases, {r, 0}, 1));
  };
  // One line of five values, one for each section slot, including slots beyond JbCnt.
  auto per_section = [&](F f) { line(v, run(f, kJknSections)); };
  // Partial-factor rows of n columns: [column, row of its kind].
  auto psf_rows = [&](std::initializer_list<It> rows, int n) {
    // The items passed in serve as row labels: the field and the second index are taken from each
    // and the column restarts at 0. at(F::PsfRwl, 0, 2) with n = 6 becomes the line of elements
    // [0, 2] to [5, 2]. The order of the list is the order of the lines.
    for (const It& r : rows)
      line(v, run(r.id, n, {0, r.ix[1]}));
  };
  // The counts of the lines that follow them, and those read before.
  const It jb_cnt = count(F::JbCnt, {}, 0, kJknSections);
  // Builds the description of a count, not its value. The value comes from count_of, which can be
  // asked once the line holding the count has been walked. The same description serves every group
  // that states these counts.
  auto gai_cnt = [](int c) { return count(F::GaiCnt, {c}, 0, kJknGaiRows); };

  // Line 1 and lines 2 to 123.
  if (v.since(2000, G::VersionLine))
    line(v, at(F::DatVersion));
  // The one place where declining a group ends the walk. The later groups are skipped one by one
  // instead.
  if (!v.since(0, G::Head))
    return;
  // The title and, further down, the job name go through v.text, which takes a whole line for one
  // text; numbers go through line.
  v.text(F::JknFileTitle, {});
  line(v, run(F::JknDate, 3));
  line(v, run(F::JknTime, 3));
  v.text(F::GyomuNm, {});
  line(v, at(F::Kijun));
  line(v, at(F::JknSeismicOn));
  // Eight values that must be walked although the engine passes over them, since the lines after
  // them are found by position.
  line(v, run(F::JknTideOld, 8));
  line(v, at(F::JknSpare1));
  line(v, at(F::MikakeKhSw));
  // Eight values, of which a new project sets the first and the third to 0.1 and leaves the others
  // at 0.
  line(v, run(F::JknKh, 8));
  line(v, at(F::HaimenSw));
  line(v, at(F::Constant));
  line(v, at(F::Kl2SurSw));
  line(v, at(F::GammaW));
  line(v, at(F::Constant));
  line(v, at(F::Constant));
  line(v, jb_cnt);
  line(v, at(F::BlkCnt));
  line(v, count(F::KntCnt, {}, 0, kJknPoints));
  line(v, gai_cnt(0), gai_cnt(1));
  // Five lines, 22 to 26, with two values each. The order of this list is the order of the lines.
  for (F f : {F::SfSlide, F::SfTurn, F::SfSand, F::SfToeQa, F::SfHensin})
    line(v, run(f, 2));
  line(v, run(F::JskajyuX1Short, 4));
  line(v, run(F::JskajyuX2Short, 4));
  // Two lines with the ranges along the line and the case fixed, the transpose of the full form.
  // Element [2, 1] is range 2 of case 1.
  for (int c = 0; c < 2; ++c) // [range, case]
    line(v, run(F::JskajyuQShort, 4, {0, c}));
  line(v, at(F::HaimenBeta));
  cut(v, 8, run(F::HaimenPhi, kJknLayers));
  for (int e = 0; e < 2; ++e) // normal, seismic
    cut(v, 8, run(F::HaimenDelta, kJknLayers, {0, e}));
  // Columns 0 and 1 of three. Column 2, the saturated weight, was added later and stands in the
  // group of DosuiSw.
  for (int e = 0; e < 2; ++e) // wet, submerged
    cut(v, 8, run(F::HaimenGamma, kJknLayers, {0, e}));
  for (int s = 0; s < kJknSections; ++s) {
    // The type goes first: whether the engine judges Beta, and whether PhiFormula counts, depends
    // on it.
    line(v, at(F::JbType, s));
    // Four lines of two values. Section s is fixed and the second index moves, so the line of JbDs
    // is [s, 0], [s, 1]. The third weight, JbGammaC, is in a group of its own.
    for (F f : {F::JbGammaA, F::JbGammaB, F::JbDs, F::JbDn})
      line(v, run(f, 2, {s, 0}, 1));
    // Six values on one line, the last a whole number among reals: the value type goes with the
    // field, not with the line.
    line(v, at(F::JbBeta, s), at(F::JbNr, s), at(F::JbNq, s), at(F::JbPhi, s), at(F::JbNAvg, s),
         at(F::JbPhiFormula, s));
    line(v, at(F::JbClayK, s), at(F::JbClayC, s));
    line(v, at(F::JbScpAlpha, s), at(F::JbScpPhi, s), at(F::JbScpGamma, s), at(F::JbScpNr, s),
         at(F::JbScpNq, s), at(F::JbScpK, s), at(F::JbScpC, s));
  }
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 3; ++r)
      gai_row(r, c);
  // Tells how many of the 16 points are in use; the X and Y lines below have all 16 regardless.
  line(v, count(F::MoritsuchiCnt, {}, 0, kJknMoriPoints));
  cut(v, 8, run(F::MoritsuchiX, kJknMoriPoints));
  cut(v, 8, run(F::MoritsuchiY, kJknMoriPoints));
  for (int r = 0; r < 2; ++r)
    cut(v, 8, run(F::MoritsuchiSpare, 16, {0, r}));
  line(v, count(F::SpCnt, {0}, 0, kJknSpPoints), count(F::SpCnt, {1}, 0, kJknSpPoints));
  for (int k = 0; k < 2; ++k) // [point, kind]
    cut(v, 10, run(F::SpX, kJknSpPoints, {0, k}));
  for (int k = 0; k < 2; ++k)
    cut(v, 10, run(F::SpY, kJknSpPoints, {0, k}));

  // Lines 124 to 161.
  if (v.since(2000, G::HikiOld)) {
    line(v, at(F::JknHikiOn));
    line(v, at(F::WaveFormula));
    // This and the following items of four belong to the older scheme and are sized 4, not
    // kJknTideRows. The two sizes are unrelated.
    line(v, run(F::HikiOldTideSw, 4));
    line(v, run(F::HikiOldTideLv, 4));
    for (int t = 0; t < 4; ++t)
      v.text(F::HikiOldTideNm, {t});
    line(v, run(F::HikiOldVal, 4));
    line(v, at(F::HikiOldCoef));
    line(v, at(F::HikiOldSw));
    for (int t = 0; t < 4; ++t)
      v.text(F::HikiOldName, {t});
    // Eight lines of four values, 139 to 146. They mix whole numbers and reals, which works
    // because each line holds a single field and brings its own value type.
    for (F f : {F::WaveLenSw, F::UpliftOff, F::ZansuiOff, F::WaveHd, F::WaveT, F::WaveL, F::WaveZa,
                F::WaveZb})
      line(v, run(f, 4));
    // Fifteen lines, 147 to 161, whatever KntCnt says. A line reads front X, front Y, rear X, rear
    // Y. A new project holds 9999.0 in all four.
    for (int k = 0; k < kJknPoints; ++k) // [point, front 0 or rear 1]
      line(v, at(F::KntToeX, k, 0), at(F::KntToeY, k, 0), at(F::KntToeX, k, 1),
           at(F::KntToeY, k, 1));
  }
  // Lines 162 to 166.
  if (v.since(2000, G::GammaC))
    for (int s = 0; s < kJknSections; ++s)
      line(v, run(F::JbGammaC, 2, {s, 0}, 1));
  // Lines 167 to 179.
  if (v.since(2000, G::DosuiSw)) {
    line(v, at(F::DosuiSw));
    line(v, run(F::SfClay, 2));
    line(v, run(F::SfScpSand, 2));
    cut(v, 8, run(F::HaimenGamma, kJknLayers, {0, 2})); // saturated
    line(v, gai_cnt(2));
    for (int r = 0; r < 3; ++r)
      gai_row(r, 2);
  }
  if (v.since(2133, G::DosuiGround))
    line(v, at(F::DosuiGroundSw), at(F::DosuiGroundLv));

  // Lines 180 to A + 6.
  if (v.since(2200, G::Surcharge2200)) {
    for (int n = 0; n < 3; ++n) // ranges 0..2 of cases 2, 3, 4 in the old column order: [range, n]
      line(v, run(F::JskajyuQ2200, 3, {0, n}));
    line(v, at(F::JknSpare2));
    line(v, at(F::JknTopLv));
    // One line for all sections, though the sections' other values stand in blocks of their own in
    // the head.
    per_section(F::JbClayCLv);
    per_section(F::JbScpCLv);
    // Continues the two counts of the head for kinds 2 to 4, with the same fixed 50 points per
    // kind below: five lines each, X of all three kinds first and then Y.
    line(v, count(F::SpCnt, {2}, 0, kJknSpPoints), count(F::SpCnt, {3}, 0, kJknSpPoints),
         count(F::SpCnt, {4}, 0, kJknSpPoints));
    for (int k = 2; k < kJknSpKinds; ++k)
      cut(v, 10, run(F::SpX, kJknSpPoints, {0, k}));
    for (int k = 2; k < kJknSpKinds; ++k)
      cut(v, 10, run(F::SpY, kJknSpPoints, {0, k}));
    line(v, at(F::MoritsuchiSw));
    // Kept in a variable because the same item is walked as a line and then asked for its value.
    // The two steps must stay in this order.
    const It layers = count(F::MoritsuchiLayCnt, {}, 0, kJknMoriLayers);
    line(v, layers);
    for (int k = 0; k < count_of(v, layers); ++k)
      line(v, at(F::MoritsuchiLayTop, k), at(F::MoritsuchiLayGamma, k),
           at(F::MoritsuchiLayGammaW, k));
    // line A
    line(v, at(F::DoatsuKeiSw), at(F::RwlSeisCont), at(F::DoatsuNegZero), at(F::SurWRule),
         at(F::ZansuiLowSw));
    // Line A + 1, seven whole numbers. HikiRwlRule and HikiRwlDigits are passed over by the engine
    // but have to stay, since PuRule is found after them.
    line(v, at(F::ENegRev), at(F::ENegAngleSw), at(F::BackAngleSw), at(F::Jb2ReactionSw),
         at(F::HikiRwlRule), at(F::HikiRwlDigits), at(F::PuRule));
    // Four marks for the load cases in the older form; the nine entries of CaseSw come later and
    // do not replace this line.
    line(v, run(F::JknPtnOld, 4));
    line(v, at(F::JskajyuBearingSw), at(F::JskajyuStabSw));
    // Stands after the embankment's MoritsuchiSw; both have been read when MoritsuchiAngleSw,
    // which is judged by the two together, is met further down.
    line(v, at(F::DoatsuInput));
    line(v, at(F::JknTopSw));
    // Line A + 6. The switch comes before the pitch on purpose: the engine judges the pitch only
    // where the switch is 1.
    line(v, at(F::TideTrialSw), at(F::TideTrialPitch));
  }

  // Line A + 7 to the end.
  if (v.since(2203, G::KntNameSw))
    line(v, at(F::KntNameSw));
  // 101 lines: one with five counts, then ten rows of two lines for each of the five cases. Cases
  // 0 to 2 are walked a second time, now with more rows than the three of the older lines.
  if (v.since(2204, G::Gai2204)) {
    // The counts of cases 3 and 4 appear here for the first time. They do not shorten the rows
    // below, so empty forces are walked as well.
    line(v, gai_cnt(0), gai_cnt(1), gai_cnt(2), gai_cnt(3), gai_cnt(4));
    for (int c = 0; c < 5; ++c)
      for (int r = 0; r < kJknGaiRows; ++r)
        gai_row(r, c);
  }
  if (v.since(2204, G::MoritsuchiAngle))
    line(v, at(F::MoritsuchiAngleSw));
  // Five lines, one per section slot. JbFpBearingSw has to be known before the next group, because
  // JbNqGammaSw is judged by it.
  if (v.since(2300, G::Mound))
    for (int s = 0; s < kJknSections; ++s)
      line(v, at(F::JbFpBearingSw, s), at(F::JbMoundL1, s), at(F::JbMoundS1, s),
           at(F::JbMoundL2, s), at(F::JbMoundS2, s));
  // Here the switch is at the end of the line and the four widths before it, the other way round
  // from the group above.
  if (v.since(2301, G::Excavation))
    for (int s = 0; s < kJknSections; ++s)
      line(v, at(F::JbExcTl1, s), at(F::JbExcTs1, s), at(F::JbExcTl2, s), at(F::JbExcTs2, s),
           at(F::JbNqGammaSw, s));
  // The partial factors: [column, row] where a kind has several rows. The short form has C
  // before B, the full form B before C.
  if (v.since(3002, G::PsfShort)) {
    // MarumeRuleSw is in this group alone. PsfMethod on the next line is stated again at the head
    // of the full form.
    line(v, at(F::MarumeRuleSw));
    line(v, at(F::PsfMethod));
    // Fifteen lines of six values. PsfUnity is fourth here and comes after PsfKhC in the full
    // form, so neither list can be reused for the other.
    psf_rows({at(F::PsfMu), at(F::PsfPh), at(F::PsfPv), at(F::PsfUnity), at(F::PsfRwl, 0, 0),
              at(F::PsfRwl, 0, 1), at(F::PsfRwl, 0, 2), at(F::PsfRwl, 0, 3), at(F::PsfGamma, 0, 0),
              at(F::PsfGamma, 0, 1), at(F::PsfGamma, 0, 2), at(F::PsfStruct), at(F::PsfKh),
              at(F::PsfKhC), at(F::PsfKhB)},
             kJknPsfShort);
  }
  // Two more rows of six, apart from the fifteen above because they came one version later. The
  // full form has both at its end.
  if (v.since(3003, G::PsfHikiShort))
    psf_rows({at(F::PsfHikiWave), at(F::PsfNegUplift)}, kJknPsfShort);
  // The switch is read before the width it governs: the engine judges BaseWidth where BaseWidthSw
  // is 1.
  if (v.since(3004, G::BaseWidth)) {
    line(v, at(F::BaseWidthSw), at(F::BaseWidth));
    per_section(F::JbNrNqSw);
  }
  if (v.since(3005, G::Cases)) {
    // Three lines of three. Row t starts at index 3t, so row 1 holds the cases 3, 4 and 5. A new
    // project has cases 0 and 1 on.
    for (int t = 0; t < kJknTideRows; ++t)
      line(v, run(F::CaseSw, 3, {3 * t}));
    line(v, run(F::CaseTide, kJknTideRows));
    line(v, run(F::CaseRwl, kJknTideRows));
    for (int t = 0; t < kJknTideRows; ++t)
      v.text(F::CaseTideNm, {t});
    // Ranges 0 to 2 for all nine cases. What the short forms gave for these ranges is met again
    // here, now in the full table's order.
    for (int r = 0; r < 3; ++r)
      surcharge_row(r);
  }
  if (v.since(3006, G::PsfSlipShort)) {
    // A row of two zeros that the main program has no member for, walked ahead of the five rows so
    // that they keep their places.
    line(v, run(F::PsfSlipZero, 2));
    // Five lines of two columns: states 0 and 1. State 2 is added when the full form walks the
    // same table with three.
    for (int r = 0; r < kJknSlipRows; ++r) // [column, row]
      line(v, run(F::PsfSlip, 2, {0, r}));
  }
  if (v.since(3008, G::Snaka)) {
    // The count is the third item of the line with SnakaK and SnakaF, not a line of its own, so
    // that line has to be walked before the loop asks for the value.
    const It rows = count(F::SnakaLayCnt, {}, 0, kJknSnakaRows);
    line(v, at(F::SnakaK), at(F::SnakaF), rows);
    for (int k = 0; k < count_of(v, rows); ++k)
      line(v, at(F::SnakaTop, k), at(F::SnakaBot, k), at(F::SnakaGamma, k), at(F::SnakaGammaW, k));
    // Comes after a varying number of rows, so its position depends on the count above it.
    line(v, at(F::SnakaQ));
  }
  if (v.since(3009, G::JskajyuCaseSw))
    line(v, at(F::JskajyuCaseSw));
  // The only section data walked for the sections in use instead of all five slots. A section
  // takes 1 + n + 2 lines for n rows: two sections with 3 and 0 rows take 6 + 3 = 9 lines, and
  // with JbCnt 0 the group has no lines.
  if (v.since(3011, G::FaiTables))
    for (int s = 0; s < count_of(v, jb_cnt); ++s) { // [section, row]
      // Made anew for each section, since the index s is part of the item. Its line precedes the
      // rows that depend on it.
      const It rows = count(F::JbFaiCnt, {s}, 0, kJknFaiRows);
      line(v, rows);
      for (int u = 0; u < count_of(v, rows); ++u)
        line(v, at(F::JbFaiLv, s, u), at(F::JbFaiN, s, u), at(F::JbFaiThk, s, u),
             at(F::JbFaiGamma, s, u), at(F::JbFaiPvo, s, u), at(F::JbFaiPhi, s, u));
      // Present even where the section has no rows. The switch is judged by the section's type and
      // PhiFormula, both known from the head.
      line(v, at(F::JbFaiGammaSw, s), at(F::JbFaiGammaAll, s), at(F::JbFaiNSum, s),
           at(F::JbFaiNAvg, s));
      line(v, at(F::JbFaiPhiSum, s), at(F::JbFaiPhiAvg, s), at(F::JbFaiPhiUse, s));
    }
  // 24 lines: the method, 18 rows of 13 columns and the five slip rows. It comes after the short
  // forms and covers the same fields, so a reader that stores what it meets ends with these
  // values.
  if (v.since(3013, G::PsfFull)) {
    line(v, at(F::PsfMethod));
    psf_rows({at(F::PsfMu), at(F::PsfPh), at(F::PsfPv), at(F::PsfRwl, 0, 0), at(F::PsfRwl, 0, 1),
              at(F::PsfRwl, 0, 2), at(F::PsfRwl, 0, 3), at(F::PsfGamma, 0, 0),
              at(F::PsfGamma, 0, 1), at(F::PsfGamma, 0, 2), at(F::PsfGamma, 0, 3), at(F::PsfStruct),
              at(F::PsfKh), at(F::PsfKhB), at(F::PsfKhC), at(F::PsfUnity), at(F::PsfHikiWave),
              at(F::PsfNegUplift)},
             kJknPsfCases);
    // The same rows as in the short form with the third state added, and without the row of zeros
    // in front.
    for (int r = 0; r < kJknSlipRows; ++r)
      line(v, run(F::PsfSlip, 3, {0, r}));
  }
  // All nine counts share one line, and the rows of every case follow it. With counts 2, 1 and
  // seven zeros the group has 1 + 3 x 2 = 7 lines.
  if (v.since(3016, G::Gai3016)) {
    line(v, gai_cnt(0), gai_cnt(1), gai_cnt(2), gai_cnt(3), gai_cnt(4), gai_cnt(5), gai_cnt(6),
         gai_cnt(7), gai_cnt(8));
    for (int c = 0; c < kJknCases; ++c)
      for (int r = 0; r < count_of(v, gai_cnt(c)); ++r)
        gai_row(r, c);
  }
  if (v.since(3017, G::HaatsuLow))
    line(v, at(F::HaatsuLowSw), at(F::HaatsuLowLv));
  if (v.since(3018, G::SfScpClay))
    line(v, run(F::SfScpClay, 2));
  // Six values on one line, three for sand and then three for clay. The engine keeps them as rows
  // 9 and 10 of the table that holds its partial factors.
  if (v.since(3019, G::PsfShallow))
    line(v, run(F::PsfShallowSand, 3), run(F::PsfShallowClay, 3));
  if (v.since(3021, G::SfAlso))
    line(v, at(F::SfAlso));
  // One line of 15 marks per force. The group has no counts of its own and relies on those of the
  // group of 3016, which a file of this version holds as well. The last argument makes the third
  // index, the study point, move.
  if (v.since(3022, G::GaiUse))
    for (int c = 0; c < kJknCases; ++c)
      for (int r = 0; r < count_of(v, gai_cnt(c)); ++r)
        line(v, run(F::GaiUse, kJknPoints, {r, c, 0}, 2));
  if (v.since(3023, G::SnakaSw))
    line(v, at(F::SnakaSw));
  // AnkaOn has a line to itself ahead of the dimensions, because the engine judges them only when
  // the anchor is in use.
  if (v.since(3024, G::Anka)) {
    line(v, at(F::AnkaOn));
    // The fifth item is a spare whole number after four reals; the engine passes over it.
    line(v, at(F::AnkaAlpha), at(F::AnkaX), at(F::AnkaY), at(F::AnkaPitch), at(F::AnkaSpare));
  }
  // Ranges 3 and 4 in the same eleven-value form as ranges 0 to 2, continuing the table of the
  // group of 3005.
  if (v.since(3026, G::Surcharge34))
    for (int r = 3; r < kJknSurcharge; ++r)
      surcharge_row(r);
  if (v.since(3028, G::BlkDivDir))
    line(v, at(F::BlkDivDir));
  if (v.since(3030, G::AnkaTau)) {
    // Seven values on one line: two stresses, the three safety factors, then the rounding unit and
    // the shortest length. The three factors reset to 2.5, 2.0 and 2.5.
    line(v, at(F::AnkaTauA), at(F::AnkaTau), run(F::AnkaFs, 3), at(F::AnkaRound), at(F::AnkaLmin));
    line(v, run(F::AnkaT, 3));
  }
  if (v.since(3031, G::JbD3))
    per_section(F::JbD3);
  if (v.since(3034, G::DoatsuRed))
    line(v, at(F::DoatsuRed));
  // Walks the forces a last time in full. Nine count lines are present even with no forces, and
  // each force adds three lines: with 2 forces in case 0 and none elsewhere the group has 9 + 2 x
  // 3 = 15 lines.
  if (v.since(3035, G::Gai3035))
    for (int c = 0; c < kJknCases; ++c) {
      // Stands directly before its case's rows, whereas the group of 3016 gives all nine counts
      // first. The loop below therefore goes by the count just walked.
      line(v, gai_cnt(c));
      for (int r = 0; r < count_of(v, gai_cnt(c)); ++r) {
        // The name and the four values are written out here instead of through gai_row, because
        // five partial factors follow on the same line as V, H, X and Y.
        v.text(F::GaiName, {r, c});
        line(v, at(F::GaiV, r, c), at(F::GaiH, r, c), at(F::GaiX, r, c), at(F::GaiY, r, c),
             run(F::GaiPsf, 5, {r, c, 0}, 2));
        // The same 15 marks as in the group of 3022, now beside the force they belong to.
        line(v, run(F::GaiUse, kJknPoints, {r, c, 0}, 2));
      }
    }
  // All 15 points on one line. The entries count for points below KntCnt when the anchor is on,
  // and both of those are known from earlier lines.
  if (v.since(3036, G::KntAnkaSw))
    line(v, run(F::KntAnkaSw, kJknPoints));
  if (v.since(3038, G::AnkaTasFs))
    line(v, run(F::AnkaTasFs, 3));
  // Repeats the counts once more, one line per case, before the rows. The moment values are apart
  // from the forces' V, H, X and Y, so force r of case c has to be matched by its indices. Nine
  // lines are there even without forces.
  if (v.since(3039, G::GaiMoment))
    for (int c = 0; c < kJknCases; ++c) {
      line(v, gai_cnt(c));
      for (int r = 0; r < count_of(v, gai_cnt(c)); ++r)
        line(v, at(F::GaiMSw, r, c), at(F::GaiMV, r, c), at(F::GaiMH, r, c));
    }
  if (v.since(3040, G::JknKhDigits))
    line(v, at(F::JknKhDigits));
  if (v.since(3041, G::TentoDSw))
    line(v, at(F::TentoDSw));
  // Two lines: the rock values of all five slots, then the switch with its weight. The weight is
  // judged where the switch is 1, so the switch stands first.
  if (v.since(3043, G::RockQa)) {
    per_section(F::JbRockQa);
    line(v, at(F::DosuiRwlSw), at(F::DosuiRwlGamma));
  }
  // Sixteen marks on one line, not cut at eight as the layers' values in the head are. They are
  // judged by DosuiRwlSw, CaseSw and TideTrialSw, all of which are met earlier, so the group could
  // not move ahead of them.
  if (v.since(3044, G::HaimenLaySw))
    line(v, run(F::HaimenLaySw, kJknLayers));
}

} // namespace lay
