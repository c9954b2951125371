#pragma once
// Facts about the running program that any code may ask: the data folder, the system language,
// whether it runs headless; and the request to quit.

#include <string>

namespace bm {

class Application {
public:
    // The folder for saved data (the engine's persistent-data folder).
    static const std::string& persistentDataPath() { return dataPath_; }
    static void SetPersistentDataPath(std::string path) { dataPath_ = std::move(path); }
    // The phone's language code, as the desktop stands in for it ("en" unless told otherwise).
    static const std::string& systemLanguage() { return language_; }
    static void SetSystemLanguage(std::string code) { language_ = std::move(code); }
    static bool isHeadless() { return headless_; }
    static void SetHeadless(bool headless) { headless_ = headless; }

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ClearQuitRequest() { quitRequested_ = false; }

private:
    static inline std::string dataPath_;
    static inline std::string language_ = "en";
    static inline bool headless_ = false;
    static inline bool quitRequested_ = false;
};

}  // namespace bm
