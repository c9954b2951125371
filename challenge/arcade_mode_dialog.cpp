/*
 * Shows a timed banner, runs it through one tween sequence and closes it from that sequence's last
 * callback. Show reads the context, squashes the strip, and passes the picture's stop position
 * from SetLook on to PlaySequence. The ingoreTimeScale flag decides whether play is held: Show
 * takes the hold, and Close and OnDestroy give it back, both testing the same flag, so it must not
 * change in between. Close also announces the end of the banner to the event dispatcher.
 */
#include "challenge/arcade_mode_dialog.h"

#include <optional>
#include <string>

#include "data/challenge_infos.h"
#include "data/chapter_info.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/events/event_name.h"
#include "framework/localization/localized_text.h"
#include "framework/reg.h"

namespace bm {
namespace {

// Anchored x positions. The title rests at 60 and leaves to the left at -900, while the picture
// rests at the negative x that SetLook returns and leaves to the right at 660, so the two cross on
// the way out.
constexpr float kTitleStopX = 60;
constexpr float kPictureGoneX = 660;
constexpr float kTitleGoneX = -900;

// The size is set along with the sprite because the pictures differ in shape: 93 by 153 for the
// arcade one, 102 by 101 for the others.
void SetPicture(const Weak<UiImage>& image, const std::string& sprite, Vec2 size) {
    if (!image) return;
    image->sprite = sprite;
    if (RectTransform* r = image->rectTransform()) r->SetSizeDelta(size);
}

// The challenge's picture by its name key, which does not change with the language.
std::string ChallengePicture(const std::string& nameKey, const char* fallback) {
    // An empty optional means the catalogue has no picture for this key, and the caller's fallback
    // is used.
    std::optional<std::string> sprite = ChallengeInfos::GetChallengeSprite(nameKey);
    return sprite ? *sprite : fallback;
}

}  // namespace

void ArcadeModeDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("bgImage", bgImage)("image", image)("title", title);
}

void ArcadeModeDialog::Show() {
    Dialog::Show();
    // Without a context the banner takes the Boss look and holds play.
    ArcadeModeType type = dialogContext ? dialogContext->Type : ArcadeModeType::Boss;
    ingoreTimeScale = dialogContext && dialogContext->IngoreTimeScale;
    if (dialogContainer) {
        Vec3 s = dialogContainer->transform().localScale();
        // Only the height is squashed; PlaySequence then stretches it from 0.6 to 1, which gives
        // the opening movement.
        dialogContainer->transform().SetLocalScale({s.x, 0.6f, s.z});
    }
    PlaySequence(SetLook(type));
    if (!ingoreTimeScale) PauseHolds::Hold(this);
}

// Each type needs its own resting x for the picture, so that value is returned rather than stored.
// Widgets that the template lacks are skipped.
float ArcadeModeDialog::SetLook(ArcadeModeType type) {
    constexpr Vec2 kSquare{102, 101};
    auto setTitle = [this](const std::string& text) {
        if (title) title->text = text;
    };
    auto setBg = [this](const char* sprite) {
        if (bgImage) bgImage->sprite = sprite;
    };
    const ChallengeInfos* catalogue = ChallengeInfos::Instance();
    switch (type) {
        case ArcadeModeType::Boss:
            setTitle("ARCADE MODE");
            setBg("Images/arcade_mode_bg");
            SetPicture(image, "Images/ic_arcade_mode", {93, 153});
            return -300;
        case ArcadeModeType::Chapter: {
            const ChapterInfo* chapter = GameRecord::CurrentChapter();
            // The number shown is one less than the chapter's id: id 5 gives 4, and with no
            // current chapter the sum is 1 - 1 = 0. This case sets no background, so the strip
            // keeps the sprite it already has.
            setTitle(LocalizedText::Text("chapter") + " " +
                     std::to_string((chapter ? chapter->id : 1) - 1));
            SetPicture(image, "Images/ic_levels", kSquare);
            return -240;
        }
        case ArcadeModeType::Challenge: {
            int chapter = catalogue ? catalogue->GetCurrentChapter() : 1;
            setTitle(LocalizedText::Text("challenge") + " " + std::to_string(chapter));
            setBg("Images/new_chapter_mode_bg");
            const ChallengeConfig* c = catalogue ? catalogue->currentChallenge : nullptr;
            SetPicture(image, ChallengePicture(c ? c->nameKey : "", "Images/portal"), kSquare);
            return -300;
        }
        case ArcadeModeType::InfiniteMode:
            // Unlike the Challenge case, the number and the picture come from the caller's context
            // and not from the catalogue.
            setTitle(LocalizedText::Text("challenge") + " " +
                     std::to_string(dialogContext ? dialogContext->Stage : 0));
            setBg("Images/new_chapter_mode_bg");
            SetPicture(image,
                       ChallengePicture(dialogContext ? dialogContext->ChallengeName : "",
                                        "Images/hit_head"),
                       kSquare);
            return -300;
    }
    // Reached for a value outside the four enumerators; title and pictures then stay as they were.
    return -300;
}

// Times are absolute: the strip opens from 0 to 0.25 s, title and picture slide in from 0.25 to
// 0.43, rest until 2.03, slide out until 2.28, and the strip shuts from 2.28 to 2.53. That end
// equals kShownSeconds, so a change to one of these times has to keep the others in step.
void ArcadeModeDialog::PlaySequence(float pictureStopX) {
    sequence = Sequence::Create();
    auto add = [this](float at, Tween::Ptr tween, Ease ease, bool snap) {
        tween->SetEase(ease).SetSnapping(snap);
        sequence->Insert(at, tween);
    };
    if (dialogContainer) {
        Transform& strip = dialogContainer->transform();
        add(0, Tweens::ScaleY(strip, 1, 0.25f), Ease::OutBack, false);
        add(2.28f, Tweens::ScaleY(strip, 0, 0.25f), Ease::OutBack, false);
    }
    auto slide = [this, &add](float at, float pictureX, float titleX, float seconds) {
        if (image)
            add(at, Tweens::AnchorPosX(*image->rectTransform(), pictureX, seconds), Ease::InOutQuad,
                true);
        if (title)
            add(at, Tweens::AnchorPosX(*title->rectTransform(), titleX, seconds), Ease::InOutQuad,
                true);
    };
    slide(0.25f, pictureStopX, kTitleStopX, 0.18f);
    slide(2.03f, kPictureGoneX, kTitleGoneX, 0.25f);
    // The callback holds a weak reference, so a banner destroyed early is not called.
    Weak<ArcadeModeDialog> self(this);
    sequence->InsertCallback(kShownSeconds, [self] {
        if (self) self->Close();
    });
    // Unscaled time keeps the banner moving whatever the game's time scale is.
    sequence->SetUnscaledTime().SetLink(gameObject());
}

void ArcadeModeDialog::Close() {
    // Killing the sequence first keeps its closing callback from running again when something else
    // closes the banner early.
    if (sequence) sequence->Kill();
    sequence.reset();
    Dialog::Close();
    if (!ingoreTimeScale) PauseHolds::Release(this);
    // Sent after the hold is released, so listeners hear it when this banner no longer holds play.
    if (Reg::exists())
        Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_CLOSE_ARCADE_DIALOG);
}

void ArcadeModeDialog::OnDestroy() {
    // Covers a banner destroyed without Close. After a normal Close this is a second release for
    // the same dialog.
    if (!ingoreTimeScale) PauseHolds::Release(this);
}

}  // namespace bm
