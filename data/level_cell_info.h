#pragma once
// One cell of a level list: a level order whose stars and state are read when asked, so a
// cached list stays current.

namespace bm {

struct LevelCellInfo {
    int Level = 0;

    int Star() const;
    bool IsPassed() const;
    bool IsLocked() const;
};

}  // namespace bm
