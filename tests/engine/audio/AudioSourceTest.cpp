/*
 * Drives AudioSource components through a running engine, frame by frame, and reads back
 * isPlaying, time and the number of voices in the audio system. The fixture registers the audio
 * types, starts the engine and then adds an AudioSystem that is given the engine's clock;
 * sourceWith builds the speakers and run moves time forward. State changes such as play and stop
 * are checked at once, while times reached by running frames are compared within kSlack. The last
 * test leaves the AudioSystem out and expects the same calls to do nothing.
 */
#include "support/TestEngine.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr float kFrame = 0.01f;
constexpr float kSlack = 0.025f; // a start waits for the end of its frame; allow two frames more

// One sample per millisecond, all at the same level. Rounding keeps a float error in seconds *
// 1000 from dropping a sample.
std::shared_ptr<const AudioClip> toneOf(float seconds) {
    return std::make_shared<AudioClip>("tone", 1000, 1, std::vector<float>(size_t(std::lround(seconds * 1000)), 0.25f));
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerAudioTypes();
        eng.start();
        // The engine takes ownership; audio only borrows the object and is good for as long as eng
        // lives.
        audio = static_cast<AudioSystem*>(&eng->addSubsystem(std::make_unique<AudioSystem>(eng->clock())));
    }
    // The clip may be null, which the test for a missing clip uses. That test also looks for the
    // name "speaker" in the warning.
    AudioSource& sourceWith(std::shared_ptr<const AudioClip> clip, GameObject* parent = nullptr) {
        GameObject& o = eng->world().createObject("speaker", parent);
        auto& s = o.addComponent<AudioSource>();
        s.clip = std::move(clip);
        return s;
    }
    // run(0.3f) is 30 frames of 0.01 s; rounding keeps an inexact division from losing a frame.
    void run(float seconds) { eng.frames(int(std::lround(seconds / kFrame)), kFrame); }

    testing_support::TestEngine eng{"audio"};
    AudioSystem* audio = nullptr;
};

TEST_F(AudioSourceTest, PlayStopAndRestart) {
    AudioSource& s = sourceWith(toneOf(1));
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.f);
    run(0.3f);
    EXPECT_NEAR(s.time(), 0.3f, kSlack);

    s.play();
    EXPECT_TRUE(s.isPlaying()) << "play restarts a playing clip";
    EXPECT_EQ(s.time(), 0.f);
    // The restart replaces the source's voice; a second one would play the clip over itself.
    EXPECT_EQ(audio->voiceCount(), 1u);

    s.setTime(0.75f);
    // The new time reads back at once, with no frame in between.
    EXPECT_FLOAT_EQ(s.time(), 0.75f);
    run(0.1f);
    EXPECT_NEAR(s.time(), 0.85f, kSlack);

    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.f);
    // The voice is gone as soon as stop returns, and the frames run below must not bring it back.
    EXPECT_EQ(audio->voiceCount(), 0u);
    run(0.1f);
    EXPECT_FALSE(s.isPlaying());
}

// lasts is the length over the pitch, so 1 s at pitch 2 gives 0.5 s. timeScale does not enter into
// it, because sound runs on real time. A pitch above the range counts as kMaxPitch, and a negative
// one holds the source in place, so it never ends.
struct RunCase {
    const char* name;
    float length;    // clip seconds
    float pitch;     // as set on the source
    float timeScale; // of the game clock
    bool loop;
    float lasts;     // real seconds until it ends; 0 for never
};

// Joins the fixture to the parameter interface, so each case gets its own started engine and
// AudioSystem.
class AudioSourceRun : public AudioSourceTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(AudioSourceRun, EndsAfterItsLengthOverPitchOfRealTime) {
    const RunCase c = GetParam();
    eng->clock().setTimeScale(c.timeScale);
    AudioSource& s = sourceWith(toneOf(c.length));
    s.pitch = c.pitch;
    s.loop = c.loop;
    s.play();
    if (c.lasts > 0) {
        // The two runs bracket the end. For 0.5 s the source must still play after about 0.475 s
        // and must have ended by about 0.525 s.
        run(c.lasts - kSlack);
        EXPECT_TRUE(s.isPlaying()) << "ended early";
        run(2 * kSlack);
        EXPECT_FALSE(s.isPlaying()) << "still playing past its end";
        EXPECT_EQ(s.time(), 0.f);
        EXPECT_EQ(audio->voiceCount(), 0u);
    } else {
        // Long enough for more than eight passes of the 0.4 s loop, so a loop that ended after one
        // or two passes would be caught. The held source passes the same checks without moving.
        run(3.3f);
        EXPECT_TRUE(s.isPlaying());
        EXPECT_LT(s.time(), c.length);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSourceRun,
    ::testing::Values(RunCase{"normal", 1, 1, 1, false, 1}, RunCase{"pitch2", 1, 2, 1, false, 0.5f},
                      RunCase{"pitchHalf", 0.5f, 0.5f, 1, false, 1},
                      RunCase{"timeScale0", 0.5f, 1, 0, false, 0.5f},
                      RunCase{"pitch2AtTimeScale0", 1, 2, 0, false, 0.5f},
                      RunCase{"pitchAboveTheRangeReadsAsTheTop", 2, 100, 1, false, 2 / AudioSource::kMaxPitch},
                      RunCase{"negativePitchHolds", 0.5f, -1, 1, false, 0},
                      RunCase{"loop", 0.4f, 1, 1, true, 0}, RunCase{"loopAtPitch2", 0.4f, 2, 1, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, LoopTimeWrapsAroundTheClip) {
    AudioSource& s = sourceWith(toneOf(0.4f));
    s.loop = true;
    s.play();
    run(1.0f);
    EXPECT_NEAR(s.time(), 0.2f, kSlack); // 1.0 s into a 0.4 s loop
}

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySourceAndResumes) {
    AudioSource& looped = sourceWith(toneOf(1));
    looped.loop = true;
    AudioSource& once = sourceWith(toneOf(0.5f));
    looped.play();
    once.play();
    run(0.2f);

    Audio::setPaused(true);
    EXPECT_TRUE(Audio::paused());
    // Compared exactly further down: during the pause not even one frame of progress is allowed.
    const float heldLoop = looped.time(), heldOnce = once.time();
    // Play is accepted during the pause: the source counts as playing but stays at zero until the
    // pause ends.
    AudioSource& late = sourceWith(toneOf(0.5f));
    late.play();
    run(1.0f);
    EXPECT_EQ(looped.time(), heldLoop);
    EXPECT_EQ(once.time(), heldOnce);
    EXPECT_EQ(late.time(), 0.f) << "started during the pause, so it waits at its beginning";
    EXPECT_TRUE(looped.isPlaying() && once.isPlaying() && late.isPlaying()) << "paused sources still count as playing";

    Audio::setPaused(false);
    EXPECT_FALSE(Audio::paused());
    run(0.2f);
    EXPECT_NEAR(looped.time(), heldLoop + 0.2f, kSlack);
    EXPECT_NEAR(late.time(), 0.2f, kSlack);
    // Only about 0.4 s of its 0.5 s has sounded. If the paused second counted, it would have ended
    // already.
    EXPECT_TRUE(once.isPlaying());
    run(0.2f);
    EXPECT_FALSE(once.isPlaying()) << "0.2 s before the pause and 0.4 s after it: past its 0.5 s";
}

TEST_F(AudioSourceTest, PausingOneSourceLeavesTheOthers) {
    AudioSource& a = sourceWith(toneOf(1));
    AudioSource& b = sourceWith(toneOf(1));
    a.play();
    b.play();
    run(0.2f);
    a.pause();
    // Pausing one source makes isPlaying false, unlike the global pause, under which sources still
    // count as playing.
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    const float held = a.time();
    run(0.3f);
    EXPECT_EQ(a.time(), held);
    // 0.2 s before the other source was paused and 0.3 s after.
    EXPECT_NEAR(b.time(), 0.5f, kSlack);

    a.unpause();
    EXPECT_TRUE(a.isPlaying());
    run(0.1f);
    EXPECT_NEAR(a.time(), held + 0.1f, kSlack);

    a.pause();
    a.play();
    EXPECT_TRUE(a.isPlaying()) << "play clears a pause and starts again";
    EXPECT_EQ(a.time(), 0.f);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheSourceAndEndOnTheirOwn) {
    AudioSource& s = sourceWith(toneOf(1));
    s.loop = true;
    s.play();
    run(0.2f);
    // The one-shot lasts 0.2 s and the next run 0.3 s, so only the looping voice is left
    // afterwards.
    s.playOneShot(toneOf(0.2f), 0.5f);
    EXPECT_EQ(audio->voiceCount(), 2u);
    EXPECT_NEAR(s.time(), 0.2f, kSlack) << "the source's own clip goes on";
    run(0.3f);
    EXPECT_EQ(audio->voiceCount(), 1u) << "the one-shot ended after its length";
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5f, kSlack);

    // A full second long, so when stop is called on the next line it cannot have ended by itself.
    s.playOneShot(toneOf(1), 1);
    s.stop();
    EXPECT_EQ(audio->voiceCount(), 0u) << "stop ends the one-shots too";

    // This source has a clip that was never played, so its one-shot is all that sounds.
    AudioSource& quiet = sourceWith(toneOf(1));
    quiet.playOneShot(toneOf(1));
    EXPECT_FALSE(quiet.isPlaying()) << "one-shots do not count as the source playing";
}

TEST_F(AudioSourceTest, PlayOnStartPlaysAtTheSecondPassAndOnEachActivation) {
    AudioSource& s = sourceWith(toneOf(1));
    s.playOnStart = true;
    AudioSource& manual = sourceWith(toneOf(1));
    GameObject& hidden = eng->world().createObject("hidden");
    // Hidden before the source is added below it, so that source has no chance to start in the
    // first frame.
    hidden.setActive(false);
    AudioSource& later = sourceWith(toneOf(1), &hidden);
    later.playOnStart = true;
    // playOnStart is set after the component was added, which is early enough because nothing
    // starts until a frame runs.
    EXPECT_FALSE(s.isPlaying()) << "nothing before the second pass";

    eng.frames(1, kFrame);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FALSE(manual.isPlaying());
    EXPECT_FALSE(later.isPlaying());

    hidden.setActive(true);
    eng.frames(1, kFrame);
    EXPECT_TRUE(later.isPlaying()) << "second pass on first activation";
    run(0.3f);
    hidden.setActive(false);
    EXPECT_FALSE(later.isPlaying());
    hidden.setActive(true);
    // No frame is run here: the first activation had to wait for the second pass, but later ones
    // play at once.
    EXPECT_TRUE(later.isPlaying()) << "plays again on becoming active";
    // Exactly zero, although it had played for about 0.3 s: becoming active again restarts the
    // clip instead of resuming it.
    EXPECT_EQ(later.time(), 0.f);
}

// Each case starts a looping clip and a one-shot, takes the source out of play in one way, and
// expects both voices to be gone a frame later.
TEST_F(AudioSourceTest, SourcesStopWhenTheyStopTakingPart) {
    struct Case {
        const char* name;
        void (*act)(World&, GameObject& parent, AudioSource&);
    } cases[] = {
        {"object deactivated", [](World&, GameObject&, AudioSource& s) { s.gameObject().setActive(false); }},
        {"parent deactivated", [](World&, GameObject& p, AudioSource&) { p.setActive(false); }},
        {"source disabled", [](World&, GameObject&, AudioSource& s) { s.setEnabled(false); }},
        {"object destroyed", [](World& w, GameObject&, AudioSource& s) { w.destroy(&s.gameObject()); }},
        {"parent destroyed", [](World& w, GameObject& p, AudioSource&) { w.destroy(&p); }},
        {"source destroyed", [](World& w, GameObject&, AudioSource& s) { w.destroy(&s); }},
    };
    for (const Case& c : cases) {
        GameObject& parent = eng->world().createObject("parent");
        Ref<GameObject> parentRef(parent);
        AudioSource& s = sourceWith(toneOf(1), &parent);
        s.loop = true;
        Ref<AudioSource> ref(s);
        s.play();
        // Neither voice can end by itself in the few frames run here: the clip loops and the
        // one-shot lasts a second. A count of zero is therefore the work of the action.
        s.playOneShot(toneOf(1));
        eng.frames(1, kFrame);
        c.act(eng->world(), parent, s);
        eng.frames(1, kFrame);
        // After a destroying case s may refer to a dead object, so only the Ref is asked. The
        // voice count below is checked in every case.
        if (ref) {
            EXPECT_FALSE(ref->isPlaying()) << c.name;
            ref->play();
            EXPECT_FALSE(ref->isPlaying()) << c.name << ": an inactive source cannot start";
        }
        EXPECT_EQ(audio->voiceCount(), 0u) << c.name;
        // Goes through the Ref because one of the cases has already destroyed the parent. Clearing
        // up here keeps voices and objects out of the next case.
        eng->world().destroy(parentRef.get());
        eng.frames(1, kFrame);
    }
}

TEST_F(AudioSourceTest, CopyOfAPlayingSourceStartsSilent) {
    AudioSource& s = sourceWith(toneOf(1));
    s.play();
    run(0.1f);
    // Copied while the original sounds: the clip pointer is shared, the playing state is not.
    GameObject* copy = eng->world().instantiate(s.gameObject());
    ASSERT_NE(copy, nullptr);
    AudioSource* c = copy->getComponent<AudioSource>();
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(c->clip, s.clip);
    c->play();
    // If the copy had taken over the original's hold on its voice, this stop would silence the
    // original.
    c->stop();
    EXPECT_TRUE(s.isPlaying()) << "the copy's stop leaves the original";
}

TEST_F(AudioSourceTest, PlayWithoutAClipWarnsAndStaysSilent) {
    AudioSource& s = sourceWith(nullptr);
    // Has to exist before play is called, since the warning comes from that call.
    LogCapture log;
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "'speaker' has no clip"));
}

TEST(AudioWithoutSystem, SourcesStaySilentAndNothingBreaks) {
    testing_support::TestEngine eng{"audio-none"};
    eng.start();
    GameObject& o = eng->world().createObject("o");
    auto& s = o.addComponent<AudioSource>();
    s.clip = toneOf(1);
    s.play();
    s.playOneShot(toneOf(1));
    // With no AudioSystem there is nothing to hold the pause, so paused() still reads false below.
    Audio::setPaused(true);
    eng.frames(2);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(Audio::paused());
}

} // namespace
