#pragma once
// Audio: the audio module's entry points for game code and the app.
//
//   Audio::setPaused / paused   the global pause of every sound, on the current engine's AudioSystem
//                               (without one, nothing is paused)
//   registerAudioTypes()        the audio components scene files may name

namespace engine {

class Audio {
public:
    /// Holds every source where it is, isPlaying still true, until cleared.
    static void setPaused(bool paused);
    static bool paused();
};

void registerAudioTypes();

} // namespace engine
