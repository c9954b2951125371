#include "level/game_controller.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/events/event_name.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "level/hint/path_placer.h"
#include "level/quillarc_painter.h"
#include "level/resize_camera.h"
#include "platform/platform_utils.h"

namespace bm {

void GameController::Fields(FieldReader& f) {
    f("backgroundPrefab", backgroundPrefab)("rigid2Wakeup", rigid2Wakeup)(
        "rigid2MakeDynamic", rigid2MakeDynamic)("hintsGroup", hintsGroup)(
        "ChallengeRebornPointGroup", ChallengeRebornPointGroup)("gameMode", gameMode)(
        "challengeCoins", challengeCoins)("moveCameraStart", moveCameraStart)(
        "moveCameraStop", moveCameraStop)("sceneSkinEnabled", sceneSkinEnabled)(
        "updateBall", updateBall)("hitDuration", hitDuration)("endDuration", endDuration)(
        "magnifyGlass", magnifyGlass);
}

void GameController::Awake() {
    instance_ = this;
    BasePageController::Awake();
    rigid2Line.clear();
    if (Camera* camera = Camera::main()) camera->gameObject()->AddComponent<ResizeCamera>();
    Input::SetMultiTouchEnabled(true);
    levelUI = GameObject::Find("LevelUI");
    if (GameObject* ui = levelUI.Get())
        if (auto* canvas = ui->GetComponent<Canvas>(); canvas && !canvas->worldCamera())
            canvas->SetWorldCamera(Camera::main());
}

void GameController::Start() {
    SoundHelper::StartBackground();
    if (!SceneNavigator::mIsChallenge && sceneSkinEnabled) AddSceneSkin();
    ReadLevel();
    painter = GameObject::Find("Painter");
    pathPlacer = PathPlacer::FindInScene();
    SetupUIElements();
    PlaceBallAtRebornPoint();
    ScheduleLevelStartBanner();
    if (InChallengeLevel()) StartChallengeLevel();
    StartCamera();
    UserStrategy::RecordRetryTimes();
    if (SceneNavigator::mIsRefresh)
        SceneNavigator::mIsRefresh = false;
    else if (SceneNavigator::mIsForward && !InChallengeLevel())
        SlideIn();  // a challenge level slides in its own way
    AddListeners();
    if (!SceneNavigator::mIsChallenge) {
        StartLevelOffers();
        UserStrategy::RecordLevelStarTime();
    }
    UpdateBall();
    SetScenesMask();
    PlatformUtils::RequestNotificationOnLevelStart(currentLevel);
    OnHandledFromNotification();
    ShowStickmanGuide();
}

void GameController::Update() {
    BasePageController::Update();
    CheckIdleHand();
    ShowWaitingBanner();
}

void GameController::OnDestroy() {
    DropOwnRecording();
    StopHintOffers();
    RemoveListeners();
    rigid2Line.clear();
    if (floatRewardSequence) floatRewardSequence->Kill();
    if (levelInfoSequence) levelInfoSequence->Kill();
    if (instance_ == this) instance_.Reset();
}

QuillarcPainter* GameController::Painter() const {
    return painter ? painter->GetComponent<QuillarcPainter>() : nullptr;
}

void GameController::ReadLevel() {
    const std::string& scene = World::Get().activeSceneName();
    std::string lower = scene;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (SceneNavigator::mIsChallenge) {
        ChallengeInfos* challenges = ChallengeInfos::Instance();
        challengeId =
            challenges && challenges->currentChallenge ? challenges->currentChallenge->id : 0;
    }
    if (lower.rfind("level", 0) == 0) {
        int id = 0;
        const char* first = scene.data() + 5;
        const char* last = scene.data() + scene.size();
        auto [end, error] = std::from_chars(first, last, id);
        if (error != std::errc() || end != last) {
            Log::Warning("level scene " + scene + " does not end in a level id");
        } else {
            currentLevel = GameRecord::GetOrderById(id);
            GameRecord::SetCurrentLevel(currentLevel);
        }
    }
    if (!SceneNavigator::mIsChallenge)
        if (const LevelInfo* info = GameRecord::GetLevelInfo(currentLevel)) levelInfo = *info;
}

void GameController::ApplyLimits() {
    if (SceneNavigator::mIsChallenge || !levelInfo) return;
    limitedPens = levelInfo->LinesLimitedNum;
    limitedInk = levelInfo->InkLimitedNum;
    GameObject* bar = GameObject::Find("LevelUI/NavBar");
    auto find = [&](const char* path) { return bar ? bar->FindChild(path) : nullptr; };
    auto hideStarMeter = [&] {
        if (GameObject* meter = find("StarProgress")) meter->SetActive(false);
    };
    if (limitedPens > 0) {
        if (GameObject* number = find("LinesLimited/Number"))
            linesLimitdTxt = number->GetComponent<Text>();
        if (GameObject* widget = find("LinesLimited")) widget->SetActive(true);
        hideStarMeter();
        SetLinesLimitedNumber();
        ShowLimitReminder(true);
    } else if (limitedInk > 0) {
        if (GameObject* number = find("InkLimited/Number"))
            inkLimitedText = number->GetComponent<Text>();
        if (GameObject* full = find("InkLimited/Ink/InkFull"))
            inkLimitedImage = full->GetComponent<UiImage>();
        if (GameObject* widget = find("InkLimited")) widget->SetActive(true);
        hideStarMeter();
        SetInkLimitedNumber();
        if (QuillarcPainter* p = Painter()) p->SetLimitedInk(limitedInk);
        ShowLimitReminder(false);
    }
}

void GameController::AddListeners() {
    Reg& reg = Reg::Get();
    AppEventDispatcher& bus = reg.EventDispatcher;
    bus.AddEventListener(EventName::EVENT_ACTIVE_GRAVITY, this, &GameController::WakeUpGravityObj);
    bus.AddEventListener(EventName::EVENT_ON_BOARDING_HOT_AIR_BALLOON, this,
                         static_cast<void (GameController::*)(const AppEvent<GameObject*>&)>(
                             &GameController::EraseLines));
    bus.AddEventListener(EventName::EVENT_RESTART_GAME, this, &GameController::OnRestartGame);
    bus.AddEventListener(EventName::EVENT_GAME_OVER, this, &GameController::OnGameOver);
    bus.AddEventListener(EventName::EVENT_CATCH_COIN, this, &GameController::OnCatchChallengeCoin);
    bus.AddEventListener(EventName::EVENT_USE_HINT, this, &GameController::OnUseHint);
    bus.AddEventListener(EventName::EVENT_ADD_LINE, this, &GameController::OnAddLine);
    bus.AddEventListener(EventName::EVENT_CHANGE_GRAVITY_SCALE, this,
                         &GameController::OnGravityScaleChange);
    bus.AddEventListener(EventName::EVENT_START_RECORD, this, &GameController::StartRecord);
    reg.OnHintCost.AddListener(this, &GameController::OnHintCost);
    reg.OnLevelStartPainting.AddListener(this, &GameController::OnLevelStartPainting);
    reg.OnBallSpriteChanged.AddListener(this, &GameController::UpdateBall);
    reg.OnDrawEnded.AddListener(this, &GameController::OnDrawEnded);
    reg.OnDrawWhenNoMorePens.AddListener(this, &GameController::OnDrawWhenNoMorePens);
    reg.OnDrawWhenNoMoreInk.AddListener(this, &GameController::OnDrawWhenNoMoreInk);
    AddHintListeners();
    listening_ = true;
}

void GameController::RemoveListeners() {
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg& reg = Reg::Get();
    AppEventDispatcher& bus = reg.EventDispatcher;
    bus.RemoveEventListener(EventName::EVENT_ACTIVE_GRAVITY, this,
                            &GameController::WakeUpGravityObj);
    bus.RemoveEventListener(EventName::EVENT_ON_BOARDING_HOT_AIR_BALLOON, this,
                            static_cast<void (GameController::*)(const AppEvent<GameObject*>&)>(
                                &GameController::EraseLines));
    bus.RemoveEventListener(EventName::EVENT_RESTART_GAME, this, &GameController::OnRestartGame);
    bus.RemoveEventListener(EventName::EVENT_GAME_OVER, this, &GameController::OnGameOver);
    bus.RemoveEventListener(EventName::EVENT_CATCH_COIN, this,
                            &GameController::OnCatchChallengeCoin);
    bus.RemoveEventListener(EventName::EVENT_USE_HINT, this, &GameController::OnUseHint);
    bus.RemoveEventListener(EventName::EVENT_ADD_LINE, this, &GameController::OnAddLine);
    bus.RemoveEventListener(EventName::EVENT_CHANGE_GRAVITY_SCALE, this,
                            &GameController::OnGravityScaleChange);
    bus.RemoveEventListener(EventName::EVENT_START_RECORD, this, &GameController::StartRecord);
    reg.OnHintCost.RemoveListener(this, &GameController::OnHintCost);
    reg.OnLevelStartPainting.RemoveListener(this, &GameController::OnLevelStartPainting);
    reg.OnBallSpriteChanged.RemoveListener(this, &GameController::UpdateBall);
    reg.OnDrawEnded.RemoveListener(this, &GameController::OnDrawEnded);
    reg.OnDrawWhenNoMorePens.RemoveListener(this, &GameController::OnDrawWhenNoMorePens);
    reg.OnDrawWhenNoMoreInk.RemoveListener(this, &GameController::OnDrawWhenNoMoreInk);
    RemoveHintListeners();
}

}  // namespace bm
