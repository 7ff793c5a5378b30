// Texts that never change where they lie: the caches of converted and parsed texts key them by
// their address alone.
#pragma once

namespace plat {

// True when p points into the read-only data of the program itself (its string literals and
// constant tables): what lies there stays the same text for the life of the process. Libraries
// loaded later, the stack and the heap are never such data.
bool in_read_only_image(const void* p);

} // namespace plat
