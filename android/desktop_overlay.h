#pragma once
// What the desktop stand-in shows in the game window: toasts, the clearly marked test ad and the
// test store's confirmation card, drawn over the world once the renderer runs.

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace bm::android {

class DesktopOverlay {
public:
    DesktopOverlay();
    ~DesktopOverlay();

    void Toast(const std::string& text, double seconds = 2.0);
    void TestAd(const std::string& title, double seconds);
    void Card(const std::string& title, const std::string& body, double seconds);
    // Drops what has run out and hooks into the renderer when one appears.
    void Update();
    size_t visibleCount() const;
    bool Showing(const std::string& fragment) const;

private:
    struct Item;
    struct Shared;
    std::shared_ptr<Shared> shared_;
    const void* attachedTo_ = nullptr;
};

}  // namespace bm::android
