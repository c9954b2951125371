#pragma once
// The process-wide progress store and level catalogue: the level configuration, the player's
// place in the play list, the currencies, the star table, and what makes a level's identity
// (order, real id, display number, analytics name). All state is static and is set up by
// Initialize, which the start-up step calls once.

#include <array>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/chapter_info.h"
#include "data/level_cell_info.h"
#include "data/level_info.h"
#include "data/star_infos.h"

namespace bm {

class GameRecord {
public:
    static constexpr std::array<int, 5> GROUP_STICKMAN_LEVELS{650, 651, 652, 653, 654};
    static constexpr const char* progressFileName = "/progress.dat";
    static constexpr const char* PREF_HEART_COUNT = "heart_count";
    static constexpr const char* PREF_COINS_VOLUME = "coins_volume";
    static constexpr int BASIC_COINS_REWARDED = 40;
    static constexpr int MORE_COINS_REWARDED_EVERY_CHAPTER = 20;
    static constexpr int HINT_COST = 200;
    static constexpr int ERASER_COST = 100;
    static constexpr int COINS_IN_GAME = 5;
    static constexpr int MaxRemainingCount = 3;
    static constexpr std::array<int, 4> PercentRewardForStars{0, 25, 60, 100};

    // The ordered start-up of the store: tables, level configuration (and with it the challenge
    // catalogue and its file), hint retry numbers, stored values with the migration of older
    // keys, the star file, and the reports to the Android side.
    static void Initialize();
    // Steps of Initialize, also used on their own.
    static void LoadLevelConfig();
    static void LoadLevelConfig(const nlohmann::json& config);
    static void LoadStarInfo();

    // Level identity.
    static int GetRealLevelId(int order);
    static int GetOrderById(int levelId);
    static bool IsTutorialLevel(int level);
    static int GetDisplayLevel(int level);
    static std::string GetLevelName(int order);
    static const LevelInfo* GetLevelInfo(int order);
    static const ChapterInfo* GetChapterByLevel(int level);
    static const ChapterInfo* CurrentChapter();
    static const std::vector<ChapterInfo>& GetChapterInfos() { return ChapterInfos_; }
    static int MaxLevelCount();
    static int TutorialLevelCount() { return TutorialLevelCount_; }
    static const std::vector<int>& LevelOrder() { return LevelOrder_; }

    // Progress. In challenge mode the levels read -1 and their setters do nothing.
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static int MaxPassedLevel();
    static void SetMaxPassedLevel(int level);
    static int MaxAvailableLevel();
    static int MaxRewardReceivedChapter() { return rewardReceivedChapter; }
    static void SetMaxRewardReceivedChapter(int chapter);
    static void Win(int level);
    static void Save();

    // Currencies.
    static float CoinsVolume() { return CoinsVolume_; }
    static void SetCoinsVolume(float coins) { CoinsVolume_ = coins; }
    static void AddCoins(int coinsToBeAdded);
    static void CostCoins(float coinsToBeCost);
    static float HeartCount() { return HeartCount_; }
    static void SetHeartCount(float hearts) { HeartCount_ = hearts; }
    static void AddHearts(float count);
    static int InkVolume() { return InkVolume_; }
    static void SetInkVolume(int ink) { InkVolume_ = ink; }

    // The star table.
    static StarInfos& StarInfo() { return StarInfo_; }
    static void SetStarInfo(StarInfos table) { StarInfo_ = std::move(table); }
    static void UpdateStarInfo(int level, int star);
    static int GetLevelStar(int level);
    static int GetChapterStar(int chapter);
    static void CalcChapterAndTotalStar();

    // Level lists.
    static const std::vector<LevelCellInfo>& GetLevelInfos();
    static const std::vector<LevelCellInfo>& getAvailableLevelsInfos();

    // The challenge run.
    static void ResetRemainingCount(int challengeId);
    static void SetRemainingCount(int challengeId, int value);
    static int GetRemainingCount(int challengeId);
    static void ChangeRemainingCount(int challengeId, int delta);
    static int GetCurScore() { return curScore; }
    static void AddScore(int score) { curScore += score; }
    static void ResetScore() { curScore = 0; }
    static int GetMaxScore(int challengeId);
    static void UpdateMaxScore(int challengeId, int max);

    // The cloud-sync record.
    static std::string GetRecordString();
    static void RestoreRecordData(const std::string& recordString);

    // Checks the configuration's invariants; only logs. False when one is broken.
    static bool VerifyLevelConfig();
    static int GetRewardCoins(int currentStars);
    static int GetHintRetryNumByRealId();

    // Counters that the level, result and challenge screens share.
    static inline int retryCount = 0;
    static inline int ChallengeRetryCount = 0;
    static inline int retryLevel = 0;
    static inline int continueRetryCount = 0;

    // Back to the state before Initialize (tests).
    static void ResetForTests();

private:
    static void ResetState();
    static bool IsChallenge();
    static int StoredCoins();
    // The chapter's entry of the star sums, or null for a chapter the sums do not hold.
    static int* ChapterSum(const ChapterInfo* chapter);
    static void ClampStars(StarInfos& table);

    static inline int mNormalCurrentLevel = 0;
    static inline int mNormalMaxPassedLevel = 0;
    static inline int rewardReceivedChapter = 0;
    static inline int InkVolume_ = 0;
    static inline std::vector<LevelCellInfo> cellInfos;
    static inline std::vector<LevelCellInfo> challengeCellInfos;
    static inline std::vector<LevelCellInfo> availableLevelsInfos;
    static inline bool cellInfosBuilt = false;
    static inline bool challengeCellInfosBuilt = false;
    static inline bool availableLevelsInfosBuilt = false;
    static inline int TutorialLevelCount_ = 0;
    static inline std::vector<int> LevelOrder_;
    static inline std::map<int, LevelInfo> levelInfos;
    static inline std::map<int, int> hintRetryNumDic;
    static inline StarInfos StarInfo_;
    static inline std::vector<ChapterInfo> ChapterInfos_;
    static inline float HeartCount_ = 0;
    static inline float CoinsVolume_ = 0;
    static inline int remainingCount = MaxRemainingCount;
    static inline int curScore = 0;
};

}  // namespace bm
