/*
 * Sizes and places UI rectangles from an object down. RebuildLayout lets an object's fitter resize
 * it, then its group place the children, and only then visits those children, so a level starts
 * from the size its parent gave it. Measuring runs through LayoutPreferredSize, which asks a
 * group, which asks the children it controls, until graphics and layout elements answer. Groups
 * measure and place the same list from Children(), so both agree on who takes up room. A negative
 * size means no opinion and counts as zero once a group or fitter uses it.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace bm {
namespace {

using Edge = RectTransform::Edge;

// A disabled layout element counts as absent: its sizes and its ignoreLayout both stop applying.
LayoutElement* ElementOf(GameObject* o) {
    auto* e = o->GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}

// The size along one axis a group gives a child it sizes: preferred, else nothing.
float ControlledSize(RectTransform* child, bool vertical) {
    // Recurses when the child is itself a group, so nested groups are measured again by each
    // controlling group above them.
    Vec2 p = LayoutPreferredSize(child);
    float v = vertical ? p.y : p.x;
    // The -1 for no opinion must not be subtracted from a group's total.
    return v < 0 ? 0 : v;
}

float CurrentSize(RectTransform* child, bool vertical) {
    Vec2 s = child->size();
    return vertical ? s.y : s.x;
}

}  // namespace

// An enabled group answers before any graphic, so a panel with a background image and a group is
// measured by its children. The layout element has the last word on each axis separately.
Vec2 LayoutPreferredSize(RectTransform* rect) {
    GameObject* o = rect->gameObject();
    Vec2 result{-1, -1};
    if (auto* group = o->GetComponent<LayoutGroup>(); group && group->enabled()) {
        result = group->Preferred();
    } else {
        // The first enabled graphic decides even if it answers -1; later ones are not asked.
        for (auto* g : o->GetComponents<Graphic>())
            if (g->enabled()) {
                result = g->PreferredSize();
                break;
            }
    }
    // A preferred size replaces the measured one, while a minimum only raises it. A text 80 wide
    // with preferredWidth 50 and minWidth 60 ends at 60; with minWidth alone it stays 80. A
    // minimum also turns -1 into a real size.
    if (LayoutElement* e = ElementOf(o)) {
        if (e->preferredWidth >= 0) result.x = e->preferredWidth;
        if (e->preferredHeight >= 0) result.y = e->preferredHeight;
        if (e->minWidth >= 0) result.x = std::max(result.x, e->minWidth);
        if (e->minHeight >= 0) result.y = std::max(result.y, e->minHeight);
    }
    return result;
}

void LayoutElement::Fields(FieldReader& f) {
    f("ignoreLayout", ignoreLayout)("minWidth", minWidth)("minHeight", minHeight)(
        "preferredWidth", preferredWidth)("preferredHeight", preferredHeight);
}

void LayoutGroup::Fields(FieldReader& f) {
    f.Custom("padding",
             [this](const nlohmann::json& v, const std::string&,
                    std::vector<PendingReference>&) -> std::string {
                 // The returned text is the error, and an empty one means success. The shape is
                 // checked first, so the loop below can index four numbers.
                 if (!v.is_array() || v.size() != 4 ||
                     !std::all_of(v.begin(), v.end(), [](auto& n) { return n.is_number(); }))
                     return "expected [left, right, top, bottom]";
                 float side[4];
                 for (size_t i = 0; i < 4; ++i)
                     if (std::string message = TemplateFloat(v[i], side[i]); !message.empty())
                         return std::to_string(i) + ": " + message;
                 // Assigned only after all four sides converted, so a refused value leaves the
                 // padding as it was. The order is that of RectOffset's members.
                 padding = {side[0], side[1], side[2], side[3]};
                 return "";
             });
    f.Enum("childAlignment", childAlignment,
           {{"UpperLeft", TextAnchor::UpperLeft},
            {"UpperCenter", TextAnchor::UpperCenter},
            {"UpperRight", TextAnchor::UpperRight},
            {"MiddleLeft", TextAnchor::MiddleLeft},
            {"MiddleCenter", TextAnchor::MiddleCenter},
            {"MiddleRight", TextAnchor::MiddleRight},
            {"LowerLeft", TextAnchor::LowerLeft},
            {"LowerCenter", TextAnchor::LowerCenter},
            {"LowerRight", TextAnchor::LowerRight}});
}

RectTransform* LayoutGroup::rect() {
    return RectTransform::Of(gameObject());
}

std::vector<RectTransform*> LayoutGroup::Children() {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children()) {
        GameObject* o = t->gameObject();
        // Looks at the child's own flag, so a group can be measured while an ancestor is inactive.
        // A child being destroyed gives up its place at once.
        if (!o->activeSelf() || o->isDestroying()) continue;
        if (LayoutElement* e = ElementOf(o); e && e->ignoreLayout) continue;
        out.push_back(RectTransform::Of(o));
    }
    return out;
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldReader& f) {
    LayoutGroup::Fields(f);
    f("spacing", spacing)("childControlWidth", childControlWidth)(
        "childControlHeight", childControlHeight)("childForceExpandWidth", childForceExpandWidth)(
        "childForceExpandHeight", childForceExpandHeight);
}

// Adds sizes along the main axis (down for a column, across for a row) and takes the largest
// across it. Two children 60 high in a column with spacing 10 and padding 10 above and below give
// 60 + 60 + 10 + 20 = 150.
Vec2 HorizontalOrVerticalLayoutGroup::Preferred() {
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    float main = 0, cross = 0;
    auto children = Children();
    for (RectTransform* c : children) {
        // A child the group does not control counts with the size it has now, as Arrange will
        // leave it.
        main += controlMain ? ControlledSize(c, vertical_) : CurrentSize(c, vertical_);
        cross = std::max(cross,
                         controlCross ? ControlledSize(c, !vertical_) : CurrentSize(c, !vertical_));
    }
    // There is one gap fewer than children. The check matters because size() is unsigned and 0 - 1
    // would wrap to a huge number.
    if (!children.empty()) main += spacing * static_cast<float>(children.size() - 1);
    float padMain = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
    float padCross = vertical_ ? padding.left + padding.right : padding.top + padding.bottom;
    return vertical_ ? Vec2{cross + padCross, main + padMain}
                     : Vec2{main + padMain, cross + padCross};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto children = Children();
    // Also keeps size() - 1 and the division by the child count below valid.
    if (children.empty()) return;
    Vec2 size = rect()->size();
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    float availMain =
        vertical_ ? size.y - padding.top - padding.bottom : size.x - padding.left - padding.right;
    float availCross =
        vertical_ ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
    float startMain = vertical_ ? padding.top : padding.left;
    float startCross = vertical_ ? padding.left : padding.top;
    // Along the main axis, 0 is the top (column) or the left (row).
    float alignMain = vertical_ ? AnchorY(childAlignment) : AnchorX(childAlignment);
    float alignCross = vertical_ ? AnchorX(childAlignment) : AnchorY(childAlignment);

    std::vector<float> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        sizes.push_back(controlMain ? ControlledSize(c, vertical_) : CurrentSize(c, vertical_));
        total += sizes.back();
    }
    // Negative when the children need more than there is. No share is given then, and alignment
    // spreads the overflow: past the end at 0, evenly past both ends at the middle.
    float surplus = availMain - total;
    float share = expandMain && surplus > 0 ? surplus / static_cast<float>(children.size()) : 0;
    // Spare room is used once: either it is shared out into the slots and the first slot starts at
    // the padding, or the whole run is shifted by the alignment. Two children of 100 with spacing
    // 20 in 500 leave 280; centred without expansion they start at 140.
    float pos = startMain + (share > 0 ? 0 : surplus * alignMain);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        float slot = sizes[i] + share;
        // A controlled child fills its slot; another keeps its size and is aligned inside it. With
        // the 280 above shared out, slots are 240 wide, so children of 100 sit at 70 and at 240 +
        // 20 + 70 = 330.
        float mainSize = controlMain ? slot : sizes[i];
        float mainPos = pos + (slot - mainSize) * alignMain;
        float crossSize = CurrentSize(c, !vertical_);
        // A controlled child is held to the room inside the padding, but one left alone may be
        // larger and then sticks out according to the alignment.
        if (controlCross)
            crossSize =
                expandCross ? availCross : std::min(ControlledSize(c, !vertical_), availCross);
        float crossPos = startCross + (availCross - crossSize) * alignCross;
        if (vertical_) {
            c->SetInsetAndSizeFromParentEdge(Edge::Top, mainPos, mainSize);
            c->SetInsetAndSizeFromParentEdge(Edge::Left, crossPos, crossSize);
        } else {
            c->SetInsetAndSizeFromParentEdge(Edge::Left, mainPos, mainSize);
            c->SetInsetAndSizeFromParentEdge(Edge::Top, crossPos, crossSize);
        }
        pos += slot + spacing;
    }
}

void GridLayoutGroup::Fields(FieldReader& f) {
    LayoutGroup::Fields(f);
    f("cellSize", cellSize)("spacing", spacing)("constraintCount", constraintCount);
    f.Enum("startCorner", startCorner,
           {{"UpperLeft", Corner::UpperLeft},
            {"UpperRight", Corner::UpperRight},
            {"LowerLeft", Corner::LowerLeft},
            {"LowerRight", Corner::LowerRight}});
    f.Enum("startAxis", startAxis,
           {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
    f.Enum("constraint", constraint,
           {{"Flexible", Constraint::Flexible},
            {"FixedColumnCount", Constraint::FixedColumnCount},
            {"FixedRowCount", Constraint::FixedRowCount}});
}

void GridLayoutGroup::Grid(int n, int& columns, int& rows) {
    // A count of zero or less acts as one, which keeps the divisions here and in Arrange away from
    // zero.
    int count = std::max(1, constraintCount);
    auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : a; };
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        // Rounded up so a part-filled last row counts: 5 children in 2 columns make (5 + 1) / 2 =
        // 3 rows.
        rows = std::max(1, ceilDiv(n, columns));
        return;
    }
    if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = std::max(1, ceilDiv(n, rows));
        return;
    }
    Vec2 size = rect()->size();
    float w = size.x - padding.left - padding.right, h = size.y - padding.top - padding.bottom;
    auto fit = [](float avail, float cell, float gap) {
        // n cells need n * cell + (n - 1) * gap, so adding one gap to the room lets it divide
        // evenly by cell + gap. Room 390 with cells of 100 and gaps of 10 gives 400 / 110, so 3.
        // The small extra keeps an exact fit from rounding down to one fewer. At least one cell is
        // taken even when none fits.
        return cell + gap > 0 ? std::max(1, static_cast<int>((avail + gap + 0.001f) / (cell + gap)))
                              : 1;
    };
    // Only the axis filled first is bound by the rectangle; the other grows with the number of
    // children.
    if (startAxis == Axis::Horizontal) {
        columns = fit(w, cellSize.x, spacing.x);
        rows = std::max(1, ceilDiv(n, columns));
    } else {
        rows = fit(h, cellSize.y, spacing.y);
        columns = std::max(1, ceilDiv(n, rows));
    }
}

Vec2 GridLayoutGroup::Preferred() {
    int n = static_cast<int>(Children().size());
    if (n == 0) return {padding.left + padding.right, padding.top + padding.bottom};
    int columns = 1, rows = 1;
    Grid(n, columns, rows);
    // Free columns ask for the width of a roughly square block, whatever the current width is: 5
    // children ask for 3 columns.
    if (constraint == Constraint::Flexible && startAxis == Axis::Horizontal)
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    auto span = [](int cells, float cell, float gap) {
        return cells > 0 ? cells * cell + (cells - 1) * gap : 0.f;
    };
    // The other axis follows from the current width (or height), as placed.
    int placedColumns = 1, placedRows = 1;
    Grid(n, placedColumns, placedRows);
    return {padding.left + padding.right + span(columns, cellSize.x, spacing.x),
            padding.top + padding.bottom + span(placedRows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::Arrange() {
    auto children = Children();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    Grid(n, columns, rows);
    bool horizontalFirst = startAxis == Axis::Horizontal;
    int perLine = horizontalFirst ? columns : rows;
    // Counts the columns and rows really occupied, so that alignment and mirroring ignore empty
    // ones. Four children in three fixed columns, filled downwards, get 2 rows and so use only (4
    // + 1) / 2 = 2 columns.
    int usedX = horizontalFirst ? std::min(columns, n) : std::max(1, (n + rows - 1) / rows);
    int usedY = horizontalFirst ? std::max(1, (n + columns - 1) / columns) : std::min(rows, n);
    Vec2 size = rect()->size();
    float needX = usedX * cellSize.x + (usedX - 1) * spacing.x;
    float needY = usedY * cellSize.y + (usedY - 1) * spacing.y;
    float startX =
        padding.left + (size.x - padding.left - padding.right - needX) * AnchorX(childAlignment);
    float startY =
        padding.top + (size.y - padding.top - padding.bottom - needY) * AnchorY(childAlignment);
    // The corner only mirrors the cell indices within the block; where the block sits is up to
    // childAlignment.
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = horizontalFirst ? i % perLine : i / perLine;
        int y = horizontalFirst ? i / perLine : i % perLine;
        // With 2 columns in use, column 0 becomes 1 and column 1 becomes 0.
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        children[static_cast<size_t>(i)]->SetInsetAndSizeFromParentEdge(
            Edge::Left, startX + x * (cellSize.x + spacing.x), cellSize.x);
        children[static_cast<size_t>(i)]->SetInsetAndSizeFromParentEdge(
            Edge::Top, startY + y * (cellSize.y + spacing.y), cellSize.y);
    }
}

void ContentSizeFitter::Fields(FieldReader& f) {
    std::initializer_list<std::pair<std::string_view, FitMode>> modes = {
        {"Unconstrained", FitMode::Unconstrained},
        {"MinSize", FitMode::MinSize},
        {"PreferredSize", FitMode::PreferredSize}};
    f.Enum("horizontalFit", horizontalFit, modes).Enum("verticalFit", verticalFit, modes);
}

namespace {

void Fit(ContentSizeFitter& fitter, RectTransform* rt) {
    using Mode = ContentSizeFitter::FitMode;
    // Leaves before measuring, which could walk the whole subtree for nothing.
    if (fitter.horizontalFit == Mode::Unconstrained && fitter.verticalFit == Mode::Unconstrained)
        return;
    // Both axes are measured before either is set, so a flexible grid's height follows from the
    // width it had before this call.
    Vec2 preferred = LayoutPreferredSize(rt);
    Vec2 minimum{0, 0};
    if (LayoutElement* e = ElementOf(rt->gameObject()))
        minimum = {std::max(0.f, e->minWidth), std::max(0.f, e->minHeight)};
    // MinSize looks at the layout element alone and gives 0 without one. A preferred size of -1
    // also becomes 0.
    auto target = [](Mode mode, float pref, float min) {
        return mode == Mode::MinSize ? min : std::max(0.f, pref);
    };
    if (fitter.horizontalFit != Mode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                      target(fitter.horizontalFit, preferred.x, minimum.x));
    if (fitter.verticalFit != Mode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                      target(fitter.verticalFit, preferred.y, minimum.y));
}

}  // namespace

void RebuildLayout(GameObject* o) {
    // Leaving here skips everything below as well.
    if (!o->activeInHierarchy() || o->isDestroying()) return;
    if (auto* rt = o->GetComponent<RectTransform>()) {
        // The fitter must run before the group, since Arrange reads the size the fitter sets.
        if (auto* fitter = o->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
            Fit(*fitter, rt);
        if (auto* group = o->GetComponent<LayoutGroup>(); group && group->enabled())
            group->Arrange();
    }
    // Children come last, as the group has just sized them. A child's own fitter therefore
    // overrides the size its parent gave, and the parent does not place its children again in this
    // pass. Objects without a rectangle are still walked through.
    for (Transform* child : o->transform().children()) RebuildLayout(child->gameObject());
}

}  // namespace bm
