// Every text a shipped level shows in its mission window (the intro, and the text of each goal but
// the last) fits the window in every language: laid out the way the typing lays it out (the
// language's font on the label, the Arabic fix, the label's size and wrapping to its rectangle),
// no line is wider than the label and the block, centred on the panel, is no taller than the
// panel. The height is held to the panel rather than to the label's inset rectangle because a
// line's box carries the font's leading: two lines of Arabic (whose font has a tall line) or three
// of the accented Latin font stand inside the panel with their letters clear of its edge, while a
// fourth line runs out over the panel's border onto the scene. A failure names the level, the
// language and the text to shorten.

#include "support/ShippedGame.h"

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/FixArabic3DText.h"
#include "game/frontend/LanguageTransformerStandalone.h"
#include "game/missions/Mission_Control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Group = game::Mission_Control::TextGroup;

std::vector<std::string> shippedLevels() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(testing_support::shippedAssets() / "scenes")) {
        const std::string scene = entry.path().stem().string();
        if (entry.path().extension() == ".json" && !scene.empty() &&
            std::all_of(scene.begin(), scene.end(), [](unsigned char c) { return std::isdigit(c); }))
            out.push_back(scene);
    }
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
    return out;
}

const char* const kLanguageNames[game::Mission_Control::kLanguages] = {
    "British English", "Hindi", "Portuguese", "Spanish", "German", "Indonesian", "American English", "Russian",
    "Korean", "Japanese", "Arabic", "French", "Italian", "Chinese", "Danish"};

class MissionTextFit : public testing_support::ShippedGameTest, public testing::WithParamInterface<std::string> {};

TEST_P(MissionTextFit, EveryShownTextFitsTheMissionWindowInEveryLanguage) {
    startEngine();
    loadScene(GetParam());
    if (HasFatalFailure()) return;
    frames(1);
    engine::GameObject& textObject = find("Canvas/MissionWindow/MissionText");
    auto* label = textObject.getComponent<engine::Label>();
    auto* fonts = textObject.getComponent<game::LanguageTransformerStandalone>();
    auto* arabic = textObject.getComponent<game::FixArabic3DText>();
    auto* rect = textObject.getComponent<engine::RectTransform>();
    ASSERT_TRUE(label && fonts && arabic && rect) << "the mission text is a label with its font switch and Arabic fix";
    auto* panel = find("Canvas/MissionWindow").getComponent<engine::RectTransform>();
    ASSERT_NE(panel, nullptr);
    const engine::FloatRect box = rect->rect(), window = panel->rect();
    ASSERT_GT(box.width, 0);
    ASSERT_GT(window.height, 0);
    // Glyph advances are rounded to whole pixels, so a full line may end a hair past the wrap width.
    constexpr float kRounding = 4;

    const auto* record = find("MissionController").getComponent<game::Mission_Control>();
    ASSERT_NE(record, nullptr);
    std::vector<std::pair<Group, std::string>> shown = {{Group::MissionIntro, "intro"}};
    const int goals = std::min(record->miniMisionCount, static_cast<int>(record->MiniMissionTypesList.size()));
    for (int index = 0; index + 1 < goals; ++index) {
        const int type = static_cast<int>(record->MiniMissionTypesList[static_cast<size_t>(index)]);
        shown.emplace_back(static_cast<Group>(type + 1), "text of goal " + std::to_string(index + 1));
    }

    for (int code = 0; code < game::Mission_Control::kLanguages; ++code) {
        eng->prefs().setInt("language", code);
        fonts->SetLanguageText(code);
        for (const auto& [group, what] : shown) {
            const std::string& text = record->text(group, code);
            if (text.empty()) continue; // a missing text is the mission record test's to report
            label->text = text;
            arabic->CorrectArabicText();
            const engine::Vec2 size = label->preferredSize();
            char measures[128];
            std::snprintf(measures, sizeof measures, "%.0f x %.0f for a %.0f wide label in a %.0f high window", size.x, size.y,
                          box.width, window.height);
            EXPECT_TRUE(size.y <= window.height && size.x <= box.width + kRounding)
                << "level " << GetParam() << ", " << kLanguageNames[code] << ", " << what << " does not fit (" << measures << ", "
                << label->layout()->lines.size() << " lines, font \"" << label->font << "\"): \"" << text << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, MissionTextFit, testing::ValuesIn(shippedLevels()),
                         [](const testing::TestParamInfo<std::string>& p) { return "Level" + p.param; });

} // namespace
