/*
 * Start takes the words out of the widget and blanks it, StartEffect arms the typing, and Update
 * shows a prefix one letter longer at each interval until Finish puts the whole text back and
 * calls back.
 */
#include "framework/effects/text_update_anim.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/ui/text.h"
#include "framework/helpers/string_util.h"

namespace bm {

void TextUpdateAnim::Fields(FieldReader& f) {
    f("charsPerSecond", charsPerSecond)("myText", myText);
}

void TextUpdateAnim::Start() {
    if (!myText) myText = gameObject()->GetComponent<Text>();
    if (!myText) return;
    words = myText->text;
    myText->text.clear();
}

void TextUpdateAnim::StartEffect(std::function<void()> callback) {
    didDissmissAction = std::move(callback);
    isActive = true;
}

void TextUpdateAnim::Update() {
    if (!isActive) return;
    // Counted in characters, not bytes: the tips come in Cyrillic and CJK too.
    std::u32string letters = StringUtil::DecodeUtf8(words);
    const int count = static_cast<int>(letters.size());
    if (currentPos < count) {
        timer += Time::unscaledDeltaTime();
        if (timer < charsPerSecond) return;
        // The surplus is dropped, not carried over, so a slow frame still adds a single letter.
        timer = 0;
        ++currentPos;
        if (myText)
            myText->text =
                StringUtil::EncodeUtf8(std::u32string_view(letters).substr(0, currentPos));
    }
    // Reached in the same frame as the last letter; an empty text has count 0 and ends at its
    // first update.
    if (currentPos >= count) Finish();
}

void TextUpdateAnim::Finish() {
    isActive = false;
    timer = 0;
    currentPos = 0;
    if (myText) myText->text = words;
    if (didDissmissAction) didDissmissAction();
}

}  // namespace bm
