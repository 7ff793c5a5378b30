// A caisson as named members: its parameters (chambers, walls, haunches, footing, top band)
// turned into prisms, wedges and pyramids with their counts and centroids, for the part of the
// caisson between two levels. The caisson weight takes the whole height, the block quantities
// one construction lift at a time; the fill members of caissons and cellular blocks are
// collected by shape with merge_ksn_member.
#pragma once

#include <string>
#include <vector>

#include "engine/core/tables.h"

namespace eng {

inline constexpr int kKsnMemMax = 100;  // members of one member list
inline constexpr int kKsnNameLen = 24;  // each of the two name lines
inline constexpr int kKsnOrderMax = 13; // family codes 0..12 of merged members
inline constexpr double kKsnSame = 0.0001;

// The concrete members of a caisson between two levels. Coordinates in the caisson frame:
// x across from the outer edge of the x = 0 side (footing included), y along from one end face,
// z up from the base. Volume of a member: w x l x h / div x num. The block quantities know
// this list as ksn_mem_list.
struct bhl_rec {
  int cnt;
  char name1[kKsnMemMax][kKsnNameLen]; // CP932, NUL-ended
  char name2[kKsnMemMax][kKsnNameLen];
  int div[kKsnMemMax]; // 1 prism, 2 wedge, 3 pyramid
  int num[kKsnMemMax]; // may be 0
  double w[kKsnMemMax], l[kKsnMemMax], h[kKsnMemMax];
  double zg[kKsnMemMax], xg[kKsnMemMax], yg[kKsnMemMax];
  double gam[kKsnMemMax]; // free for the caller (the weight keeps the unit weight here)
  int tag1[kKsnMemMax], tag2[kKsnMemMax]; // free for the caller
};

// One member handed to merge_ksn_member. sum_x, merged and sum_y belong to the merge.
struct ksn_member_rec {
  char name1[kKsnNameLen];
  char name2[kKsnNameLen];
  int div; // negative: a deducted member
  int num;
  double w, l, h, zg, xg, yg;
  double gam;
  int order; // family code 0..12; lists are put out family by family
  int cls;   // weight class of the material
  double sum_x;
  int merged;
  double sum_y;
};

// Members collected by shape; grows with its input (a layer of 8 x 8 chambers of different
// sizes gives more than a piece can take, which the piece's own capacity check then refuses).
struct ksn_merge_list {
  std::vector<ksn_member_rec> mem;
  int cnt() const { return static_cast<int>(mem.size()); }
};

// The caisson quantities every member routine starts from, in the caisson frame. A block
// whose chamber counts or chamber widths leave one of them undefined ends the run with a fatal
// message naming it.
struct ksn_geom {
  int n_x, n_y; // chambers across and along, 1..8
  Footing ft;
  double H, t_b, h_f, B, b_f, t_sx, t_px, L, t_sy, t_py, a_v, a_b, a_f;
  double c_x[kKsnCellMax], c_y[kKsnCellMax]; // chamber widths across, lengths along
  double x_0;                                // body offset by a footing on the x = 0 side
  double x_c[kKsnCellMax];                   // chamber centres across (0 from n_x on)
  double a_x[kKsnCellMax];                   // chamber inner face on the x = 0 side
  double b_y[kKsnCellMax];                   // chamber inner face on the y = 0 side
  double x_m, x_w, x_n;                      // mean, width- and net-width-weighted centres
  double x_p, y_p;                           // mean partition centres (0 without partitions)
  // Top band.
  bool band, drop;
  double h_t, d_t, h_th, w_s, w_p;
  double p_l[kKsnCellMax], p_r[kKsnCellMax]; // widenings across, per chamber column
  double q_f[kKsnCellMax], q_b[kKsnCellMax]; // widenings along, per chamber row
  double z_bt, z_bb, z_bh;                   // band top, band bottom, band haunch bottom
};

ksn_geom ksn_geometry(int blk, const blk_rec& r);

// The letter of block slot blk in messages.
char ksn_letter(int blk);

// Centroid of a corner piece placed from local offsets at corner k (angle k x 90 degrees).
void place_ksn_corner(double kx, double ky, int k, double ux, double vx, double uy, double vy,
                      double& xg, double& yg);

// The footing and its haunch by footing type, the haunch cut e below its top: the count (0 for
// a type without footing), the footing's x, and the haunch as a triangle and a remainder
// rectangle with their widths and x (caisson frame).
struct ksn_footing_parts {
  int n;
  double foot_x, tri_w, tri_x, rem_w, rem_x;
};
ksn_footing_parts ksn_footing_at(const ksn_geom& k, double e);

// The concrete members of caisson blk between the levels (upper above lower, caisson frame),
// and the chamber centres besides: mean x_c, width-weighted, net-width-weighted, mean partition
// and the eight centres (0 from n_x on). Keeps no state. A footing type outside 1..7 ends the
// run with a fatal message.
void list_ksn_members(int blk, bhl_rec& list, double upper, double lower, double& x_m, double& x_w,
                      double& x_n, double& x_p, double x_c[kKsnCellMax]);

// Appends one member to a member list (CP932 name lines cut at a character boundary, unit
// weight 0); a full list ends the run with the member-capacity stop.
void add_ksn_list_member(bhl_rec& list, const std::string& name1, const std::string& name2, int div,
                         int num, double w, double l, double h, double zg, double xg, double yg);

// A member to merge from its CP932 name lines (cut to the line length), unit weight and class 0.
ksn_member_rec ksn_member(const std::string& name1, const std::string& name2, int order, int div,
                          int num, double w, double l, double h, double zg, double xg, double yg);

// Merges member m into the first entry of equal family, w, l, h and zg (count added, centroid
// summed for the mean) or appends it. Returns 1 and changes nothing for a member lower than
// 0.0001, else 0.
int merge_ksn_member(ksn_merge_list& list, const ksn_member_rec& m);

// Every entry's centroid becomes the plain mean of its merged members' centroids.
void average_ksn_merged(ksn_merge_list& list);

// Whether a member of these dimensions has a volume worth writing: not below 0.0001.
bool ksn_member_counts(double w, double l, double h, int div, int num);

// The entries of a merge list family by family (codes 0..12), in list order within a family,
// without those whose volume is below 0.0001.
template <class F> void for_each_ksn_entry(const ksn_merge_list& list, F&& f) {
  for (int order = 0; order < kKsnOrderMax; ++order)
    for (const ksn_member_rec& m : list.mem)
      if (m.order == order && ksn_member_counts(m.w, m.l, m.h, m.div, m.num))
        f(m);
}

} // namespace eng
