/*
 * Parses a JSON script into a table of answers keyed by short class name and method, and looks
 * calls up in it. A matching call first queues its scripted replies and then gives its value; one
 * without a match goes to the fallback backend, or gets the default of its type when there is
 * none. Settings are looked up in the same order, script first. Parsing stops at the first entry
 * it refuses, with a null result and a text in error, and top-level messages are queued while it
 * reads.
 */
#include "android/script_side.h"

#include <algorithm>

#include "android/desktop_side.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"

namespace bm::android {
namespace {

// Serves both the top-level messages and the replies of an answer; where, such as
// answers/0/messages/1, leads the error text. The object test comes first because value() throws
// on other JSON. With a null default, a missing key fails the same test as one of the wrong type.
bool ReadMessage(const nlohmann::json& j, std::string& object, std::string& method,
                 std::string& text, std::string& error, const std::string& where) {
    if (!j.is_object() || !j.value("object", nlohmann::json()).is_string() ||
        !j.value("method", nlohmann::json()).is_string()) {
        error = where + ": a message needs \"object\" and \"method\" texts";
        return false;
    }
    object = j["object"].get<std::string>();
    method = j["method"].get<std::string>();
    // The text may be left out, which sends an empty one. Other JSON is sent in written form, so
    // the number 5 arrives as "5".
    auto t = j.value("text", nlohmann::json(""));
    text = t.is_string() ? t.get<std::string>() : t.dump();
    return true;
}

}  // namespace

std::unique_ptr<ScriptSide> ScriptSide::Load(const Config& config, std::string& error) {
    auto text = ReadFile(config.scriptFile);
    if (!text) {
        error = "android side script not found: " + config.scriptFile.string();
        return nullptr;
    }
    auto side = Parse(*text, config, error);
    // Parse names only the place inside the document, so the file is added here.
    if (!side) error = config.scriptFile.string() + ": " + error;
    return side;
}

std::unique_ptr<ScriptSide> ScriptSide::Parse(const std::string& text, const Config& config,
                                              std::string& error) {
    // The false turns exceptions off: broken JSON comes back as a discarded value, caught below.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto side = std::unique_ptr<ScriptSide>(new ScriptSide());
    for (auto& c : doc.value("unbound", nlohmann::json::array()))
        if (c.is_string()) side->unbound_.insert(ShortName(c.get<std::string>()));
    auto answers = doc.value("answers", nlohmann::json::array());
    for (size_t i = 0; i < answers.size(); ++i) {
        auto& a = answers[i];
        std::string where = "answers/" + std::to_string(i);
        if (!a.is_object() || !a.value("class", nlohmann::json()).is_string() ||
            !a.value("method", nlohmann::json()).is_string()) {
            error = where + ": an answer needs \"class\" and \"method\" texts";
            return nullptr;
        }
        Answer answer;
        // Without this key the entry answers calls with whatever arguments. An empty array is
        // different: it matches only calls that pass none.
        if (a.contains("args")) {
            if (!a["args"].is_array()) {
                error = where + ": \"args\" is an array";
                return nullptr;
            }
            answer.args = a["args"];
        }
        // hasValue tells a scripted null from a missing answer. The null is read as the method's
        // type later, the missing one gives the default without a warning.
        if (a.contains("answer")) {
            answer.value = a["answer"];
            answer.hasValue = true;
        }
        auto replies = a.value("messages", nlohmann::json::array());
        for (size_t r = 0; r < replies.size(); ++r) {
            Reply reply;
            if (!ReadMessage(replies[r], reply.object, reply.method, reply.text, error,
                             where + "/messages/" + std::to_string(r)))
                return nullptr;
            // Zero and negative counts are raised to 1, so a reply comes at the earliest in the
            // frame after the call.
            reply.afterFrames = std::max(1L, replies[r].value("afterFrames", 1L));
            answer.replies.push_back(std::move(reply));
        }
        auto& entries = side->answers_[{ShortName(a["class"].get<std::string>()),
                                        a["method"].get<std::string>()}];
        // A key has at most one entry without arguments, kept last, so plain points at it or at
        // the end. Inserting in front of it keeps the others in script order: entries for [1],
        // plain and [2] are stored as [1], [2], plain.
        auto plain = std::find_if(entries.begin(), entries.end(), [](auto& e) { return !e.args; });
        if (!answer.args && plain != entries.end())
            *plain = std::move(answer);  // a later plain entry replaces an earlier one
        else if (answer.args)
            entries.insert(plain, std::move(answer));
        else
            entries.push_back(std::move(answer));
    }
    auto messages = doc.value("messages", nlohmann::json::array());
    for (size_t i = 0; i < messages.size(); ++i) {
        std::string object, method, body;
        if (!ReadMessage(messages[i], object, method, body, error, "messages/" + std::to_string(i)))
            return nullptr;
        // This frame number is absolute, whereas afterFrames counts from the frame of the call.
        AndroidSide::SendMessageAtFrame(object, method, body, messages[i].value("frame", 1L));
    }
    if (doc.contains("settings") && doc["settings"].is_object()) side->settings_ = doc["settings"];
    // A missing key means "desktop". With "none" others_ stays null, which the methods below test
    // for.
    auto others = doc.value("otherCalls", nlohmann::json("desktop"));
    if (others == "desktop") {
        side->others_ = std::make_unique<DesktopSide>(config);
    } else if (others != "none") {
        error = "\"otherCalls\" is \"desktop\" or \"none\"";
        return nullptr;
    }
    return side;
}

// "org.vellumtide.play.vip.VIPSubs" and "VIPSubs" both give "VIPSubs". Classes that differ only in
// their package therefore share their entries.
std::string ScriptSide::ShortName(const std::string& className) {
    auto dot = className.rfind('.');
    return dot == std::string::npos ? className : className.substr(dot + 1);
}

// The script alone decides this: a class it does not list counts as bound, and the fallback is not
// asked.
bool ScriptSide::HasClass(const std::string& className) {
    return !unbound_.contains(ShortName(className));
}

// The first match wins, so the plain entry answers only when no entry with arguments fits. The
// pointer leads into answers_, which is not changed once Parse is done.
const ScriptSide::Answer* ScriptSide::Find(const std::string& className, const std::string& method,
                                           const JavaArgs& args) const {
    auto it = answers_.find({ShortName(className), method});
    if (it == answers_.end()) return nullptr;
    // Comparing as JSON makes the type count: the integer 5 does not match a scripted "5".
    nlohmann::json given = ToJson(args);
    for (const Answer& a : it->second)
        if (!a.args || *a.args == given) return &a;
    return nullptr;
}

JavaValue ScriptSide::Call(const std::string& className, const std::string& method,
                           const JavaArgs& args, JavaType result) {
    const Answer* a = Find(className, method, args);
    if (!a) return others_ ? others_->Call(className, method, args, result) : DefaultOf(result);
    // Replies are queued before the value is looked at, so they go out even when the entry has
    // none or it does not fit.
    for (auto& r : a->replies)
        AndroidSide::SendMessageAtFrame(r.object, r.method, r.text,
                                        Time::frameCount() + r.afterFrames);
    if (!a->hasValue) return DefaultOf(result);
    JavaValue out;
    if (!FromJson(a->value, result, out)) {
        Log::Warning("android side script: the answer of " + method + " does not fit its type");
        return DefaultOf(result);
    }
    return out;
}

std::optional<std::string> ScriptSide::Setting(const std::string& key) {
    auto it = settings_.find(key);
    // A null in the script counts as not set and lets the fallback answer.
    if (it == settings_.end() || it->is_null())
        return others_ ? others_->Setting(key) : std::nullopt;
    // A text comes back without its quotes, other JSON in written form: true gives "true".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

void ScriptSide::Update() {
    if (others_) others_->Update();
}

void ScriptSide::Shutdown() {
    if (others_) others_->Shutdown();
}

}  // namespace bm::android
