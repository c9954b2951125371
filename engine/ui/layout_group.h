#pragma once
// Automatic layout: groups that place their children in a row, a column or a grid, elements
// that tell a group their preferred size or to leave them alone, and a fitter that sizes a
// rectangle to what it holds (a scroll view's content). The UI runs layout every frame before
// pointer events and again before drawing; Canvas::ForceUpdateCanvases runs it at once.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_geometry.h"

namespace bm {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    void Fields(FieldReader& f) override;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;  // template: "padding": [left, right, top, bottom]
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Fields(FieldReader& f) override;
    // The size that holds the children as they would be placed.
    virtual Vec2 Preferred() = 0;
    // Sizes and places the children inside the rectangle.
    virtual void Arrange() = 0;

protected:
    RectTransform* rect();
    // Active children that take part in layout.
    std::vector<RectTransform*> Children();
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void Fields(FieldReader& f) override;
    Vec2 Preferred() override;
    void Arrange() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Fields(FieldReader& f) override;
    Vec2 Preferred() override;
    void Arrange() override;

private:
    // Columns and rows for n children in the current rectangle.
    void Grid(int n, int& columns, int& rows);
};

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Fields(FieldReader& f) override;
};

// What layout takes as an element's preferred size on each axis: its layout element, else its
// group, else its graphic; negative where none says.
Vec2 LayoutPreferredSize(RectTransform* rect);
// Runs fitters and groups from an object down.
void RebuildLayout(GameObject* root);

}  // namespace bm
