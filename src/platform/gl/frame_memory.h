#pragma once
// Mesa's software rasterizer (llvmpipe) allocates the memory for each frame's
// drawing anew and frees it when the frame is done. glibc's malloc would hand
// the freed top of its heap back to the kernel every time, and the next frame
// would fault it in again page by page, at a cost of a third of the frame's
// CPU time. Call once at start-up, before any drawing: freed memory up to
// 64 MiB is then kept for reuse.

namespace zk {

void keepFreedMemoryForTheNextFrame();

}  // namespace zk
