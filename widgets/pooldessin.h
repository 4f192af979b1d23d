#pragma once

class QThreadPool;

// The thread pool the toolkit's raster painting hands the blending of large stretched pictures to
// (a group box's frame is one) and waits for: the application's global pool. The pool starts its
// threads on first use: a window whose first paint holds such a picture would wait, in that paint,
// for the threads to start. Started beforehand, while the window is still being built, they are
// there when the paint needs them; they stop by themselves after the pool's idle time.
class PoolDessin {
  public:
    // Starts up to `fils` threads of `pool` (no more than it allows) and returns at once: each
    // thread waits a moment for the others to start, so that each task has a thread of its own.
    static void prepare(QThreadPool& pool, int fils);
};
