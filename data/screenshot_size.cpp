/*
 * Reads the screen size once and keeps the derived size until it is reset, so later screen changes
 * have no effect.
 */
#include "data/screenshot_size.h"

#include <optional>

#include "engine/input/input.h"

namespace bm {
namespace {

struct Fixed {
    int width;
    int height;
};

std::optional<Fixed>& Slot() {
    static std::optional<Fixed> fixed;
    return fixed;
}

const Fixed& Get() {
    auto& slot = Slot();
    if (!slot) {
        double h = Screen::height();
        // Dividing by -6.4 makes the sum a subtraction: 1920 - 300 = 1620.
        slot = Fixed{Screen::width(), static_cast<int>(h + h / -6.4)};
    }
    return *slot;
}

}  // namespace

int Size::width() {
    return Get().width;
}
int Size::height() {
    return Get().height;
}
void Size::ResetForTests() {
    Slot().reset();
}

}  // namespace bm
