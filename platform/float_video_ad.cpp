/*
 * Takes a promotion tile from choosing an offer to a looping video. Awake shrinks the tile to
 * nothing and picks the offer, Start begins the download, and Update notices the worker's result
 * on the main thread and prepares the player. ShowAtRandomPosition may come before or after the
 * player is ready; whichever is second starts the pop-in, which leads on to playback and a
 * repeating wobble. Without an offer the object is switched off.
 */
#include "platform/float_video_ad.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/json_read.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "engine/video/video_player.h"
#include "framework/timer.h"
#include "platform/android_ad_bridge.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

constexpr float kShowDelay = 0.1f;
constexpr float kShowDuration = 0.35f;

void Report(const char* action) {
    PlatformUtils::ReportEvent(FloatVideoAd::kCategory, action, "");
}

}  // namespace

TransferFlowAd TransferFlowAd::Parse(const std::string& text) {
    TransferFlowAd ads;
    if (text.empty()) return ads;
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("float ad: the offers text is not a JSON object");
        return ads;
    }
    for (const nlohmann::json& o : JsonRead::Array(doc, "offers")) {
        if (!o.is_object()) continue;
        // The values are matched to the fields of AdContent by position, so both orders must
        // change together.
        ads.offers.push_back({JsonRead::Int(o, "priority"), JsonRead::Int(o, "appId"),
                              JsonRead::Int(o, "adType"), JsonRead::Text(o, "pkg"),
                              JsonRead::Text(o, "iconUrl"), JsonRead::Text(o, "videoUrl"),
                              JsonRead::Text(o, "imgUrl"), JsonRead::Text(o, "indexImgUrl"),
                              JsonRead::Text(o, "title"), JsonRead::Text(o, "desc"),
                              JsonRead::Text(o, "callToAction"), JsonRead::Text(o, "link")});
    }
    return ads;
}

GameObject* FloatVideoAd::createObject(GameObject* container) {
    if (!UserStrategy::IsShowFloatAd()) return nullptr;
    return Templates::Instantiate(kPrefab, container ? &container->transform() : nullptr);
}

void FloatVideoAd::Fields(FieldReader& f) {
    f("videoPlayer", videoPlayer)("videoView", videoView)("callToAction", callToAction);
    f("callToActionTxt", callToActionTxt)("title", title)("tile", tile);
}

Transform& FloatVideoAd::Tile() {
    return tile ? tile->transform() : transform();
}

// Zero scale hides the tile while the object stays active, so Update keeps running to follow the
// download.
void FloatVideoAd::Awake() {
    gameObject()->SetActive(true);
    Tile().SetLocalScale({0, 0, 0});
    ChooseOffer();
}

// Draws random offers until one advertises an app that is not installed. When there are no offers,
// or every app is installed, adContent stays empty and Start hides the tile.
void FloatVideoAd::ChooseOffer() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    std::string text = bridge ? bridge->GetTransferFlowAds().value_or("") : "";
    std::vector<AdContent> offers = TransferFlowAd::Parse(text).offers;
    if (offers.empty()) return;
    for (;;) {
        // The list may hold repeats, so progress is measured on a sorted copy without duplicates:
        // with three offers, the draws 1, 1, 2 count as two and the search goes on.
        std::vector<int> distinct = randomedList;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        if (distinct.size() == offers.size()) return;
        int index = Random::Range(0, static_cast<int>(offers.size()));
        randomedList.push_back(index);
        if (!PlatformUtils::IsAppInstalled(offers[static_cast<size_t>(index)].pkg)) {
            adContent = offers[static_cast<size_t>(index)];
            return;
        }
    }
}

void FloatVideoAd::Start() {
    if (!adContent) {
        gameObject()->SetActive(false);
        return;
    }
    // The callbacks hold only a weak reference to the shared state, so a download that ends after
    // the tile is destroyed finds nothing to write to.
    std::weak_ptr<Download> state = download_;
    // Has to be set before DownloadFile, which copies it into the transfer.
    downloadManager_.onFailedAction = [state](const std::string& error) {
        if (auto s = state.lock()) {
            std::lock_guard lock(s->mutex);
            s->error = error.empty() ? "unknown error" : error;
        }
    };
    downloadManager_.DownloadFile(adContent->videoUrl, [state](bool fresh) {
        if (auto s = state.lock()) {
            // Stored before the downloaded flag: Update tests that flag first and must then find
            // the right value here.
            s->current = fresh;
            s->downloaded = true;
        }
    });
    if (title) title->text = adContent->title;
    if (callToActionTxt) callToActionTxt->text = adContent->callToAction;
}

void FloatVideoAd::Update() {
    {
        // The worker may be writing the text at this moment. Clearing it after logging keeps the
        // warning from repeating every frame.
        std::lock_guard lock(download_->mutex);
        if (!download_->error.empty()) {
            Log::Warning("float ad: the video did not download: " + download_->error);
            download_->error.clear();
        }
    }
    // The player is loaded once, on the first frame that sees the flag; a cached file has set it
    // already during Start.
    if (!download_->downloaded || isLoadedVideoOnPlayer) return;
    isLoadedVideoOnPlayer = true;
    LoadVideo();
    // Only a fresh download is reported as a success, not a file found in the cache.
    if (download_->current.exchange(false)) Report("download_video_success");
}

void FloatVideoAd::LoadVideo() {
    if (!videoPlayer) return;
    auto texture = Texture::Create(kVideoSize, kVideoSize, Color::Black());
    // The player draws into this texture and the view shows the same one, so the video appears
    // inside the tile.
    videoPlayer->targetTexture = texture;
    if (videoView) videoView->texture = texture;
    videoPlayer->url = downloadManager_.localFile;
    // The listener is in place before Prepare, so the completion cannot be missed.
    videoPlayer->prepareCompleted.AddListener(this, &FloatVideoAd::OnPrepared);
    videoPlayer->isLooping = true;
    videoPlayer->Prepare();
}

void FloatVideoAd::OnPrepared(VideoPlayer*) {
    isPrepared = true;
    // The optional tells "not asked to show yet" from "asked with an empty list"; in the second
    // case the tile still pops in, where it stands.
    if (floatVideoAdPositions) ShowWithAnim();
}

void FloatVideoAd::ShowAtRandomPosition(std::vector<Weak<GameObject>> positions) {
    // Stored even when the video is not ready, because its presence lets OnPrepared start the show
    // later.
    floatVideoAdPositions = std::move(positions);
    if (!floatVideoAdPositions->empty()) {
        int pick = Random::Range(0, static_cast<int>(floatVideoAdPositions->size()));
        if (GameObject* marker = (*floatVideoAdPositions)[static_cast<size_t>(pick)].Get())
            PlaceAt(*marker);
    }
    if (isPrepared)
        Timer::Schedule(
            kShowDelay, [this] { ShowWithAnim(); }, this);
    Report("need_show");
}

void FloatVideoAd::PlaceAt(GameObject& marker) {
    // The page that holds the marker may not have laid out yet, and it draws on another canvas
    // than the tile's: the two meet on the screen.
    Canvas::ForceUpdateCanvases();
    Vec3 at = marker.transform().position();
    Canvas* from = Canvas::RootOf(&marker);
    Canvas* to = Canvas::RootOf(Tile().gameObject());
    if (from && to && from != to) at = to->ScreenToWorld(from->WorldToScreen(at));
    // Only x and y follow the marker; the tile keeps its own depth.
    Tile().SetPosition({at.x, at.y, Tile().position().z});
}

void FloatVideoAd::ShowWithAnim() {
    Report("play_video");
    Transform& t = Tile();
    // Starts at 0.2 of full size and grows to 1 while the fade and the tilt run alongside for the
    // same 0.35 seconds.
    t.SetLocalScale({kRestScale / 5, kRestScale / 5, 1});
    auto* group = gameObject()->GetComponent<CanvasGroup>();
    if (group) group->alpha = 0;
    // Leans to either side with equal chance. The wobble reads this value too, so it returns to
    // the same lean.
    rotation = Random::value() < 0.5f ? kTilt : -kTilt;
    auto show = Sequence::Create();
    auto grow = Tweens::Scale(t, Vec3{kRestScale, kRestScale, 1}, kShowDuration);
    grow->SetEase(Ease::OutBack);
    show->Append(grow);
    if (group) {
        auto fade = Tweens::Fade(*group, 1, kShowDuration);
        fade->SetEase(Ease::OutBack);
        show->Join(fade);
    }
    auto tilt = Tweens::LocalRotate(t, rotation, kShowDuration);
    tilt->SetEase(Ease::OutBack);
    show->Join(tilt);
    // Unscaled time keeps the animation running while game time is slowed or paused. The weak
    // reference is checked because the tile may be gone by the end.
    show->SetUnscaledTime().SetLink(this).OnComplete([self = Weak<FloatVideoAd>(this)] {
        if (!self) return;
        if (self->videoPlayer) self->videoPlayer->Play();
        self->ShakeAnim();
    });
    showTween_ = show;
}

// Swings around upright with shrinking angles. For a lean of 8, r is 11.2 and the tile turns to
// -11.2, 8.96, -6.72, 5.6 and back to 8. With the one-second rest a cycle lasts 1.76 seconds.
void FloatVideoAd::ShakeAnim() {
    Transform& t = Tile();
    float r = rotation * 1.4f;
    auto shake = Sequence::Create();
    shake->AppendInterval(1);
    shake->Append(Tweens::LocalRotate(t, -r, 0.1f));
    shake->Append(Tweens::LocalRotate(t, 0.8f * r, 0.12f));
    shake->Append(Tweens::LocalRotate(t, -0.6f * r, 0.16f));
    shake->Append(Tweens::LocalRotate(t, 0.5f * r, 0.18f));
    shake->Append(Tweens::LocalRotate(t, rotation, 0.2f));
    // One cycle at a time, started again when it ends: forever, until the tile goes.
    shake->SetUnscaledTime().SetLink(this).OnComplete([self = Weak<FloatVideoAd>(this)] {
        if (self) self->ShakeAnim();
    });
    shakeTween_ = shake;
}

void FloatVideoAd::OnAdClick() {
    if (!adContent) return;
    PlatformUtils::OpenInMarket(adContent->pkg);
    Report("click");
    PlatformUtils::TrackTrVideoAdClickLog(std::to_string(adContent->appId), adContent->pkg);
}

// Unhooks the player and stops both animations, so that neither calls into a destroyed tile.
void FloatVideoAd::OnDestroy() {
    if (videoPlayer) videoPlayer->prepareCompleted.RemoveListener(this, &FloatVideoAd::OnPrepared);
    if (showTween_) showTween_->Kill();
    if (shakeTween_) shakeTween_->Kill();
}

}  // namespace bm
