#pragma once
// Builds and animates the stickman stage from the stage store: venue, lights frame, loudspeakers,
// dancers, crowds and stickman; swaps them when an upgrade completes or a new venue is reached;
// answers taps, cheers and boosts with effects and the stage songs, and pays the fans for them.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/events/app_event.h"
#include "stage/stick_upgrade_types.h"

namespace bm {

class GameObject;
class ParticleSystem;
class RectTransform;
class StageUpgradeAnim;
class StickUpgradeManager;

class StageController : public Component {
public:
    static constexpr float CROWDS_SPEED_SCALE = 1.85f;
    static constexpr float CROWDS_MOVE_UP = 0.12f;
    static constexpr float kPaidTapInterval = 0.1f;   // real seconds between two paid taps
    static constexpr float kPassiveTapDelay = 2.0f;   // scaled seconds between passive taps
    static constexpr float kHighSongSeconds = 20.0f;  // scaled

    std::vector<std::string> backgroundArray, mainStageArray, lightsFrameArray, floorLightsArray,
        hifiArray, stickmanArray;
    std::string leftDancerPrefab, rightDancerPrefab, crowdsPrefab;
    Weak<GameObject> positionBackground, positionMainStage, positionLightsFrame, positionStickman,
        positionHiFi1, positionHiFi2, positionDancer1, positionDancer2, positionCrowds;
    Weak<ParticleSystem> confetti;
    Weak<GameObject> fireLeft, fireRight;
    Weak<ParticleSystem> musicNotes1, musicNotes2;
    Weak<ParticleSystem> leftConfetti, rightConfetti, leftConfetti2, rightConfetti2;
    std::string upgradeItemEffectPrefab;
    Weak<StageUpgradeAnim> stageUpgradeAnim;
    Weak<RectTransform> panelTransform;
    std::string heartPrefab;
    std::string complimentPrefab;
    std::vector<std::string> complimentSprites;
    // The guide chain's overlays: the tap-to-start screen when no guide video can open, the
    // swipe hint under the first Play step, and the upgrade hint after the guided purchases.
    std::string tapToStartGuidePrefab, swipeGuidePrefab, upgradeGuidePrefab;

    void Fields(FieldReader& f) override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Income.
    void OnPerTouch(const AppEvent<>& e);

    // The guide chain: each finished step opens the next one.
    static constexpr float kNextPlayGuideDelay = 10.0f;
    void OnGuideVideoFinished(const AppEvent<>& e);
    void OnSwipeGuideFinished(const AppEvent<>& e);
    void OnItemUpgradeGuideFinished(const AppEvent<>& e);
    void OnStickmanUpgradeGuideFinished(const AppEvent<>& e);
    void ShowGuide(int type);
    void AddHearts(int num);
    void AddHeartsPerSecond();
    void OnBoostTrigger(int count);
    void AddBoostHeart(int count);
    void OnHeartCountChanged();

    // Level-ups.
    void OnStickmanLevelUp(const AppEvent<>& e);
    void OnHiFiLevelUp(const AppEvent<>& e);
    void OnLightsLevelUp(const AppEvent<>& e);
    void OnDancerLevelUp(const AppEvent<>& e);
    void OnStageLevelUp(const AppEvent<>& e);
    void OnTouchCountReach(const AppEvent<>& e);
    void OnTouchCheersUp(const AppEvent<>& e);
    void OnStickmanChanged(int level);

    // Reactions.
    void Cheer();
    void SongGoHigh();
    void SongGoNormal();
    void ShowCompliment();
    void PlayConfetti(bool isMax);
    void CrowdsCheers(bool isCheers);
    void CrowdCheerUp();
    void StartShaking();
    void StopShaking() { shouldShake = false; }
    void ShowMusicNotes();
    void HideMusicNotes();
    void ShowTouchReachedEffects();
    void ItemUpgradeEffect(Transform* parent);

    // Building.
    void UpgradeStage();
    void SetBackground();
    void SetMainStage();
    void SetLightsFrame();
    void SetStickman(int level);
    void SetHiFi(GameObject* parent, int itemLevel, int position, bool withAnimation);
    void RemoveHiFi(GameObject* parent, GameObject* current, std::function<void()> done);
    void SetDancerLevel(bool isUpgrade);
    GameObject* UpgradeItem(const std::vector<std::string>& templates, GameObject* parent,
                            int level);
    GameObject* ReplaceItem(const std::string& templatePath, GameObject* parent);
    static std::string GetItemPrefab(const std::vector<std::string>& templates, int level);
    std::string GetItemPrefabByType(StickUpgradeType type, int level) const;
    void MoveBack();

    // What is on stage, for tests and the home screen.
    GameObject* stickmanObject() const { return stickman.Get(); }
    GameObject* lightsFrameObject() const { return lightsFrame.Get(); }
    GameObject* hifi(int position) const {
        return position == 1 ? currentHifi1.Get() : currentHifi2.Get();
    }
    GameObject* dancer(int which) const {
        return which == 1 ? leftDancer.Get() : rightDancer.Get();
    }
    GameObject* crowd(int which) const { return which == 1 ? crowd1.Get() : crowd2.Get(); }
    bool songIsHigh() const { return isSongHigh; }
    bool shaking() const { return shouldShake; }

private:
    GameObject* PlaceGuideOverlay(const std::string& prefab, Weak<GameObject>& placed);
    Weak<GameObject> tapToStartGuide_, swipeGuide_, upgradeGuide_;
    void Listen(bool on);
    void SpawnHeart(float x, float y);
    void TakeCrowdRest(GameObject* crowd, float& speed, float& y);
    void MoveCrowd(GameObject* crowd, float speed, float y);
    void ShakeOnce();
    StickUpgradeManager* Store() const;

    Weak<GameObject> stickman, lightsFrame, currentHifi1, currentHifi2, leftDancer, rightDancer,
        crowd1, crowd2;
    float crwod1InitSpeed = 0, crwod2InitSpeed = 0, crwod1InitTransformY = 0,
          crwod2InitTransformY = 0;
    bool shouldShake = false, isShaking = false, isUpgradeUserShowGuide = false, isSongHigh = false,
         isPlayingConfetti = false;
    double touchLastTime = -1e9, touchCountReachLastTime = 0, cheersUpLastTime = 0,
           showMusicNotesLastTime = 0;
    RoutineHandle songRoutine_;
    bool listening_ = false;
};

}  // namespace bm
