/*
 * Maps layer names to numbers 0 to 31 and back through one table of strings, filled with the
 * built-in names on first use. Lookups and renames share that table, so a rename changes what
 * later name lookups and masks return.
 */
#pragma once
// Layer numbers and their names, for templates that write layers by name and for layer masks.

#include <array>
#include <string>
#include <string_view>

namespace bm {

class Layers {
public:
    static constexpr int kCount = 32;
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    static unsigned Mask(std::string_view name) {
        int l = NameToLayer(name);
        // An unknown name gives an empty mask instead of a shift by -1; "UI", slot 5, gives 1u <<
        // 5 = 32.
        return l < 0 ? 0u : 1u << l;
    }

private:
    static std::array<std::string, kCount>& Names();
};

inline std::array<std::string, Layers::kCount>& Layers::Names() {
    static std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

inline int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match slot 3 of
    // the initial table.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < kCount; ++i)
        if (n[i] == name) return i;
    return -1;
}

inline const std::string& Layers::LayerToName(int layer) {
    // The result is a reference, so an out-of-range number needs a string that outlives the call.
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[layer] : none;
}

inline void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[layer] = std::move(name);
}

}  // namespace bm
