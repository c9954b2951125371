#pragma once
// Button presses reported as user behaviour: a page name and a click name, and the level when
// asked; only once the player has pressed Play for the first time.

#include <string>

namespace bm {

class UserBehaviorUtil {
public:
    static void TrackUserBehavior(const std::string& page, const std::string& clickName,
                                  bool isAddLevelInfo);
    static void TrackUserBehavior(const std::string& page, const std::string& clickName,
                                  const std::string& levelInfo);
};

}  // namespace bm
