#pragma once
// The desktop Android side: what a desktop can honestly do. Folders live under the data folder;
// analytics go to analytics.jsonl; remote configuration comes from remote_config.json; toasts,
// a clearly marked two-second test ad and a test store that always succeeds show in the game
// window; sharing copies into exports/; the stored switches live in android-side.json; a launch
// from a notification is given on the command line and answered alike for the whole process.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "android/android_side.h"
#include "android/desktop_overlay.h"
#include "android/rotating_log.h"

namespace bm::android {

class DesktopSide : public Backend {
public:
    static constexpr double kTestAdSeconds = 2.0;
    static constexpr double kAdLoadSeconds = 0.5;
    static constexpr double kStoreSeconds = 1.0;
    static constexpr const char* kSupportMail = "support@vellumtide.org";
    static constexpr const char* kStorePage =
        "https://play.google.com/store/apps/details?id=org.vellumtide.play";

    explicit DesktopSide(const Config& config);
    ~DesktopSide() override;

    // "hint_video", "video_like:REALID", "stickman", "super_bundle", "challenge", "reward:TAG".
    static bool ValidNotificationTag(const std::string& tag);

    bool HasClass(const std::string& className) override;
    JavaValue Call(const std::string& className, const std::string& method, const JavaArgs& args,
                   JavaType result) override;
    void Update() override;
    std::optional<std::string> Setting(const std::string& key) override;
    void Shutdown() override;

    DesktopOverlay& overlay() { return overlay_; }

private:
    using Method = std::function<JavaValue(const JavaArgs&)>;
    struct Slot {
        bool loaded = false;
        double loadDue = -1;  // pending load, on the real-time clock
    };
    struct Purchase {
        std::string productId;
        double due = 0;
    };

    void Install();
    void On(const char* shortClass, const char* method, Method m);

    // Stored switches, kept in android-side.json.
    bool Switch(const std::string& key, bool fallback = false) const;
    std::string SwitchText(const std::string& key) const;  // "" unless a text is stored
    std::int64_t SwitchInt(const std::string& key) const;  // 0 unless an integer is stored
    void SetSwitch(const std::string& key, const nlohmann::json& value);
    void SaveStore();

    std::string Folder(const std::string& relative) const;
    void Analytics(const nlohmann::ordered_json& line);
    std::optional<std::string> RemoteConfigText() const;
    nlohmann::json RemoteConfig() const;
    void CopyToExports(const std::string& file);
    // The link in the desktop's opener; a notice in the window when none can be started.
    void Open(const std::string& url);
    // The community of this data folder: its own uploads, by real level id.
    nlohmann::json CommunityLists() const;
    std::string TopPlayList(int realId) const;  // "" for a level without solutions
    void AddCommunitySolution(const std::string& video, const std::string& levelName, int stars);
    bool InsideDataDir(const std::filesystem::path& file) const;
    // The account's cloud copy of the progress record: brightmoss-cloud beside the data folder.
    static constexpr const char* kCloudRecordFile = "cloud_record.json";
    std::filesystem::path CloudRecordFile() const;
    bool WriteCloudRecord(const std::string& record) const;

    void LoadAd(int viewId);
    void ShowAd(int viewId);
    void Buy(const std::string& productId);

    Config config_;
    std::map<std::string, Method> methods_;
    nlohmann::json store_ = nlohmann::json::object();
    std::map<int, Slot> slots_;
    int playingAd_ = -1;
    double adEnds_ = 0;
    std::vector<Purchase> purchases_;
    DesktopOverlay overlay_;
    RotatingLog analytics_;
};

}  // namespace bm::android
