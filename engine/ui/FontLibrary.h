#pragma once
// FontLibrary: the game's fonts by name (assets/settings/fonts.json), opened with SDL2_ttf at the
// pixel sizes asked for and kept open.
//
//   FontLibrary(file)     reads the table; a bad or missing table is an error, not a crash
//   get(name, px, bold)   the font at that size; an unknown name or a file that cannot be opened
//                         falls back to the standard font (one clear error per name)
//   standardName          "standard": the fallback, and the font for characters another lacks
//
// The table maps a name to a font file, or to {"file": path, "index": n} for one face of a
// collection (.ttc); relative paths are taken from the table's folder:
//   {"standard": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
//    "korean": {"file": "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "index": 1}}
// Bold is SDL2_ttf's emboldening of the same face. Works without a video device (headless).

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
public:
    static constexpr const char* standardName = "standard";
    /// Sizes asked for are held to 1..this many pixels.
    static constexpr int kMaxPixelSize = 1024;

    explicit FontLibrary(const std::filesystem::path& table);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font `name` at `pixelSize`, or the standard font in its place; null only
    /// when neither can be opened.
    TTF_Font* get(const std::string& name, int pixelSize, bool bold);
    bool knows(const std::string& name) const { return faces_.count(name) != 0; }
    /// A number no other library shares (layouts made with one library's fonts check it).
    uint64_t serial() const { return serial_; }

private:
    struct Face {
        std::filesystem::path file;
        long index = 0;
    };
    TTF_Font* open(const std::string& name, int pixelSize, bool bold);
    void reportOnce(const std::string& name, const std::string& message);

    std::map<std::string, Face> faces_;
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> open_; // null: failed, not retried
    std::set<std::string> reported_;
    bool ttfReady_ = false;
    uint64_t serial_;
};

} // namespace engine
