/*
 * Checks how sound sources play, pause, loop and stop in simulated time, and how sound documents
 * become clips and numbered groups. Most tests run on a fixture that loads three clips, creates a
 * source on a fresh object, steps the application and then reads the source's state and the events
 * the recorder kept. The last two tests build an application of their own, because they check
 * clips that arrive through the content store or the resource tree instead of a direct load into
 * the library.
 */
#include "AnimFixture.h"

#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using engine::AudioEvent;
using engine::AudioSource;
using engine::GameObject;
using Kind = engine::AudioEvent::Kind;

namespace {

class AudioTest : public animtest::AnimTest {
protected:
    void SetUp() override {
        // Numbers 2 and 5 in one group leave holes on purpose, which the group test relies on. The
        // lengths are the base of the expected times in the other tests.
        ASSERT_TRUE(Clips().LoadDocument("test", R"({"sounds": {
            "test/slash": {"group": "test/SE", "number": 2, "length": 0.5},
            "test/fly": {"group": "test/SE", "number": 5, "length": 1.0},
            "test/theme": {"group": "test/BGM", "number": 0, "length": 2.0}}})"));
    }
    engine::AudioClipLibrary& Clips() { return app.audio().clips(); }
    // The clip must be set before Play. An unknown name makes Find return null, so the source
    // simply has no clip; the recorder test uses this for its silent source.
    AudioSource* Source(const char* clip) {
        GameObject* o = GameObject::Create("Audio_0");
        AudioSource* s = o->AddComponent<AudioSource>();
        s->clip = Clips().Find(clip);
        return s;
    }
    // Steps the application until the source stops and returns the time that took. It reads
    // unscaled ticks, so the result also holds when the time scale is 0. If the limit runs out
    // first it returns -1, which lies outside the tolerance of the callers' expected times.
    double PlayedSeconds(AudioSource* s, double limit = 10) {
        const double start = engine::Time::ToSeconds(engine::Time::UnscaledTicks());
        if (!app.RunUntil([&] { return !s->isPlaying(); }, limit)) return -1;
        return engine::Time::ToSeconds(engine::Time::UnscaledTicks()) - start;
    }
    const std::vector<AudioEvent>& Events() { return app.audio().recorder().events(); }
};

// Playing time is length divided by pitch: the 0.5 s clip takes 0.5 / 2 = 0.25 s at pitch 2 and
// 0.5 / 0.5 = 1.0 s at pitch 0.5. The time scale has no part in it.
TEST_F(AudioTest, ClipStopsAfterItsLengthOverPitchWhateverTheTimeScale) {
    struct Case {
        const char* name;
        float pitch;
        float timeScale;
        double seconds;
    };
    const Case cases[] = {
        {"pitch 1", 1, 1, 0.5},
        {"pitch 2 halves it", 2, 1, 0.25},
        {"pitch 0.5 doubles it", 0.5f, 1, 1.0},
        {"time scale 0 does not hold sound", 1, 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* s = Source("test/slash");
        s->pitch = c.pitch;
        engine::Time::SetTimeScale(c.timeScale);
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        // The tolerance of 0.02 s is a little more than one step of 1/60 s, since an end can only
        // be noticed on a step.
        EXPECT_NEAR(PlayedSeconds(s), c.seconds, 0.02);
        EXPECT_EQ(Events().back().kind, Kind::END);
        // The time scale is set through a static call and is not tied to the source, so it is put
        // back before the test goes on.
        engine::Time::SetTimeScale(1);
        GameObject::DestroyImmediate(s->gameObject());
    }
}

TEST_F(AudioTest, PausedSourceIsNotPlayingAndResumesWhereItWas) {
    AudioSource* s = Source("test/fly");
    s->Play();
    app.RunSeconds(0.4);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // Waits far longer than the 1.0 s clip, so a pause that let time run on would show. The
    // position stays at 0.4 s, which leaves 1.0 - 0.4 = 0.6 s to play after UnPause.
    app.RunSeconds(5);
    EXPECT_NEAR(s->time(), 0.4, 0.02);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(PlayedSeconds(s), 0.6, 0.02);
}

TEST_F(AudioTest, LoopingSourcePlaysUntilStopped) {
    AudioSource* s = Source("test/slash");
    s->loop = true;
    s->Play();
    // Three seconds cover the 0.5 s clip six times. Starting over is not recorded as an end, so
    // the recorder holds no END and just the one STOP from the explicit call.
    app.RunSeconds(3);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(app.audio().recorder().Count(Kind::END, "test/slash"), 0);
    EXPECT_EQ(app.audio().recorder().Count(Kind::STOP, "test/slash"), 1);
}

// Switching off ends the sound instead of pausing it, so switching on again stays silent unless
// playOnAwake is set. Play on an object that is off has no effect but one warning.
TEST_F(AudioTest, SwitchingTheObjectOffStopsTheSound) {
    AudioSource* s = Source("test/fly");
    s->Play();
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->SetActive(true);
    EXPECT_FALSE(s->isPlaying());
    s->playOnAwake = true;
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(CountLog(engine::LogType::WARNING, "cannot play while switched off"), 1);
}

// A second Play restarts the clip and records another PLAY with no STOP or END between them. At
// pitch 1.2 the clip lasts 0.5 / 1.2, about 0.42 s, so the one second run reaches its end.
TEST_F(AudioTest, RecorderKeepsWhatPlayedInOrder) {
    AudioSource* s = Source("test/slash");
    s->volume = 0.3f;
    s->pitch = 1.2f;
    s->Play();
    s->Pause();
    s->UnPause();
    s->Play();  // from the start again
    app.RunSeconds(1);
    std::vector<std::string> seen;
    for (const AudioEvent& e : Events()) seen.push_back(engine::AudioEventKindName(e.kind) + std::string(" ") + e.clip);
    EXPECT_EQ(seen, (std::vector<std::string>{"play test/slash", "pause test/slash", "unpause test/slash",
                                              "play test/slash", "end test/slash"}));
    EXPECT_EQ(Events().front().source, "Audio_0");
    EXPECT_FLOAT_EQ(Events().front().volume, 0.3f);
    EXPECT_FLOAT_EQ(Events().front().pitch, 1.2f);

    // A source without a clip plays nothing and records nothing.
    app.audio().recorder().Clear();
    AudioSource* silent = Source("test/none");
    silent->Play();
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_TRUE(Events().empty());
}

// An output that is set takes the place of the recorder: the first sound reaches only the counter,
// the second only the recorder, so both count one.
TEST_F(AudioTest, AnotherOutputHearsWhatPlays) {
    struct Counter : engine::AudioOutput {
        int plays = 0;
        void Report(const AudioEvent& e) override { plays += e.kind == Kind::PLAY; }
    } counter;
    app.audio().SetOutput(&counter);
    Source("test/slash")->Play();
    // Null hands the events back to the recorder. It also has to happen before the test returns,
    // because the counter is a local and the application outlives it.
    app.audio().SetOutput(nullptr);
    Source("test/slash")->Play();
    EXPECT_EQ(counter.plays, 1);
    EXPECT_EQ(app.audio().recorder().Count(Kind::PLAY, "test/slash"), 1);
}

// A group is indexed by clip number, so its size is the highest number plus one: number 5 gives 6
// entries. Unused numbers hold null, which callers must check, and an unknown group gives an empty
// list.
TEST_F(AudioTest, GroupsListClipsByNumberWithHoles) {
    const auto se = Clips().Group("test/SE");
    ASSERT_EQ(se.size(), 6u);
    EXPECT_EQ(se[2], Clips().Find("test/slash"));
    EXPECT_EQ(se[5]->name, "test/fly");
    EXPECT_EQ(se[0], nullptr);
    EXPECT_EQ(Clips().Group("test/BGM").size(), 1u);
    EXPECT_TRUE(Clips().Group("none").empty());
}

TEST_F(AudioTest, FaultySoundDocumentIsReportedAndAddsNothing) {
    struct Case {
        const char* name;
        const char* json;
        const char* report;
    };
    // The last two cases collide with clips loaded in SetUp: number 2 of "test/SE" belongs to
    // "test/slash", and "test/fly" exists already.
    const Case cases[] = {
        {"not JSON", "nope", "not a JSON object"},
        {"no length", R"({"sounds": {"s": {"group": "SE", "number": 9}}})", "has no length"},
        {"negative length", R"({"sounds": {"s": {"length": -2}}})", "finite number of 0 or more"},
        {"group without number", R"({"sounds": {"s": {"length": 1, "group": "SE"}}})", "no whole number"},
        {"number out of range", R"({"sounds": {"s": {"length": 1, "group": "SE", "number": 100001}}})", "must lie from 0"},
        {"number taken", R"({"sounds": {"s": {"length": 1, "group": "test/SE", "number": 2}}})", "is taken by another sound"},
        {"name taken", R"({"sounds": {"test/fly": {"length": 1}}})", "already loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, messages from earlier cases would stay in the log and could be counted
        // for this one.
        logs.clear();
        EXPECT_FALSE(Clips().LoadDocument("case", c.json));
        EXPECT_EQ(CountLog(engine::LogType::ERROR, c.report), 1) << (logs.empty() ? "" : logs.back().text);
        EXPECT_EQ(Clips().Find("s"), nullptr);
    }
    EXPECT_FLOAT_EQ(Clips().Find("test/fly")->length, 1.0f);
}

TEST(AudioContentStore, SoundsComeFromEveryContentFile) {
    engine::Application app;
    // Loads through the content store, not the clip library, to show that a "sounds" section in a
    // general content document ends up in the library.
    ASSERT_TRUE(app.content().LoadDocument("enemies", R"({"sounds": {"test/roar": {"length": 1.5}}})"));
    ASSERT_NE(app.audio().clips().Find("test/roar"), nullptr);
    EXPECT_FLOAT_EQ(app.audio().clips().Find("test/roar")->length, 1.5f);
}

TEST(AudioSamplePack, SoundsLoadFromTheResourceTree) {
    const auto saved = engine::Resources::Root();
    // The root must point at the tree before the application is built, since the test loads no
    // sounds itself and expects them to be there. The old root is put back once the application is
    // gone.
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    {
        engine::Application app;
        const auto se = app.audio().clips().Group("SE");
        ASSERT_GT(se.size(), 2u);
        ASSERT_NE(se[2], nullptr);
        EXPECT_GT(se[2]->length, 0);
        EXPECT_FALSE(app.audio().clips().Group("BGM").empty());
    }
    engine::Resources::SetRoot(saved);
}

}  // namespace
