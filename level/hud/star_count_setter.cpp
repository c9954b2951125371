/*
 * Writes the current chapter's star total into the text on the same object, once in Start and
 * again on each change event. Awake finds the text before Start uses it, and no current chapter
 * shows as 0.
 */
#include "level/hud/star_count_setter.h"

#include <string>

#include "data/chapter_info.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/reg.h"

namespace bm {

void StarCountSetter::Awake() {
    text = gameObject()->GetComponent<Text>();
}

void StarCountSetter::Start() {
    ShowStarCount();
    Reg::Get().OnStarCountChanged.AddListener(this, &StarCountSetter::ShowStarCount);
    listening_ = true;
}

void StarCountSetter::OnDestroy() {
    // Start may not have run, and Reg may already be gone at shutdown.
    if (listening_ && Reg::exists())
        Reg::Get().OnStarCountChanged.RemoveListener(this, &StarCountSetter::ShowStarCount);
    listening_ = false;
}

void StarCountSetter::ShowStarCount() {
    if (!text) return;
    const ChapterInfo* chapter = GameRecord::CurrentChapter();
    text->text = std::to_string(chapter ? chapter->Star() : 0);
}

}  // namespace bm
