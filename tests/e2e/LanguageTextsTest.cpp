// The shipped texts in the fifteen languages: the title's language window switches the title's
// labels on the next frame, and every label of the title, the map and the level frame (with its
// templates), and every mission text of the shipped levels, exists in every language and renders
// in that language's font with no glyph missing.

#include "support/ShippedGame.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldLabel.h"
#include "game/frontend/LanguageChild.h"
#include "game/frontend/LanguageCode.h"
#include "game/frontend/LanguageTransformer.h"
#include "game/frontend/LanguageTransformerStandalone.h"
#include "game/frontend/Title.h"
#include "platform/ArabicShaper.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

namespace {

// This number is the language's code everywhere in the test: the stored "language" value, the
// button Lang10 and the eleventh entry of `suffixes` below.
constexpr int kArabic = 10;

// The checks gather faults as text instead of asserting one by one, so a single run names every
// bad label. `missingGlyphs` does the font work, `shown` prepares the text for it, and
// `checkLabels` applies both to the scene that is loaded at that moment.
class LanguageTexts : public testing_support::ShippedGameTest {
protected:
    void SetUp() override { startEngine(); }
    engine::Label& label(const std::string& path) { return *find(path).getComponent<engine::Label>(); }
    // Goes through the pointer input instead of calling the button's handler. Press and release
    // fall in separate frames, and the frame after the release is the one on which the tests
    // expect the result.
    void click(const std::string& path) {
        const auto corners = find(path).getComponent<engine::RectTransform>()->worldCorners();
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        const engine::Vec2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        eng->input().mousePress(at);
        frames(1);
        eng->input().mouseRelease(at);
        frames(1);
    }

    /// The characters of `markup` that `font` has no glyph for, as "U+XXXX" list; empty: none.
    std::string missingGlyphs(const std::string& markup, const std::string& font) {
        TTF_Font* f = engine::UiSystem::current()->fonts().get(font, 32, false);
        // A font that fails to open returns a non-empty string too, so callers report it just like
        // a missing glyph.
        if (!f) return "font \"" + font + "\" cannot be opened";
        std::string out;
        for (char32_t c : engine::RichText::parse(markup).text) {
            // Spaces, control characters and the zero-width and direction marks U+200B to U+200F
            // draw nothing, so a font may lack them.
            if (c <= 0x20 || (c >= 0x200B && c <= 0x200F)) continue;
            if (!TTF_GlyphIsProvided32(f, c)) {
                char buf[16];
                std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(c));
                out += buf;
            }
        }
        return out;
    }
    /// What a label in language `code` shows of `text`: Arabic passes through the shaper.
    static std::string shown(const std::string& text, int code) {
        // Shaping can replace letters by other code points, so the glyph check must see the
        // shaper's output and not the stored text.
        return code == kArabic ? platform::arabicShaper().shape(text, true, true) : text;
    }
    /// A text that only a translation can make right: two letters or more.
    static bool hasWords(const std::string& markup) {
        // Digits, ASCII punctuation and the symbols from U+2000 to U+2FFF do not count. "105 m"
        // has one letter and needs no translation; "II" has two, which is why the pause sign must
        // be listed as an exception.
        int letters = 0;
        for (char32_t c : engine::RichText::parse(markup).text)
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c < 0x2000) || c >= 0x3000) ++letters;
        return letters >= 2;
    }

    /// Every label of the loaded scene: those with a transformer in all fifteen languages, the
    /// others as they stand (they must then hold no words, or be one of `untranslated`).
    void checkLabels(const std::string& scene, const std::vector<std::string>& untranslated, std::vector<std::string>& faults) {
        for (auto* t : eng->world().findObjectsOfType<game::LanguageTransformer>(true))
            for (int code = 0; code < game::kLanguageCount; ++code) {
                // Text and font are asked for by code, so all languages are checked without
                // switching the game's language.
                const std::string& text = game::LanguageTransformer::texts().of(*t, code);
                const std::string where = scene + ": " + t->gameObject().path() + " in language " + std::to_string(code);
                // Tested first because an empty text has no missing glyphs and would otherwise
                // pass.
                if (text.empty()) faults.push_back(where + ": no text");
                else if (std::string m = missingGlyphs(shown(text, code), t->fontFor(code)); !m.empty())
                    faults.push_back(where + ": \"" + text + "\" lacks in font " + t->fontFor(code) + ":" + m);
            }
        auto plain = [&](engine::GameObject& o, const std::string& text, const std::string& font) {
            // Labels with a LanguageTransformer were covered by the loop above. Those with the
            // standalone one are left out here; the mission texts are read from the scene files in
            // the second test.
            if (o.getComponent<game::LanguageTransformer>() || o.getComponent<game::LanguageTransformerStandalone>()) return;
            const std::string where = scene + ": " + o.path();
            // Being listed in `untranslated` only excuses the lack of a transformer; the glyph
            // check below still applies to the label.
            if (hasWords(text) && std::find(untranslated.begin(), untranslated.end(), o.path()) == untranslated.end())
                faults.push_back(where + ": \"" + text + "\" has no LanguageTransformer");
            if (std::string m = missingGlyphs(text, font); !m.empty()) faults.push_back(where + ": \"" + text + "\" lacks" + m);
        };
        for (auto* l : eng->world().findObjectsOfType<engine::Label>(true)) plain(l->gameObject(), l->text, l->font);
        for (auto* l : eng->world().findObjectsOfType<engine::WorldLabel>(true)) plain(l->gameObject(), l->text, l->font);
    }
};

TEST_F(LanguageTexts, TheLanguageWindowSwitchesTheTitleOnTheNextFrame) {
    loadScene("Title");
    frames(1);
    EXPECT_EQ(label("Canvas/Tagline").font, "standard");
    EXPECT_EQ(find("Canvas/Language/Flag").getComponent<engine::Image>()->sprite->name(), "flag_gb");
    auto& title = *find("Main Camera").getComponent<game::Title>();
    title.ShowLanguageWindow();
    // `click` aims at where the button stands at that moment, so the window gets time to settle
    // first.
    frames(60);
    click("Canvas/LanguageWindow/Frame/Lang10");
    EXPECT_EQ(eng->prefs().getInt("language"), kArabic);
    EXPECT_FALSE(title.languageWindowShown);
    EXPECT_EQ(label("Canvas/Tagline").font, "arabic");
    // The digits are looked for in the order 1, 0, 5 within the label's final text.
    EXPECT_NE(label("Canvas/Tagline").text.find("\u0661\u0660\u0665"), std::string::npos) << "105 in Eastern Arabic digits";
    EXPECT_EQ(find("Canvas/Language/Flag").getComponent<engine::Image>()->sprite->name(), "flag_sa");

    title.ShowLanguageWindow();
    frames(60);
    // This second choice starts from Arabic, so it also covers leaving a language that has its own
    // font.
    click("Canvas/LanguageWindow/Frame/Lang09");
    EXPECT_EQ(eng->prefs().getInt("language"), 9);
    EXPECT_EQ(label("Canvas/Play/Label").font, "chinese") << "Japanese is shown in the Chinese font";
    EXPECT_EQ(label("Canvas/Play/Label").text, "プレイ");

    // The window lists the languages in code order: each button stores its own place.
    for (int code = 0; code < game::kLanguageCount; ++code) {
        const std::string path = "Canvas/LanguageWindow/Frame/Lang" + std::string(code < 10 ? "0" : "") + std::to_string(code);
        // Calls the handler directly, so the window need not be open for this loop.
        find(path).getComponent<game::LanguageChild>()->LanguageSelector();
        EXPECT_EQ(eng->prefs().getInt("language"), code) << path;
    }
}

TEST_F(LanguageTexts, EveryShippedLabelAndMissionTextExistsInEveryLanguageWithEveryGlyph) {
    std::vector<std::string> faults;
    // Matched by exact path in all three scenes: an object that is moved or renamed needs its
    // entry changed here.
    std::vector<std::string> untranslated = {
        "Canvas/Logo", "Canvas/InfoWindow/Title", // the game's name
        "Canvas/InfoWindow/Title/ver",            // the version, written at start
        "Canvas/ControlsWindow/PauseButton/Label", // the pause sign "II"
    };
    for (int code = 0; code < game::kLanguageCount; ++code)
        untranslated.push_back("Canvas/LanguageWindow/Frame/Lang" + std::string(code < 10 ? "0" : "") + std::to_string(code) + "/Label");
    // "1" has to come last, because the mission label is looked up in the scene that stays loaded.
    for (const char* scene : {"Title", "Map", "1"}) {
        loadScene(scene);
        checkLabels(scene, untranslated, faults);
    }

    // Level "1" is up: its mission label's font switch gives each language's font.
    auto* mission = find("Canvas/MissionWindow/MissionText").getComponent<game::LanguageTransformerStandalone>();
    ASSERT_NE(mission, nullptr) << "the mission label follows the language's font";
    // Indexed by language code, so the order and the number of entries must agree with
    // `kLanguageCount`. The spellings are matched letter for letter against the field names in the
    // scene files.
    static const char* suffixes[] = {"BritishEnglish", "Hindi",  "Portugese", "Spanish", "German",  "Indonesian", "AmericanEnglish",
                                     "Russian",        "Korean", "Japanese",  "Arabic",  "French",  "Italian",    "Chinese", "Danish"};
    int levels = 0;
    // The scenes are read as plain JSON without being loaded, so every entry of this folder must
    // parse.
    for (const auto& entry : std::filesystem::directory_iterator(testing_support::shippedAssets() / "scenes")) {
        std::ifstream in(entry.path());
        const nlohmann::json doc = nlohmann::json::parse(in);
        // Calls itself for nested values, so a mission record is found at any depth.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
            if (j.is_array())
                for (const auto& v : j) walk(v);
            if (!j.is_object()) return;
            if (j.value("type", "") == "Mission_Control") {
                ++levels;
                std::set<std::string> groups; // field prefixes
                for (const auto& [field, value] : j.items())
                    for (int code = 0; code < game::kLanguageCount; ++code) {
                        const std::string suffix = std::string("_") + suffixes[code];
                        // The field must be longer than the suffix, so the prefix is never empty:
                        // "Text_German" ends in "_German" and leaves "Text".
                        if (field.size() <= suffix.size() || field.compare(field.size() - suffix.size(), suffix.size(), suffix) != 0)
                            continue;
                        const std::string where = entry.path().filename().string() + ": " + field;
                        // Recorded before the value is checked, so an empty text is reported once
                        // as "no text" and its prefix still counts as a group.
                        groups.insert(field.substr(0, field.size() - suffix.size()));
                        // The type is tested first, since `get<std::string>` throws on a value
                        // that is not a string.
                        if (!value.is_string() || value.get<std::string>().empty()) {
                            faults.push_back(where + ": no text");
                            continue;
                        }
                        const std::string text = value.get<std::string>();
                        if (std::string m = missingGlyphs(shown(text, code), mission->fontFor(code)); !m.empty())
                            faults.push_back(where + ": lacks in font " + mission->fontFor(code) + ":" + m);
                    }
                // The loop above sees only fields that exist; this one finds the absent ones. A
                // prefix present in a single language gives fourteen faults.
                for (const std::string& prefix : groups)
                    for (int code = 0; code < game::kLanguageCount; ++code)
                        if (!j.contains(prefix + "_" + suffixes[code]))
                            faults.push_back(entry.path().filename().string() + ": no " + prefix + "_" + suffixes[code]);
            }
            for (const auto& [k, v] : j.items())
                if (v.is_structured()) walk(v);
        };
        walk(doc);
    }
    // Without this, a renamed record type would leave nothing to check and the test would pass. At
    // least six records are required.
    EXPECT_GT(levels, 5) << "the shipped levels' mission records were read";
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}

} // namespace
