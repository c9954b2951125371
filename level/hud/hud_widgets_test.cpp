// The hearts row and the three-star row: which hearts break when lives are lost, and the stars
// shown at once or entering one after another on real time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "level/hud/heart_progress.h"
#include "level/hud/star_area.h"
#include "level/testing/level_fixture.h"

namespace bm {
namespace {

// Builds the widgets by hand from bare objects, without templates, so each test sets the links
// that Fields would otherwise read.
class HudWidgetsTest : public LevelFixture {
protected:
    UiImage* MakeImage(const char* name, GameObject* parent = nullptr) {
        auto* object = GameObject::Create(name);
        if (parent) object->transform().SetParent(&parent->transform(), false);
        RectTransform::Of(object);
        return object->AddComponent<UiImage>();
    }
    // Keeps the hearts as plain pointers beside the component, so a test can look at one heart
    // without going through the weak links.
    struct Row {
        HeartProgress* progress = nullptr;
        std::vector<Heart*> hearts;
    };
    Row MakeHearts() {
        Row row;
        auto* root = GameObject::Create("HeartProgress");
        row.progress = root->AddComponent<HeartProgress>();
        for (int i = 0; i < 3; ++i) {
            UiImage* image = MakeImage("Heart", root);
            auto* heart = image->gameObject()->AddComponent<Heart>();
            heart->myImage = image;
            heart->leftHeartImage = MakeImage("Left", image->gameObject());
            heart->rightHeartImage = MakeImage("Right", image->gameObject());
            // The halves start hidden, as Reset leaves them, so a half seen active later was shown
            // by Break.
            heart->leftHeartImage->gameObject()->SetActive(false);
            heart->rightHeartImage->gameObject()->SetActive(false);
            row.progress->hearts.push_back(heart);
            row.hearts.push_back(heart);
        }
        return row;
    }
};

TEST_F(HudWidgetsTest, LostLivesBreakTheirHeartsAndRegainedOnesComeBackWithoutAnimation) {
    Row row = MakeHearts();
    row.progress->InitCount(3);
    for (Heart* h : row.hearts) EXPECT_FLOAT_EQ(h->myImage->color.a, 1);

    // Three lives down to one: index 0 stays full, while 1 and 2 are at or above the new count but
    // below the old one, so they break.
    row.progress->UpdateCount(1);
    EXPECT_FALSE(row.hearts[0]->IsBreaking());
    EXPECT_FLOAT_EQ(row.hearts[0]->myImage->color.a, 1);
    for (int i : {1, 2}) {
        Heart* h = row.hearts[static_cast<size_t>(i)];
        EXPECT_TRUE(h->IsBreaking()) << "heart " << i + 1;
        EXPECT_FLOAT_EQ(h->myImage->color.a, 0.4f);
        EXPECT_TRUE(h->leftHeartImage->gameObject()->activeSelf());
    }
    // The break plays on real time, also while play is paused.
    Time::SetTimeScale(0);
    // These steps have to outlast the 0.3 s break. On scaled time the sequence would stand still
    // at scale 0 and the hearts would still be breaking.
    Step(20);
    // The time scale is global, so it goes back to 1 before anything else runs.
    Time::SetTimeScale(1);
    for (int i : {1, 2}) {
        Heart* h = row.hearts[static_cast<size_t>(i)];
        EXPECT_FALSE(h->IsBreaking());
        EXPECT_FALSE(h->leftHeartImage->gameObject()->activeSelf());
        EXPECT_FALSE(h->rightHeartImage->gameObject()->activeSelf());
        // Hiding a half does not turn it back; the end angle stays until the next Break sets it to
        // 0.
        EXPECT_NEAR(h->rightHeartImage->transform().localRotation(), -70, 0.01f);
    }

    // The same count again changes nothing; back to three resets all at once.
    row.progress->UpdateCount(1);
    EXPECT_FALSE(row.hearts[1]->IsBreaking());
    row.progress->UpdateCount(3);
    for (Heart* h : row.hearts) {
        EXPECT_FALSE(h->IsBreaking());
        EXPECT_FLOAT_EQ(h->myImage->color.a, 1);
    }
    // InitCount dims the third heart directly, although the count drops from 3 to 2, because it
    // never calls Break.
    row.progress->InitCount(2);
    EXPECT_FLOAT_EQ(row.hearts[2]->myImage->color.a, 0.4f);
    EXPECT_EQ(row.progress->Count(), 2);
}

TEST_F(HudWidgetsTest, TheStarRowShowsItsCountAtOnceOrLetsTheStarsEnterInTurn) {
    auto* root = GameObject::Create("StarArea");
    auto* area = root->AddComponent<StarArea>();
    UiImage* stars[3] = {MakeImage("Star1", root), MakeImage("Star2", root),
                         MakeImage("Star3", root)};
    area->star1 = stars[0];
    area->star2 = stars[1];
    area->star3 = stars[2];
    auto alphas = [&] {
        return std::vector<float>{stars[0]->color.a, stars[1]->color.a, stars[2]->color.a};
    };

    struct Case {
        int count;
        std::vector<float> shown;
    };
    // Five stars light the same three images as three do, since each image only asks whether the
    // count reaches its own number.
    for (const Case& c : std::vector<Case>{
             {0, {0, 0, 0}}, {1, {1, 0, 0}}, {2, {1, 1, 0}}, {3, {1, 1, 1}}, {5, {1, 1, 1}}}) {
        area->SetStarCount(c.count);
        EXPECT_EQ(alphas(), c.shown) << c.count << " stars";
    }

    int called = 0;
    area->SetStarCount(
        2, [&] { ++called; }, true);
    // The last case above left all three stars at alpha 1, so zeros here show that the animated
    // call clears the row before the first entry.
    EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 0}));
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(stars[0]->color.a, 0);
    // Now at 0.32 s: star 1 has also finished its 0.05 s fade, due at 0.30 s, and star 2 is still
    // waiting.
    StepSeconds(0.12f);  // star 1 entered at 0.25 s
    EXPECT_FLOAT_EQ(stars[0]->color.a, 1);
    EXPECT_FLOAT_EQ(stars[1]->color.a, 0);
    // Now at 0.68 s, past the end of the second fade at 0.65 s.
    StepSeconds(0.36f);  // star 2 at 0.6 s
    EXPECT_FLOAT_EQ(stars[1]->color.a, 1);
    // Now at 1.68 s, well past 0.95 s, when a third star would have entered, and past the second
    // callback, due 0.2 s after its star.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(stars[2]->color.a, 0) << "a two-star win leaves the third out";
    EXPECT_EQ(called, 2) << "once for each star that entered";
}

}  // namespace
}  // namespace bm
