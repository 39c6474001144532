/*
 * Sets glibc's heap trim threshold to 64 << 20 bytes.
 */
#include "platform/gl/frame_memory.h"

#include <malloc.h>

namespace zk {

void keepFreedMemoryForTheNextFrame() { mallopt(M_TRIM_THRESHOLD, 64 << 20); }

}  // namespace zk
