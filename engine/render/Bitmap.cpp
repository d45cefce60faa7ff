/*
 * Reads PNG files into tightly packed RGBA rows through SDL surfaces, and hands out the ids that
 * tell bitmaps apart.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <atomic>
#include <cstring>

namespace engine {

uint64_t Bitmap::nextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

bool Bitmap::loadPng(const std::filesystem::path& file, Bitmap& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = file.string() + ": " + why;
        return false;
    };
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return fail(IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return fail(SDL_GetError());
    Bitmap b;
    b.width = rgba->w;
    b.height = rgba->h;
    b.rgba.resize(static_cast<size_t>(b.width) * b.height * 4);
    SDL_LockSurface(rgba);
    // Rows are copied singly because pitch may exceed width * 4, the row size in b.rgba.
    for (int row = 0; row < b.height; ++row)
        std::memcpy(&b.rgba[static_cast<size_t>(row) * b.width * 4], static_cast<uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<size_t>(b.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    // Bitmap declares its own copy operations and no move, so this copies the pixels and gives out
    // a fresh id; failures above leave out untouched.
    out = std::move(b);
    return true;
}

} // namespace engine
