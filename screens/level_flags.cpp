/*
 * Switches off five flags through the one shared UserBehaviour instance, fetched once and used for
 * every call.
 */
#include "screens/level_flags.h"

#include "data/user_behaviour.h"

namespace bm {

void ClearLevelFlags() {
    UserBehaviour& behaviour = UserBehaviour::Instance();
    behaviour.RecordFloatHintShow(false);
    behaviour.SetFreeHintEnable(false);
    behaviour.RecordAdLoaded(false);
    behaviour.SetSkipLevelEnable(false);
    behaviour.RecordSpinButtonShow(false);
}

}  // namespace bm
