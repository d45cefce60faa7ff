// png_check FILE: exits 0 when FILE is a PNG with at least 16 different colours, so a window
// that drew nothing (or one flat colour) fails the smoke test.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <unordered_set>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png_check FILE\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "%s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return 1;
    std::unordered_set<uint32_t> colours;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            uint32_t p;
            std::memcpy(&p, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
            colours.insert(p);
        }
    std::printf("%s: %d x %d, %zu colours\n", argv[1], s->w, s->h, colours.size());
    const bool ok = s->w > 0 && s->h > 0 && colours.size() >= 16;
    SDL_FreeSurface(s);
    return ok ? 0 : 1;
}
