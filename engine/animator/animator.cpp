/*
 * Plays named animation states on a game object and its children and moves between them by
 * triggers, bools and elapsed time. Fields reads states and transitions from JSON, Awake binds
 * each track to its object and enters the first state, and Advance then drives the time. Every
 * change of state goes through Enter, which resets the time and applies the pose. States are
 * referred to by their index in states_, with -1 for none, so the list must not be reordered while
 * transitions or a current state point into it.
 */
#include "engine/animator/animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/live_list.h"
#include "engine/core/log.h"
#include "engine/template/field_reader.h"

namespace bm {
namespace {
// The list is a function-local static, so it is built on first use and does not depend on the
// order in which other static objects are set up.
LiveList<Animator>& Registry() {
    static LiveList<Animator> animators;
    return animators;
}
}  // namespace

void Animator::Fields(FieldReader& f) {
    f("speed", speed)("unscaledTime", unscaledTime)("defaultState", defaultState_);
    f.Custom("states",
             [this](const nlohmann::json& v, const std::string&,
                    std::vector<PendingReference>&) -> std::string {
                 if (!v.is_array()) return "expected a list of states";
                 states_.clear();
                 for (size_t i = 0; i < v.size(); ++i) {
                     const nlohmann::json& s = v[i];
                     std::string where = std::to_string(i) + ": ";
                     if (!s.is_object()) return where + "expected an object";
                     State state;
                     auto name = s.find("name");
                     if (name == s.end() || !name->is_string() || name->get<std::string>().empty())
                         return where + "name: expected a text";
                     state.name = name->get<std::string>();
                     // Find returns the first match, so a second state of the same name could
                     // never be reached; it is refused instead.
                     if (Find(state.name) >= 0)
                         return where + "a second state \"" + state.name + "\"";
                     if (auto sp = s.find("speed"); sp != s.end()) {
                         if (!sp->is_number()) return where + "speed: expected a number";
                         state.speed = sp->get<float>();
                     }
                     // Clip keys are listed here as well, because the same JSON object is handed
                     // to AnimatorClip::Read. A new clip key must be added to this list or it is
                     // rejected as unknown.
                     for (auto it = s.begin(); it != s.end(); ++it) {
                         static const char* known[] = {"name",   "speed", "loop", "tracks",
                                                       "frames", "fps",   "path", "length"};
                         if (std::none_of(std::begin(known), std::end(known),
                                          [&](const char* k) { return it.key() == k; }))
                             return where + it.key() + ": unknown field";
                     }
                     if (std::string e = AnimatorClip::Read(s, state.clip); !e.empty())
                         return where + e;
                     states_.push_back(std::move(state));
                 }
                 return "";
             });
    // Written after the states, so that their names are known.
    f.Custom("transitions",
             [this](const nlohmann::json& v, const std::string&,
                    std::vector<PendingReference>&) -> std::string {
                 if (!v.is_array()) return "expected a list of transitions";
                 transitions_.clear();
                 for (size_t i = 0; i < v.size(); ++i) {
                     const nlohmann::json& t = v[i];
                     std::string where = std::to_string(i) + ": ";
                     if (!t.is_object()) return where + "expected an object";
                     Transition tr;
                     // Turns a state name into its index. "Any" is accepted for "from" only and
                     // leaves the output untouched; TryTransition takes a negative source as any
                     // state.
                     auto state = [&](const char* key, int& out, bool any) -> std::string {
                         auto it = t.find(key);
                         if (it == t.end() || !it->is_string())
                             return std::string(key) + ": expected a state";
                         if (any && it->get<std::string>() == "Any") return "";
                         out = Find(it->get<std::string>());
                         return out < 0 ? std::string(key) + ": no state \"" +
                                              it->get<std::string>() + "\""
                                        : "";
                     };
                     if (std::string e = state("from", tr.from, true); !e.empty()) return where + e;
                     if (std::string e = state("to", tr.to, false); !e.empty()) return where + e;
                     for (auto it = t.begin(); it != t.end(); ++it) {
                         const std::string& k = it.key();
                         if (k == "from" || k == "to") continue;
                         if (k == "trigger" && it->is_string()) {
                             tr.trigger = it->get<std::string>();
                         } else if (k == "bool" && it->is_string()) {
                             tr.boolName = it->get<std::string>();
                         } else if (k == "value" && it->is_boolean()) {
                             tr.boolValue = it->get<bool>();
                         } else if (k == "exitTime" && it->is_number()) {
                             tr.exitTime = it->get<float>();
                         } else {
                             return where + k + ": unknown field or wrong type";
                         }
                     }
                     // A transition without a condition would fire on every step, so at least one
                     // is required. A negative exitTime counts as not given.
                     if (tr.trigger.empty() && tr.boolName.empty() && tr.exitTime < 0)
                         return where + "needs a trigger, a bool or an exitTime";
                     transitions_.push_back(std::move(tr));
                 }
                 return "";
             });
}

void Animator::Awake() {
    for (State& s : states_)
        for (AnimatorTrack& t : s.clip.tracks) {
            // An empty path means the animator's own object; other paths are looked up among its
            // children.
            GameObject* o = t.path.empty() ? gameObject() : gameObject()->FindChild(t.path);
            if (!o)
                Log::Warning("animator on " + name() + ": state " + s.name + " animates \"" +
                             t.path + "\", which is not there");
            t.target = o;
        }
    // A state entered before Awake, for example through Play, is kept and the default does not
    // replace it.
    if (current_ < 0 && !states_.empty()) {
        int first = defaultState_.empty() ? 0 : Find(defaultState_);
        if (first < 0) {
            Log::Warning("animator on " + name() + ": no default state \"" + defaultState_ + "\"");
            // An unknown default name falls back to the first state, so the object still gets a
            // pose.
            first = 0;
        }
        Enter(first);
    }
}

void Animator::OnEnable() {
    Registry().Add(this);
}

void Animator::OnDisable() {
    Registry().Remove(this);
}

std::vector<Animator*> Animator::Enabled() {
    std::vector<Animator*> out;
    // The result is a separate vector, so a caller can go through it while animators are being
    // enabled or disabled.
    for (Animator* a : Registry().Items())
        if (a->isActiveAndEnabled()) out.push_back(a);
    return out;
}

int Animator::Find(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(const std::string& state) const {
    return Find(state) >= 0;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

const std::string& Animator::currentState() const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : none;
}

float Animator::normalizedTime() const {
    if (current_ < 0) return 0;
    float length = states_[static_cast<size_t>(current_)].clip.length;
    // The time is not wrapped for loops: 5 seconds into a 2 second clip gives 2.5. A clip without
    // length reads as 1, so it counts as complete immediately.
    return length > 0 ? time_ / length : 1;
}

bool Animator::IsStateFinished() const {
    return current_ >= 0 && !states_[static_cast<size_t>(current_)].clip.loop &&
           normalizedTime() >= 1;
}

bool Animator::Play(const std::string& state) {
    int i = Find(state);
    if (i < 0) {
        Log::Warning("animator on " + name() + ": no state \"" + state + "\"");
        return false;
    }
    Enter(i);
    return true;
}

void Animator::Enter(int state) {
    current_ = state;
    // Time left over from the previous state is dropped, so the new state begins exactly at its
    // start.
    time_ = 0;
    Show();
}

bool Animator::TryTransition() {
    // The first pass tries transitions from any state, the second those of the current state.
    // Within a pass the order in the JSON decides, and the first match wins.
    for (int pass = 0; pass < 2; ++pass)
        for (const Transition& t : transitions_) {
            bool any = t.from < 0;
            if (pass == 0 ? !any : t.from != current_) continue;
            // Without this, a transition from any state with a bool that stays true would restart
            // its own target on each step.
            if (any && t.to == current_) continue;
            // All given conditions must hold together: trigger, bool and exit time.
            if (!t.trigger.empty() && !triggers_.count(t.trigger)) continue;
            if (!t.boolName.empty() && GetBool(t.boolName) != t.boolValue) continue;
            if (t.exitTime >= 0 && normalizedTime() < t.exitTime) continue;
            // The trigger is used up only when the transition really fires. If the bool or the
            // exit time held it back, it stays set for a later step.
            if (!t.trigger.empty()) triggers_.erase(t.trigger);
            Enter(t.to);
            return true;
        }
    return false;
}

void Animator::Show() {
    if (current_ < 0) return;
    const State& s = states_[static_cast<size_t>(current_)];
    float t = time_;
    // At 5 seconds into a 2 second clip, a loop shows second 1 and a single run holds its end at
    // second 2. time_ itself stays unchanged.
    if (s.clip.length > 0)
        t = s.clip.loop ? std::fmod(time_, s.clip.length) : std::min(time_, s.clip.length);
    for (const AnimatorTrack& track : s.clip.tracks) track.Apply(t);
}

void Animator::Advance(float dt) {
    if (current_ < 0) return;
    // The animator's speed and the state's speed multiply: a step of 0.1 at speeds 2 and 0.5
    // advances 0.1.
    time_ += dt * speed * states_[static_cast<size_t>(current_)].speed;
    // A negative speed runs backwards and stops at the start of the clip.
    if (time_ < 0) time_ = 0;
    // A few steps at most, so that transitions that lead in a circle cannot hang the frame.
    for (int i = 0; i < 8 && TryTransition(); ++i) {
    }
    // Enter has already applied a new state's pose, but when no transition fired this is the call
    // that shows the advanced time.
    Show();
}

}  // namespace bm
