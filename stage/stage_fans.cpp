/*
 * Adds fan gains to the heart count and its preference, while a shared pending flag and last-write
 * time decide which call also saves to disk.
 */
#include "stage/stage_fans.h"

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "engine/core/time.h"
#include "framework/reg.h"

namespace bm {

void StageFans::Add(float fans) {
    GameRecord::SetHeartCount(GameRecord::HeartCount() + fans);
    CPlayerPrefs::SetFloat(PrefKeys::HeartCount, GameRecord::HeartCount());
    // Set before FlushIfDue, which does nothing without it.
    pending_ = true;
    FlushIfDue();
    Reg::Get().OnHeartCountChanged.Invoke();
}

void StageFans::FlushIfDue() {
    double now = Time::realtimeSinceStartup();
    // A clock behind the last write was restarted (a new world): write.
    if (pending_ && (now < lastFlush_ || now - lastFlush_ >= kFlushInterval)) Flush();
}

void StageFans::Flush() {
    if (!pending_) return;
    CPlayerPrefs::Save();
    pending_ = false;
    lastFlush_ = Time::realtimeSinceStartup();
}

}  // namespace bm
