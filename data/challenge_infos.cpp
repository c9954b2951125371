/*
 * Builds the catalogue and moves challenge progress between memory and its save file. Build
 * constructs the object, which sorts the challenges and then loads the progress. Later passes
 * change memory alone until SaveProgress is called.
 */
#include "data/challenge_infos.h"

#include <algorithm>

#include "data/cache_util.h"
#include "data/save_records.h"
#include "engine/core/log.h"
#include "platform/platform_utils.h"

namespace bm {

ChallengeInfos& ChallengeInfos::Build(const nlohmann::json& challengeConfig) {
    // The earlier catalogue is destroyed here, along with every reference and pointer into it.
    instance_.reset(new ChallengeInfos(challengeConfig));
    return *instance_;
}

ChallengeInfos::ChallengeInfos(const nlohmann::json& challengeConfig) {
    if (challengeConfig.is_array())
        for (const auto& node : challengeConfig) challenges.emplace_back(node);
    // Sorting has to finish before GetChallengeConfig hands out pointers into this vector. The
    // stable form keeps the given sequence for equal orders.
    std::stable_sort(
        challenges.begin(), challenges.end(),
        [](const ChallengeConfig& a, const ChallengeConfig& b) { return a.order < b.order; });
    LoadProgress();
}

const ChallengeConfig* ChallengeInfos::GetChallengeConfig(int challengeId) const {
    for (const auto& c : challenges)
        if (c.id == challengeId) return &c;
    return nullptr;
}

std::string ChallengeInfos::GetCurrentChallengeNamePrefix() const {
    return currentChallenge ? currentChallenge->namePrefix : "?";
}

int ChallengeInfos::GetMaxPassedLevel(int challengeId) const {
    return progress.GetMaxPassedLevel(challengeId);
}

// Also replaces the last passed level, even with a lower one.
void ChallengeInfos::RestoreMaxPassedLevel(int challengeId, int level) {
    progress.SetPassedLevel(challengeId, level);
}

void ChallengeInfos::SaveProgress() {
    std::string error;
    if (!CacheUtil<ChallengeProgress>::Save(progress, progressFileName, &error))
        PlatformUtils::ReportEvent("save_failed", progressFileName, error);
}

void ChallengeInfos::LoadProgress() {
    std::string error;
    auto loaded = CacheUtil<ChallengeProgress>::Load(progressFileName, &error);
    // A missing file leaves the error empty, so a first start logs no warning.
    if (!error.empty())
        Log::Warning(std::string("challenge progress ") + progressFileName +
                     " could not be read (" + error + "); starting without progress");
    progress = loaded.value_or(ChallengeProgress{});
}

}  // namespace bm
