#pragma once
// Title: the title screen's controller, on "Main Camera" of the scene "Title". At every start it
// writes the global preference values, keeps one menu music object, fades in and, every tenth
// start once level 10 is open, offers the rating window. Its operations, bound to the scene's
// buttons, toggle sound, music and vibration (crosses over the buttons while off), open and close
// the settings and trophy button groups and six windows (rating, language, information, hints,
// credits, privacy), open the store and social pages and the games service's screens, and play:
// fade out and load "Map".
//
// Every action gives a selection pulse (while vibration is on); one that calls another action
// gives that one's pulse too.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frontend/SceneSwitch.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}

namespace game {

class Title final : public engine::Component {
public:
    // The settings group and the trophy group: buttons that slide in and out.
    engine::Ref<engine::GameObject> musicButton, soundButton, vibrationButton;
    engine::Ref<engine::GameObject> leaderboardButton, achievementsButton;
    // Crosses drawn over a setting's button while it is off.
    engine::Ref<engine::GameObject> soundCross, musicCross, vibrationCross;
    engine::Ref<engine::GameObject> RateUsWindow, LanguageWindow, InfoWindow, CreditsWindow, PrivacyPolicyWindow,
        HintsWindow;

    engine::Ref<engine::Animator> myanimator;
    engine::Ref<engine::GameObject> backgroundmusic, loadedbackgroundmusic;
    bool settingsshown = false;
    bool throphyshown = false;
    bool rateUsWindowShown = false;
    bool languageWindowShown = false;
    bool infoWindowShown = false;
    bool creditsWindowShown = false;
    bool privacypolicyUsWindowShown = false;
    bool hintsWindowShown = false;

    void LoadMap();
    void SettingsAction();
    void ThrophyAction();
    void HideSettings();
    void HideThrophy();
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();
    void AutomaticShowRateusWindow();
    void ShowRateusWindow();
    void HideRateUsWindow();
    void RateUs();
    void DontShowRate();
    void ShowLanguageWindow();
    void HideLanguageWindow();
    void ShowInfoWindow();
    void HideInfoWindow();
    void createHintsWindow();
    void destroyHintsWindow();
    void ShowCreditsWindow();
    void HideCreditsWindow();
    void ShowPrivacyWindow();
    void HidePrivacyWindow();
    void Facebooklink();
    void ShowLeaderBoard();
    void ShowAchievements();

    void onFirstPass() override;
    void onSecondPass() override;

    static void describe(engine::TypeBuilder<Title>& t);

private:
    void SetGlobalParameters();
    void SetCross();
    SceneSwitch leaving_;
};

} // namespace game
