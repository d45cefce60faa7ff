/*
 * Runs the title screen from the preference store and a set of shown-flags. The first pass writes
 * the stored values, including the start counter, and the second pass reads them for the crosses
 * and the rating offer, so that order matters. After that, control comes from the button
 * operations: the toggles change a stored value and redraw the crosses, the window operations set
 * a flag and show or hide named children, and LoadMap takes the scene switch's latch before the
 * fade starts. The two button groups exclude each other, as opening one closes the other.
 */
#include "game/frontend/Title.h"

#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/frontend/CreditsScroll.h"
#include "game/frontend/MenuMusic.h"
#include "game/level/Haptic.h"
#include "game/services/PlayGamesManager.h"
#include "game/uianim/ShowHide.h"
#include "game/uianim/UI_Anim_Controllable.h"
#include "game/uianim/UI_Anim_ControllableDoubleGrow.h"
#include "game/uianim/UI_Anim_ControllableGrow.h"
#include "platform/ServicesSettings.h"
#include "platform/UrlOpener.h"

#include <initializer_list>
#include <string_view>

namespace game {

// The strings are the names by which scene data and button bindings reach these members, so an odd
// spelling such as "ThrophyAction" cannot change here alone. The animator, the music references
// and the flags are not listed; the code sets them at run time.
void Title::describe(engine::TypeBuilder<Title>& t) {
    t.field("musicButton", &Title::musicButton)
        .field("soundButton", &Title::soundButton)
        .field("vibrationButton", &Title::vibrationButton)
        .field("leaderboardButton", &Title::leaderboardButton)
        .field("achievementsButton", &Title::achievementsButton)
        .field("soundCross", &Title::soundCross)
        .field("musicCross", &Title::musicCross)
        .field("vibrationCross", &Title::vibrationCross)
        .field("RateUsWindow", &Title::RateUsWindow)
        .field("LanguageWindow", &Title::LanguageWindow)
        .field("InfoWindow", &Title::InfoWindow)
        .field("CreditsWindow", &Title::CreditsWindow)
        .field("PrivacyPolicyWindow", &Title::PrivacyPolicyWindow)
        .field("HintsWindow", &Title::HintsWindow)
        .op("LoadMap", &Title::LoadMap)
        .op("SettingsAction", &Title::SettingsAction)
        .op("ThrophyAction", &Title::ThrophyAction)
        .op("HideSettings", &Title::HideSettings)
        .op("HideThrophy", &Title::HideThrophy)
        .op("ToggleSound", &Title::ToggleSound)
        .op("ToggleMusic", &Title::ToggleMusic)
        .op("ToggleVibration", &Title::ToggleVibration)
        .op("AutomaticShowRateusWindow", &Title::AutomaticShowRateusWindow)
        .op("ShowRateusWindow", &Title::ShowRateusWindow)
        .op("HideRateUsWindow", &Title::HideRateUsWindow)
        .op("RateUs", &Title::RateUs)
        .op("DontShowRate", &Title::DontShowRate)
        .op("ShowLanguageWindow", &Title::ShowLanguageWindow)
        .op("HideLanguageWindow", &Title::HideLanguageWindow)
        .op("ShowInfoWindow", &Title::ShowInfoWindow)
        .op("HideInfoWindow", &Title::HideInfoWindow)
        .op("createHintsWindow", &Title::createHintsWindow)
        .op("destroyHintsWindow", &Title::destroyHintsWindow)
        .op("ShowCreditsWindow", &Title::ShowCreditsWindow)
        .op("HideCreditsWindow", &Title::HideCreditsWindow)
        .op("ShowPrivacyWindow", &Title::ShowPrivacyWindow)
        .op("HidePrivacyWindow", &Title::HidePrivacyWindow)
        .op("Facebooklink", &Title::Facebooklink)
        .op("ShowLeaderBoard", &Title::ShowLeaderBoard)
        .op("ShowAchievements", &Title::ShowAchievements);
}

using namespace showhide;

namespace {

void pulse() { hapticPulse(platform::HapticKind::Selection); }

// A window part grows in on ShowItem and snaps out on HideItem; "double" parts grow in two steps.
struct Part {
    const char* path; // below the window
    bool doubleGrow = false;
};

// Each entry is looked up as a path below its window, so it has to match the object's name in the
// scene: "RateUs" here, but "Rate Us" with a space in the information window.
constexpr Part kRatingParts[] = {{"Frame"}, {"MainText"}, {"SubText"}, {"Star", true}, {"RateUs"}, {"DontShow"}, {"Close"}};
constexpr Part kLanguageParts[] = {{"Frame"}, {"Close"}};
constexpr Part kInfoParts[] = {{"Title"}, {"MenuWindow"}, {"Exit"}, {"Credits", true}, {"Privacy", true}, {"Rate Us", true}};
constexpr Part kHintParts[] = {{"MenuWindow"}, {"Exit"}, {"HintWindowTitleHolder/HintWindowTitle"}};

template <size_t N>
void animateParts(const engine::Ref<engine::GameObject>& window, const Part (&parts)[N], bool show) {
    for (const Part& p : parts) {
        engine::GameObject* object = child(window, p.path);
        if (p.doubleGrow) showOrHide<UI_Anim_ControllableDoubleGrow>(object, show);
        else showOrHide<UI_Anim_ControllableGrow>(object, show);
    }
}

// Opens or closes a window that dims the screen behind it: its child "dimmer" and its parts.
template <size_t N>
void animateWindow(const engine::Ref<engine::GameObject>& window, const char* dimmer, const Part (&parts)[N], bool show) {
    setActive(child(window, dimmer), show);
    animateParts(window, parts, show);
}

// Slides a button group in or out; its buttons take taps only while it shows.
void animateGroup(std::initializer_list<const engine::Ref<engine::GameObject>*> buttons, bool show) {
    for (const auto* b : buttons) showOrHide<UI_Anim_Controllable>(b->get(), show);
    // This loop passes over an unset reference and an object without a Button.
    for (const auto* b : buttons)
        if (engine::Button* button = *b ? (*b)->getComponent<engine::Button>() : nullptr) button->setInteractable(show);
}

// Stores 1 for 0 and 0 for anything else, so a stray 5 becomes 0. For the settings toggled this
// way 0 means on and 1 means off.
void flip(const char* key) {
    engine::PrefStore& prefs = engine::prefs();
    prefs.setInt(key, prefs.getInt(key) == 0 ? 1 : 0);
}

// The caller picks the address by pointer to member, so the store page and the social page share
// one path. With no settings or an empty address it logs `what` and opens nothing.
void openConfiguredUrl(std::string platform::ServicesSettings::*url, const char* what) {
    const platform::ServicesSettings* s = platform::servicesSettings();
    if (!s || (s->*url).empty()) {
        engine::Log::warning(std::string("Title: no ") + what + " is configured.");
        return;
    }
    platform::urlOpener().open(s->*url);
}

} // namespace

void Title::onFirstPass() {
    engine::Audio::setPaused(false);
    SetGlobalParameters();
    backgroundmusic = engine::world().find("gameMusic");
    loadedbackgroundmusic = engine::world().find("loadedMusic");
    // Belongs in the first pass: background_music starts playing in its second pass unless its
    // object is already pending destruction, so a surplus copy must be marked before then.
    keepOneMenuMusic();
}

void Title::onSecondPass() {
    SetCross();
    engine::clock().setTargetFrameRate(60);
    if (engine::GameObject* black = engine::world().find("Canvas/Black")) {
        black->setActive(true);
        // The same animator later serves LoadMap's fade; it stays unset when the scene has no
        // "Canvas/Black".
        myanimator = black->getComponent<engine::Animator>();
        // The parameter names describe the black image, not the picture behind it: "startfadeout"
        // uncovers the scene.
        if (myanimator) myanimator->setBool("startfadeout", true);
    }
    AutomaticShowRateusWindow();
}

void Title::SetGlobalParameters() {
    engine::PrefStore& prefs = engine::prefs();
    prefs.setFloat("adRestartTime", 300.0f);
    // Counts loads of this scene rather than launches of the program, because each new instance
    // passes here once.
    prefs.setInt("gamemastercount", prefs.getInt("gamemastercount") + 1);
    // Lifts only a stored 0 to 1; progress already made is left alone.
    if (prefs.getInt("level_activeCount_memory") == 0) prefs.setInt("level_activeCount_memory", 1);
    prefs.setFloat("VolumeLevel_Factor", 1.5f);
}

// Reads the store afresh instead of keeping its own state, so it has to be called after each
// change of a setting.
void Title::SetCross() {
    const engine::PrefStore& prefs = engine::prefs();
    auto cross = [&](const engine::Ref<engine::GameObject>& object, const char* key) {
        // Only the Image is switched, not the object that carries it.
        if (engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr)
            image->setEnabled(prefs.getInt(key) != 0);
    };
    cross(soundCross, "soundStatus");
    cross(musicCross, "musicStatus");
    cross(vibrationCross, "vibrationStatus");
}

void Title::AutomaticShowRateusWindow() {
    const engine::PrefStore& prefs = engine::prefs();
    const int starts = prefs.getInt("gamemastercount");
    // All conditions must hold: at start 20 with level 12 the window opens, at start 25 or with
    // level 9 it does not. The separate test for less than 10 is needed because 0 % 10 is 0 as
    // well.
    if (prefs.getInt("dontshowrate") != 0 || starts % 10 != 0 || starts < 10 ||
        prefs.getInt("level_activeCount_memory") < 10)
        return;
    pulse();
    rateUsWindowShown = true;
    ShowRateusWindow();
}

// ---- settings ----

void Title::ToggleSound() {
    pulse();
    flip("soundStatus");
    SetCross();
}

void Title::ToggleMusic() {
    pulse();
    flip("musicStatus");
    SetCross();
}

// Does not use the pulse-then-flip order of the other toggles: the new value is stored first,
// since a pulse is given only while vibration is on. Switching off gives none.
void Title::ToggleVibration() {
    engine::PrefStore& prefs = engine::prefs();
    if (prefs.getInt("vibrationStatus") != 0) {
        prefs.setInt("vibrationStatus", 0);
        pulse(); // the first pulse of vibration just switched on
    } else {
        prefs.setInt("vibrationStatus", 1);
    }
    SetCross();
}

// ---- button groups ----

void Title::SettingsAction() {
    pulse();
    HideThrophy();
    // The flag is flipped first and its new value then drives both the slide and whether the
    // buttons take taps, so one button opens and closes the group.
    settingsshown = !settingsshown;
    animateGroup({&musicButton, &soundButton, &vibrationButton}, settingsshown);
}

void Title::ThrophyAction() {
    pulse();
    HideSettings();
    throphyshown = !throphyshown;
    animateGroup({&leaderboardButton, &achievementsButton}, throphyshown);
}

// Returns early when the group is already in, so other actions can call it without checking and
// without replaying the slide.
void Title::HideSettings() {
    if (!settingsshown) return;
    settingsshown = false;
    animateGroup({&musicButton, &soundButton, &vibrationButton}, false);
}

void Title::HideThrophy() {
    if (!throphyshown) return;
    throphyshown = false;
    animateGroup({&leaderboardButton, &achievementsButton}, false);
}

// ---- windows ----

void Title::ShowRateusWindow() {
    pulse();
    HideSettings();
    HideThrophy();
    // Has no early return like the two calls above, so its hide and its pulse run even when that
    // window is closed.
    HideInfoWindow();
    rateUsWindowShown = true;
    // The dimmer of this window is named "black 1"; the other animated windows call theirs
    // "black".
    animateWindow(RateUsWindow, "black 1", kRatingParts, true);
}

void Title::HideRateUsWindow() {
    pulse();
    rateUsWindowShown = false;
    animateWindow(RateUsWindow, "black 1", kRatingParts, false);
}

// Leaves the window open and does not store the opt-out, so the automatic offer can come again.
void Title::RateUs() {
    pulse();
    openConfiguredUrl(&platform::ServicesSettings::storePageUrl, "store page");
}

void Title::DontShowRate() {
    pulse();
    // Read only by the automatic offer; ShowRateusWindow does not test it, so a button can still
    // open the window.
    engine::prefs().setInt("dontshowrate", 1);
    HideRateUsWindow();
}

void Title::ShowLanguageWindow() {
    pulse();
    HideSettings();
    HideThrophy();
    languageWindowShown = true;
    animateWindow(LanguageWindow, "black", kLanguageParts, true);
}

void Title::HideLanguageWindow() {
    pulse();
    languageWindowShown = false;
    animateWindow(LanguageWindow, "black", kLanguageParts, false);
}

void Title::ShowInfoWindow() {
    pulse();
    HideSettings();
    HideThrophy();
    infoWindowShown = true;
    // Carries out the two steps of animateWindow separately, to write the version label before the
    // parts grow in. A version setting of 2.3 reads "Ver: 2.3".
    setActive(child(InfoWindow, "black"), true);
    if (engine::GameObject* ver = child(InfoWindow, "Title/ver"))
        if (auto* label = ver->getComponent<engine::Label>()) label->text = "Ver: " + engine::Engine::current().settings().version;
    animateParts(InfoWindow, kInfoParts, true);
}

void Title::HideInfoWindow() {
    pulse();
    infoWindowShown = false;
    animateWindow(InfoWindow, "black", kInfoParts, false);
}

void Title::createHintsWindow() {
    pulse();
    HideSettings();
    HideThrophy();
    hintsWindowShown = true;
    animateWindow(HintsWindow, "black", kHintParts, true);
}

// Nothing is destroyed: the parts animate out and the window can be opened again. A call while it
// is closed does nothing, not even a pulse.
void Title::destroyHintsWindow() {
    if (!hintsWindowShown) return;
    pulse();
    hintsWindowShown = false;
    animateWindow(HintsWindow, "black", kHintParts, false);
}

void Title::ShowCreditsWindow() {
    pulse();
    creditsWindowShown = true;
    HideInfoWindow();
    // The credits and privacy windows are switched as whole objects, not part by part.
    setActive(CreditsWindow.get(), true);
}

void Title::HideCreditsWindow() {
    pulse();
    creditsWindowShown = false;
    // The credits roll belongs to the credits window's own scroller; it starts again from the top.
    if (auto* roll = CreditsWindow ? CreditsWindow->getComponent<CreditsScroll>() : nullptr) roll->ResetScroll();
    setActive(CreditsWindow.get(), false);
}

void Title::ShowPrivacyWindow() {
    pulse();
    privacypolicyUsWindowShown = true;
    HideInfoWindow();
    setActive(PrivacyPolicyWindow.get(), true);
}

void Title::HidePrivacyWindow() {
    pulse();
    privacypolicyUsWindowShown = false;
    // Puts the scroll position back before the window goes, so the next opening does not resume
    // where the reader stopped.
    if (engine::GameObject* viewport = child(PrivacyPolicyWindow, "PrivacyViewport"))
        if (auto* scroll = viewport->getComponent<engine::ScrollView>()) scroll->setVerticalNormalizedPosition(1);
    setActive(PrivacyPolicyWindow.get(), false);
}

// ---- links and the games service ----

void Title::Facebooklink() {
    pulse();
    openConfiguredUrl(&platform::ServicesSettings::socialPageUrl, "social page");
}

void Title::ShowLeaderBoard() {
    pulse();
    // The manager may be absent; this test keeps the call below from going through an empty
    // Instance.
    if (!PlayGamesManager::Instance) {
        engine::Log::info("Title: no games-service manager; the leaderboard cannot open.");
        return;
    }
    PlayGamesManager::Instance->ShowGravelyardLeaderboardUI();
}

void Title::ShowAchievements() {
    pulse();
    if (!PlayGamesManager::Instance) {
        engine::Log::info("Title: no games-service manager; the achievements cannot open.");
        return;
    }
    PlayGamesManager::Instance->ShowAchievementsUI();
}

// ---- play ----

void Title::LoadMap() {
    pulse();
    // A repeated tap still gives its pulse but stops here, so only one fade and load run.
    if (!leaving_.begin()) return;
    HideSettings();
    HideThrophy();
    // The latch lives in a member, so it outlasts this call. If the load fails, the routine comes
    // back from black and the latch is free, and the player can try again.
    startRoutine(leaving_.fadeOutAndLoad(myanimator, "Map"));
}

} // namespace game
