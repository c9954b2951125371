/*
 * Stands in for the Java side on a desktop. Call finds a handler that On registered under a short
 * class name and method, while the helpers keep a JSON store on disk, append analytics, copy
 * shared files, open links and imitate ads and purchases. LoadAd, ShowAd and Buy set due times on
 * the unscaled clock; Update, which has to run regularly, compares them with the present and sends
 * the outcome to the game as messages. The lasting switches sit in store_, which the constructor
 * brings into shape before the readers use it and SetSwitch saves at once.
 */
#include "android/desktop_side.h"

#include <chrono>
#include <fstream>

#include "android/java_classes.h"
#include "android/url_opener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"

namespace bm::android {
namespace {

constexpr const char* kStoreFile = "android-side.json";

// Gives the text after the last dot, so "a.b.Utility" becomes "Utility"; a name without a dot is
// returned whole. Handler keys are built from this short form.
std::string ShortName(const std::string& className) {
    auto dot = className.rfind('.');
    return dot == std::string::npos ? className : className.substr(dot + 1);
}

// These two view ids end without OnAdRewarded; any other id is handled and labelled as a rewarded
// video.
bool IsInterstitial(int viewId) {
    return viewId == 2 || viewId == 18;
}

}  // namespace

DesktopSide::DesktopSide(const Config& config) : config_(config) {
    std::error_code ec;
    std::filesystem::create_directories(config_.dataDir, ec);
    if (auto text = ReadFile(config_.dataDir / kStoreFile)) {
        // With exceptions turned off, broken text yields a discarded value, which is not an object
        // and so takes the same warning branch as a bare string or an array.
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        if (doc.is_object())
            store_ = std::move(doc);
        else
            Log::Warning(std::string("android side: ") + kStoreFile +
                         " is not a JSON object; starting from defaults");
    }
    // Every table of the file is read as an object from here on, whatever the file held.
    for (const char* table : {"switches", "records", "settings"}) {
        auto it = store_.find(table);
        if (it == store_.end()) {
            // Only this table has to exist: the const readers index it with operator[], which on a
            // const object requires the key to be there. The others may stay absent; Setting, for
            // one, reads its table with an empty default.
            if (std::string(table) == "switches") store_[table] = nlohmann::json::object();
        } else if (!it->is_object()) {
            Log::Warning(std::string("android side: \"") + table + "\" of " + kStoreFile +
                         " is not an object; starting it empty");
            *it = nlohmann::json::object();
        }
    }
    if (!config_.notificationTag.empty() && !ValidNotificationTag(config_.notificationTag))
        Log::Warning("android side: unknown notification \"" + config_.notificationTag + "\"");
    Install();
}

DesktopSide::~DesktopSide() = default;

// Splits at the first colon: "video_like:57" gives the kind "video_like" and the value "57". Two
// kinds need a value, so "reward:" is refused; the other four must have no colon at all, so
// "stickman:1" and "stickman:" are refused too.
bool DesktopSide::ValidNotificationTag(const std::string& tag) {
    auto colon = tag.find(':');
    std::string kind = tag.substr(0, colon);
    std::string value = colon == std::string::npos ? "" : tag.substr(colon + 1);
    if (kind == "video_like" || kind == "reward") return !value.empty();
    return colon == std::string::npos && (kind == "hint_video" || kind == "stickman" ||
                                          kind == "super_bundle" || kind == "challenge");
}

// Compares the full class name, unlike Call, which looks only at the part after the last dot.
bool DesktopSide::HasClass(const std::string& className) {
    static const char* const kClasses[] = {kActivityClass,  kRemoteConfigClass, kUtilityClass,
                                           kAnalyticsClass, kFirebaseClass,     kLevelBridgeClass,
                                           kAppEventsClass, kVipClass,          kAdBridgeClass};
    for (const char* c : kClasses)
        if (className == c) return true;
    return false;
}

void DesktopSide::On(const char* shortClass, const char* method, Method m) {
    methods_[std::string(shortClass) + "." + method] = std::move(m);
}

JavaValue DesktopSide::Call(const std::string& className, const std::string& method,
                            const JavaArgs& args, JavaType result) {
    auto it = methods_.find(ShortName(className) + "." + method);
    if (it == methods_.end()) {
        Log::Warning("android side: " + ShortName(className) + " has no method " + method);
        return DefaultOf(result);
    }
    JavaValue answer = it->second(args);
    // A Java method answers in its declared type; keep the stand-in honest about it.
    if (result == JavaType::Void) return std::monostate{};
    // A handler with nothing to say still has to answer a call that expects a value. Other answers
    // pass through without a check against the requested type.
    if (std::holds_alternative<std::monostate>(answer)) return DefaultOf(result);
    return answer;
}

// Strings come back bare and other values as their JSON text, so a stored 1 gives "1". A missing
// key and a stored null both give nullopt.
std::optional<std::string> DesktopSide::Setting(const std::string& key) {
    auto settings = store_.value("settings", nlohmann::json::object());
    auto it = settings.find(key);
    if (it == settings.end() || it->is_null()) return std::nullopt;
    return it->is_string() ? it->get<std::string>() : it->dump();
}

void DesktopSide::Shutdown() {
    // What GetLastQuitTime answers on the next launch, in Java milliseconds.
    auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    // Wall-clock time is needed because the next process reads the value.
    SetSwitch("last_quit_time_ms", now);
}

std::string DesktopSide::SwitchText(const std::string& key) const {
    auto it = store_["switches"].find(key);
    return it != store_["switches"].end() && it->is_string() ? it->get<std::string>() : "";
}

std::int64_t DesktopSide::SwitchInt(const std::string& key) const {
    auto it = store_["switches"].find(key);
    return it != store_["switches"].end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// The fallback covers a missing key and also a value of the wrong type, such as the text "yes".
// Numbers are accepted: 0 is false, the rest are true.
bool DesktopSide::Switch(const std::string& key, bool fallback) const {
    auto& switches = store_["switches"];
    auto it = switches.find(key);
    if (it == switches.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_number()) return it->get<double>() != 0;
    return fallback;
}

void DesktopSide::SetSwitch(const std::string& key, const nlohmann::json& value) {
    store_["switches"][key] = value;
    SaveStore();
}

// Writes the whole store to a .tmp sibling and renames it over the real file, so a write that
// fails halfway leaves the previous file in place. A failure is only logged, and the new value
// stays in memory.
void DesktopSide::SaveStore() {
    auto file = config_.dataDir / kStoreFile;
    auto temp = file;
    temp += ".tmp";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::trunc);
        // The replace handler matters here: the default one throws on text that is not UTF-8.
        out << store_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        if (!out.flush()) {
            Log::Warning("android side: cannot write " + file.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) Log::Warning("android side: cannot write " + file.string() + ": " + ec.message());
}

std::string DesktopSide::Folder(const std::string& relative) const {
    auto dir = relative.empty() ? config_.dataDir : config_.dataDir / relative;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir.string();
}

// The log is opened by the first record. An indent of -1 keeps each record on a single line, as
// the format requires.
void DesktopSide::Analytics(const nlohmann::ordered_json& line) {
    if (!analytics_.is_open())
        analytics_.Open(config_.dataDir / "analytics.jsonl", config_.logLimitBytes);
    // Texts are mended on the way in; the handler only guards what might be missed.
    analytics_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Read from disk on each call, so an edited file takes effect without a restart.
std::optional<std::string> DesktopSide::RemoteConfigText() const {
    return ReadFile(config_.dataDir / "remote_config.json");
}

nlohmann::json DesktopSide::RemoteConfig() const {
    auto text = RemoteConfigText();
    if (!text) return nlohmann::json::object();
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    return doc.is_object() ? doc : nlohmann::json::object();
}

// Resolves links and ".." in both paths, even if the file does not exist, then looks at the first
// step from the root. With root /d, /d/videos/a.mp4 gives "videos/a.mp4" and counts as inside,
// while /tmp/a gives "../tmp/a" and does not. The root itself gives "." and counts as inside.
bool DesktopSide::InsideDataDir(const std::filesystem::path& file) const {
    std::error_code ec;
    auto root = std::filesystem::weakly_canonical(config_.dataDir, ec);
    auto path = std::filesystem::weakly_canonical(file, ec);
    if (ec) return false;
    auto rel = path.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

std::filesystem::path DesktopSide::CloudRecordFile() const {
    // Never beside the data folder: that may be a shared temporary folder where another user
    // could read the record or plant one.
    if (config_.cloudDir.empty()) return config_.dataDir / "cloud" / kCloudRecordFile;
    return config_.cloudDir / kCloudRecordFile;
}

bool DesktopSide::WriteCloudRecord(const std::string& record) const {
    std::string error;
    if (WriteFileAtomically(CloudRecordFile(), record, &error)) return true;
    Log::Warning("android side: cannot upload the cloud record: " + error);
    return false;
}

void DesktopSide::Open(const std::string& url) {
    std::string error;
    if (OpenUrl(url, &error)) {
        Log::Info("android side: opened " + url);
        return;
    }
    Log::Warning("android side: could not open " + url + " (" + error + ")");
    overlay_.Toast(url.rfind("mailto:", 0) == 0 ? "No mail program here" : "No web browser here");
}

// Only the file name is kept, so sharing a/x.png and then b/x.png leaves the second one as
// exports/x.png.
void DesktopSide::CopyToExports(const std::string& file) {
    if (file.empty()) return;
    std::filesystem::path source(file);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) {
        Log::Warning("android side: nothing to share at " + file);
        return;
    }
    auto target = std::filesystem::path(Folder("exports")) / source.filename();
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (ec)
        Log::Warning("android side: cannot copy " + file + ": " + ec.message());
    else
        Log::Info("android side: shared " + file + " to " + target.string());
}

void DesktopSide::LoadAd(int viewId) {
    Slot& slot = slots_[viewId];
    if (slot.loaded) {
        AndroidSide::SendMessage(kAdBridgeObject, "OnAdLoaded", std::to_string(viewId));
        return;
    }
    // A negative loadDue means no load is pending. Asking again during a load does not restart it:
    // a request at 10.0 is due at 10.5, and another at 10.3 leaves that as it is.
    if (slot.loadDue < 0) slot.loadDue = Time::unscaledTime() + kAdLoadSeconds;
}

void DesktopSide::ShowAd(int viewId) {
    // One ad plays at a time; a request during another ad is dropped without a message.
    if (playingAd_ >= 0) return;
    Slot& slot = slots_[viewId];
    if (!slot.loaded) {
        AndroidSide::SendMessage(kAdBridgeObject, "OnAdFailure", std::to_string(viewId));
        AndroidSide::SendMessageAtFrame(kAdBridgeObject, "OnAdClosed", std::to_string(viewId),
                                        Time::frameCount() + 2);
        return;
    }
    // One load pays for one showing, so the next needs a new LoadAd.
    slot.loaded = false;
    playingAd_ = viewId;
    adEnds_ = Time::unscaledTime() + kTestAdSeconds;
    overlay_.TestAd(
        (IsInterstitial(viewId) ? "interstitial " : "rewarded video ") + std::to_string(viewId),
        kTestAdSeconds);
}

void DesktopSide::Buy(const std::string& productId) {
    purchases_.push_back({productId, Time::unscaledTime() + kStoreSeconds});
    // The card outlasts the purchase by a second: bought at 5.0, it is confirmed at 6.0 and the
    // card is given until 7.0.
    overlay_.Card("TEST STORE", "Purchase of \"" + productId + "\" confirmed", kStoreSeconds + 1);
}

void DesktopSide::Update() {
    // The tiny 1e-9 margin below keeps rounding in the clock from pushing a due event to the next
    // frame.
    double now = Time::unscaledTime();
    for (auto& [viewId, slot] : slots_)
        if (slot.loadDue >= 0 && now + 1e-9 >= slot.loadDue) {
            slot.loadDue = -1;
            slot.loaded = true;
            AndroidSide::SendMessage(kAdBridgeObject, "OnAdLoaded", std::to_string(viewId));
        }
    if (playingAd_ >= 0 && now + 1e-9 >= adEnds_) {
        std::string id = std::to_string(playingAd_);
        if (!IsInterstitial(playingAd_))
            AndroidSide::SendMessage(kAdBridgeObject, "OnAdRewarded", id);
        // The player closes the ad a moment after the reward point.
        AndroidSide::SendMessageAtFrame(kAdBridgeObject, "OnAdClosed", id, Time::frameCount() + 2);
        playingAd_ = -1;
    }
    for (auto it = purchases_.begin(); it != purchases_.end();) {
        if (now + 1e-9 < it->due) {
            ++it;
            continue;
        }
        // This refers into the vector element, so the erase has to follow its last use.
        const std::string& id = it->productId;
        if (id == "remove_ads" || id == "no_ads" || id == "remove_ads_discount")
            SetSwitch("remove_ads", true);
        if (id == "superior_bundle" || id == "shop_superior_bundle")
            SetSwitch("superior_bundle", true);
        if (id == "week_card") SetSwitch("weekly_subscription", true);
        // Sent after the switches are stored, so a game that reads them on this message sees the
        // purchase.
        AndroidSide::SendMessage(kPaymentObject, "PaymentSuccess", id);
        it = purchases_.erase(it);
    }
    overlay_.Update();
}

}  // namespace bm::android
