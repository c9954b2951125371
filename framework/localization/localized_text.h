#pragma once
// The localized text of a key: looked up by code through the statics, or filled into the text
// widget of its object from the key, the optional format and the upper-case flag set in the
// scene, at start and on every refill.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/format/composite_format.h"

namespace bm {

class LocalizedText : public Component {
public:
    std::string localizedKey;
    std::string format;  // "{0}" stands for the looked-up text
    bool toUpper = false;

    // The text of key in the active language; "" when the key is missing.
    static std::string Text(std::string_view key);
    // The text of the key in upper case, in every script the languages use.
    static std::string UpperText(std::string_view key);
    // The text of key with "{0}", "{1}"... filled from the arguments in order.
    template <class... A>
    static std::string Format(std::string_view key, const A&... args) {
        return bm::Format(Text(key), args...);
    }

    void Fields(FieldReader& f) override;
    void Start() override { SetLocalizedText(); }

    void SetKey(std::string key);
    // Refills the object's text widget; nothing without a widget or a key.
    void SetLocalizedText();
};

// Keeps the LocalizedText beside it in the active language: refills it on every switch.
class AutoLocalizedText : public Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged();
};

}  // namespace bm
