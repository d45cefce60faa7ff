/*
 * Reads a table of font names once, then opens fonts on demand and keeps one handle per name,
 * pixel size and boldness until destruction. get() limits the size, tries the wanted name through
 * open() and then falls back to the standard font, with both attempts going through the cache in
 * open_. While fonts are being looked up, reportOnce() holds the log to one error per name.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextSerial{1};
} // namespace

// The counter is atomic, so libraries made on different threads still get different numbers.
FontLibrary::FontLibrary(const std::filesystem::path& table) : serial_(g_nextSerial++) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::error(std::string("Fonts: SDL_ttf cannot start: ") + TTF_GetError());

    std::string error;
    const std::optional<nlohmann::json> read = readJsonFile(table, &error);
    if (!read) {
        Log::error("Fonts: cannot read the font table (" + error + "); labels show nothing.");
        return;
    }
    const nlohmann::json& doc = *read;
    if (!doc.is_object()) {
        Log::error("Fonts: " + table.string() + " is not a JSON object of font names; labels show nothing.");
        return;
    }
    const std::filesystem::path dir = table.parent_path();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        Face face;
        const nlohmann::json& v = *it;
        if (v.is_string()) {
            face.file = v.get<std::string>();
        } else if (v.is_object() && v.contains("file") && v["file"].is_string() &&
                   (!v.contains("index") || v["index"].is_number_integer())) {
            face.file = v["file"].get<std::string>();
            face.index = v.value("index", 0L);
        } else {
            Log::error("Fonts: " + table.string() + ": \"" + it.key() +
                       "\" must be a file name or {\"file\": name, \"index\": n}; it falls back to the standard font.");
            continue;
        }
        if (face.file.is_relative()) face.file = dir / face.file;
        faces_[it.key()] = face;
    }
    if (!knows(standardName))
        Log::error("Fonts: " + table.string() + " names no \"" + standardName + "\" font, the fallback of every other.");
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit shuts down the library they depend on; null entries
    // are remembered failures with nothing to close.
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

void FontLibrary::reportOnce(const std::string& name, const std::string& message) {
    if (reported_.insert(name).second) Log::error(message);
}

TTF_Font* FontLibrary::open(const std::string& name, int pixelSize, bool bold) {
    auto key = std::make_tuple(name, pixelSize, bold);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* font = nullptr;
    auto face = faces_.find(name);
    if (ttfReady_ && face != faces_.end()) {
        font = TTF_OpenFontIndex(face->second.file.c_str(), pixelSize, face->second.index);
        if (!font) {
            reportOnce(name, "Fonts: cannot open font \"" + name + "\" (" + face->second.file.string() + "): " +
                                 TTF_GetError() + (name == standardName ? "" : "; the standard font stands in."));
        } else if (bold) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
    }
    // A failure is stored as null too, so the same key is not tried again; another size or
    // boldness of that name still gets its own attempt.
    open_[key] = font;
    return font;
}

TTF_Font* FontLibrary::get(const std::string& requested, int pixelSize, bool bold) {
    // The conditional yields a temporary string, a copy when requested is not empty, and binding
    // it to a const reference keeps it alive until the function returns.
    const std::string& name = requested.empty() ? std::string(standardName) : requested;
    // Limiting the size before the lookup lets requests for 0 and -5 share the entry for 1, and
    // 5000 the one for 1024.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (!knows(name) && name != standardName)
        reportOnce(name, "Fonts: no font named \"" + name + "\" in the font table; the standard font stands in.");
    if (TTF_Font* f = open(name, pixelSize, bold)) return f;
    return name == standardName ? nullptr : open(standardName, pixelSize, bold);
}

} // namespace engine
