#pragma once
// The cloud-sync record: one JSON object of progress and owned items, its members in a fixed
// order, exchanged with the cloud save.

#include <optional>
#include <string>

namespace bm {

struct SyncRecord {
    int passed_level = 0;
    int coins = 0;
    int passed_chl_1 = 0;
    int passed_chl_2 = 0;
    int passed_chl_3 = 0;
    int passed_chl_4 = 0;
    int score_chl_5 = 0;
    bool paid_skin_candy = false;
    bool paid_skin_sky = false;
    std::string paid_balls;   // owned ball numbers, ascending, joined by ","
    std::string paid_colors;  // owned ink colour numbers, likewise

    // Compact JSON, members in declaration order.
    std::string ToJson() const;
    // Members read by name; missing or mistyped ones read 0, false or "". Nothing when the
    // text is empty or not a JSON object.
    static std::optional<SyncRecord> FromJson(const std::string& text);
};

}  // namespace bm
