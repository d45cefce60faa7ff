// The language layer on a small title scene: what the stored code shows (text, font, flag, size,
// symbol position), what each flag button stores, when a new choice shows (the next frame for the
// full switchers and the flag, the next load for the rest), the Arabic fix on the labels and on
// the mission text, and a stored code outside 0..14.

#include "support/TestEngine.h"

#include "engine/core/Reflect.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/GameTypes.h"
#include "game/frontend/FixArabic3DText.h"
#include "game/frontend/LanguageChild.h"
#include "game/frontend/LanguageTransformer.h"
#include "game/frontend/Title.h"
#include "game/missions/TypeWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

namespace {

// Drives the language components through scenes written as JSON and the stored "language" number:
// a test stores a code or presses a button, runs frames, then reads texts, fonts and sprites back.
// One fixture loads a fixed title scene, the other takes a small scene from each test. The tables
// share one index, the stored code: 10 is "sa" here, "Arabic" among the texts, "SaudiArabia" among
// the flags and 'a' in the font string. An entry moved in one table has to move in the others.
constexpr const char* kFlags[] = {"gb", "in", "pt", "es", "de", "id", "us", "ru", "kr", "jp", "sa", "fr", "it", "cn", "dk"};

// Every text carries its language's number, so the digits show the Arabic fix.
std::string transformerFields() {
    // These become JSON keys, so they must be spelled exactly as the component's fields are,
    // "Portugese" included; otherwise that language's text would not reach the component.
    static const char* fields[] = {"British_English", "Hindi", "Portugese", "Spanish", "German", "Indonesian",
                                   "American_English", "Russian", "Korean", "Japanese", "Arabic", "French",
                                   "Italian", "Chinese", "Danish"};
    std::string out;
    // Index 10 adds "Arabic": "Arabic 10" and a trailing comma, which is valid JSON only because
    // the font fields always follow.
    for (int i = 0; i < 15; ++i) out += std::string("\"") + fields[i] + "\": \"" + fields[i] + " " + std::to_string(i) + "\", ";
    // Each font field gets its own letter, so a label's font tells which field it was taken from.
    // The "j" is there to be noticed: Japanese is expected to show "c".
    return out + R"("koreanFont": "k", "japaneseFont": "j", "hindiFont": "h", "chineseFont": "c", "arabicFont": "a",
                     "standardFont": "s", "otherFont": "o")";
}

std::string flagFields() {
    static const char* fields[] = {"Britian", "Indian", "Portugal", "Spain", "Germany", "Indonesia", "America", "Russia",
                                   "Korea", "Japan", "SaudiArabia", "France", "Italy", "China", "Denmark"};
    std::string out = R"("flagIcon": "Canvas/Flag")";
    // The comma leads here because flagIcon already opens the list; index 10 adds "SaudiArabia":
    // "flag_sa".
    for (int i = 0; i < 15; ++i) out += std::string(", \"") + fields[i] + "\": \"flag_" + kFlags[i] + "\"";
    return out;
}

class LanguageTest : public ::testing::Test {
protected:
    // The types are registered before any scene names them, and the animator and flag sprites are
    // in place before the engine starts. The scene is only written here; a test may still store a
    // language before load reads it.
    LanguageTest() {
        engine::registerRenderTypes();
        engine::registerUiTypes();
        game::registerGameTypes();
        std::filesystem::create_directories(eng.dir() / "animators");
        std::filesystem::create_directories(eng.dir() / "sprites");
        std::filesystem::copy_file(testing_support::shippedAssets() / "animators" / "Fade.json", eng.dir() / "animators" / "Fade.json");
        // Each flag is its own sprite file, so the sprite's name alone tells which flag the image
        // took.
        for (const char* f : kFlags)
            eng.write(std::string("sprites/flag_") + f + ".json", R"({"size": [9, 6], "shapes": [{"type": "rect", "color": "#ffffff"}]})");
        eng.start();
        eng.write("scenes/t.json", scene());
    }
    // The authored values differ from what any switch would set: size 10 against 40 and 50, x 5
    // against -20 and 30. A component that did nothing therefore shows. The texts "kept 12" and
    // "fixed 34" carry digits so that shaping, or its absence, can be seen. The two field lists
    // are spliced in as the tail of their components' objects.
    static std::string scene() {
        return std::string(R"({"objects": [
          {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"},
            {"type": "Title", "LanguageWindow": "Canvas/LanguageWindow"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Black", "active": false, "components": [{"type": "Image"}, {"type": "Animator", "controller": "Fade"}]},
            {"name": "LanguageWindow", "children": [{"name": "black", "active": false, "components": [{"type": "Image"}]}]},
            {"name": "Text", "components": [{"type": "Label", "text": "authored", "font": "standard"},
              {"type": "LanguageTransformer", )") + transformerFields() + R"(}]},
            {"name": "FontOnly", "components": [{"type": "Label", "text": "kept 12", "font": "authored"},
              {"type": "LanguageTransformerStandalone", "arabicFont": "a", "otherFont": "o"}]},
            {"name": "Sized", "components": [{"type": "Label", "fontSize": 10},
              {"type": "LanguageFontSize", "langText": "Canvas/Sized", "britishenglishFontSize": 40, "arabicFontSize": 50}]},
            {"name": "Lock", "transform": {"position": [5, 7, 2]},
             "components": [{"type": "LockSymbolPositioner", "britishenglishOffset": -20, "arabicOffset": 30}]},
            {"name": "Fixed", "components": [{"type": "Label", "text": "fixed 34"}, {"type": "FixArabic3DTextStandalone"}]},
            {"name": "Flag", "components": [{"type": "Image"}, {"type": "LanguageMain", )" + flagFields() + R"(}]},
            {"name": "Button", "components": [{"type": "LanguageChild", "language": "Arabic"}]}]}]})";
    }
    // Loads the scene afresh and runs one frame, so the components have applied the stored
    // language when it returns. A failed assertion leaves only this helper, not the calling test.
    void load() {
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow("t", &error)) << error;
        eng.frames(1);
    }
    // Looks the object up on every call, so it stays right after a reload replaces the objects.
    // The path must exist in the loaded scene, as the result is dereferenced at once.
    engine::GameObject& find(const std::string& path) { return *eng->world().find(path); }
    engine::Label& label(const std::string& path) { return *find(path).getComponent<engine::Label>(); }
    std::string flag() {
        const auto& sprite = find("Canvas/Flag").getComponent<engine::Image>()->sprite;
        return sprite ? sprite->name() : "";
    }
    game::LanguageChild& button() { return *find("Canvas/Button").getComponent<game::LanguageChild>(); }
    game::Title& title() { return *find("Main Camera").getComponent<game::Title>(); }
    testing_support::TestEngine eng{"language"};
};

TEST_F(LanguageTest, NothingStoredShowsBritishEnglishInTheStandardFontWithTheBritishFlag) {
    // Makes sure the test covers a missing key and not a stored 0, which would show the same
    // language.
    ASSERT_FALSE(eng->prefs().hasKey("language"));
    load();
    EXPECT_EQ(label("Canvas/Text").text, "British_English 0");
    EXPECT_EQ(label("Canvas/Text").font, "s");
    EXPECT_EQ(flag(), "flag_gb");
    EXPECT_FLOAT_EQ(label("Canvas/Sized").fontSize, 40);
    EXPECT_FLOAT_EQ(find("Canvas/Lock").transform().localPosition().x, -20);
    EXPECT_FLOAT_EQ(find("Canvas/Lock").transform().localPosition().y, 7) << "only x moves";
    EXPECT_FLOAT_EQ(find("Canvas/Lock").transform().localPosition().z, 2);
    // The scene gives this component no standardFont, so the name comes from the component itself
    // and replaces the label's "authored".
    EXPECT_EQ(label("Canvas/FontOnly").font, "standard") << "the standalone switch's default standard font";
    EXPECT_EQ(label("Canvas/Fixed").text, "fixed 34");
    // The scene puts no FixArabic3DText on this label, so the one found was added by the
    // transformer, and added once.
    EXPECT_EQ(find("Canvas/Text").getComponents<game::FixArabic3DText>().size(), 1u) << "the transformer brings its fix";
}

TEST_F(LanguageTest, EveryButtonStoresItsOwnLanguageAndClosesTheWindow) {
    load();
    // value -> stored code: the Englishes are swapped between the button values and the codes.
    const std::pair<int, int> cases[] = {{0, 6}, {6, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {7, 7},
                                         {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}};
    for (auto [value, code] : cases) {
        // -5 matches none of the expected codes, so a press that stored nothing cannot pass on the
        // value left by the previous round.
        eng->prefs().setInt("language", -5);
        // The window is opened again each round; otherwise the check that it closed would hold
        // from the first round on.
        title().ShowLanguageWindow();
        button().language = static_cast<game::LanguageChild::Language>(value);
        button().LanguageSelector();
        EXPECT_EQ(eng->prefs().getInt("language"), code) << "button value " << value;
        EXPECT_FALSE(title().languageWindowShown) << "button value " << value;
    }
    eng->prefs().setInt("language", 3);
    title().ShowLanguageWindow();
    // 20 lies past the last button value, 14. The store was set to 3 just before, so an unwanted
    // write would show as a changed number.
    button().language = static_cast<game::LanguageChild::Language>(20);
    button().LanguageSelector();
    EXPECT_EQ(eng->prefs().getInt("language"), 3) << "a value outside 0..14 stores nothing";
    EXPECT_FALSE(title().languageWindowShown) << "and still closes the window";
}

TEST_F(LanguageTest, ArabicShowsOnTheNextFrameShapedAndTheOnceOnlyComponentsOnTheNextLoad) {
    load();
    // The press stores code 10 and the label follows in the next frame, when its transformer meets
    // the changed store.
    button().LanguageSelector(); // Arabic
    eng.frames(1);
    EXPECT_EQ(label("Canvas/Text").text, "Arabic \u0661\u0660") << "Eastern Arabic digits, logical order";
    EXPECT_EQ(label("Canvas/Text").font, "a");
    EXPECT_EQ(flag(), "flag_sa");
    // Once-only: unchanged until the scene is loaded again.
    EXPECT_EQ(label("Canvas/FontOnly").font, "standard");
    EXPECT_FLOAT_EQ(label("Canvas/Sized").fontSize, 40);
    EXPECT_FLOAT_EQ(find("Canvas/Lock").transform().localPosition().x, -20);
    EXPECT_EQ(label("Canvas/Fixed").text, "fixed 34");
    eng.frames(5);
    EXPECT_EQ(label("Canvas/Text").text, "Arabic \u0661\u0660") << "shaped once: the fix does not run every frame";

    // The reload restores the authored scene and lets the once-only components run again, this
    // time with code 10 already stored.
    load();
    EXPECT_EQ(label("Canvas/FontOnly").font, "a");
    EXPECT_EQ(label("Canvas/FontOnly").text, "kept 12") << "the font switch alone neither re-texts nor shapes";
    EXPECT_FLOAT_EQ(label("Canvas/Sized").fontSize, 50);
    EXPECT_FLOAT_EQ(find("Canvas/Lock").transform().localPosition().x, 30);
    EXPECT_EQ(label("Canvas/Fixed").text, "fixed \u0663\u0664");
    EXPECT_EQ(label("Canvas/Text").text, "Arabic \u0661\u0660");
}

TEST_F(LanguageTest, EachCodeTakesItsTextAndFontGroupAndArabicToFrenchIsUnshaped) {
    load();
    // Japanese in the Chinese font; the Englishes and Indonesian share the standard font.
    const char* fonts = "shooossokcaooco"; // by code
    // French comes straight after Arabic, so its label is checked just after a shaped text was
    // shown. British English, shown by the load, comes later in the list, so the first step is a
    // real change.
    for (int code : {10, 11, 9, 13, 8, 1, 5, 6, 0, 2, 3, 4, 7, 12, 14}) {
        eng->prefs().setInt("language", code);
        eng.frames(1);
        const std::string& text = label("Canvas/Text").text;
        // The font string is indexed by code: code 9 gives "c" and code 5 gives "s".
        EXPECT_EQ(label("Canvas/Text").font, std::string(1, fonts[code])) << "code " << code;
        // The number in the text identifies the language: code 13 must show "13", while code 10
        // must show the two Arabic digits that replaced "10".
        EXPECT_NE(text.find(code == 10 ? "\u0661\u0660" : std::to_string(code)), std::string::npos) << text;
        if (code == 11) {
            EXPECT_EQ(text, "French 11") << "after Arabic: the French string, unshaped";
        }
    }
}

TEST_F(LanguageTest, ACodeOutsideTheRangeLeavesEverythingAsItIsAndIsRemembered) {
    // 15 is the first number past the last code, and it is stored before the load so that the
    // components meet it in their first frame.
    eng->prefs().setInt("language", 15);
    load();
    auto& t = *find("Canvas/Text").getComponent<game::LanguageTransformer>();
    EXPECT_EQ(label("Canvas/Text").text, "authored");
    EXPECT_EQ(label("Canvas/Text").font, "standard");
    // The bad code is taken as the current one although nothing was shown for it. The change to 4
    // below still differs from it and is picked up.
    EXPECT_EQ(t.currentLanguage, 15);
    EXPECT_FLOAT_EQ(label("Canvas/Sized").fontSize, 10);
    EXPECT_FLOAT_EQ(find("Canvas/Lock").transform().localPosition().x, 5);
    EXPECT_EQ(flag(), "");
    // A valid code after a bad one must bring text and flag back without a reload.
    eng->prefs().setInt("language", 4);
    eng.frames(1);
    EXPECT_EQ(label("Canvas/Text").text, "German 4");
    EXPECT_EQ(flag(), "flag_de");
}

TEST_F(LanguageTest, TheMissionTextIsShapedOnceWhenTheLanguageIsArabic) {
    // The same mission runs in Arabic and in British English, so the second round shows that the
    // digits stay as they are without the fix's language. Each round reloads the scene and so
    // starts with a new writer.
    for (int code : {10, 0}) {
        eng->prefs().setInt("language", code);
        eng.write("scenes/m.json", R"({"objects": [{"name": "MissionText", "components": [
          {"type": "Label"}, {"type": "TypeWriter", "missionText": "Push 2 crates"}, {"type": "FixArabic3DText"}]}]})");
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow("m", &error)) << error;
        eng.frames(1);
        auto& writer = *find("MissionText").getComponent<game::TypeWriter>();
        // The label has no text of its own; the writer supplies the mission text once this is set.
        // Two frames are enough for the text to stand there with its digit already replaced.
        writer.starttyping = true;
        eng.frames(2);
        EXPECT_EQ(label("MissionText").text, code == 10 ? "Push \u0662 crates" : "Push 2 crates") << "code " << code;
    }
}

} // namespace

namespace {

// Writes the store from inside its own frame, between two labels' switchers.
struct StoreWriter : engine::Component {
    // Holds a single pending write, run in this component's next frame and then dropped.
    std::function<void(engine::PrefStore&)> write;
    void onFrame() override {
        // The exchange empties the member before the call, so the write happens in exactly one
        // frame. The check is needed because calling an empty std::function throws.
        if (write) std::exchange(write, nullptr)(engine::prefs());
    }
};

// Registers no render types and prepares no sprites or shared scene: each test brings the few
// objects it needs, and missing labels, images or a title are part of what is tested.
class LanguageContentTest : public ::testing::Test {
protected:
    LanguageContentTest() {
        engine::registerUiTypes();
        game::registerGameTypes();
        eng.start();
    }
    // Writes the given JSON as the scene, loads it and runs one frame, so a language stored
    // beforehand is already applied on return.
    void load(const std::string& json) {
        eng.write("scenes/c.json", json);
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow("c", &error)) << error;
        eng.frames(1);
    }
    engine::GameObject& find(const std::string& path) { return *eng->world().find(path); }
    testing_support::TestEngine eng{"language-content"};
};

TEST_F(LanguageContentTest, ALabelDrivenFromAnotherObjectIsShapedWhereItIs) {
    // Stored before the load, so the label is filled and shaped within the load's single frame.
    eng->prefs().setInt("language", 10);
    load(R"({"objects": [
      {"name": "Driver", "components": [{"type": "LanguageTransformer", "langText": "Shown", "Arabic": "مرحلة 7"}]},
      {"name": "Shown", "components": [{"type": "Label"}]}]})");
    EXPECT_EQ(find("Shown").getComponent<engine::Label>()->text, "مرحلة \u0667");
    // The scene names no font, so "arabic" is the transformer's own default for this language.
    EXPECT_EQ(find("Shown").getComponent<engine::Label>()->font, "arabic");
    // When the label sits on another object, the driver gets no fix component, unlike a
    // transformer that shares its object with the label.
    EXPECT_EQ(find("Driver").getComponent<game::FixArabic3DText>(), nullptr);
}

TEST_F(LanguageContentTest, MissingLabelsImagesAndTitleAreReportedOnceAndNothingBreaks) {
    // Capture starts before the load because the load also runs the first frame, in which missing
    // parts may already be reported.
    engine::LogCapture log;
    load(R"({"objects": [
      {"name": "NoLabel", "components": [{"type": "LanguageTransformer", "British_English": "x"}]},
      {"name": "NoSizeTarget", "components": [{"type": "LanguageFontSize"}]},
      {"name": "NoFlag", "components": [{"type": "LanguageMain"}]},
      {"name": "Button", "components": [{"type": "LanguageChild", "language": "Danish"}]}]})");
    auto& button = *find("Button").getComponent<game::LanguageChild>();
    button.LanguageSelector();
    // A second press meets the missing title again; the "Main Camera" count below must still be 1.
    button.LanguageSelector();
    eng.frames(3);
    EXPECT_EQ(eng->prefs().getInt("language"), 14) << "the choice is stored without a title to close";
    // Changing the language gives the transformer and the flag a new reason to look for their
    // missing targets, which tests the single report across changes and not just across idle
    // frames.
    eng->prefs().setInt("language", 0);
    eng.frames(2);
    EXPECT_EQ(log.count("NoLabel"), 1);
    EXPECT_EQ(log.count("NoSizeTarget"), 1);
    EXPECT_EQ(log.count("NoFlag"), 1);
    EXPECT_EQ(log.count("Main Camera"), 1);
}

TEST_F(LanguageContentTest, AStoreChangeShowsInItsOwnFrameBelowTheWriterAndInTheNextAboveIt) {
    // This component belongs to the tests, so registerGameTypes does not cover it; it has to be
    // registered before a scene names it.
    engine::ComponentRegistry::instance().add<StoreWriter>();
    eng->prefs().setInt("language", 3);
    // The order of the objects is the point of this scene: frames run from top to bottom, so Above
    // has finished when Writer changes the store and Below has not yet started.
    load(R"({"objects": [
      {"name": "Above", "components": [{"type": "Label"},
        {"type": "LanguageTransformer", "British_English": "en", "Spanish": "es", "German": "de"}]},
      {"name": "Writer", "components": [{"type": "StoreWriter"}]},
      {"name": "Below", "components": [{"type": "Label"},
        {"type": "LanguageTransformer", "British_English": "en", "Spanish": "es", "German": "de"}]}]})");
    auto text = [&](const char* name) { return find(name).getComponent<engine::Label>()->text; };
    struct Case {
        const char* change;
        std::function<void(engine::PrefStore&)> write;
        const char* shown; // by both once the change has shown
    };
    // The cases form a chain, each starting from the store the one before it left. "The same
    // language again" needs the 4 from the first case, and a deletion falls back to British
    // English. Adding or moving a case changes what the following ones start from.
    const Case cases[] = {
        {"another language", [](engine::PrefStore& p) { p.setInt("language", 4); }, "de"},
        {"another key", [](engine::PrefStore& p) { p.setInt("musicStatus", 1); }, "de"},
        {"the same language again", [](engine::PrefStore& p) { p.setInt("language", 4); }, "de"},
        {"the language deleted", [](engine::PrefStore& p) { p.deleteKey("language"); }, "en"},
        {"a language again", [](engine::PrefStore& p) { p.setInt("language", 3); }, "es"},
        {"everything deleted", [](engine::PrefStore& p) { p.deleteAll(); }, "en"},
    };
    // The scene was loaded with code 3, so both labels show Spanish before the first case.
    std::string before = "es";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        eng.frames(3); // long settled: nothing to check until the store moves
        // Only handed over here; it runs in the middle of the next frame. In the first case that
        // frame leaves Above at "es" and turns Below to "de", and Above follows one frame later.
        find("Writer").getComponent<StoreWriter>()->write = c.write;
        eng.frames(1);
        // Where a case changes nothing visible, the old and new texts are equal, so the same
        // checks show that both labels stay as they were.
        EXPECT_EQ(text("Above"), before) << "its frame ran before the write";
        EXPECT_EQ(text("Below"), c.shown);
        eng.frames(1);
        EXPECT_EQ(text("Above"), c.shown);
        EXPECT_EQ(text("Below"), c.shown);
        before = c.shown;
    }
}

} // namespace
