/*
 * Runs ffprobe through a shell pipe, gathers its JSON and copies the first video stream's figures
 * into a ProbedVideo, with Rate and Number turning text values into doubles.
 */
#include "engine/testing/probe_video.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace bm {
namespace {

double Rate(const std::string& text) {
    double num = 0, den = 0;
    // A frame rate comes as a fraction: "30000/1001" gives about 29.97, while "0/0" or empty text
    // gives 0.
    if (std::sscanf(text.c_str(), "%lf/%lf", &num, &den) == 2 && den > 0) return num / den;
    return 0;
}

// ffprobe writes the frame count and duration as JSON strings, so both text and plain numbers are
// accepted; a missing key gives 0.
double Number(const nlohmann::json& j, const char* key) {
    if (!j.contains(key)) return 0;
    if (j[key].is_string()) return std::atof(j[key].get<std::string>().c_str());
    return j[key].is_number() ? j[key].get<double>() : 0;
}

}  // namespace

std::optional<ProbedVideo> ProbeVideo(const std::filesystem::path& file) {
    // The name is our own test file; quoted all the same.
    std::string command =
        "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
        "stream=codec_name,width,height,r_frame_rate,nb_read_frames:format=duration -of json '" +
        file.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // The shell's own failure to find ffprobe also ends up here, as a non-zero status.
    if (pclose(pipe) != 0) return std::nullopt;
    // With exceptions off, bad JSON comes back as a discarded value.
    auto j = nlohmann::json::parse(out, nullptr, false);
    if (j.is_discarded() || !j.contains("streams") || j["streams"].empty()) return std::nullopt;
    const auto& s = j["streams"][0];
    ProbedVideo v;
    v.width = s.value("width", 0);
    v.height = s.value("height", 0);
    v.frameRate = Rate(s.value("r_frame_rate", std::string()));
    v.frames = static_cast<long>(Number(s, "nb_read_frames"));
    v.codec = s.value("codec_name", std::string());
    if (j.contains("format")) v.seconds = Number(j["format"], "duration");
    return v;
}

}  // namespace bm
