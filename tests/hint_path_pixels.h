#pragma once
// A level's hint path in reference pixels of the 1080 x 1920 screen, read from its scene file,
// for scripts that play the built program along the solution.

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

namespace bm {

inline nlohmann::json HintPathPixels(const std::filesystem::path& sceneFile) {
    std::ifstream in(sceneFile);
    nlohmann::json scene = nlohmann::json::parse(in);
    nlohmann::json pixels = nlohmann::json::array();
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (node.value("type", "") == "PathCreator" && pixels.empty())
                for (auto& p : node["pathInfo"]["points"])
                    pixels.push_back(
                        {540 + p[0].get<float>() * 100, 960 - p[1].get<float>() * 100});
            for (auto& [key, value] : node.items()) walk(value);
        } else if (node.is_array()) {
            for (auto& value : node) walk(value);
        }
    };
    walk(scene);
    return pixels;
}

}  // namespace bm
