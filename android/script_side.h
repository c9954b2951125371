#pragma once
// The scripted Android side: a JSON file fixes the answer of any call by class and method,
// names classes that fail to bind, queues messages for given frames (or a few frames after a
// call) and holds the stand-in's settings. Calls it does not script are answered as the desktop
// side answers them (so every call still gets an answer), or with none, false or 0 when the
// script says "otherCalls": "none".

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "android/android_side.h"

namespace bm::android {

class ScriptSide : public Backend {
public:
    static std::unique_ptr<ScriptSide> Load(const Config& config, std::string& error);
    static std::unique_ptr<ScriptSide> Parse(const std::string& text, const Config& config,
                                             std::string& error);

    bool HasClass(const std::string& className) override;
    JavaValue Call(const std::string& className, const std::string& method, const JavaArgs& args,
                   JavaType result) override;
    std::optional<std::string> Setting(const std::string& key) override;
    void Update() override;
    void Shutdown() override;

private:
    struct Reply {
        std::string object, method, text;
        long afterFrames = 1;
    };
    struct Answer {
        nlohmann::json value;  // null when only replies are scripted
        bool hasValue = false;
        std::vector<Reply> replies;
        // Answers only calls with exactly these arguments when set.
        std::optional<nlohmann::json> args;
    };
    // Full class name or its last part ("KorvelPlayerActivity") both match.
    static std::string ShortName(const std::string& className);
    const Answer* Find(const std::string& className, const std::string& method,
                       const JavaArgs& args) const;

    std::set<std::string> unbound_;
    // Per class and method: entries with arguments first, in script order, then the plain one.
    std::map<std::pair<std::string, std::string>, std::vector<Answer>> answers_;
    nlohmann::json settings_ = nlohmann::json::object();
    std::unique_ptr<Backend> others_;  // answers what the script leaves open
};

}  // namespace bm::android
