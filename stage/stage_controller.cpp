/*
 * Builds the stage from templates picked by upgrade level and replaces or adds parts as levels
 * rise. Start subscribes to the events, places the parts from the levels in the store, then begins
 * either the song or the guide. Background, main stage, lights frame and stickman go through
 * UpgradeItem, which clears the anchor object before it fills it; loudspeakers, dancers and crowds
 * are added without clearing. StageFans is flushed when due, on pause and on destroy.
 */
#include "stage/stage_controller.h"

#include <algorithm>

#include "data/c_player_prefs.h"
#include "data/user_strategy.h"
#include "engine/animator/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/media/media_module.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/eased.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "stage/guide_video_dialog.h"
#include "stage/stage_fans.h"
#include "stage/stage_lights_frame_controller.h"
#include "stage/stage_upgrade_anim.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {

void StageController::Fields(FieldReader& f) {
    f("backgroundArray", backgroundArray)("mainStageArray", mainStageArray)(
        "lightsFrameArray", lightsFrameArray)("floorLightsArray", floorLightsArray)(
        "hifiArray", hifiArray)("stickmanArray", stickmanArray)(
        "leftDancerPrefab", leftDancerPrefab)("rightDancerPrefab", rightDancerPrefab)(
        "crowdsPrefab", crowdsPrefab)("positionBackground", positionBackground)(
        "positionMainStage", positionMainStage)("positionLightsFrame", positionLightsFrame)(
        "positionStickman", positionStickman)("positionHiFi1", positionHiFi1)(
        "positionHiFi2", positionHiFi2)("positionDancer1", positionDancer1)(
        "positionDancer2", positionDancer2)("positionCrowds", positionCrowds)("confetti", confetti)(
        "fireLeft", fireLeft)("fireRight", fireRight)("musicNotes1", musicNotes1)(
        "musicNotes2", musicNotes2)("leftConfetti", leftConfetti)("rightConfetti", rightConfetti)(
        "leftConfetti2", leftConfetti2)("rightConfetti2", rightConfetti2)(
        "upgradeItemEffectPrefab", upgradeItemEffectPrefab)("stageUpgradeAnim", stageUpgradeAnim)(
        "panelTransform", panelTransform)("heartPrefab", heartPrefab)(
        "complimentPrefab", complimentPrefab)("complimentSprites", complimentSprites);
    f("tapToStartGuidePrefab", tapToStartGuidePrefab)("swipeGuidePrefab", swipeGuidePrefab)(
        "upgradeGuidePrefab", upgradeGuidePrefab);
}

StickUpgradeManager* StageController::Store() const {
    return StickUpgradeManager::Instance();
}

void StageController::Listen(bool on) {
    // Repeating the current state does nothing, so handlers are not added twice. The Reg test
    // covers teardown, when Reg may already be gone and there is nothing left to unsubscribe from.
    if (on == listening_ || !Reg::exists()) return;
    listening_ = on;
    Reg& reg = Reg::Get();
    auto& bus = reg.EventDispatcher;
    using C = StageController;
    const std::pair<const char*, void (C::*)(const AppEvent<>&)> table[] = {
        {EventName::STAGE_LEVEL_UP_STICKMAN, &C::OnStickmanLevelUp},
        {EventName::STAGE_LEVEL_UP_HIFI, &C::OnHiFiLevelUp},
        {EventName::STAGE_LEVEL_UP_LIGHT, &C::OnLightsLevelUp},
        {EventName::STAGE_LEVEL_UP_DANCER, &C::OnDancerLevelUp},
        {EventName::STAGE_LEVEL_UP_STAGE, &C::OnStageLevelUp},
        {EventName::STAGE_TOUCH_COUNT_REACH_1, &C::OnTouchCountReach},
        {EventName::STAGE_TOUCH_COUNT_UP, &C::OnTouchCheersUp},
        {EventName::STAGE_TOUCH_PER, &C::OnPerTouch},
        {EventName::STAGE_GUIDE_1_FINISHED, &C::OnGuideVideoFinished},
        {EventName::STAGE_GUIDE_2_FINISHED, &C::OnSwipeGuideFinished},
        {EventName::STAGE_GUIDE_ITEM_UPGRADE_FINISHED, &C::OnItemUpgradeGuideFinished},
        {EventName::STAGE_GUIDE_STICKMAN_UPGRADE_FINISHED, &C::OnStickmanUpgradeGuideFinished},
    };
    // One table serves both directions, so an event added to it is also removed again. The three
    // listeners below stand outside the table and have to be kept in pairs by hand.
    for (auto& [name, handler] : table) {
        if (on)
            bus.AddEventListener(name, this, handler);
        else
            bus.RemoveEventListener(name, this, handler);
    }
    if (on) {
        reg.OnHeartCountChanged.AddListener(this, &C::OnHeartCountChanged);
        reg.OnBoostTrigger.AddListener(this, &C::OnBoostTrigger);
        reg.OnStageStickmanChanged.AddListener(this, &C::OnStickmanChanged);
    } else {
        reg.OnHeartCountChanged.RemoveListener(this, &C::OnHeartCountChanged);
        reg.OnBoostTrigger.RemoveListener(this, &C::OnBoostTrigger);
        reg.OnStageStickmanChanged.RemoveListener(this, &C::OnStickmanChanged);
    }
}

void StageController::Start() {
    Listen(true);
    if (!Store()) Log::Error("stage: no stage store in the scene; the stage stays empty");
    SetBackground();
    SetMainStage();
    SetLightsFrame();
    // Without a store the stickman, background and main stage fall back to level 1, and the
    // stereo, light and dancer levels to 0.
    SetStickman(Store() ? Store()->GetCurrentStickmanLevel() : 1);
    int stereo = Store() ? Store()->GetItemUpgradeLevel(StickUpgradeType::Stereo) : 0;
    SetHiFi(positionHiFi1.Get(), stereo, 1, false);
    SetHiFi(positionHiFi2.Get(), stereo, 2, false);
    SetDancerLevel(false);
    // Both conditions have to hold: a first launch on which the player has already played gets the
    // song and no guide.
    isUpgradeUserShowGuide = UserStrategy::IsFirstLaunch() && CPlayerPrefs::IsFirstTimePlay();
    // The guide video has its own sound; the song starts when it is over.
    if (!isUpgradeUserShowGuide) SoundHelper::StartStageSong();
    // Stands before the return below, so it runs with and without the guide.
    AddHeartsPerSecond();
    if (!isUpgradeUserShowGuide) return;
    // Without a way to play the guide video, a tap starts the guide instead. The decoder loads
    // on the video's own worker, not here before the first frame; should it fail there, the
    // dialog closes at once and hands over to the guide all the same.
    if (DialogUtil::IsAvailable(GuideVideoDialog::kName) && MediaModule::Present())
        DialogUtil::ShowDialog(GuideVideoDialog::kName);
    else
        PlaceGuideOverlay(tapToStartGuidePrefab, tapToStartGuide_);
}

void StageController::LateUpdate() {
    // Called every frame; whether it is time to flush is decided in StageFans.
    StageFans::FlushIfDue();
}

void StageController::OnApplicationPause(bool paused) {
    // A paused app can be ended by the system without another call, so pending fans go out now.
    // Resuming needs nothing.
    if (paused) StageFans::Flush();
}

void StageController::OnDestroy() {
    // Handlers are removed first, so no event reaches this object while the rest is shut down.
    Listen(false);
    StageFans::Flush();
    SoundHelper::StopStageSong();
}

// Placing parts.

std::string StageController::GetItemPrefab(const std::vector<std::string>& templates, int level) {
    // Levels count from 1 and are clamped: with 3 templates, level 0 or 1 gives the first, level 3
    // or 7 the last. An empty list gives an empty path, which UpgradeItem takes as nothing to
    // place.
    if (templates.empty()) return "";
    int index = std::clamp(level - 1, 0, static_cast<int>(templates.size()) - 1);
    return templates[static_cast<size_t>(index)];
}

std::string StageController::GetItemPrefabByType(StickUpgradeType type, int level) const {
    switch (type) {
        case StickUpgradeType::Light:
            return GetItemPrefab(floorLightsArray, level);
        case StickUpgradeType::Dancer:
            // The dancer level works as a side here: 1 gives the left dancer's template, 2 or more
            // the right one's.
            return GetItemPrefab({leftDancerPrefab, rightDancerPrefab}, level);
        case StickUpgradeType::Stickman:
            return GetItemPrefab(stickmanArray, level);
        default:
            return GetItemPrefab(hifiArray, level);
    }
}

GameObject* StageController::ReplaceItem(const std::string& templatePath, GameObject* parent) {
    if (!parent) return nullptr;
    Transform& t = parent->transform();
    // Runs from the last child to the first, so the indexes still to come stay valid even if a
    // child leaves the list at once.
    for (int i = t.childCount() - 1; i >= 0; --i) World::Get().Destroy(t.GetChild(i)->gameObject());
    return Templates::Instantiate(templatePath, &t);
}

GameObject* StageController::UpgradeItem(const std::vector<std::string>& templates,
                                         GameObject* parent, int level) {
    std::string path = GetItemPrefab(templates, level);
    // Returning before ReplaceItem keeps the old part in place when there is no template for a new
    // one.
    if (path.empty()) return nullptr;
    return ReplaceItem(path, parent);
}

void StageController::SetBackground() {
    UpgradeItem(backgroundArray, positionBackground.Get(), Store() ? Store()->GetStageLevel() : 1);
}

void StageController::SetMainStage() {
    int venue = Store() ? Store()->GetStageLevel() : 1;
    UpgradeItem(mainStageArray, positionMainStage.Get(), venue);
    // The front crowd comes with venue 2 and is placed once; the crowd1 test keeps later stage
    // upgrades from adding another.
    if (venue >= 2 && !crowd1 && positionCrowds && !crowdsPrefab.empty()) {
        crowd1 = Templates::Instantiate(crowdsPrefab, &positionCrowds->transform());
        if (crowd1)
            if (auto* sprite = crowd1->GetComponentInChildren<SpriteRenderer>())
                sprite->sortingOrder = 7;
    }
}

void StageController::SetLightsFrame() {
    int light = Store() ? Store()->GetItemUpgradeLevel(StickUpgradeType::Light) : 0;
    // Light level 0 still shows a frame, because the clamp turns it into the first template.
    // SetLights gets the unclamped level, so the controller can tell 0 from 1.
    lightsFrame = UpgradeItem(lightsFrameArray, positionLightsFrame.Get(), light);
    if (!lightsFrame) return;
    if (auto* frame = lightsFrame->GetComponent<StageLightsFrameController2>())
        frame->SetLights(this, light);
    else if (auto* old = lightsFrame->GetComponent<StageLightsFrameController>())
        old->SetLights(this, light);
}

void StageController::SetStickman(int level) {
    // Level 0 means "use the store's Stickman upgrade level". Start passes the current stickman
    // level instead, which is a separate query.
    if (level == 0) level = Store() ? Store()->GetItemUpgradeLevel(StickUpgradeType::Stickman) : 1;
    stickman = UpgradeItem(stickmanArray, positionStickman.Get(), level);
    if (stickman && level == 2)
        if (auto* animator = stickman->GetComponentInChildren<Animator>())
            animator->SetBool("turnsRight", true);
}

void StageController::SetHiFi(GameObject* parent, int itemLevel, int position, bool withAnimation) {
    // Unlike the lights frame, level 0 shows no loudspeaker at all.
    if (itemLevel < 1 || !parent) return;
    // Content with fewer loudspeakers than the configuration's levels shows the last one.
    if (hifiArray.empty()) return;
    // With 3 templates, level 5 logs the warning and then places the third, through the clamp in
    // GetItemPrefab.
    if (itemLevel > static_cast<int>(hifiArray.size()))
        Log::Warning("stage: no loudspeaker for level " + std::to_string(itemLevel));
    // Adds to the anchor without clearing it. A loudspeaker already there has to go through
    // RemoveHiFi first, or both would stand in the same place.
    GameObject* made =
        Templates::Instantiate(GetItemPrefab(hifiArray, itemLevel), &parent->transform());
    if (!made) return;
    (position == 1 ? currentHifi1 : currentHifi2) = made;
    if (withAnimation) {
        made->transform().SetLocalScale({0, 0, 1});
        Eased(Tweens::Scale(made->transform(), 1, 0.2f), Ease::InBounce);
    }
}

void StageController::RemoveHiFi(GameObject* parent, GameObject* current,
                                 std::function<void()> done) {
    (void)parent;
    // With nothing to remove, done runs at once, so a caller can chain the next placement without
    // a special case for the first loudspeaker.
    if (!current) {
        if (done) done();
        return;
    }
    // Held weakly because the tween takes 0.2 seconds, in which the object may be destroyed by
    // other means. The callback then skips the destroy but still calls done.
    Weak<GameObject> gone = current;
    Eased(Tweens::Scale(current->transform(), 0.01f, 0.2f), Ease::InBounce)
        ->OnComplete([gone, done] {
            if (gone) World::Get().Destroy(gone.Get());
            if (done) done();
        });
}

void StageController::SetDancerLevel(bool isUpgrade) {
    int dancers = Store() ? Store()->GetItemUpgradeLevel(StickUpgradeType::Dancer) : 0;
    // Dancers already on stage are kept, so going from level 1 to 2 adds the right one alone and
    // plays the effect there. Start passes false, and both can then appear without an effect.
    if (dancers >= 1 && !leftDancer && positionDancer1 && !leftDancerPrefab.empty()) {
        leftDancer = Templates::Instantiate(leftDancerPrefab, &positionDancer1->transform());
        if (isUpgrade) ItemUpgradeEffect(&positionDancer1->transform());
    }
    if (dancers >= 2 && !rightDancer && positionDancer2 && !rightDancerPrefab.empty()) {
        rightDancer = Templates::Instantiate(rightDancerPrefab, &positionDancer2->transform());
        if (isUpgrade) ItemUpgradeEffect(&positionDancer2->transform());
    }
    // The rear crowd does not depend on the dancer level: the first call places it even at level
    // 0, and later calls find crowd2 set.
    if (!crowd2 && positionCrowds && !crowdsPrefab.empty()) {
        crowd2 = Templates::Instantiate(crowdsPrefab, &positionCrowds->transform());
        if (!crowd2) return;
        Transform& t = crowd2->transform();
        // The negative x scale mirrors the crowd and 0.8 makes it smaller. With the slower
        // animation and lower alpha below, the same template does not look like a copy of the
        // front crowd.
        t.SetLocalScale({-0.8f, 0.8f, 0});
        // Added to the template's own position, so an offset set there is kept.
        t.SetLocalPosition(t.localPosition() + Vec3{0, 2.5f, 0});
        if (auto* animator = crowd2->GetComponentInChildren<Animator>()) animator->speed = 0.8f;
        if (auto* sprite = crowd2->GetComponentInChildren<SpriteRenderer>()) {
            sprite->sortingOrder = 6;
            sprite->color.a = 0.75f;
        }
    }
}

void StageController::UpgradeStage() {
    // Each step reads its level from the store again, so the store has to hold the new level
    // before this is called. The stickman, loudspeakers and dancers are left as they stand.
    SetBackground();
    SetMainStage();
    SetLightsFrame();
}

void StageController::MoveBack() {
    // Moves to local y 0 whatever the present offset is, so it can be called from any height.
    Tweens::LocalMoveY(transform(), 0, 0.25f);
}

}  // namespace bm
