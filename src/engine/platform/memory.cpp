#include "engine/platform/memory.h"

#include <malloc.h>

namespace keyhole::engine {

void ReturnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kMegabyte / 4);
    // What drawing takes and frees in every frame stays at hand.
    mallopt(M_TRIM_THRESHOLD, 4 * kMegabyte);
#endif
}

}  // namespace keyhole::engine
