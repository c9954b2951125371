/*
 * Turns anchors, pivot, anchored position and size delta into a local position for the Transform
 * and a cached rectangle. Setters change the stored values and end in Apply, which places the
 * object and then walks down to the child rect transforms when the rectangle changed. Sync works
 * the other way: it compares the Transform with the last placement written and folds outside moves
 * into the anchored position, so it has to run before that position is overwritten. The "rect"
 * template key feeds the same fields through Fields.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"

namespace bm {

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

// The reader gets copies of the current offsets, and one that comes back different counts as
// written. Without such a change nothing here calls Apply, and placement waits for the next call,
// such as the one in Awake.
void RectTransform::Fields(FieldReader& f) {
    Vec2 offMin = offsetMin(), offMax = offsetMax();
    Vec2 inMin = offMin, inMax = offMax;
    f("anchorMin", anchorMin_)("anchorMax", anchorMax_)("pivot", pivot_)(
        "anchoredPosition", anchoredPosition_)("size", sizeDelta_)("offsetMin", offMin)("offsetMax",
                                                                                        offMax);
    // Offsets, when written, win over position and size on the axes they change.
    if (!(offMin == inMin)) SetOffsetMin(offMin);
    // Runs after the minimum, whose setter leaves offsetMax alone. From size 0 and centre pivot,
    // offsets 10 and -30 give size -10 and position 5, then size -40 and position -10.
    if (!(offMax == inMax)) SetOffsetMax(offMax);
}

Rect RectTransform::ParentRect() const {
    Transform* parent = transform().parent();
    // An empty rectangle puts every anchor on the parent's origin and makes stretching add
    // nothing.
    if (!parent) return {};
    auto* prt = parent->gameObject()->GetComponent<RectTransform>();
    return prt ? prt->rect_ : Rect{};
}

// Works relative to the parent's pivot, because the parent rectangle's x and y do. For a parent of
// {-540, -960, 1080, 1920}, anchors at (1, 1) give (540, 960).
Vec2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    Vec2 aMin{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
    Vec2 aMax{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
    return {aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
}

// Const because getters call it; the fields it updates are mutable. Before the first Apply there
// is no written position to compare with. With applied_ at (290, 90) and the transform now at
// (300, 100), the anchored position grows by (10, 10).
void RectTransform::Sync() const {
    if (driven_ || !everApplied_) return;
    Vec2 local = transform().localPosition().xy();
    if (transform().parent() != appliedParent_) {
        // Re-parented. A transform that kept its world place keeps it; one that kept its local
        // values keeps its anchored position.
        if (!(local == applied_)) anchoredPosition_ = local - AnchorReference();
        // Stored even when the local values did not change, or a later plain move would be taken
        // for part of the re-parenting.
        appliedParent_ = transform().parent();
    } else if (!(local == applied_)) {
        anchoredPosition_ += local - applied_;
    }
    // Keeps the same move from being added again by the next Sync.
    applied_ = local;
}

void RectTransform::Apply() {
    if (!gameObject()) return;
    Vec2 size = drivenSize_;
    if (!driven_) {
        // Must come before SetLocalPosition, which would erase a direct move not yet taken in.
        Sync();
        Rect pr = ParentRect();
        // The span between the anchors plus the size delta: a parent 1080 wide, anchors 0 and 1
        // and a delta of -40 give 1040.
        size = Vec2{pr.width * (anchorMax_.x - anchorMin_.x),
                    pr.height * (anchorMax_.y - anchorMin_.y)} +
               sizeDelta_;
        Vec2 local = AnchorReference() + anchoredPosition_;
        Vec3 p = transform().localPosition();
        transform().SetLocalPosition({local.x, local.y, p.z});
        applied_ = local;
        appliedParent_ = transform().parent();
        everApplied_ = true;
    }
    Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // Children depend on this rectangle only, so a move without a resize or pivot change stops
    // here. This also ends the recursion.
    if (r == rect_) return;
    // Children take in what happened to them against the rectangle they knew, then follow.
    std::vector<RectTransform*> children;
    for (Transform* child : transform().children())
        if (auto* c = child->gameObject()->GetComponent<RectTransform>()) {
            // A newly attached child works out its anchored position from this object's rect_, so
            // it has to do so before the new value is stored.
            c->Sync();
            children.push_back(c);
        }
    rect_ = r;
    for (RectTransform* c : children) c->Apply();
}

void RectTransform::SetDriven(Vec2 size) {
    driven_ = true;
    drivenSize_ = size;
    Apply();
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

// The anchor span cancels out, so the distance from the lower left anchor to the lower left corner
// needs only position, size delta and pivot.
Vec2 RectTransform::offsetMin() const {
    Vec2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    Apply();
}
// Stores both before one Apply, so children are never laid out against a half-changed pair.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}
// The anchored position is kept, so with meeting anchors the pivot point stays and the rectangle
// shifts around it: at width 100, going from 0.5 to 1 moves its x from -50 to -100.
void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Takes in a pending direct move first; otherwise the Sync inside Apply would add it to v.
    Sync();
    anchoredPosition_ = v;
    Apply();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    Apply();
}

// Moves the lower left corner and leaves the upper right where it was: the position gains offset *
// (1 - pivot), exactly what the smaller size takes from offsetMax.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vec2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vec2{offset.x * pivot_.x, offset.y * pivot_.y};
    Apply();
}

// Subtracts the anchor span that Apply adds back. For 300 in a parent 1080 wide with anchors 0 and
// 1, the delta becomes -780; a stretched axis still follows later parent resizes.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = ParentRect();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    Apply();
}

// Changes one axis only. A left inset of 10 with size 100 and pivot 0.5 puts the pivot at 10 + 50
// = 60; from the right edge the same values give -60.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool far = edge == Edge::Right || edge == Edge::Top;
    float anchor = far ? 1.f : 0.f;
    Sync();
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        anchoredPosition_.x = far ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchoredPosition_.y = far ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    Apply();
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    Rect r = rect_;
    const Vec2 local[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) corners[i] = transform().TransformPoint(Vec3(local[i]));
}

void RegisterRectKey() {
    Templates::RegisterObjectKey("rect", [](GameObject& o, const nlohmann::json& j) -> std::string {
        if (!j.is_object()) return "expected an object";
        auto* rt = o.GetComponent<RectTransform>();
        // Decides the default size: an object that already has the component keeps its size when
        // the key leaves it out.
        bool fresh = rt == nullptr;
        if (fresh) rt = o.AddComponent<RectTransform>();
        std::vector<PendingReference> none;
        nlohmann::json fields = j;
        // Scale and rotation belong to the Transform and are read from j below; left in, they
        // would be reported as unknown fields.
        fields.erase("scale");
        fields.erase("rotation");
        if (fresh && !fields.contains("size")) {
            // A stretched axis fills its anchors unless a size says otherwise.
            nlohmann::json anchors = nlohmann::json::object();
            for (const char* key : {"anchorMin", "anchorMax"})
                if (fields.contains(key)) anchors[key] = fields[key];
            // Reads the anchors alone to learn which axes stretch. An error here is not reported,
            // since the full read below meets it again.
            FieldReader pre(anchors, "", none);
            rt->Fields(pre);
            if (pre.ok()) {
                Vec2 s = rt->sizeDelta();
                if (rt->anchorMin().x != rt->anchorMax().x) s.x = 0;
                if (rt->anchorMin().y != rt->anchorMax().y) s.y = 0;
                // Set before the full read, because offsets written there adjust the size delta
                // and a later reset would discard their effect.
                rt->SetSizeDelta(s);
            }
        }
        FieldReader reader(fields, "", none);
        rt->Fields(reader);
        // Drops the path's first character, so the message begins with the field name.
        if (!reader.ok()) return reader.errorPath().substr(1) + ": " + reader.error();
        if (auto unknown = reader.UnknownNames(); !unknown.empty())
            return unknown[0] + ": unknown field";
        if (auto it = j.find("scale"); it != j.end()) {
            float x = 0, y = 0;
            if (it->is_number()) {
                if (std::string message = TemplateFloat(*it, x); !message.empty())
                    return "scale: " + message;
                y = x;
            } else if (it->is_array() && it->size() >= 2 && (*it)[0].is_number() &&
                       (*it)[1].is_number()) {
                for (size_t i = 0; i < 2; ++i)
                    if (std::string message = TemplateFloat((*it)[i], i == 0 ? x : y);
                        !message.empty())
                        return "scale/" + std::to_string(i) + ": " + message;
            } else {
                return "scale: expected a number or [x, y]";
            }
            o.transform().SetLocalScale({x, y, 1});
        }
        if (auto it = j.find("rotation"); it != j.end()) {
            float rotation = 0;
            if (std::string message = TemplateFloat(*it, rotation); !message.empty())
                return "rotation: " + message;
            o.transform().SetLocalRotation(rotation);
        }
        return "";
    });
}

}  // namespace bm
