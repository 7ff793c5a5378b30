// Self-weight stage: pieces, weights and centroids of the related blocks.
#pragma once

namespace eng {

// Computes the block pieces, weights and centroids per study point and tide row. Returns 0.
int calc_jijyu();

} // namespace eng
