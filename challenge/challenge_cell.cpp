/*
 * Fills one list entry from values the caller passes in, looking up its art by name key; widgets
 * missing from the template are skipped.
 */
#include "challenge/challenge_cell.h"

#include <optional>

#include "data/challenge_infos.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_image.h"
#include "framework/helpers/string_util.h"

namespace bm {
namespace {

// When the lookup finds nothing, the image keeps the sprite it had, so a cell filled again may
// still show earlier art.
void SetSprite(const Weak<UiImage>& image, const std::optional<std::string>& sprite) {
    if (image && sprite) image->sprite = *sprite;
}

}  // namespace

void ChallengeCell::Fields(FieldReader& f) {
    f("challengeIcon", challengeIcon)("nameText", nameText)("progressText", progressText);
    f("clearMark", clearMark)("playMark", playMark)("line", line)("itemBg", itemBg);
    f("playBg", playBg);
}

// The name is the text to display, while the key finds the pictures and must be the one the
// catalogue knows.
void ChallengeCell::SetName(const std::string& name, const std::string& nameKey) {
    // Upper case by letter, not by byte: "Brückenbauer" and Cyrillic names too.
    if (nameText) nameText->text = StringUtil::EncodeUtf8(ToUpper(StringUtil::DecodeUtf8(name)));
    SetSprite(challengeIcon, ChallengeInfos::GetChallengeSprite(nameKey));
    SetSprite(itemBg, ChallengeInfos::GetChallengeItemBgSprite(nameKey));
    SetSprite(line, ChallengeInfos::GetChallengeItemLineSprite(nameKey));
    SetSprite(playBg, ChallengeInfos::GetChallengeItemPlayBgSprite(nameKey));
}

void ChallengeCell::SetProgress(const std::string& text, bool finished) {
    if (progressText) progressText->text = text;
    // The two marks are opposites, so exactly one is on when both exist.
    if (clearMark) clearMark->SetActive(finished);
    if (playMark) playMark->SetActive(!finished);
}

}  // namespace bm
