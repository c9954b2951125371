/*
 * Reads an animator state's JSON entry into a clip and, during play, writes the clip's values onto
 * game objects. AnimatorClip::Read checks the entry field by field and returns the first problem
 * as text, or "" on success. It leaves a track's keys in time order, which AnimatorTrack::Apply
 * relies on to find the two keys around a time. Read does not set a track's target, and Apply does
 * nothing while the target is unset or gone.
 */
#include "engine/animator/animator_clip.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

using Property = AnimatorTrack::Property;

// The counts are checked by ReadKey. Sprite's 0 is not used, since sprite keys are handled before
// any counting; color's 4 is the largest and equals the size of AnimatorKey::value.
const std::map<std::string, std::pair<Property, int>>& Properties() {
    // Each property's name and how many numbers a key of it holds.
    static const std::map<std::string, std::pair<Property, int>> names = {
        {"position", {Property::Position, 2}},
        {"position.x", {Property::PositionX, 1}},
        {"position.y", {Property::PositionY, 1}},
        {"scale", {Property::Scale, 2}},
        {"scale.x", {Property::ScaleX, 1}},
        {"scale.y", {Property::ScaleY, 1}},
        {"rotation", {Property::Rotation, 1}},
        {"anchoredPosition", {Property::AnchoredPosition, 2}},
        {"anchoredPosition.x", {Property::AnchoredX, 1}},
        {"anchoredPosition.y", {Property::AnchoredY, 1}},
        {"color", {Property::Color, 4}},
        {"alpha", {Property::Alpha, 1}},
        {"fillAmount", {Property::FillAmount, 1}},
        {"active", {Property::Active, 1}},
        {"sprite", {Property::Sprite, 0}},
    };
    return names;
}

// Takes "#RRGGBB" or "#RRGGBBAA"; for any other text it returns false and leaves `out` untouched.
bool ReadHexColor(const std::string& s, std::array<float, 4>& out) {
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
              std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(c); });
    if (!ok) return false;
    // Reads one pair of digits per channel. Seven characters hold (7 - 1) / 2 = 3 pairs, so alpha
    // falls back to 1: "#FF8000" gives 1, 128/255 (about 0.502), 0, 1.
    for (size_t i = 0; i < 4; ++i)
        out[i] =
            i < (s.size() - 1) / 2
                ? static_cast<float>(std::strtol(s.substr(1 + 2 * i, 2).c_str(), nullptr, 16)) /
                      255.f
                : 1.f;
    return true;
}

// Returns "" when the key was read, otherwise what was expected; Read puts the place in front of
// it. The forms that are not a plain list of numbers return early, before the count is checked.
std::string ReadKey(const nlohmann::json& k, Property property, int count, AnimatorKey& key) {
    if (!k.is_array() || k.empty() || !k[0].is_number()) return "expected [time, value...]";
    key.time = k[0].get<float>();
    if (property == Property::Sprite) {
        if (k.size() != 2 || !k[1].is_string()) return "expected [time, \"sprite path\"]";
        key.sprite = k[1].get<std::string>();
        return "";
    }
    if (property == Property::Active) {
        if (k.size() != 2 || !(k[1].is_boolean() || k[1].is_number()))
            return "expected [time, true or false]";
        // Both forms end up as a number, which Apply compares with 0.5: true is stored as 1 and
        // false as 0.
        key.value[0] = k[1].is_boolean() ? (k[1].get<bool>() ? 1.f : 0.f) : k[1].get<float>();
        return "";
    }
    if (property == Property::Color && k.size() == 2 && k[1].is_string())
        return ReadHexColor(k[1].get<std::string>(), key.value) ? ""
                                                                : "expected a colour \"#RRGGBB\"";
    size_t given = k.size() - 1;
    // A uniform scale may be one number.
    bool uniform = property == Property::Scale && given == 1;
    bool rgb = property == Property::Color && given == 3;
    // Has to come before the loop: it limits a key to four numbers, so the writes to key.value
    // stay inside the array.
    if (!uniform && !rgb && given != static_cast<size_t>(count))
        return "expected " + std::to_string(count) + " value(s) after the time";
    for (size_t i = 1; i < k.size(); ++i) {
        if (!k[i].is_number()) return "expected numbers";
        key.value[i - 1] = k[i].get<float>();
    }
    // [1.2, 1.1] on a scale track becomes 1.1 for both x and y.
    if (uniform) key.value[1] = key.value[0];
    if (rgb) key.value[3] = 1;
    return "";
}

}  // namespace

// The clip is reset first, so nothing of its old content survives. After an error it holds
// whatever was read up to that point, so use it only when "" comes back.
std::string AnimatorClip::Read(const nlohmann::json& state, AnimatorClip& clip) {
    clip = {};
    if (auto it = state.find("loop"); it != state.end()) {
        if (!it->is_boolean()) return "loop: expected true or false";
        clip.loop = it->get<bool>();
    }
    if (auto it = state.find("tracks"); it != state.end()) {
        if (!it->is_array()) return "tracks: expected a list";
        for (size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& t = (*it)[i];
            std::string where = "tracks/" + std::to_string(i) + ": ";
            if (!t.is_object()) return where + "expected an object";
            AnimatorTrack track;
            if (auto p = t.find("path"); p != t.end()) {
                if (!p->is_string()) return where + "path: expected a text";
                track.path = p->get<std::string>();
            }
            auto prop = t.find("property");
            if (prop == t.end() || !prop->is_string()) return where + "property: expected a name";
            auto known = Properties().find(prop->get<std::string>());
            if (known == Properties().end())
                return where + "unknown property \"" + prop->get<std::string>() + "\"";
            track.property = known->second.first;
            auto keys = t.find("keys");
            if (keys == t.end() || !keys->is_array() || keys->empty())
                return where + "keys: expected a list of [time, value...]";
            for (size_t k = 0; k < keys->size(); ++k) {
                AnimatorKey key;
                std::string e = ReadKey((*keys)[k], track.property, known->second.second, key);
                if (!e.empty()) return where + "keys/" + std::to_string(k) + ": " + e;
                track.keys.push_back(key);
            }
            // Stable, so keys with the same time keep their written order. That allows a jump:
            // with [0, 0], [1, 0], [1, 5] the value stays 0 until time 1 and is 5 from there on.
            std::stable_sort(
                track.keys.begin(), track.keys.end(),
                [](const AnimatorKey& a, const AnimatorKey& b) { return a.time < b.time; });
            // The clip lasts until the latest key of its longest track; shorter tracks hold their
            // last value meanwhile.
            clip.length = std::max(clip.length, track.keys.back().time);
            clip.tracks.push_back(std::move(track));
        }
    }
    // Adds to the clip beside whatever "tracks" gave, so a state may have both.
    if (auto it = state.find("frames"); it != state.end()) {
        // Sprite frames: a sprite track at an even rate.
        float fps = 12;
        if (auto f = state.find("fps"); f != state.end()) {
            // Zero must be refused here because the frame times below divide by fps.
            if (!f->is_number() || f->get<float>() <= 0) return "fps: expected a positive number";
            fps = f->get<float>();
        }
        if (!it->is_array() || it->empty()) return "frames: expected a list of sprite paths";
        AnimatorTrack track;
        track.property = Property::Sprite;
        if (auto p = state.find("path"); p != state.end() && p->is_string())
            track.path = p->get<std::string>();
        for (size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_string()) return "frames: expected a list of sprite paths";
            AnimatorKey key;
            key.time = static_cast<float>(i) / fps;
            key.sprite = (*it)[i].get<std::string>();
            track.keys.push_back(key);
        }
        // The last frame needs its own share of time, so the length counts frames, not the last
        // key's time. Three frames at 10 fps start at 0, 0.1 and 0.2 and the clip lasts 0.3 s.
        clip.length = std::max(clip.length, static_cast<float>(it->size()) / fps);
        clip.tracks.push_back(std::move(track));
    }
    // Read last because it replaces the length worked out from tracks and frames, even with a
    // shorter one. A longer one holds the final values until the clip ends.
    if (auto it = state.find("length"); it != state.end()) {
        if (!it->is_number() || it->get<float>() < 0) return "length: expected seconds";
        clip.length = it->get<float>();
    }
    return "";
}

// Relies on the keys being sorted by time.
void AnimatorTrack::Apply(float time) const {
    GameObject* o = target.Get();
    if (!o || keys.empty()) return;
    // The keys around the time; values are held before the first and after the last.
    size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    // `next` is the first key later than `time`, so `a` is the last key already reached. Before
    // the first key or after the last, both `a` and `b` are that same end key.
    const AnimatorKey& a = keys[next == 0 ? 0 : next - 1];
    const AnimatorKey& b = keys[next < keys.size() ? next : keys.size() - 1];
    float span = b.time - a.time;
    // With scale keys [0, 1], [1, 2], [2, 1] at time 0.5, next is 1, f is 0.5 and the value 1.5.
    // Outside the keys f is 0, which also avoids dividing by a zero span.
    float f = span > 0 && next > 0 && next < keys.size() ? (time - a.time) / span : 0;
    std::array<float, 4> v;
    for (size_t i = 0; i < 4; ++i) v[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    Transform& t = o->transform();
    // The current values are read so that the axes a track does not name, z among them, are
    // written back unchanged.
    Vec3 lp = t.localPosition(), ls = t.localScale();
    switch (property) {
        case Property::Position:
            t.SetLocalPosition({v[0], v[1], lp.z});
            break;
        case Property::PositionX:
            t.SetLocalPosition({v[0], lp.y, lp.z});
            break;
        case Property::PositionY:
            t.SetLocalPosition({lp.x, v[0], lp.z});
            break;
        case Property::Scale:
            t.SetLocalScale({v[0], v[1], ls.z});
            break;
        case Property::ScaleX:
            t.SetLocalScale({v[0], ls.y, ls.z});
            break;
        case Property::ScaleY:
            t.SetLocalScale({ls.x, v[0], ls.z});
            break;
        case Property::Rotation:
            t.SetLocalRotation(v[0]);
            break;
        case Property::AnchoredPosition:
        case Property::AnchoredX:
        case Property::AnchoredY:
            if (auto* rt = o->GetComponent<RectTransform>()) {
                // Starts from the current position so that an x or y track leaves the other axis
                // alone. An object without a RectTransform is skipped.
                Vec2 p = rt->anchoredPosition();
                if (property == Property::AnchoredPosition) p = {v[0], v[1]};
                if (property == Property::AnchoredX) p.x = v[0];
                if (property == Property::AnchoredY) p.y = v[0];
                rt->SetAnchoredPosition(p);
            }
            break;
        case Property::Color:
        case Property::Alpha: {
            bool alpha = property == Property::Alpha;
            Color c{v[0], v[1], v[2], v[3]};
            // Only the first component found is changed, in this order. A CanvasGroup has no
            // colour here, so it follows alpha tracks and ignores colour tracks.
            if (auto* g = o->GetComponent<Graphic>())
                g->color = alpha ? g->color.WithAlpha(v[0]) : c;
            else if (auto* s = o->GetComponent<SpriteRenderer>())
                s->color = alpha ? s->color.WithAlpha(v[0]) : c;
            else if (auto* group = o->GetComponent<CanvasGroup>(); group && alpha)
                group->alpha = v[0];
            break;
        }
        case Property::FillAmount:
            if (auto* image = o->GetComponent<UiImage>()) image->SetFillAmount(v[0]);
            break;
        case Property::Active:
            // Uses the reached key `a`, not the blended value, so the flag does not flip halfway
            // between keys: with [0, true], [0.4, false] the object stays active until 0.4.
            o->SetActive(a.value[0] > 0.5f);
            break;
        case Property::Sprite:
            // Paths cannot be blended, so the sprite is that of the last key reached, or of the
            // first key before its time.
            if (auto* image = o->GetComponent<UiImage>())
                image->sprite = a.sprite;
            else if (auto* s = o->GetComponent<SpriteRenderer>())
                s->sprite = a.sprite;
            break;
    }
}

}  // namespace bm
