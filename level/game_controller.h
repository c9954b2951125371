#pragma once
// The page controller of a level scene: it knows the level and its limits, counts lines and ink,
// shows the refusal toasts, wakes the world at the first finished line, follows gravity changes,
// ends the attempt when "game_over" arrives (stars, progress, analytics, interstitial, bundle
// offer) and routes to the result page, the continue page, the next tutorial level or a restart.
// The scene set-up with the HUD binding, hints, camera, in-level controls, offers, the
// challenge branch, recording and the story tips extend it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/gift_type.h"
#include "data/level_info.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/events/app_event.h"
#include "framework/navigation/base_page_controller.h"
#include "level/game_mode.h"

namespace bm {

class Button;
class FloatHintAnim;
class FloatHintProgressAnim;
class HintButtonAnim;
class CameraSmoothlyMove;
class PathPlacer;
class Portal;
class FloatVideoAd;
class GameObject;
class QuillarcPainter;
class Rigidbody2D;
class Sequence;
class SpriteRenderer;
class StarProgress;
class Text;
class Toast;
class Transform;
class Tween;
class UiImage;
struct WinPageDialogContext;

class GameController : public BasePageController {
public:
    // The scene's controller; null once it is destroyed.
    static GameController* Instance() { return instance_.Get(); }

    // Set per level scene.
    std::string backgroundPrefab;
    std::vector<Weak<Rigidbody2D>> rigid2Wakeup;
    std::vector<Weak<Rigidbody2D>> rigid2MakeDynamic;
    std::vector<Weak<GameObject>> hintsGroup;
    std::vector<Weak<GameObject>> ChallengeRebornPointGroup;
    GameMode gameMode = GameMode::Normal;
    std::vector<Weak<GameObject>> challengeCoins;
    Weak<GameObject> moveCameraStart;
    Weak<GameObject> moveCameraStop;
    bool sceneSkinEnabled = true;
    bool updateBall = true;
    float hitDuration = 0;
    float endDuration = 0;
    Weak<GameObject> magnifyGlass;

    // The drawn lines' bodies, which follow gravity changes.
    std::vector<Weak<Rigidbody2D>> rigid2Line;
    Weak<GameObject> guideObject;
    int currentLevel = 0;
    int challengeId = 0;
    std::optional<LevelInfo> levelInfo;
    Weak<GameObject> painter;
    Weak<Button> recordOn;
    Weak<Button> recordOff;
    Weak<Toast> toastObject;
    RoutineHandle mRecordTaskCoroutine = 0;
    int lastChallengeRebornIndex = -1;
    bool _isFreeze = false;
    bool recordFinished = false;
    bool recordCancled = false;
    int inkUsed = 0;
    bool isWin = false;
    bool isPainting = false;
    int limitedPens = -1;
    int usedPens = 0;
    Weak<Text> linesLimitdTxt;
    int limitedInk = -1;
    int limitedUsedInk = 0;
    Weak<Text> inkLimitedText;
    Weak<UiImage> inkLimitedImage;
    GiftType mCurGiftType = GiftType::None;
    bool isShowHint = false;
    bool isHideSuperBundleEntry = false;
    bool isHideContinueDialog = false;
    bool isShowFloatSuperBundle = false;
    int LevelHintsGainSteps = 0;
    bool isFloatHintShow = false;
    bool isLongPlayTopHintGuideShow = false;
    Weak<FloatVideoAd> floatVideoAd;

    // What an ended attempt leaves for its delayed steps.
    struct GameOverRecord {
        bool isWin = false;
        int historyHighStar = 0;
        int starCount = 0;
        bool isShowIntAd = false;
    };
    const std::optional<GameOverRecord>& gameOverRecord() const { return gameOverRecord_; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The hint was applied in this attempt.
    bool hasShownHint() const { return LevelHintsGainSteps > 0 || isShowHint; }
    // Applies a paid or earned hint; with strokes standing the level restarts to show it.
    void OnHintCost();
    void OnUseHint(const AppEvent<>& evt);
    // Reveals the hint groups and builds their chain of zones.
    void OnHintCostImpl(int recoredHintNum);
    void GenerateSensitiveZones();
    Weak<PathPlacer> pathPlacer;
    // Dresses the level's ball in the skin in use.
    void UpdateBall();
    QuillarcPainter* Painter() const;

    // Drawing limits and refusals.
    bool IsPointInsideNavbar(Vec3 point) const;
    static bool IsPointInsideFloatHint(Vec3 point, Transform* container);
    void OnInkConsumed(int inkNumber);
    void OnDrawEnded();
    void OnDrawWhenNoMorePens();
    void OnDrawWhenNoMoreInk();
    void OnLevelStartPainting();
    void ShowToast(const std::string& text);
    void ToastDidDismiss();
    void SetLinesLimitedNumber();
    void SetInkLimitedNumber();
    void OnAddLine(const AppEvent<Rigidbody2D*>& evt);

    // Wake-up and gravity.
    void WakeUpBall();
    void WakeUpAllGravityObj();
    void WakeUpGravityObj(const AppEvent<std::string>& evt);
    void OnGravityScaleChange(const AppEvent<float>& evt);

    // End of attempt and result.
    void OnGameOver(const AppEvent<bool>& evt);
    void GameOver(bool isWin);
    int CountStars() const;
    bool ShowInterstialAd();
    bool IsShowInterstitialAd() const;
    void DoShowInterstitialAd();
    void ShowWinPage(const WinPageDialogContext& context);
    void ShowMoreSolutionDialog(const WinPageDialogContext& context);

    // Restarts and leaving.
    void Restart();
    void RestartLevel();
    void OnRestartGame(const AppEvent<>& evt);
    void GotoLevel(int level);
    void ClearLevelObjects();
    void EraseLines();
    void EraseLines(const AppEvent<GameObject*>& evt);

    // Steps of the end of attempt: the camera stops following, the floating offers go, the
    // hearts row updates.
    void StopFlollowing();
    void UpdateHearts();
    void StopFloatHintAnim();
    void HideFloatReward();
    void StartWinScreenshot();
    void HideLevelInfo();
    // The story tips of stickman levels: the stickman's words on entry (true when shown), the
    // one-time guide at order 7, and the tip about the next level after a win.
    bool ShowStickmanEnterTip();
    void ShowStickmanGuide();
    void ShowNextLevelTip();
    // The enter tip was shown at this start: the hint guide waits for it.
    bool isShowArcadeModeDialog = false;

    // The HUD canvas and what the set-up binds in it.
    Weak<GameObject> levelUI;
    Weak<Text> inkText;
    Weak<GameObject> starProgress;
    // The star meter on the star progress object, when the HUD has one.
    StarProgress* StarMeter();
    Weak<GameObject> heartProgress;
    Weak<UiImage> hintGuideMaskImage;
    Weak<UiImage> shopGuideMaskImage;
    Weak<UiImage> eraserGuideMaskImage;
    Weak<Button> skipButton;
    Weak<GameObject> levelProgress;
    Weak<Button> shopButton;
    Weak<UiImage> shopButtonRedDot;
    Weak<Button> eraserButton;
    Weak<Text> levelText;
    Weak<Text> levelInfoTxt;
    Weak<Text> coinText;
    Weak<GameObject> targetStar;
    Weak<GameObject> background;
    bool isHardLevelDialogDelay = false;

    // Scene set-up: the HUD binding, the ink label, the pass-rate banner and the limit
    // reminders of a level's first entry.
    void SetupUIElements();
    void OnInkDidChange();
    void ShowHardLevelDialog();
    void ShowLimitReminder(bool linesLimit);
    void OnHandledFromNotification();
    static bool IsUnlimitedMapMode(GameMode mode);

    // The bar's buttons, the back key and the guide masks it hides first.
    void OnRestartClicked();
    void OnBackClicked();
    void OnPauseClicked();
    bool HandleBackEvent() override;
    void LogUnCompleteStatus();
    void OnInkButtonClicked();
    void OnSpinButtonClick();
    void ShowShopSkinAnim(UiImage* dot);
    void StopShopSkinAnim();
    void OnCoinTextClicked();
    void OnEraserClicked();
    void HideHintGuide();
    void HideShopGuide();
    void HideEraserGuide();
    std::shared_ptr<Sequence> shopBtnSeq;
    Weak<GameObject> hintGuideHand;
    bool isFreeUseEraser = false;

    // The hint button with its top-hint video, attention loop, idle hand and free-hint gift;
    // the floating hint and reward offers; the guides and the ads a level scene loads.
    Weak<Button> hintButton;
    Weak<UiImage> hintButtonCostCoins;
    Weak<UiImage> hintButtonLightBg;
    Weak<HintButtonAnim> hintButtonAnim;
    bool isUseHintGuide = false;
    // The top-hint video was asked for by the button: one-way for the scene.
    bool isHintButtonClick = false;
    bool hasRewarded = false;
    Weak<GameObject> floatHintContainer;
    Weak<FloatHintAnim> floatHintAnim;
    Weak<GameObject> floatHintContainer2;
    Weak<Button> floatHintBtn2;
    Weak<GameObject> floatHintLight2;
    Weak<UiImage> floatHintLight2Image;
    Weak<GameObject> floatHintCoin2;
    Weak<GameObject> floatHintFree2;
    Weak<GameObject> floatHintContainer3;
    Weak<Button> floatHintBtn3;
    Weak<GameObject> floatHintLight3;
    Weak<GameObject> floatHint3bg;
    Weak<GameObject> floatHintCoin3;
    Weak<GameObject> floatHintFree3;
    Weak<FloatHintProgressAnim> floatHint3Progress;
    Weak<GameObject> floatRewardContainer;
    Weak<UiImage> floatRewardImage;
    std::shared_ptr<Tween> floatHintEequence;
    std::shared_ptr<Tween> floatHintShakeEequence;
    std::shared_ptr<Tween> floatRewardHideAnimSequence;
    bool isFreeUseHint = false;
    void InitHintButton();
    void OnHintButtonClick();
    void ShowHintGuide();
    void ShowTopHintHandGuide();
    void OnTopHintVideoReward(const AppEvent<std::string>& evt);
    void OnTopHintVideoLoaded(const AppEvent<>& evt);
    void OnTopHintVideoClosed(const AppEvent<>& evt);
    void OnGotFreeHint(const AppEvent<>& evt);
    void ShowFloatHint();
    void OnFloatHintClick();
    // Spends the coins on the hint, or opens the coin shop when they are short.
    void UseHintWithCoins(int coins);
    void ShowFloatRewardAnim();
    void OnFloatRewardClick();
    void ShowEraserGuide(const AppEvent<>& evt);
    void ShowShopGuide();
    void TryShowUserGuide();
    void LoadAd();
    void PreLoadFloatVideoAds();
    void RecordRetryEvent();
    void OnBack();
    void OnNextLevelClick();

private:
    // At scene start of a normal level: the level guide, the ads, then the hint of a reload or
    // the level-start guide.
    void StartLevelOffers();
    void AddHintListeners();
    void RemoveHintListeners();
    void StopHintOffers();
    void CheckIdleHand();
    // The top-hint video now playing was asked for by the button.
    bool hintVideoAsked_ = false;
    bool hintListening_ = false;

public:
    // The challenge branch: a level of a drawing challenge ends its attempt with lives, reborn
    // points and the revive dialog, and a chapter's last level with the spin wheel.
    Weak<GameObject> challengeFloatRewardContainer;
    Weak<SpriteRenderer> challengeFloatRewardImage;
    std::shared_ptr<Tween> floatRewardSequence;
    // Play is in a drawing challenge with a current challenge.
    static bool InChallengeLevel();
    void SetUpChallengeUIElement();
    // The five dots of the place in the chapter, shown for the first challenge only.
    void SetupChallengeProgress(Transform* navBar);
    void SetupChallengeFloatReward();
    // The star trembles, then (but on a chapter's last level) flies into the portal and goes.
    void StarEscapeAnim(GameObject* star, GameObject* portal);
    // The level's star comes in beside the portal (onto it on a chapter's last level, which
    // then ends at the star); the ball, hidden, comes in through a portal above its place.
    void PlayPortalIntro(GameObject* portal);
    void BallInAnim(GameObject* ball, Vec3 ballScale, Portal* portal, Transform* level);
    // The level comes down from above while the screenshot of the page left slides away.
    void SlideInChallenge();
    // The "+5" of a caught coin over the HUD.
    void OnCatchChallengeCoin(const AppEvent<GameObject*>& evt);
    // Scene start in a challenge: the slide-in and the start interstitial.
    void StartChallengeLevel();
    void ChallengeGameOver(bool isWin);
    void ChallengeFailed();
    void GetNearestRebornPoint();
    // Distance in the plane; z does not count.
    static float CalcDistance(Vec3 a, Vec3 b);
    void ShowContinueDialog();
    // One try less: the revive dialog when none is left, else a reload at the reborn point.
    void SpendChallengeTry();

    // Scene start of scrolling and challenge levels: the ball at the reborn point of a reload
    // and the banner that announces the level.
    void PlaceBallAtRebornPoint();
    void ScheduleLevelStartBanner();
    void ChangeLevelInfoColor();
    // Banners due at one moment take turns: one due while another shows waits until the
    // other has gone. open shows a banner and answers its dialog's object (null: none shown).
    void ShowBannerInTurn(std::function<GameObject*()> open);
    void ShowWaitingBanner();
    Weak<GameObject> bannerShowing;
    std::vector<std::function<GameObject*()>> waitingBanners;

    // The camera of scrolling levels, the slide-in, the level number's intro, the spotlight on
    // the goal and the theme pass.
    std::shared_ptr<Sequence> levelInfoSequence;
    Weak<CameraSmoothlyMove> cameraPan;
    // Pans from the start marker to the stop marker, then follows the ball; scrolling only.
    void StartCamera();
    void StartMovingCam(GameObject* from, GameObject* to, float speed,
                        std::function<void()> onStop);
    void StartFollowingBall(GameObject* ball);
    // The start pan is running.
    bool IsCameraMoving() const;
    void SlideIn();
    void PlayLevelAnim(Text* info, Text* number);
    void SetScenesMask();
    void AddSceneSkin();
    void UpdateStar();

    // Gameplay recording: the switch on the bar, the first stroke of an attempt starts a video of
    // the level, the end of the attempt (or 60 s) keeps it, restarts and leaving discard it.
    void StartRecord(const AppEvent<>& evt);
    void StopRecord();
    void CancleRecord();
    // The recorder's finished file (empty: nothing kept). Also reached when the controller is
    // gone, through a handle that then reads as null.
    void OnReplay(const std::string& path);
    static void OnReplayAfter(const Weak<GameController>& controller, const std::string& path);
    Routine StopRecordDelayTask(float seconds);
    void StopRecordTask();
    void DestroyRecordCoroutine();
    void onRecordOnClick();
    void onRecordOffClick();
    // The recording size for a screen: a third above 1080 pixels wide, else half.
    static void RecordSize(int screenWidth, int screenHeight, int& width, int& height);

private:
    // Recording is asked for and possible now.
    static bool RecordingAllowed();
    // The bar's switch: the player's choice for this run, shown and announced.
    void SwitchRecording(bool on);
    // Discards a recording this scene started, whatever the switch says (leaving the scene).
    void DropOwnRecording();
    bool startedRecording_ = false;

    // The level from the scene name and the configuration, and its limits on the HUD.
    void ReadLevel();
    void ApplyLimits();
    void AddListeners();
    void RemoveListeners();
    void OfferBundle();
    void RunResultStep();
    void Reload();
    void OpenPauseDialog();
    void HideGuide(const Weak<UiImage>& mask);
    // A reload asked to show the hint: it appears shortly after the start, charged already.
    void ShowHintOfReload();

    std::optional<GameOverRecord> gameOverRecord_;
    bool listening_ = false;
    static inline Weak<GameController> instance_;
};

}  // namespace bm
