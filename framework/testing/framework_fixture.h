#pragma once
// The game fixture for framework tests: the game's own assets, an empty dialog stack, the
// language manager and the options made afresh from the test's preference store, English as the
// system language, and helpers to write damaged or extra asset files.

#include <filesystem>
#include <fstream>
#include <string>

#include "data/game_options.h"
#include "engine/core/application.h"
#include "framework/dialogs/dialog.h"
#include "framework/localization/language_manager.h"
#include "platform/testing/game_fixture.h"

namespace bm {

class FrameworkFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UseAssets(SourceDir() / "assets");
        Fresh();
    }
    void TearDown() override {
        Fresh();
        GameFixture::TearDown();
    }

    // Assets in the test's own folder, starting from copies of the game's folders named.
    void UseOwnAssets(std::initializer_list<const char*> copiedFolders = {}) {
        ownAssets_ = TempDir() / "assets";
        std::filesystem::create_directories(ownAssets_);
        for (const char* folder : copiedFolders)
            std::filesystem::copy(SourceDir() / "assets" / folder, ownAssets_ / folder,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        UseAssets(ownAssets_);
    }
    void WriteAsset(const std::string& relativePath, const std::string& content) {
        auto file = ownAssets_ / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::trunc) << content;
    }

private:
    static void Fresh() {
        Dialog::ClearAllDialogs();
        LanguageManager::ResetForTests();
        GameOptions::ResetForTests();
        Application::SetSystemLanguage("en");
    }

    std::filesystem::path ownAssets_;
};

}  // namespace bm
