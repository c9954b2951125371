#pragma once
// The game data's start-up, run once per process before the first scene: the progress store
// (level configuration, challenge catalogue and its file, stored values and the migration of
// older keys, the star file), the reports to the Android side and the launch count, in that
// order. An explicit step rather than static initialisation, whose order across files is not
// defined.

#include <functional>
#include <map>
#include <string>

namespace bm {

class GameDataStartup {
public:
    // Later calls in the same process do nothing.
    static void Run();
    // A step a higher folder runs once the data is up (settling what a killed run left behind);
    // installing the same name again replaces it.
    static void InstallStep(const std::string& name, std::function<void()> step) {
        Steps()[name] = std::move(step);
    }
    static bool done() { return done_; }
    // Lets Run start again, as in a new process (tests).
    static void ResetForTests();

private:
    static std::map<std::string, std::function<void()>>& Steps() {
        static std::map<std::string, std::function<void()>> steps;
        return steps;
    }
    static inline bool done_ = false;
};

// The component types of the data folder, for templates, and what the framework reads of the
// game data: the sound and music switches and the stored language choice.
void RegisterDataComponents();

}  // namespace bm
