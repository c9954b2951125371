#pragma once
// A state machine of named states, each playing a clip (animator_clip.h), moved from state to
// state by named triggers and bools, and at the end of a state's clip; defined in the
// template:
//
//   {"type": "Animator", "defaultState": "Idle", "speed": 1, "unscaledTime": false,
//    "states": [{"name": "Idle", "loop": true, "tracks": [{"property": "scale",
//                                                          "keys": [[0, 1], [1.2, 1.1], [2.4,
//                                                          1]]}]},
//               {"name": "Dance", "loop": true, "frames": ["Images/d1", "Images/d2"], "fps": 8},
//               {"name": "Win", "speed": 2, "tracks": [...]}],
//    "transitions": [{"from": "Idle", "to": "Win", "trigger": "win"},
//                    {"from": "Any", "to": "Dance", "bool": "dancing", "value": true},
//                    {"from": "Win", "to": "Idle", "exitTime": 1}]}
//
// A transition is taken when all it names holds: its trigger is set (and is then used up), its
// bool has the value, the state has played `exitTime` of its clip. "Any" transitions come
// first, then the current state's, in the order written. Animators run after Update.

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animator/animator_clip.h"
#include "engine/core/component.h"

namespace bm {

class Animator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;

    // Enters a state at once, from its start; false for a name it does not have.
    bool Play(const std::string& state);
    bool HasState(const std::string& state) const;
    const std::string& currentState() const;
    bool IsInState(const std::string& state) const { return currentState() == state; }
    // How far the state has played: 1 is one pass of its clip.
    float normalizedTime() const;
    // A state that does not loop has played to its end.
    bool IsStateFinished() const;

    // One step of the machine (the animator system calls it each frame).
    void Advance(float dt);
    static std::vector<Animator*> Enabled();

private:
    struct State {
        std::string name;
        float speed = 1;
        AnimatorClip clip;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::string trigger;
        std::string boolName;
        bool boolValue = true;
        float exitTime = -1;
    };
    int Find(const std::string& name) const;
    void Enter(int state);
    bool TryTransition();
    void Show();

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::string defaultState_;
    int current_ = -1;
    float time_ = 0;
    std::set<std::string> triggers_;
    std::unordered_map<std::string, bool> bools_;
};

}  // namespace bm
