/*
 * Looks texts up by key and writes the result into the bm::Text widget on the same game object.
 * AutoLocalizedText listens for language changes from Start to OnDestroy and has the LocalizedText
 * beside it write its text again.
 */
#include "framework/localization/localized_text.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "framework/helpers/string_util.h"
#include "framework/localization/language_manager.h"
#include "framework/reg.h"

namespace bm {

std::string LocalizedText::Text(std::string_view key) {
    return LanguageManager::Instance().Get(key).value_or("");
}

void LocalizedText::Fields(FieldReader& f) {
    f("localizedKey", localizedKey)("format", format)("toUpper", toUpper);
}

void LocalizedText::SetKey(std::string key) {
    localizedKey = std::move(key);
    SetLocalizedText();
}

void LocalizedText::SetLocalizedText() {
    auto* widget = gameObject()->GetComponent<bm::Text>();
    // Without a key the widget keeps its text; a key the table lacks reads as empty.
    if (!widget || localizedKey.empty()) return;
    std::string value = Text(localizedKey);
    // Upper-casing comes before formatting, so letters in the format itself keep their case.
    if (toUpper) value = UpperText(localizedKey);
    if (!format.empty()) value = bm::Format(format, value);
    widget->text = std::move(value);
}

void AutoLocalizedText::Start() {
    Reg::Get().OnLanguageChanged.AddListener(this, &AutoLocalizedText::OnLanguageChanged);
}

void AutoLocalizedText::OnDestroy() {
    if (Reg::exists())
        Reg::Get().OnLanguageChanged.RemoveListener(this, &AutoLocalizedText::OnLanguageChanged);
}

void AutoLocalizedText::OnLanguageChanged() {
    if (auto* text = gameObject()->GetComponent<LocalizedText>()) text->SetLocalizedText();
}

std::string LocalizedText::UpperText(std::string_view key) {
    // Decoded first so that letters of several bytes, such as Cyrillic, are changed whole.
    return StringUtil::EncodeUtf8(ToUpper(StringUtil::DecodeUtf8(Text(key))));
}

}  // namespace bm
