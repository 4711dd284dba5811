/*
 * Checks how animation documents become clips, controllers and particles, and what is refused on
 * the way. Most tests fill a library of their own through LoadDocument, which takes a document
 * whole or not at all. The content store test goes through the application's library instead,
 * where a fault costs just the faulty entry and what depends on it. The last test builds an
 * application on the real resource tree and expects no problem in the log. Faults are recognised
 * by a part of the logged text, so rewording a message in the library means changing it here too.
 */
#include "AnimFixture.h"

#include "engine/Resources.h"
#include "engine/anim/Animator.h"

using engine::AnimationLibrary;
using engine::LogType;

namespace {

using AnimationLibraryTest = animtest::AnimTest;

// Each case holds one fault and the part of the error text that names it. The load has to fail,
// log that error once and leave nothing behind.
TEST_F(AnimationLibraryTest, FaultyDocumentIsReportedAndAddsNothing) {
    struct Case {
        const char* name;
        const char* json;
        // A part of the expected message, searched for inside the logged text.
        const char* report;
    };
    const Case cases[] = {
        {"not JSON", "{", "not a JSON object"},
        {"not an object", "[1]", "not a JSON object"},
        {"clips not by name", R"({"clips": [1]})", "not an object of entries"},
        {"clip without length", R"({"clips": {"c": {}}})", "has no length"},
        {"negative length", R"({"clips": {"c": {"length": -1}}})", "'length' must be"},
        {"event without function", R"({"clips": {"c": {"length": 1, "events": [{"time": 0.1}]}}})", "names no function"},
        {"event with a text argument", R"({"clips": {"c": {"length": 1, "events": [{"time": 0.1, "function": "F", "int": "1"}]}}})",
         "'int' is not an integer"},
        {"position track without keys", R"({"clips": {"c": {"length": 1, "positions": [{"path": "Body"}]}}})", "has no list of keys"},
        {"position key of two numbers", R"({"clips": {"c": {"length": 1, "positions": [{"keys": [[0, 1]]}]}}})",
         "is not [time, x, y]"},
        {"position key before the clip", R"({"clips": {"c": {"length": 1, "positions": [{"keys": [[-1, 0, 0]]}]}}})",
         "time is below 0"},
        {"position key of a text", R"({"clips": {"c": {"length": 1, "positions": [{"keys": [[0, "x", 0]]}]}}})",
         "other than numbers"},
        {"state of an unknown clip", R"({"controllers": {"k": {"states": [{"name": "S", "clip": "nope"}]}}})",
         "unknown clip 'nope'"},
        {"no states", R"({"controllers": {"k": {"states": []}}})", "has no list of states"},
        {"state twice", R"({"clips": {"c": {"length": 1}}, "controllers": {"k": {"states": [
            {"name": "S", "clip": "c"}, {"name": "S", "clip": "c"}]}}})", "appears twice"},
        {"unknown default", R"({"clips": {"c": {"length": 1}}, "controllers": {"k": {"default": "T", "states": [
            {"name": "S", "clip": "c"}]}}})", "default state 'T'"},
        {"unknown follower", R"({"clips": {"c": {"length": 1}}, "controllers": {"k": {"states": [
            {"name": "S", "clip": "c", "next": "T"}]}}})", "unknown state 'T'"},
        {"speed parameter not declared", R"({"clips": {"c": {"length": 1}}, "controllers": {"k": {"states": [
            {"name": "S", "clip": "c", "speedParameter": "P"}]}}})", "is not a float parameter"},
        {"parameter of no type", R"({"clips": {"c": {"length": 1}}, "controllers": {"k": {"parameters": {"P": {"type": "vector"}},
            "states": [{"name": "S", "clip": "c"}]}}})", "no known type"},
        {"particles with a text duration", R"({"particles": {"p": {"duration": "1"}}})", "'duration' is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationLibrary library;
        // The log is shared by all cases, so it is emptied to count this case's errors alone.
        logs.clear();
        // A good clip beside the fault must not get in either.
        std::string text = c.json;
        EXPECT_FALSE(library.LoadDocument("case", text));
        // Exactly one, so a fault reported twice fails as well. The last logged text is printed on
        // failure to show what was said instead.
        EXPECT_EQ(CountLog(LogType::ERROR, c.report), 1) << (logs.empty() ? "" : logs.back().text);
        // Several cases hold a sound clip "c" next to a faulty controller, such as the one with a
        // state named twice. That clip must be missing too.
        EXPECT_EQ(library.FindClip("c"), nullptr);
        EXPECT_EQ(library.FindController("k"), nullptr);
    }
}

TEST_F(AnimationLibraryTest, NamesAlreadyLoadedAreRefused) {
    AnimationLibrary library;
    ASSERT_TRUE(library.LoadDocument("a", R"({"clips": {"c": {"length": 1}}})"));
    // "c" is already taken, which refuses the whole document, so the new clip "d" does not get in
    // either.
    EXPECT_FALSE(library.LoadDocument("b", R"({"clips": {"c": {"length": 2}, "d": {"length": 1}}})"));
    // The length is still 1 from the first document, not 2 from the refused one.
    EXPECT_FLOAT_EQ(library.FindClip("c")->length, 1.0f);
    EXPECT_EQ(library.FindClip("d"), nullptr);
    // A later document may use the clips of an earlier one.
    EXPECT_TRUE(library.LoadDocument("c", R"({"controllers": {"k": {"states": [{"name": "S", "clip": "c"}]}}})"));
    // Compares pointers: the state refers to the library's own clip, not to a copy.
    EXPECT_EQ(library.FindController("k")->states[0].clip, library.FindClip("c"));
}

// The file lists the times 0.5, 0.1, 0.5. Sorting must put "A" first and keep "B" before "C",
// because events at the same time fire in file order.
TEST_F(AnimationLibraryTest, EventsAreKeptInTimeOrder) {
    AnimationLibrary library;
    ASSERT_TRUE(library.LoadDocument("a", R"({"clips": {"c": {"length": 1, "events": [
        {"time": 0.5, "function": "B"}, {"time": 0.1, "function": "A", "int": 3}, {"time": 0.5, "function": "C"}]}}})"));
    const auto& events = library.FindClip("c")->events;
    // An assert, since the lines below index up to 2.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].function, "A");
    EXPECT_EQ(events[0].intParameter, 3);
    EXPECT_EQ(events[1].function, "B");  // same time: file order
    EXPECT_EQ(events[2].function, "C");
}

// Unlike LoadDocument on the library, this route keeps the good entries of a file. "test/Broken"
// has a text for its length and is dropped, and "test/Lost" falls with it because its state needs
// that clip.
TEST_F(AnimationLibraryTest, EntriesComeFromEveryContentFileAndAFaultCostsOnlyItsEntry) {
    // Content may spread a kind over files; the library takes its kinds from the whole store.
    ASSERT_TRUE(app.content().LoadDocument("enemies", R"({
        "clips": {"test/Walk": {"length": 1}, "test/Broken": {"length": "long"}},
        "controllers": {"test/Walker": {"states": [{"name": "Walk", "clip": "test/Walk"}]},
                        "test/Lost": {"states": [{"name": "Fall", "clip": "test/Broken"}]}}})"));
    ASSERT_TRUE(app.content().LoadDocument("effects", R"({"particles": {"test/dust": {"duration": 2}}})"));
    AnimationLibrary& library = Library();
    EXPECT_NE(library.FindClip("test/Walk"), nullptr);
    EXPECT_NE(library.FindController("test/Walker"), nullptr);
    EXPECT_FLOAT_EQ(library.FindParticles("test/dust")->duration, 2);
    EXPECT_EQ(library.FindClip("test/Broken"), nullptr);
    EXPECT_EQ(library.FindController("test/Lost"), nullptr);
    // Two separate errors are expected, one for the clip and one for the controller that could not
    // find it.
    EXPECT_EQ(CountLog(LogType::ERROR, "clips \"test/Broken\""), 1);
    EXPECT_EQ(CountLog(LogType::ERROR, "unknown clip 'test/Broken'"), 1);
}

// Uses no fixture because the resource root and the log handler must be in place before the
// application is built.
TEST(AnimationSamplePack, LoadsFromTheResourceTree) {
    const auto saved = engine::Resources::Root();
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    std::vector<std::string> problems;
    const int handler = engine::Log::AddHandler([&](std::string_view m, std::string_view, LogType t) {
        // Everything above a plain log line counts as a problem, warnings included.
        if (t != LogType::LOG) problems.emplace_back(m);
    });
    engine::Application app;
    AnimationLibrary& library = app.animation().library();
    // The handler and the root are put back before the first check, so an assert that leaves the
    // test early cannot carry them into other tests.
    engine::Log::RemoveHandler(handler);
    engine::Resources::SetRoot(saved);
    EXPECT_TRUE(problems.empty()) << problems.front();
    const engine::AnimatorController* character = library.FindController("character");
    ASSERT_NE(character, nullptr);
    // defaultState is an index into the states, hence the lookup to get a name.
    EXPECT_EQ(character->states[static_cast<size_t>(character->defaultState)].name, "Idle");
    for (const char* state : {"Idle", "Run", "RunStart", "Attack", "Jump", "Die"}) {
        // FindState answers with an index, so 0 is a valid hit.
        EXPECT_GE(character->FindState(state), 0) << state;
    }
    ASSERT_NE(library.FindController("enemy"), nullptr);
    ASSERT_NE(library.FindParticles("hit_spark"), nullptr);
    EXPECT_FLOAT_EQ(library.FindParticles("hit_spark")->duration, 0.3f);
}

}  // namespace
