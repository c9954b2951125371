#pragma once
// The engine fixture with the game's services: a fresh registry, the game's component types, the
// Android side in the mode a test asks for (off unless told) with its data folder in the test's
// temporary folder, its message pump, and the call log to read back.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "android/android_side.h"
#include "engine/testing/engine_fixture.h"

namespace bm {

class GameFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Restarts the Android side and the registry (which asks it for its folders).
    void StartAndroidSide(android::Mode mode, const std::string& notification = "");
    // Script mode with this JSON text as the script.
    void StartScript(const std::string& json);

    std::filesystem::path DataDir() { return TempDir() / "data"; }
    // The lines of android-calls.jsonl so far.
    std::vector<nlohmann::json> Calls();
    std::vector<nlohmann::json> CallsOf(const std::string& method);
    std::vector<nlohmann::json> JsonLines(const std::string& fileName);
};

}  // namespace bm
