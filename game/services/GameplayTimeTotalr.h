#pragma once
// GameplayTimeTotalr: the play-time tracker. Counts game time played, over all runs and in this
// run, and keeps both figures in the preferences ("GameplayTimeTotal", "GameplayTimeSession"),
// saved every second of game time, on application pause and on quit. The first tracker to start
// is the one for the whole run and survives scene loads; later copies remove themselves.
//
//   Instance                              the run's tracker (empty until the first one starts)
//   TimePlayedTotal / TimePlayedSession   live figures, seconds of game time
//   LoadTime / SaveTime / ResetTimer      to and from the preferences
//   GetTotalTimeSeconds / GetSessionTimeSeconds   whole seconds, fraction dropped

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class GameplayTimeTotalr final : public engine::Component {
public:
    static engine::Ref<GameplayTimeTotalr> Instance;

    float TimePlayedTotal = 0;   ///< seconds of game time over all runs
    float TimePlayedSession = 0; ///< seconds of game time since the application started

    void LoadTime();
    void SaveTime();
    int GetTotalTimeSeconds() const;
    int GetSessionTimeSeconds() const;
    void ResetTimer();

    void onFirstPass() override;
    void onFrame() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    static void describe(engine::TypeBuilder<GameplayTimeTotalr>& t);

private:
    bool isTheTracker() const { return Instance.get() == this; }
    // A float stops growing by a frame's time after some days of play, so the count is kept in
    // doubles and the float figures follow it (a value written to them from outside is taken over).
    void takeOverWrittenFigures();
    double total_ = 0;
    double session_ = 0;
};

} // namespace game
