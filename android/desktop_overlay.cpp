/*
 * Shows toasts, test ads and cards over the game until their time runs out. Toast, TestAd and Card
 * add an item with its end time; Update, meant to run every frame, drops those that are over, asks
 * for redrawing and hooks the drawing into the renderer. Items and fonts live in a Shared object
 * that the overlay owns and the renderer's callback only watches, so the renderer may outlive the
 * overlay. Times are unscaled, so the game's time scale does not stretch them.
 */
#include "android/desktop_overlay.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"

namespace bm::android {

enum class ItemKind { Toast, Ad, Card };

struct DesktopOverlay::Item {
    ItemKind kind;
    std::string title;
    std::string body;
    // A point on the unscaled clock, not a length: shown at second 10 for 3 seconds, this is 13.
    double until = 0;
};

struct DesktopOverlay::Shared {
    std::vector<Item> items;
    TTF_Font* small = nullptr;
    TTF_Font* large = nullptr;
    bool fontTried = false;
    bool ttfStarted = false;

    // Fonts must be closed before the font library shuts down, and the library is shut down only
    // if this object started it.
    ~Shared() {
        if (small) TTF_CloseFont(small);
        if (large) TTF_CloseFont(large);
        if (ttfStarted) TTF_Quit();
    }

    void LoadFonts() {
        if (fontTried) return;
        // Set before trying, so a failure is not repeated every frame. The fonts then stay null,
        // and boxes are drawn without text.
        fontTried = true;
        if (!TTF_WasInit()) {
            if (TTF_Init() != 0) return;
            ttfStarted = true;
        }
        // The system's font is the fallback; one found among the game's resources replaces it.
        std::filesystem::path file = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        if (auto f = Resources::Locate("Fonts/DejaVuSans-Bold", {".ttf"})) file = *f;
        small = TTF_OpenFont(file.string().c_str(), 40);
        large = TTF_OpenFont(file.string().c_str(), 96);
    }

    // The size a text takes wrapped at this width.
    static SDL_Point Measure(TTF_Font* font, const std::string& text, int wrap) {
        SDL_Point size{0, 0};
        if (!font || text.empty()) return size;
        if (SDL_Surface* s =
                TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wrap)) {
            size = {s->w, s->h};
            SDL_FreeSurface(s);
        }
        return size;
    }

    static void Text(SDL_Renderer* r, TTF_Font* font, const std::string& text, int cx, int cy,
                     SDL_Color color, int wrap = 900) {
        if (!font || text.empty()) return;
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, wrap);
        if (!s) return;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        // The text is centred on the given point: 200 by 50 pixels at (540, 960) starts at (440,
        // 935).
        SDL_Rect dst{cx - s->w / 2, cy - s->h / 2, s->w, s->h};
        if (t) SDL_RenderCopy(r, t, nullptr, &dst);
        SDL_DestroyTexture(t);
        SDL_FreeSurface(s);
    }

    static void Box(SDL_Renderer* r, SDL_Rect rect, SDL_Color fill) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, fill.r, fill.g, fill.b, fill.a);
        SDL_RenderFillRect(r, &rect);
    }

    void Draw(SDL_Renderer* r) {
        LoadFonts();
        // Drawn in the game's reference pixels, whatever size the window shows them at.
        int w = Screen::width(), h = Screen::height();
        const SDL_Color white{255, 255, 255, 255}, yellow{255, 214, 64, 255};
        // Drawn in the order they were added, so a later item covers an earlier one.
        for (auto& item : items) {
            switch (item.kind) {
                case ItemKind::Ad: {
                    Box(r, {0, 0, w, h}, {16, 16, 24, 235});
                    Box(r, {40, h / 2 - 260, w - 80, 520}, {200, 40, 40, 255});
                    Text(r, large, "TEST AD", w / 2, h / 2 - 120, yellow);
                    Text(r, small, item.title, w / 2, h / 2 + 10, white);
                    // Rounded up, so 2.3 seconds left reads as 3. The floor of 0 below covers an
                    // item that is over but not yet removed.
                    int left = static_cast<int>(std::ceil(item.until - Time::unscaledTime()));
                    Text(r, small, "ends in " + std::to_string(std::max(left, 0)) + " s", w / 2,
                         h / 2 + 120, white);
                    break;
                }
                case ItemKind::Card:
                    Box(r, {90, h / 2 - 220, w - 180, 440}, {245, 245, 245, 250});
                    Box(r, {90, h / 2 - 220, w - 180, 110}, {40, 120, 200, 255});
                    Text(r, small, item.title, w / 2, h / 2 - 165, white);
                    Text(r, small, item.body, w / 2, h / 2 + 40, {30, 30, 30, 255});
                    break;
                case ItemKind::Toast: {
                    // Opaque, and as tall as its wrapped text, so it reads over any page.
                    const int boxWidth = w - 280, pad = 30, bottom = h - 240;
                    SDL_Point size = Measure(small, item.title, boxWidth - 2 * pad);
                    // The box grows upwards from a fixed bottom edge and is at least 120 high:
                    // text 50 high needs only 110 and gets 120, text 150 high gets 210.
                    int boxHeight = std::max(120, size.y + 2 * pad);
                    Box(r, {140, bottom - boxHeight, boxWidth, boxHeight}, {20, 20, 20, 255});
                    Text(r, small, item.title, w / 2, bottom - boxHeight / 2, white,
                         boxWidth - 2 * pad);
                    break;
                }
            }
        }
    }
};

DesktopOverlay::DesktopOverlay() : shared_(std::make_shared<Shared>()) {}
DesktopOverlay::~DesktopOverlay() = default;

void DesktopOverlay::Toast(const std::string& text, double seconds) {
    shared_->items.push_back({ItemKind::Toast, text, "", Time::unscaledTime() + seconds});
}
void DesktopOverlay::TestAd(const std::string& title, double seconds) {
    shared_->items.push_back({ItemKind::Ad, title, "", Time::unscaledTime() + seconds});
}
void DesktopOverlay::Card(const std::string& title, const std::string& body, double seconds) {
    shared_->items.push_back({ItemKind::Card, title, body, Time::unscaledTime() + seconds});
}

void DesktopOverlay::Update() {
    double now = Time::unscaledTime();
    size_t before = shared_->items.size();
    // An item goes as soon as its end time is reached, not one frame later.
    std::erase_if(shared_->items, [now](const Item& i) { return i.until <= now; });
    // Drawn outside the recorded frame, with a countdown: every frame while shown, and the
    // one after the last goes.
    if (!shared_->items.empty() || shared_->items.size() != before) {
        RenderSystem::MarkChanged();
        World::Get().KeepTicking();
    }
    auto* renderer = World::Get().GetSystem<RenderSystem>();
    // There may be no renderer yet, so this is tried at each Update. Remembering the last one adds
    // the callback once per renderer and again if another takes its place.
    if (renderer && renderer != attachedTo_) {
        attachedTo_ = renderer;
        // A strong pointer here would keep the items and fonts alive as long as the renderer. Once
        // the overlay is gone the lock fails and the callback draws nothing.
        std::weak_ptr<Shared> weak = shared_;
        renderer->AddDirectOverlay([weak](SDL_Renderer* r) {
            if (auto s = weak.lock()) s->Draw(r);
        });
    }
}

size_t DesktopOverlay::visibleCount() const {
    return shared_->items.size();
}

// Looks for the exact letters in title or body. Items past their time still count until the next
// Update, and an empty fragment matches whatever is shown.
bool DesktopOverlay::Showing(const std::string& fragment) const {
    return std::any_of(shared_->items.begin(), shared_->items.end(), [&](const Item& i) {
        return i.title.find(fragment) != std::string::npos ||
               i.body.find(fragment) != std::string::npos;
    });
}

}  // namespace bm::android
