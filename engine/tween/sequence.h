#pragma once
// Tweens and calls laid out on one timeline and played as one tween: appended one after
// another, joined to start with the previous one, inserted at a time; intervals and callbacks
// in between. Tweens given to a sequence stop playing by themselves and end with it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace bm {

class Sequence : public Tween {
public:
    // An empty sequence, playing.
    static std::shared_ptr<Sequence> Create();

    Sequence& Append(const Tween::Ptr& tween);
    // At the same time as the last thing added.
    Sequence& Join(const Tween::Ptr& tween);
    Sequence& Insert(float at, const Tween::Ptr& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(float at, std::function<void()> call);

    Sequence() = default;

protected:
    float OwnDuration() const override;
    void Show(float time, bool restarted) override;
    void Ended() override;

private:
    struct Item {
        float at = 0;
        Tween::Ptr tween;
        std::function<void()> call;
        bool fired = false;
        bool completed = false;
        bool rewound = false;  // back at its start by a loop restart; untouched until reached
    };
    void Add(float at, const Tween::Ptr& tween);
    void PlayTo(float time);
    void Rewind();
    static float Length(const Tween& t);

    std::vector<Item> items_;
    float end_ = 0;     // where intervals leave the end
    float lastAt_ = 0;  // where the last thing was added
    bool sorted_ = true;
};

}  // namespace bm
