// A JSON resource read ahead on a worker loads as if it were read when asked for.
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/testing/engine_fixture.h"

namespace bm {
namespace {

class ResourcesTest : public EngineFixture {
protected:
    // Makes a resource root under the test's temporary folder. The stream is a temporary, so it
    // closes at the end of its statement and the bytes are in the file before a load asks for
    // them.
    std::filesystem::path Folder(const std::string& name, const std::string& config) {
        std::filesystem::path root = TempDir() / name;
        std::filesystem::create_directories(root / "Config");
        if (!config.empty()) std::ofstream(root / "Config" / "big.json") << config;
        return root;
    }
};

// Each case loads the same file twice, plainly and then after a preload, and the two results must
// be equal; for the missing and broken files both are empty.
TEST_F(ResourcesTest, APreloadedDocumentLoadsAsIfReadWhenAskedForItsLogLinesIncluded) {
    struct Case {
        const char* what;
        std::string text;  // empty: no file
        const char* logged;
    };
    const Case cases[] = {
        {"whole", R"({"levels": [1, 2, 3]})", nullptr},
        {"missing", "", "resource not found: Config/big"},
        {"broken", R"({"levels": [1, 2)", "resource Config/big is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Resources::SetRoot(Folder(c.what, c.text));
        auto expected = Resources::LoadJson("Config/big");
        // The plain load has logged its own failure line, which would otherwise satisfy the checks
        // below.
        ClearLogs();

        Resources::PreloadJson("Config/big");
        EXPECT_TRUE(logs().empty()) << "the worker spoke before the document was asked for";
        auto loaded = Resources::LoadJson("Config/big");
        EXPECT_EQ(loaded, expected);
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        } else {
            EXPECT_TRUE(logs().empty());
        }
    }
}

// Covers the three ways a preload could be misused: by another path, by a second load of the same
// path, and by the same path under another root.
TEST_F(ResourcesTest, APreloadIsTakenOnceForItsOwnPathAndFolderOnly) {
    std::filesystem::path first = Folder("first", R"({"from": "first"})");
    std::filesystem::path second = Folder("second", R"({"from": "second"})");
    std::ofstream(first / "Config" / "other.json") << R"({"other": 1})";

    Resources::SetRoot(first);
    Resources::PreloadJson("Config/big");
    // Asking for another path in between must give that file's own content and still leave
    // big.json loadable.
    EXPECT_EQ((*Resources::LoadJson("Config/other"))["other"], 1);
    EXPECT_EQ((*Resources::LoadJson("Config/big"))["from"], "first");
    // Taken: a later load reads the file as it is now.
    std::ofstream(first / "Config" / "big.json") << R"({"from": "changed"})";
    EXPECT_EQ((*Resources::LoadJson("Config/big"))["from"], "changed");

    // The path matches but the root has changed, so the document read from the first folder must
    // not be returned.
    Resources::PreloadJson("Config/big");
    Resources::SetRoot(second);
    EXPECT_EQ((*Resources::LoadJson("Config/big"))["from"], "second");
}

}  // namespace
}  // namespace bm
