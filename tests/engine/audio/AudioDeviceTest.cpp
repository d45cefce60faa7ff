/*
 * Runs the audio system against SDL's sound output and checks what reaches the device, and when.
 * Most tests point SDL at its disk driver through environment variables, which must be set before
 * the AudioSystem is added, then play clips built in memory. Sources hand their voices over as the
 * engine runs frames, while the device consumes them in real time on its own thread. Two tests
 * stop the engine and read the raw file back as floats; the others check the silent fallback and
 * how long clips stay alive.
 */
#include "support/TestEngine.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

using namespace engine;

namespace {

// SDL's "disk" driver plays in real time into a file of raw device samples, so the device back
// end can be heard by a test.
class ScopedEnv {
public:
    // The old value is copied, because setenv may invalidate the pointer getenv returned. Only the
    // pointer to the name is kept, so it must outlive the object; string literals do.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was not set, which differs from set but empty, so
        // it is removed again instead of being given a value.
        if (saved_) setenv(name_, saved_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// The clip has 200 samples at 1000 Hz, so at pitch 1 it fills 0.2 × 44100 = 8820 frames, and at
// pitch 2 half as many. The level is the clip's 0.5 times the volume.
struct DeviceCase {
    const char* name;
    float pitch;
    float volume;
    size_t frames; // device frames a 0.2 s clip lasts at 44100 Hz
    float level;   // what each of those frames holds
};

class AudioDeviceOutput : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(AudioDeviceOutput, PlaysTheClipIntoTheDeviceOnceAndWhole) {
    const DeviceCase c = GetParam();
    testing_support::TestEngine eng{"audio-device"};
    const auto file = eng.dir() / "device.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk"), target("SDL_DISKAUDIOFILE", file.string());
    {
        eng.start();
        auto& system = static_cast<AudioSystem&>(eng->addSubsystem(std::make_unique<AudioSystem>(eng->clock(), AudioBackend::Sdl)));
        // A device that cannot be opened leaves the Null back end in place, and the file checks
        // below would then mean nothing, so the test ends here.
        ASSERT_EQ(system.backend(), AudioBackend::Sdl);
        GameObject& o = eng->world().createObject("speaker");
        auto& s = o.addComponent<AudioSource>();
        // A constant clip makes each sounding frame the same value at any pitch, so frames can be
        // counted and compared exactly.
        s.clip = std::make_shared<AudioClip>("flat", 1000, 1, std::vector<float>(200, 0.5f));
        s.pitch = c.pitch;
        s.volume = c.volume;
        s.play();
        const auto start = std::chrono::steady_clock::now();
        // Real sleeps are needed because the device runs on the wall clock. The 3 second limit
        // turns a clip that never ends into a failure instead of a hang.
        while (s.isPlaying() && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            eng->frame(0.005f);
        }
        EXPECT_FALSE(s.isPlaying());
        // The bound is a little under the clip's length to allow for timing: 190 ms for 200 at
        // pitch 1, 95 ms for 100 at pitch 2.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(int(190 / c.pitch)))
            << "the device, not the frame count, decides when the clip ends";
        eng.stop(); // closes the device, which flushes the file
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    for (float f; in.read(reinterpret_cast<char*>(&f), sizeof f);) samples.push_back(f);
    // Each device frame is two floats, left and right, so the file must hold more than twice the
    // expected frames, silence included.
    ASSERT_GT(samples.size(), c.frames * 2);
    size_t sounding = 0;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        // The device also writes silence before and after the clip; only frames with sound are
        // checked and counted.
        if (samples[i] == 0 && samples[i + 1] == 0) continue;
        EXPECT_FLOAT_EQ(samples[i], c.level);
        EXPECT_FLOAT_EQ(samples[i + 1], c.level);
        ++sounding;
    }
    // Summing the fractional step leaves at most one frame of rounding at the end.
    EXPECT_NEAR(double(sounding), double(c.frames), 1) << "every part of the clip exactly once";
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioDeviceOutput,
                         ::testing::Values(DeviceCase{"normal", 1, 1, 8820, 0.5f}, DeviceCase{"pitch2AtHalfVolume", 2, 0.5f, 4410, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frame after frame the device is handed the same voices; a change of volume must still reach it
// from the frame it is made, and only then.
TEST(AudioDeviceSettings, AVolumeChangeIsHeardFromItsFrameOn) {
    testing_support::TestEngine eng{"audio-device-volume"};
    const auto file = eng.dir() / "device.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk"), target("SDL_DISKAUDIOFILE", file.string());
    {
        eng.start();
        auto& system = static_cast<AudioSystem&>(eng->addSubsystem(std::make_unique<AudioSystem>(eng->clock(), AudioBackend::Sdl)));
        ASSERT_EQ(system.backend(), AudioBackend::Sdl);
        auto& s = eng->world().createObject("speaker").addComponent<AudioSource>();
        // One second of sound, looped, so the source cannot run out during the 300 ms of playing.
        s.clip = std::make_shared<AudioClip>("flat", 1000, 1, std::vector<float>(1000, 0.5f));
        s.loop = true;
        s.play();
        auto playFor = [&](std::chrono::milliseconds span) {
            const auto start = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - start < span) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                eng->frame(0.005f);
            }
        };
        playFor(std::chrono::milliseconds(150));
        s.volume = 0.5f;
        playFor(std::chrono::milliseconds(150));
        s.stop();
        // Gives the stopped source a frame to reach the device before the engine shuts down.
        eng->frame(0.005f);
        eng.stop();
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<float> levels; // each run of equal frames, in order
    // Zeros are skipped and repeats collapse into one entry. A jump back to the old volume would
    // add a third entry, and a ramp between the two would add its steps, so either fails the
    // comparison.
    for (float f; in.read(reinterpret_cast<char*>(&f), sizeof f);)
        if (f != 0 && (levels.empty() || levels.back() != f)) levels.push_back(f);
    EXPECT_EQ(levels, (std::vector<float>{0.5f, 0.25f})) << "loud, then at half volume, and nothing else";
}

TEST(AudioDeviceFallback, AnUnopenableDeviceRunsSilentAfterOneWarning) {
    testing_support::TestEngine eng{"audio-fallback"};
    eng.start();
    LogCapture log;
    AudioSystem* system = nullptr;
    {
        // The bad driver name is in force only while the subsystem is added, since that is when
        // the device is opened.
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        system = static_cast<AudioSystem*>(&eng->addSubsystem(std::make_unique<AudioSystem>(eng->clock(), AudioBackend::Sdl)));
    }
    EXPECT_EQ(system->backend(), AudioBackend::Null);
    EXPECT_EQ(log.count("sound device"), 1);
    GameObject& o = eng->world().createObject("o");
    auto& s = o.addComponent<AudioSource>();
    s.clip = std::make_shared<AudioClip>("short", 1000, 1, std::vector<float>(100, 0.5f));
    s.play();
    // 20 frames of 0.01 s advance 0.2 s, twice the length of the 0.1 s clip. No sleep is needed,
    // because the silent back end follows the frame time.
    eng.frames(20, 0.01f);
    EXPECT_FALSE(s.isPlaying()) << "the silent back end still ends clips";
}

// The device reads clips on its own thread: a clip nothing else holds must outlive the last frame
// that handed it over, and go at the next.
TEST(AudioDeviceClips, EachClipIsHeldUntilTheDeviceNoLongerReadsIt) {
    testing_support::TestEngine eng{"audio-device-clips"};
    ScopedEnv driver("SDL_AUDIODRIVER", "disk"), target("SDL_DISKAUDIOFILE", (eng.dir() / "device.raw").string());
    eng.start();
    auto& system = static_cast<AudioSystem&>(eng->addSubsystem(std::make_unique<AudioSystem>(eng->clock(), AudioBackend::Sdl)));
    ASSERT_EQ(system.backend(), AudioBackend::Sdl);
    auto& a = eng->world().createObject("a").addComponent<AudioSource>();
    auto& b = eng->world().createObject("b").addComponent<AudioSource>();
    // Weak pointers watch the clips without keeping them alive, so expired() tells when the last
    // owner let go.
    std::weak_ptr<const AudioClip> clipA, clipB, shot;
    {
        auto tone = [](const char* name) { return std::make_shared<AudioClip>(name, 1000, 1, std::vector<float>(1000, 0.1f)); };
        a.clip = tone("a");
        b.clip = tone("b");
        a.loop = b.loop = true;
        a.play();
        b.play();
        clipA = a.clip;
        clipB = b.clip;
        a.clip = b.clip = nullptr; // only the voices hold them now
        auto once = tone("shot");
        shot = once;
        // The one-shot plays on b beside its looping clip, so it shares b's fate: held while b is
        // paused, released once b is stopped.
        b.playOneShot(once);
    }
    struct Step {
        const char* label;
        std::function<void()> act;
        bool aHeld, bHeld, shotHeld; // after the step's frame
    };
    // The steps run in order on the same sources, each building on the state the last one left.
    // They take only 50 ms of frame time and do not sleep, so the one-second one-shot does not end
    // by itself before b is stopped.
    const Step steps[] = {
        {"all three playing", [] {}, true, true, true},
        {"a frame more, nothing changed", [] {}, true, true, true},
        {"a stopped", [&] { a.stop(); }, false, true, true},
        {"b paused", [&] { b.pause(); }, false, true, true},
        {"b stopped with its one-shot", [&] { b.stop(); }, false, false, false},
    };
    for (const Step& s : steps) {
        // Taken before the step acts, to show that stop() alone releases nothing: the device may
        // be reading the clip until the next frame gives it a new set of voices.
        const bool heldBefore[] = {!clipA.expired(), !clipB.expired(), !shot.expired()};
        s.act();
        EXPECT_EQ(!clipA.expired(), heldBefore[0]) << s.label << ": the device may still read a";
        EXPECT_EQ(!clipB.expired(), heldBefore[1]) << s.label << ": the device may still read b";
        EXPECT_EQ(!shot.expired(), heldBefore[2]) << s.label << ": the device may still read the one-shot";
        eng->frame(0.01f);
        // For the third step, a's clip is still held right after a.stop() and gone after this
        // frame, while b's clip and the one-shot stay.
        EXPECT_EQ(!clipA.expired(), s.aHeld) << s.label;
        EXPECT_EQ(!clipB.expired(), s.bHeld) << s.label;
        EXPECT_EQ(!shot.expired(), s.shotHeld) << s.label;
    }
}

} // namespace
