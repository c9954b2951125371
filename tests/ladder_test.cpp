// The game's libraries link in a ladder: no source of a library includes a header a higher
// library holds. The ladder is ladder.txt, the same table CMake builds the libraries from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/engine_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

class Ladder {
public:
    // The table's lines: a library, then its paths; an indented line goes on with the library
    // above it; "#" starts a comment line.
    static std::optional<Ladder> Read(const fs::path& file) {
        std::ifstream in(file);
        if (!in) return std::nullopt;
        Ladder ladder;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string word;
            bool continues = line[0] == ' ' || line[0] == '\t';
            if (!continues) {
                if (!(words >> word)) continue;
                ladder.libraries_.push_back(word);
            }
            if (ladder.libraries_.empty()) return std::nullopt;
            while (words >> word)
                ladder.paths_.push_back({word, static_cast<int>(ladder.libraries_.size()) - 1});
        }
        return ladder;
    }

    // The rung of a file given relative to the root: that of the longest path naming it, a
    // folder ("name/") holding what lies below it, a source path matching the file's name
    // without its extension. -1 when no path names it.
    int RungOf(const std::string& rel) const {
        std::string stem = fs::path(rel).replace_extension().generic_string();
        std::size_t best = 0;
        int rung = -1;
        for (const auto& [path, r] : paths_) {
            bool folder = path.back() == '/';
            bool names = folder ? rel.rfind(path, 0) == 0 : stem == path;
            if (names && path.size() > best) {
                best = path.size();
                rung = r;
            }
        }
        return rung;
    }

    const std::string& Library(int rung) const { return libraries_[rung]; }

    // The folders the ladder's paths lie in, each once.
    std::set<std::string> Folders() const {
        std::set<std::string> folders;
        for (const auto& entry : paths_) {
            const std::string& path = entry.first;
            folders.insert(path.substr(0, path.find('/') + 1));
        }
        return folders;
    }

private:
    std::vector<std::string> libraries_;
    std::vector<std::pair<std::string, int>> paths_;
};

bool IsTestCode(const std::string& rel) {
    return rel.ends_with("_test.cpp") || rel.find("/testing/") != std::string::npos ||
           rel.find("/testdata/") != std::string::npos;
}

// Every include under root that climbs the ladder, or reaches a project file no library holds,
// as one line naming the file.
std::vector<std::string> UpwardIncludes(const fs::path& root, const Ladder& ladder) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    for (const std::string& folder : ladder.Folders()) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::string rel = fs::relative(entry.path(), root).generic_string();
            if (IsTestCode(rel)) continue;
            int rung = ladder.RungOf(rel);
            std::ifstream in(entry.path());
            int lineNumber = 0;
            for (std::string line; std::getline(in, line);) {
                ++lineNumber;
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                std::string header = m[1];
                int headerRung = ladder.RungOf(header);
                std::string where = rel + ":" + std::to_string(lineNumber) + " includes " + header;
                if (headerRung > rung)
                    found.push_back(where + " (" + ladder.Library(headerRung) + " is above " +
                                    ladder.Library(rung) + ")");
                else if (headerRung < 0 && fs::exists(root / header))
                    found.push_back(where + " (no library on the ladder holds it)");
            }
        }
    }
    return found;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

class LadderTest : public EngineFixture {
protected:
    void Write(const std::string& rel, const std::string& text) {
        fs::path file = TempDir() / rel;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

TEST_F(LadderTest, NoSourceOfTheGameIncludesAHeaderFromHigherUp) {
    fs::path root = SourceDir();
    auto ladder = Ladder::Read(root / "ladder.txt");
    ASSERT_TRUE(ladder) << "cannot read " << (root / "ladder.txt");
    // The ladder covers the game's folders, so an empty result means something.
    EXPECT_EQ(ladder->Library(ladder->RungOf("engine/core/world.cpp")), "bm_engine");
    EXPECT_EQ(ladder->Library(ladder->RungOf("app/game_app.cpp")), "bm_app");
    std::vector<std::string> found = UpwardIncludes(root, *ladder);
    EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(LadderTest, EachIncludeOfAHigherLibraryIsNamedWithItsFileAndLine) {
    Write("ladder.txt",
          "# bottom to top\n"
          "bm_low  low/\n"
          "bm_high high/\n"
          "bm_split low/split\n"
          "         low/also_split\n");
    Write("tools/tool.h", "");
    struct Case {
        const char* file;
        const char* text;
        const char* reported;  // empty when the include is allowed
    };
    const Case cases[] = {
        {"low/a.cpp", "#include \"low/b.h\"\n#include \"high/c.h\"\n",
         "low/a.cpp:2 includes high/c.h (bm_high is above bm_low)"},
        {"low/b.h", "#pragma once\n  #  include \"high/c.h\"\n",
         "low/b.h:2 includes high/c.h (bm_high is above bm_low)"},
        {"high/c.cpp", "#include \"low/b.h\"\n#include <vector>\n", ""},
        // A source of its own further up: it may include the higher folder, not be included.
        {"low/split.cpp", "#include \"high/c.h\"\n", ""},
        {"high/d.cpp", "#include \"low/also_split.h\"\n",
         "high/d.cpp:1 includes low/also_split.h (bm_split is above bm_high)"},
        {"low/e.cpp", "#include \"tools/tool.h\"\n",
         "low/e.cpp:1 includes tools/tool.h (no library on the ladder holds it)"},
        // Tests and their support link what they need.
        {"low/a_test.cpp", "#include \"high/c.h\"\n", ""},
        {"low/testing/fixture.h", "#include \"high/c.h\"\n", ""},
    };
    for (const Case& c : cases) Write(c.file, c.text);
    auto ladder = Ladder::Read(TempDir() / "ladder.txt");
    ASSERT_TRUE(ladder);
    std::vector<std::string> found = UpwardIncludes(TempDir(), *ladder);
    std::set<std::string> expected;
    for (const Case& c : cases)
        if (*c.reported) expected.insert(c.reported);
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), expected) << Lines(found);
    EXPECT_EQ(found.size(), expected.size());
}

}  // namespace
}  // namespace bm
