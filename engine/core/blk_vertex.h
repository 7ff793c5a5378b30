// Block vertex access and the wall levels derived from the related blocks.
#pragma once

namespace eng {

// Sets wall_base_lv to the lowest vertex of the used related blocks (999.999 when none).
void find_wall_base_level();

} // namespace eng
