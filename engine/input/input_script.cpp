/*
 * Parse turns each line of text into one or more timed actions in reference pixels, so a tap or a
 * drag is already broken into down, move and up before anything runs. The list is then sorted by
 * time, and Advance walks it once with next_, sending touches and the back key to Input and
 * handing screenshots and quits to the caller. Input shows what Advance sent at its next
 * BeginFrame.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"

namespace bm {
namespace {
using Kind = ScriptAction::Kind;

// Takes exactly two numbers; out is untouched when it returns false.
bool ReadPoint(const nlohmann::json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Appends the actions of one line; an error message when it is malformed.
std::string ParseLine(const nlohmann::json& j, std::vector<ScriptAction>& out) {
    if (!j.is_object()) return "expected a JSON object";
    auto at = j.find("at");
    if (at == j.end() || !at->is_number() || at->get<double>() < 0)
        return "\"at\" must be a time in seconds";
    double t = at->get<double>();
    // The action keys are looked up in a fixed order and the first one found decides, so a line
    // holds one action and further action keys on it are ignored.
    if (auto it = j.find("touch"); it != j.end()) {
        static const std::pair<const char*, Kind> phases[] = {
            {"down", Kind::Down}, {"move", Kind::Move}, {"up", Kind::Up}};
        auto x = j.find("x"), y = j.find("y");
        if (x == j.end() || y == j.end() || !x->is_number() || !y->is_number())
            return "a touch needs numbers \"x\" and \"y\"";
        for (auto& [name, kind] : phases)
            if (*it == name) {
                out.push_back({t, kind, {x->get<float>(), y->get<float>()}, {}});
                return "";
            }
        return "\"touch\" must be \"down\", \"move\" or \"up\"";
    }
    if (auto it = j.find("tap"); it != j.end()) {
        Vec2 p;
        if (!ReadPoint(*it, p)) return "\"tap\" must be [x, y]";
        out.push_back({t, Kind::Down, p, {}});
        // A tap at 1.0 lifts at 1.05. If a slow frame makes both due at once, Input still shows
        // the press and the lift in separate frames.
        out.push_back({t + 0.05, Kind::Up, p, {}});
        return "";
    }
    if (auto it = j.find("drag"); it != j.end()) {
        if (!it->is_array() || it->size() < 2) return "\"drag\" must list at least two points";
        std::vector<Vec2> points;
        for (auto& p : *it) {
            Vec2 v;
            if (!ReadPoint(p, v)) return "each point of \"drag\" must be [x, y]";
            points.push_back(v);
        }
        double duration = 0.5;
        if (auto d = j.find("duration"); d != j.end()) {
            if (!d->is_number() || d->get<double>() <= 0) return "\"duration\" must be positive";
            duration = d->get<double>();
        }
        // Moves every 1/60 s along the polyline, evenly in length.
        std::vector<float> lengths{0};
        // Running length up to each point: (0,0), (3,4), (3,10) give 0, 5, 11.
        for (size_t i = 1; i < points.size(); ++i)
            lengths.push_back(lengths.back() + Vec2::Distance(points[i - 1], points[i]));
        float total = std::max(lengths.back(), 1e-3f);
        // A duration of 0.5 gives 30 moves; very short drags still get two, so the halfway point
        // is seen as well as the end.
        int steps = std::max(2, static_cast<int>(duration * 60));
        out.push_back({t, Kind::Down, points.front(), {}});
        for (int s = 1; s <= steps; ++s) {
            float want = total * static_cast<float>(s) / steps;
            // Finds the segment that holds the wanted length and stops at the last one, so
            // rounding cannot run past the points. With lengths 0, 5, 11 and want 8, seg becomes
            // 2, segLen is 6 and f is (8 - 5) / 6 = 0.5, which is the point (3,7).
            size_t seg = 1;
            while (seg + 1 < points.size() && lengths[seg] < want) ++seg;
            float segLen = lengths[seg] - lengths[seg - 1];
            // A segment between two equal points has no length to divide by, so its end point is
            // taken.
            float f = segLen > 0 ? (want - lengths[seg - 1]) / segLen : 1;
            out.push_back({t + duration * s / steps,
                           Kind::Move,
                           Vec2::Lerp(points[seg - 1], points[seg], std::clamp(f, 0.f, 1.f)),
                           {}});
        }
        out.push_back({t + duration, Kind::Up, points.back(), {}});
        return "";
    }
    if (auto it = j.find("key"); it != j.end()) {
        // A value that is not a string also compares unequal and gets this message.
        if (*it != "back") return "\"key\" must be \"back\"";
        out.push_back({t, Kind::Back, {}, {}});
        return "";
    }
    if (auto it = j.find("screenshot"); it != j.end()) {
        if (!it->is_string() || it->get<std::string>().empty())
            return "\"screenshot\" must be a file name";
        out.push_back({t, Kind::Screenshot, {}, it->get<std::string>()});
        return "";
    }
    if (auto it = j.find("quit"); it != j.end()) {
        out.push_back({t, Kind::Quit, {}, {}});
        return "";
    }
    return "no action: expected touch, tap, drag, key, screenshot or quit";
}
}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Blank lines are skipped after being counted, so the number in an error matches the text.
        // The \r lets files with Windows line ends through.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        std::string message = j.is_discarded() ? "not valid JSON" : ParseLine(j, script.actions_);
        if (!message.empty()) {
            error = "line " + std::to_string(number) + ": " + message;
            return std::nullopt;
        }
    }
    // Lines may stand in any time order. The sort must be stable: actions with the same time keep
    // the order they were written in, so an up followed by a down at one instant is not swapped.
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
    return script;
}

// Each axis scales on its own and y is flipped: (540, 1500) becomes (540, 420) on a 1080 x 1920
// screen and (270, 210) on a 540 x 960 one. Advance converts as it sends, so the screen size of
// that moment counts.
Vec2 InputScript::ToScreen(Vec2 r) {
    return {r.x * Screen::width() / kReferenceWidth,
            (kReferenceHeight - r.y) * Screen::height() / kReferenceHeight};
}

std::vector<ScriptAction> InputScript::Advance(double now) {
    std::vector<ScriptAction> others;
    // The small slack lets an action run on time when its sum, such as t + 0.05, rounds slightly
    // above now. next_ only moves forward, so each action runs once.
    while (next_ < actions_.size() && actions_[next_].at <= now + 1e-9) {
        const ScriptAction& a = actions_[next_++];
        switch (a.kind) {
            case Kind::Down:
                Input::FingerDown(0, ToScreen(a.point));
                break;
            case Kind::Move:
                Input::FingerMove(0, ToScreen(a.point));
                break;
            case Kind::Up:
                Input::FingerUp(0, ToScreen(a.point));
                break;
            case Kind::Back:
                Input::KeyDown(Key::Back);
                break;
            // Screenshot and Quit are copied out for the caller to carry out.
            default:
                others.push_back(a);
                break;
        }
    }
    return others;
}

}  // namespace bm
