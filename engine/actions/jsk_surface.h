// The loaded ground surface of a load case: the segments behind and on top of the wall on which
// the surcharges lie, kept in the case's earth-pressure record.
#pragma once

namespace eng {

// Points of the profile and entries of a candidate list the construction can hold.
inline constexpr int kJskPtMax = 128;

// Builds the ground surface shape of case 3 x row + state. Returns 0.
int calc_jsk_surface(int row, int state);

// The wall-top part of the profile, from the start of the first surcharge range over the wall
// along the related blocks to the first action point of study point. Returns 0, or -1 with
// count 0 when there is none.
int trace_wall_top(int point, int& count, double x[], double y[]);

// The point on a related block's top below the start of the first range in use that has one,
// its block and the index of the next vertex. Returns 0, or -1 (outputs 0) when there is none.
int find_wall_top_start(int& block, int& next_vertex, double& x, double& y);

// Appends the ground behind the wall (embankment points or a straight line of the ground
// slope) to the profile of count points, sets the intensity of each piece and inserts the break
// points of the ranges in use. x, y and w hold kJskPtMax entries.
void extend_ground_surface(int point, int& count, double x[], double y[], double w[], int row,
                           int state);

} // namespace eng
