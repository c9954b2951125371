// The tutorial's progress row: where the star and line copies stand and which stars are lit, for
// an odd and an even number of tutorial levels.
#include "level/hud/level_progress_setter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "level/testing/level_fixture.h"

namespace bm {
namespace {

// Makes a row with one template of each kind and reads the result back from the row's children.
// The sprite name tells stars and lines apart, since a copy carries its template's sprite.
class LevelProgressSetterTest : public LevelFixture {
protected:
    LevelProgressSetter* MakeRow() {
        root_ = GameObject::Create("LevelProgress");
        auto* setter = root_->AddComponent<LevelProgressSetter>();
        GameObject* row = GameObject::Create("Row");
        row->transform().SetParent(&root_->transform(), false);
        RectTransform::Of(row);
        setter->parentContainer = row;
        setter->lineImage = MakeImage("Line", row, "Images/line");
        setter->starOffImage = MakeImage("StarOff", row, "Images/off");
        setter->starOnImage = MakeImage("StarOn", row, "Images/on");
        row_ = row;
        return setter;
    }
    // The x of every active image of the row drawn with this sprite, sorted.
    std::vector<float> Xs(const std::string& sprite) const {
        // Hidden templates are left out, so the list holds what the player would see. Sorting is
        // needed because the copies are made right and left in turn.
        std::vector<float> xs;
        for (Transform* t : row_->transform().children())
            if (GameObject* child = t->gameObject(); auto* image = child->GetComponent<UiImage>())
                if (child->activeSelf() && image->sprite == sprite)
                    xs.push_back(RectTransform::Of(child)->anchoredPosition().x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }

private:
    static UiImage* MakeImage(const char* name, GameObject* parent, const char* sprite) {
        auto* object = GameObject::Create(name);
        object->transform().SetParent(&parent->transform(), false);
        // All templates stand at height 10, not 0, so a copy that lost its template's height would
        // be noticed.
        RectTransform::Of(object)->SetAnchoredPosition({0, 10});
        auto* image = object->AddComponent<UiImage>();
        image->sprite = sprite;
        return image;
    }

    GameObject* root_ = nullptr;

protected:
    GameObject* row_ = nullptr;
};

void ExpectXs(const std::vector<float>& got, const std::vector<float>& want) {
    // ASSERT_EQ leaves this helper on a size mismatch, which keeps the loop from reading past the
    // end of want.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << "at " << i;
}

TEST_F(LevelProgressSetterTest, FiveLevelsCentreOnTheTemplateStarAndLightUpToTheCurrentLevel) {
    struct Case {
        int current;
        std::vector<float> lit;
    };
    const Case cases[] = {
        {1, {-98}}, {2, {-98, -49}}, {3, {-98, -49, 0}}, {5, {-98, -49, 0, 49, 98}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // Each case gets a fresh row, because a second update on the same one would add its copies
        // to those of the first.
        MakeRow()->UpdateLevelInfo(c.current, 5);
        ExpectXs(Xs("Images/off"), {-98, -49, 0, 49, 98});
        // The lines stand halfway between the stars, at 23.5 and 23.5 + 49 = 72.5 on either side.
        // There is no 0, as the template line is hidden.
        ExpectXs(Xs("Images/line"), {-72.5f, -23.5f, 23.5f, 72.5f});
        // With level 2 current, the middle star, number 3, stays unlit, and the lit copies are
        // stars 1 and 2 at -98 and -49.
        ExpectXs(Xs("Images/on"), c.lit);
        for (Transform* t : row_->transform().children())
            EXPECT_FLOAT_EQ(RectTransform::Of(t->gameObject())->anchoredPosition().y, 10)
                << "copies keep the template's height in the row";
    }
}

TEST_F(LevelProgressSetterTest, FourLevelsCentreOnTheTemplateLine) {
    MakeRow()->UpdateLevelInfo(3, 4);
    // The row is one unit off symmetry on each side of the line pair: the stars start at -23.5 and
    // 25.5, and the gaps are all 49.
    ExpectXs(Xs("Images/off"), {-72.5f, -23.5f, 25.5f, 74.5f});
    ExpectXs(Xs("Images/line"), {-49, 0, 49});
    // Level 3 lights stars 1 to 3, and the third is the first one right of the centre.
    ExpectXs(Xs("Images/on"), {-72.5f, -23.5f, 25.5f});
}

}  // namespace
}  // namespace bm
