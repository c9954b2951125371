#pragma once
// What an animator state plays: tracks of keyed values (position, scale, turn, anchored
// position, colour, alpha, fill, active flag, sprite) on its own object or one below it, laid
// between keys in straight lines; sprites and the active flag step from key to key.

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"

namespace bm {

class GameObject;

struct AnimatorKey {
    float time = 0;
    std::array<float, 4> value{0, 0, 0, 1};
    std::string sprite;
};

struct AnimatorTrack {
    enum class Property {
        Position,
        PositionX,
        PositionY,
        Scale,
        ScaleX,
        ScaleY,
        Rotation,
        AnchoredPosition,
        AnchoredX,
        AnchoredY,
        Color,
        Alpha,
        FillAmount,
        Active,
        Sprite
    };
    std::string path;  // below the animator's object; "" for the object itself
    Property property = Property::Position;
    std::vector<AnimatorKey> keys;
    Weak<GameObject> target;

    // Sets the property as it is `time` seconds into the clip.
    void Apply(float time) const;
};

struct AnimatorClip {
    float length = 0;
    bool loop = false;
    std::vector<AnimatorTrack> tracks;

    // A state's clip from its template entry; an error message when it does not read.
    static std::string Read(const nlohmann::json& state, AnimatorClip& clip);
};

}  // namespace bm
