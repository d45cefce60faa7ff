/*
 * Checks the WAV reader and the loading of audio clips from an engine's assets folder. The Wav
 * tests work on byte strings in memory: wavOf makes samples, encodeWav turns them into a file
 * image, and the tests alter that image before decodeWav sees it. The AudioClipFiles tests start
 * an engine, put real files under its sounds folder and reach them through AudioClip::load or a
 * scene file. Failures are judged by their message as well as by the empty result.
 */
#include "support/TestEngine.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Samples are interleaved, so two channels and 101 frames give 202 values. The sine differs from
// one sample to the next, which lets a swapped channel or a shifted read show, and the 0.8 factor
// keeps it clear of full scale.
WavData wavOf(int channels, size_t frames, int rate = 8000) {
    WavData d;
    d.sampleRate = rate;
    d.channels = channels;
    for (size_t i = 0; i < frames * size_t(channels); ++i) d.samples.push_back(std::sin(float(i) * 0.37f) * 0.8f);
    return d;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Stores the low byte first, as WAV files do, whatever the host's byte order. The bytes are
// overwritten in place, so the string must already reach past them.
void putU16(std::string& b, size_t at, uint16_t v) {
    b[at] = char(v & 0xff);
    b[at + 1] = char(v >> 8);
}
void putU32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char((v >> (8 * i)) & 0xff);
}

TEST(Wav, RoundTripsMonoAndStereoAndSkipsOtherChunks) {
    for (int channels : {1, 2}) {
        const WavData original = wavOf(channels, 101, 22050);
        std::string bytes = encodeWav(original);
        // A metadata chunk of odd length (so padded) between the format and the samples.
        bytes.insert(36, std::string("LIST\3\0\0\0abc\0", 12));
        // The inserted chunk leaves the RIFF size at byte 4 as it was, so decoding here also
        // relies on the reader accepting a file longer than that field says.
        std::string error;
        const auto back = decodeWav(bytes, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->sampleRate, 22050);
        EXPECT_EQ(back->channels, channels);
        ASSERT_EQ(back->samples.size(), original.samples.size());
        // One step of a 16-bit sample is 1/32768, so the tolerance of one and a half steps allows
        // for rounding but not for a wrong sample.
        for (size_t i = 0; i < back->samples.size(); ++i) ASSERT_NEAR(back->samples[i], original.samples[i], 1.5f / 32768);
    }
}

TEST(Wav, BrokenFilesSayWhatIsWrong) {
    const std::string good = encodeWav(wavOf(1, 3)); // header 44 bytes, data 6 bytes
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // Each case damages its own copy of the good file, so one change cannot leak into the next.
    auto with = [&](auto change) {
        std::string b = good;
        change(b);
        return b;
    };
    // The offsets are those of the 44-byte header: format size at 16, sample format 20, channels
    // 22, rate 24, block size 32, bits 34, data size 40. The last case sets two channels and a
    // block size of 4 together so that they agree, leaving 6 data bytes, or one and a half frames,
    // as the fault.
    const Case cases[] = {
        {"empty", "", "too short"},
        {"not RIFF", with([](std::string& b) { b.replace(0, 4, "RIFX"); }), "not a RIFF WAVE file"},
        {"not WAVE", with([](std::string& b) { b.replace(8, 4, "AVI "); }), "not a RIFF WAVE file"},
        {"float samples", with([](std::string& b) { putU16(b, 20, 3); }), "sample format 3"},
        {"8-bit samples", with([](std::string& b) { putU16(b, 34, 8); }), "8-bit samples"},
        {"six channels", with([](std::string& b) { putU16(b, 22, 6); }), "6 channels"},
        {"no sample rate", with([](std::string& b) { putU32(b, 24, 0); }), "sample rate 0"},
        {"block size", with([](std::string& b) { putU16(b, 32, 7); }), "block size 7"},
        {"truncated", good.substr(0, good.size() - 3), "chunk 'data' claims 6 bytes but only 3 remain"},
        {"huge chunk", with([](std::string& b) { putU32(b, 40, 0xffffffffu); }), "claims 4294967295 bytes"},
        {"no data", good.substr(0, 36), "no data chunk"},
        {"no format", good.substr(0, 12) + good.substr(36), "no format chunk"},
        {"short format", with([](std::string& b) { putU32(b, 16, 8); }), "format chunk too short"},
        {"part of a frame", with([](std::string& b) { putU16(b, 22, 2); putU16(b, 32, 4); }), "not a whole number of frames"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(decodeWav(c.bytes, error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

TEST(Wav, DamagedBytesNeverCrashTheReader) {
    const std::string good = encodeWav(wavOf(2, 64));
    // A fixed seed gives the same 2000 inputs on every run, so a failure can be repeated.
    uint32_t state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int round = 0; round < 2000; ++round) {
        // About one round in three cuts the file to between 0 and 299 of its 300 bytes. An empty
        // result is possible, hence the check before the modulo below.
        std::string bytes = good.substr(0, next() % 3 == 0 ? next() % good.size() : good.size());
        for (int k = 0; k < 4; ++k)
            if (!bytes.empty()) bytes[next() % bytes.size()] = char(next());
        std::string error;
        // Damage may hit only sample bytes and leave a valid file, so success is accepted; a
        // refusal must give a reason.
        if (!decodeWav(bytes, error)) {
            ASSERT_FALSE(error.empty());
        }
    }
}

class AudioClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        registerAudioTypes();
        eng.start();
        eng->addSubsystem(std::make_unique<AudioSystem>(eng->clock()));
        writeFile(eng.dir() / "sounds" / "beep.wav", encodeWav(wavOf(2, 4000, 8000)));
        // The junk chunk claims 255 bytes and the file ends right after its header. The explicit
        // length of 20 keeps the zero bytes, which would otherwise end the string.
        writeFile(eng.dir() / "sounds" / "bad.wav", std::string("RIFF\0\0\0\0WAVEjunk\xff\0\0\0", 20));
    }
    testing_support::TestEngine eng{"audio-clips"};
};

TEST_F(AudioClipFiles, LoadsByNameOnceAndReportsWhatIsMissingOrBroken) {
    const auto beep = AudioClip::load("beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->name(), "beep");
    EXPECT_EQ(beep->channels(), 2);
    // 4000 frames at 8000 per second last half a second.
    EXPECT_FLOAT_EQ(beep->length(), 0.5f);
    EXPECT_EQ(AudioClip::load("beep"), beep) << "cached";

    struct Case {
        const char* name;
        std::vector<const char*> mentions;
    } cases[] = {
        {"nope", {"audio clip \"nope\"", "no file", "nope.wav"}},
        {"bad", {"audio clip \"bad\"", "bad.wav", "chunk 'junk'"}},
        {"", {"needs a name"}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::load(c.name, &error)) << c.name;
        for (const char* m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << c.name << ": " << error;
        // The second load passes no error string, so the same failure has to reach the log
        // instead. It also shows that a failed name fails again on the next request.
        LogCapture log;
        EXPECT_FALSE(AudioClip::load(c.name));
        EXPECT_TRUE(log.contains(LogLevel::Error, c.mentions[0])) << "without an error string it is logged";
    }
}

TEST_F(AudioClipFiles, EachAssetsFolderHasItsOwnClips) {
    // Holding the first clip keeps its address in use, so the comparison below cannot be fooled by
    // a second clip allocated in the same place.
    const auto here = AudioClip::load("beep");
    testing_support::TestEngine other{"audio-clips-other"};
    other.start();
    writeFile(other.dir() / "sounds" / "beep.wav", encodeWav(wavOf(1, 800, 8000)));
    // The name is the same, but the engine started last supplies the folder: 800 frames at 8000
    // per second give 0.1 s, not the 0.5 s of the first clip.
    const auto there = AudioClip::load("beep");
    ASSERT_TRUE(there);
    EXPECT_NE(there, here);
    EXPECT_FLOAT_EQ(there->length(), 0.1f);
}

TEST_F(AudioClipFiles, SceneFileSourceNamesItsClip) {
    eng.write("scenes/s.json", R"({"objects": [{"name": "Radio", "components": [{"type": "AudioSource",
        "clip": "beep", "volume": 0.5, "pitch": 1.5, "loop": true, "mute": true, "playOnStart": true}]},
        {"name": "Silent", "components": [{"type": "AudioSource", "clip": null}]}]})");
    std::string error;
    ASSERT_TRUE(eng->scenes().loadNow("s", &error)) << error;
    auto* s = eng->world().find("Radio")->getComponent<AudioSource>();
    ASSERT_TRUE(s && s->clip);
    // Equal pointers show that the scene loader shares the clip AudioClip::load hands out rather
    // than reading a second copy.
    EXPECT_EQ(s->clip, AudioClip::load("beep"));
    EXPECT_EQ(s->volume, 0.5f);
    EXPECT_EQ(s->pitch, 1.5f);
    EXPECT_TRUE(s->loop && s->mute && s->playOnStart);
    // playOnStart takes effect once a frame has run, so the source is asked only after one.
    eng.frames(1);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(eng->world().find("Silent")->getComponent<AudioSource>()->clip);
}

TEST_F(AudioClipFiles, SceneFileWithABadClipIsAContentErrorNamingIt) {
    struct Case {
        const char* clip;
        const char* message;
    } cases[] = {
        {R"("nope")", "audio clip \"nope\": no file"},
        {R"("bad")", "audio clip \"bad\""},
        {"7", "expected a clip name"},
        {R"("../sounds/beep")", "leads out of the assets folder"},
        {R"("/tmp/beep")", "is an absolute path"},
    };
    for (const Case& c : cases) {
        // The clip value is pasted in as raw JSON, which is why the names carry their own quotes
        // and 7 arrives as a number.
        eng.write("scenes/bad.json", std::string(R"({"objects": [{"name": "Radio", "components": [{"type": "AudioSource", "clip": )") +
                                         c.clip + "}]}]}");
        std::string error;
        EXPECT_FALSE(eng->scenes().loadNow("bad", &error)) << c.clip;
        // The message must lead an author to the place: the reason, the object and the field.
        for (const char* m : {c.message, "Radio", "clip"})
            EXPECT_NE(error.find(m), std::string::npos) << c.clip << ": " << error;
    }
}

} // namespace
