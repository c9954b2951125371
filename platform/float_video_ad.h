#pragma once
// The cross-promotion tile: a small tilted card that plays a short video advertising another,
// not yet installed app and opens its store page on a tap. It picks its offer when it wakes,
// caches the video while the level is played and pops in at a marker of the result page.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "platform/download_manager.h"

namespace bm {

class Button;
class CanvasGroup;
class RawImage;
class RectTransform;
class Text;
class Tween;
class VideoPlayer;

// One offer of the Android side's cross-promotion list.
struct AdContent {
    int priority = 0;
    int appId = 0;
    int adType = 0;
    std::string pkg;
    std::string iconUrl;
    std::string videoUrl;
    std::string imgUrl;
    std::string indexImgUrl;
    std::string title;
    std::string desc;
    std::string callToAction;
    std::string link;
};

struct TransferFlowAd {
    std::vector<AdContent> offers;
    // Empty for a text that is empty, not JSON or without an offers array.
    static TransferFlowAd Parse(const std::string& text);
};

class FloatVideoAd : public Component {
public:
    static constexpr const char* kPrefab = "Prefabs/Ads/FloatVideoAd";
    static constexpr const char* kCategory = "ig_float_ads";
    static constexpr int kVideoSize = 360;
    // The tile's size at rest; it pops in from a fifth of it.
    static constexpr float kRestScale = 1;
    static constexpr float kTilt = 8;

    Weak<VideoPlayer> videoPlayer;
    Weak<RawImage> videoView;
    Weak<Button> callToAction;
    Weak<Text> callToActionTxt;
    Weak<Text> title;
    // The part that moves, tilts and wobbles; the object itself when not set.
    Weak<RectTransform> tile;

    std::optional<AdContent> adContent;
    bool isPrepared = false;
    std::optional<std::vector<Weak<GameObject>>> floatVideoAdPositions;
    bool isLoadedVideoOnPlayer = false;
    float rotation = kTilt;
    std::vector<int> randomedList;

    // The tile under the container when the pacing rules allow it; none otherwise.
    static GameObject* createObject(GameObject* container);

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowAtRandomPosition(std::vector<Weak<GameObject>> positions);
    void OnAdClick();

    bool isLocalFileDownloaded() const { return download_->downloaded; }

private:
    // Written by the download's worker, read by the main thread at the next frame.
    struct Download {
        std::atomic<bool> downloaded{false};
        std::atomic<bool> current{false};
        std::mutex mutex;
        std::string error;
    };

    void ChooseOffer();
    void LoadVideo();
    void OnPrepared(VideoPlayer* player);
    void PlaceAt(GameObject& marker);
    void ShowWithAnim();
    void ShakeAnim();
    Transform& Tile();

    std::shared_ptr<Download> download_ = std::make_shared<Download>();
    DownloadManager downloadManager_;
    std::shared_ptr<Tween> showTween_;
    std::shared_ptr<Tween> shakeTween_;
};

}  // namespace bm
