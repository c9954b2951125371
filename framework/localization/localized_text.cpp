#include "framework/localization/localized_text.h"

#include "framework/localization/language_manager.h"

namespace bm {

std::string LocalizedText::Text(std::string_view key) {
    return LanguageManager::Instance().Get(key).value_or("");
}

}  // namespace bm
