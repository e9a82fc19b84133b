#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backends {

// A picture read back from a PNG file: rows from the top, 4 bytes per pixel (r, g, b, a).
struct RgbaPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint32_t At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return std::uint32_t{pixels[i]} << 24 | std::uint32_t{pixels[i + 1]} << 16 |
               std::uint32_t{pixels[i + 2]} << 8 | pixels[i + 3];
    }
};

// Reads a PNG file (for tests and tools that check screenshots); nullopt when it cannot.
std::optional<RgbaPicture> LoadPng(const std::string& path);

}  // namespace backends
