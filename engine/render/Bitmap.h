#pragma once
// Bitmap: RGBA pixels in memory (sprite images read from PNG files, rendered text), with an
// identity a back end keys its texture of the bitmap by.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Rows top first, 4 bytes per pixel (r, g, b, a), straight alpha.
struct Bitmap {
    int width = 0;             ///< pixels
    int height = 0;            ///< pixels
    std::vector<uint8_t> rgba; ///< width * height * 4 bytes
    /// Identifies these pixels to RenderBackend::textureOf(); a copy gets a fresh one.
    uint64_t id = nextId();

    Bitmap() = default;
    Bitmap(const Bitmap& o) : width(o.width), height(o.height), rgba(o.rgba) {}
    Bitmap& operator=(const Bitmap& o) {
        width = o.width;
        height = o.height;
        rgba = o.rgba;
        id = nextId();
        return *this;
    }

    /// Reads a PNG file; false (with `error` saying why) when it cannot be read.
    static bool loadPng(const std::filesystem::path& file, Bitmap& out, std::string* error);

private:
    static uint64_t nextId();
};

} // namespace engine
