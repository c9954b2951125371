#pragma once
// The page of the scene "ChallengeList": one cell per challenge of the catalogue with its
// progress (or the arcade's best score), a tap starts that challenge; a launch from the
// challenge notification also hands out the bundle's daily coins.

#include <string>

#include "engine/core/object.h"
#include "framework/navigation/base_page_controller.h"

namespace bm {

class ChallengeConfig;
class RectTransform;

class ChallengeListController : public BasePageController {
public:
    // The arcade ball challenge: scored, never finished.
    static constexpr int kArcadeChallengeId = 5;
    static constexpr int kNotifyDailyCoins = 500;

    Weak<RectTransform> scrollContent;
    std::string cellPrefab;
    std::string comingSoonPrefab;

    void Fields(FieldReader& f) override;
    void Start() override;

    void OnChallengeClicked(int challengeId);
    void OnBackClicked();

    // Every level of the challenge has its scene; others are not offered.
    static bool IsPlayable(const ChallengeConfig& challenge);
    // The cell's progress line and whether the challenge is finished.
    static std::string ProgressText(const ChallengeConfig& challenge, bool& finished);

private:
    void AddCell(const ChallengeConfig& challenge);
    void CountVisit();
    void HandleChallengeNotification();
};

}  // namespace bm
