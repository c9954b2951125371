/*
 * Turns the cloud-sync record into one JSON text and back. The two functions meet only in their
 * key strings, so a key changed in one must change in the other, or the value reads back as 0,
 * false or "" without an error.
 */
#include "data/sync_record.h"

#include <nlohmann/json.hpp>

#include "data/json_read.h"

namespace bm {

std::string SyncRecord::ToJson() const {
    // ordered_json keeps insertion order where plain json sorts its keys, so the order of these
    // assignments is the order in the text.
    nlohmann::ordered_json j;
    j["passed_level"] = passed_level;
    j["coins"] = coins;
    j["passed_chl_1"] = passed_chl_1;
    j["passed_chl_2"] = passed_chl_2;
    j["passed_chl_3"] = passed_chl_3;
    j["passed_chl_4"] = passed_chl_4;
    j["score_chl_5"] = score_chl_5;
    j["paid_skin_candy"] = paid_skin_candy;
    j["paid_skin_sky"] = paid_skin_sky;
    j["paid_balls"] = paid_balls;
    j["paid_colors"] = paid_colors;
    return j.dump();
}

std::optional<SyncRecord> SyncRecord::FromJson(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // The false turns exceptions off: malformed text gives a discarded value instead, refused on
    // the next line.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    SyncRecord r;
    r.passed_level = JsonRead::Int(j, "passed_level");
    r.coins = JsonRead::Int(j, "coins");
    r.passed_chl_1 = JsonRead::Int(j, "passed_chl_1");
    r.passed_chl_2 = JsonRead::Int(j, "passed_chl_2");
    r.passed_chl_3 = JsonRead::Int(j, "passed_chl_3");
    r.passed_chl_4 = JsonRead::Int(j, "passed_chl_4");
    r.score_chl_5 = JsonRead::Int(j, "score_chl_5");
    r.paid_skin_candy = JsonRead::Bool(j, "paid_skin_candy");
    r.paid_skin_sky = JsonRead::Bool(j, "paid_skin_sky");
    r.paid_balls = JsonRead::Text(j, "paid_balls");
    r.paid_colors = JsonRead::Text(j, "paid_colors");
    return r;
}

}  // namespace bm
