/*
 * Checks layout through whole frames: each test builds a small tree under a canvas, sets group and
 * fitter fields in code, steps a frame and compares where the children ended up. Positions are
 * read from the parent's upper left corner, the same frame the groups use for padding and insets.
 * Later parts of a test change the same tree and step again, so they also show that layout follows
 * changed fields without being told.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/engine_fixture.h"
#include "engine/testing/ui_builder.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace bm {
namespace {

using testing::MakeCanvas;
using testing::MakeRect;

class LayoutTest : public EngineFixture {
protected:
    // A child's upper left corner in its parent's space, from the parent's upper left.
    static Vec2 FromTopLeft(GameObject* child) {
        auto* parent = child->parent()->GetComponent<RectTransform>();
        auto* rt = child->GetComponent<RectTransform>();
        Rect pr = parent->rect(), r = rt->rect();
        Vec3 p = child->transform().localPosition();
        // The y axis points up, so the distance down is the parent's top edge minus the child's.
        return {p.x + r.x - pr.x, (pr.y + pr.height) - (p.y + r.y + r.height)};
    }
    std::vector<GameObject*> Children(GameObject* parent, int n, Vec2 size) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(MakeRect(parent, ("Cell" + std::to_string(i)).c_str(), {0, 0}, size));
        return out;
    }
};

TEST_F(LayoutTest, GridPlacesCellsAndTheFitterSizesTheContent) {
    GameObject* canvas = MakeCanvas();
    // The height of 10 is a start value that the fitter has to replace.
    GameObject* content = MakeRect(canvas, "Content", {0, 0}, {330, 10});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->padding = {5, 5, 5, 5};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    content->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    // Created at 1 by 1, so a size of 100 by 50 can only come from the grid.
    auto cells = Children(content, 5, {1, 1});
    Step();
    EXPECT_FLOAT_EQ(5 + 5 + 3 * 50 + 2 * 10, RectTransform::Of(content)->size().y);
    // The second column starts at 5 + 100 + 10 = 115, and rows are 50 + 10 apart.
    const Vec2 expected[] = {{5, 5}, {115, 5}, {5, 65}, {115, 65}, {5, 125}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(expected[i], FromTopLeft(cells[i])) << i;
        EXPECT_EQ(Vec2(100, 50), RectTransform::Of(cells[i])->size());
    }
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    cells[4]->SetActive(false);  // inactive cells take no place
    Step();
    // Mirrored columns put the first cell on the right. The four cells left need two rows, hence
    // the smaller height below.
    EXPECT_EQ(Vec2(115, 5), FromTopLeft(cells[0]));
    EXPECT_EQ(Vec2(5, 65), FromTopLeft(cells[3]));
    EXPECT_FLOAT_EQ(5 + 5 + 2 * 50 + 10, RectTransform::Of(content)->size().y);
    // Flexible: as many columns as fit the width.
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    grid->startCorner = GridLayoutGroup::Corner::UpperLeft;
    // Inside the padding 390 is left, and (390 + 10) / 110 gives 3 columns. The third cell starts
    // at 5 + 2 * 110 = 225 and the fourth opens the second row.
    RectTransform::Of(content)->SetSizeDelta({400, 10});
    Step();
    EXPECT_EQ(Vec2(225, 5), FromTopLeft(cells[2]));
    EXPECT_EQ(Vec2(5, 65), FromTopLeft(cells[3]));
}

TEST_F(LayoutTest, RowsAndColumnsSizeAndAlignTheirChildren) {
    GameObject* canvas = MakeCanvas();
    GameObject* column = MakeRect(canvas, "Column", {0, 0}, {300, 400});
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->padding = {20, 20, 10, 10};
    v->childControlHeight = false;
    v->childForceExpandHeight = false;
    auto rows = Children(column, 3, {50, 60});
    rows[1]->AddComponent<LayoutElement>()->ignoreLayout = true;
    Step();
    EXPECT_EQ(Vec2(20, 10), FromTopLeft(rows[0]));
    // 10 of padding, one row of 60 and one gap of 10: the ignored row takes neither room nor a
    // gap.
    EXPECT_EQ(Vec2(20, 80), FromTopLeft(rows[2]));
    // 300 less 20 on either side; the height stays because the column does not control it.
    EXPECT_EQ(Vec2(260, 60), RectTransform::Of(rows[0])->size());  // width given by the column
    EXPECT_EQ(Vec2(50, 60), RectTransform::Of(rows[1])->size());   // left alone

    GameObject* row = MakeRect(canvas, "Row", {0, 0}, {500, 100});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 20;
    h->childAlignment = TextAnchor::MiddleCenter;
    h->childControlWidth = h->childControlHeight = false;
    h->childForceExpandWidth = h->childForceExpandHeight = false;
    auto items = Children(row, 2, {100, 40});
    Step();
    // 220 of 500 used, centred: 140 on each side.
    EXPECT_EQ(Vec2(140, 30), FromTopLeft(items[0]));
    // The first item's 140 plus its width of 100 and the gap of 20. Across the row, (100 - 40) / 2
    // gives 30.
    EXPECT_EQ(Vec2(260, 30), FromTopLeft(items[1]));
    h->childForceExpandWidth = true;
    Step();
    // Each slot takes half the spare room; the child sits in the middle of its slot.
    EXPECT_EQ(Vec2(70, 30), FromTopLeft(items[0]));
    // The spare 280 makes slots of 240, so the second starts at 260 and leaves 70 before its
    // child.
    EXPECT_EQ(Vec2(330, 30), FromTopLeft(items[1]));
}

TEST_F(LayoutTest, FitterTakesTheTextsPreferredSize) {
    GameObject* canvas = MakeCanvas();
    GameObject* label = MakeRect(canvas, "Label", {0, 0}, {10, 10});
    auto* text = label->AddComponent<Text>();
    text->text = "1,500 coins";
    text->fontSize = 40;
    text->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    auto* fitter = label->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Step();
    Vec2 size = RectTransform::Of(label)->size();
    // Ranges instead of exact sizes, since the widths come from the font.
    EXPECT_GT(size.x, 150);
    EXPECT_NEAR(size.x, text->preferredWidth(), 1e-3);
    EXPECT_GT(size.y, 40);
    EXPECT_LT(size.y, 60);
}

}  // namespace
}  // namespace bm
