#include "data/user_behaviour.h"

namespace bm {

UserBehaviour& UserBehaviour::Instance() {
    static UserBehaviour instance;
    return instance;
}

void UserBehaviour::RecordAdLoaded(bool loaded) {
    isAdLoaded = loaded;
    if (!loaded) retryCountForInterstialAd = retryCountForHintAd = retryCountForDoubleAd = 0;
}

}  // namespace bm
