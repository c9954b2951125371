#pragma once
// Fan gains of the stage. The balance is stored and announced at once, as every other fan gain
// is, but written to disk at most once a second: a boost gains fans every frame, and a flush per
// frame would be sixty file writes a second. The stage flushes what is left when it goes away.

namespace bm {

class StageFans {
public:
    static constexpr double kFlushInterval = 1.0;  // real seconds

    static void Add(float fans);
    // Writes a pending gain once the interval has passed since the last write.
    static void FlushIfDue();
    // Writes a pending gain now.
    static void Flush();
    static bool pending() { return pending_; }

private:
    static inline bool pending_ = false;
    static inline double lastFlush_ = -1e9;
};

}  // namespace bm
