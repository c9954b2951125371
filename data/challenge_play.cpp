// Playing through a challenge: the current challenge and chapter, passing levels, revives, and the
// pictures named after a challenge.
#include <algorithm>
#include <cctype>

#include "data/challenge_infos.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

// Order o is in chapter o / p, plus one when o is not a chapter's last level.
int ChapterOf(int order, int perChapter) {
    // Orders count from 1, so with ten levels a chapter order 10 gives 1 + 0 and order 11 gives 1
    // + 1. perChapter is a divisor and must not be 0.
    return order / perChapter + (order % perChapter > 0 ? 1 : 0);
}

std::optional<std::string> Sprite(std::string path) {
    // The lookup only tests that the image exists. Callers get the path back, or nothing, and so
    // can leave a picture out.
    if (!Resources::ImageFile(path)) return std::nullopt;
    return path;
}

}  // namespace

std::string ChallengeInfos::GetCurrentChallengeName() const {
    return currentChallenge ? currentChallenge->DisplayName() : "X";
}

int ChallengeInfos::GetCurrentChapterId() const {
    return currentChallenge ? currentChallenge->id : 0;
}

int ChallengeInfos::GetCurrentChapter() const {
    if (!currentChallenge) return 1;
    return ChapterOf(currentLevelOrder, currentChallenge->LevelsPerChapter());
}

bool ChallengeInfos::IsCurrentLevelChapterLast() const {
    return currentChallenge && currentLevelOrder % currentChallenge->LevelsPerChapter() == 0;
}

// Works from the stored pass of any challenge, not from currentLevelOrder, so the challenge need
// not be the current one.
int ChallengeInfos::GetPlayingChapter(int challengeId) const {
    const ChallengeConfig* config = GetChallengeConfig(challengeId);
    if (!config) {
        Log::Warning("challenge " + std::to_string(challengeId) +
                     " is not in the catalogue; playing chapter 1");
        return 1;
    }
    int passed = progress.GetCurrentPassedLevel(challengeId);
    // A finished challenge stays in its last chapter. With 30 levels, ten per chapter, 30 passed
    // becomes 29 and gives 29 / 10 + 1 = 3, where 30 would give a fourth chapter.
    if (passed == config->GetLevelCount()) --passed;
    return passed / config->LevelsPerChapter() + 1;
}

bool ChallengeInfos::IsEverChallengeFinished(int challengeId) const {
    const ChallengeConfig* config = GetChallengeConfig(challengeId);
    if (!config) {
        Log::Warning("challenge " + std::to_string(challengeId) + " is not in the catalogue");
        return false;
    }
    // Reads the highest pass, so replaying an early level of a finished challenge does not undo
    // the result.
    return progress.GetMaxPassedLevel(challengeId) >= config->GetLevelCount();
}

bool ChallengeInfos::IsPassAllChallengeLevel() const {
    // An empty catalogue counts as all passed, because all_of is true for an empty range.
    return std::all_of(challenges.begin(), challenges.end(), [this](const ChallengeConfig& c) {
        return progress.IsPassedCurrentChallenge(c.id, c.GetLevelCount());
    });
}

void ChallengeInfos::Win() {
    if (!currentChallenge) {
        Log::Warning("a challenge level was won without a current challenge; nothing recorded");
        return;
    }
    // The pass is recorded before the check for all challenges below, which reads the same
    // progress and would otherwise miss this win.
    progress.SetPassedLevel(currentChallenge->id, currentLevelOrder);
    SaveProgress();
    if (IsPassAllChallengeLevel()) PlatformUtils::SetPassAllChallengeLevel();
    // The revives start again with the next chapter.
    if (IsCurrentLevelChapterLast()) continueCount = 0;
    // The order moves on after the chapter check, which needs the level just won. After the last
    // level it wraps to 1, and the level id is then looked up for the new order.
    ++currentLevelOrder;
    if (currentLevelOrder > currentChallenge->GetLevelCount()) currentLevelOrder = 1;
    currentLevelId = currentChallenge->GetLevelId(currentLevelOrder);
}

bool ChallengeInfos::IsShowContinue() const {
    if (!currentChallenge) return false;
    if (continueCount >= currentChallenge->maxReviveCountPerChapter) return false;
    // A chapter's first level has remainder 1, such as order 11 with ten per chapter. With one
    // level per chapter the remainder is 0 for every order, so only the revive count limits the
    // offer.
    return currentLevelOrder % currentChallenge->LevelsPerChapter() != 1;
}

int ChallengeInfos::GetLeftContinueCount() const {
    int allowed = currentChallenge ? currentChallenge->maxReviveCountPerChapter : 0;
    // Not clamped: three revives used out of two allowed gives -1.
    return allowed - continueCount;
}

std::string ChallengeInfos::GetAssetName(std::string_view challengeName) {
    std::string name(challengeName);
    for (char& ch : name) {
        if (ch == ' ')
            ch = '_';
        else
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return name;
}

std::optional<std::string> ChallengeInfos::GetChallengeSprite(std::string_view challengeName) {
    return Sprite("Images/" + GetAssetName(challengeName));
}

std::optional<std::string> ChallengeInfos::GetChallengeItemBgSprite(
    std::string_view challengeName) {
    return Sprite("Images/Challenge/ic_" + GetAssetName(challengeName) + "_item_bg");
}

std::optional<std::string> ChallengeInfos::GetChallengeItemLineSprite(
    std::string_view challengeName) {
    return Sprite("Images/Challenge/ic_" + GetAssetName(challengeName) + "_line");
}

std::optional<std::string> ChallengeInfos::GetChallengeItemPlayBgSprite(
    std::string_view challengeName) {
    return Sprite("Images/Challenge/ic_" + GetAssetName(challengeName) + "_play_bg");
}

}  // namespace bm
