/*
 * Checks that key, pointer and axis changes posted between frames show up in the engine's queries
 * only once a frame has run. One table of sequences drives both the key and the pointer test: Play
 * posts the letters of a step, runs a frame and adds one letter from Reading, so a whole run
 * compares as a short string. The tests after them use their own loops for separate keys, pointer
 * positions and axis values. Input is reached through static calls, so the cases of a test share
 * its state, and the table loops put that state back between cases.
 */
#include "EngineFixture.h"

#include "engine/Input.h"

#include <string>
#include <vector>

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

namespace {

// What a frame reads of a key or of the pointer: D down (and held), U up, H held, - nothing.
char Reading(bool held, bool down, bool up) {
    // A change must agree with the held state: a press leaves the key held, a release leaves it
    // not held. Combinations that break this, such as down and up in one frame, give '?', which no
    // expected string contains, so the comparison fails.
    if (down) return held && !up ? 'D' : '?';
    if (up) return held ? '?' : 'U';
    return held ? 'H' : '-';
}

struct Sequence {
    const char* name;
    std::vector<std::string> posts;  // per frame, posted before it: P press, R release, T tap
    std::string readings;            // per frame
};
// An empty post still runs a frame and gives a reading. For {"P", "RP", "", ""}: frame 1 takes the
// press (D), frame 2 the release (U), the second press waits until frame 3 (D), and frame 4 reads
// it held (H).
const Sequence kSequences[] = {
    {"a press and a release posted together", {"PR", "", ""}, "DU-"},
    {"a tap", {"T", "", ""}, "DU-"},
    {"a press held over frames", {"P", "", ""}, "DHH"},
    {"a release and a press of a held key", {"P", "RP", "", ""}, "DUDH"},
    {"two taps together", {"TT", "", "", "", ""}, "DUDU-"},
    {"a press, a release and a press together", {"PRP", "", "", ""}, "DUDH"},
    {"a release of what is not held", {"R", ""}, "--"},
    {"a press of what is held", {"P", "P", ""}, "DHH"},
};

class Inputs : public enginetest::EngineTest {
protected:
    // Plays a sequence and answers the readings of each frame.
    template <typename Post, typename Read>
    std::string Play(const Sequence& s, Post post, Read read) {
        std::string readings;
        for (const std::string& frame : s.posts) {
            // The letters of one step are posted with no frame between them, which is what makes
            // the later ones wait their turn.
            for (const char op : frame) post(op);
            app.Frame();
            readings += read();
        }
        return readings;
    }
};

TEST_F(Inputs, KeysTakeWhatIsPostedInOrderOneChangeAFrame) {
    for (const Sequence& s : kSequences) {
        SCOPED_TRACE(s.name);
        const auto post = [](char op) {
            if (op == 'P') Input::PressKey(KeyCode::Space);
            if (op == 'R') Input::ReleaseKey(KeyCode::Space);
            if (op == 'T') Input::TapKey(KeyCode::Space);
        };
        const auto read = [] {
            // A is not posted in this test, so a change to Space that leaked into another key
            // would fail here.
            EXPECT_FALSE(Input::GetKey(KeyCode::A) || Input::GetKeyDown(KeyCode::A) || Input::GetKeyUp(KeyCode::A));
            return Reading(Input::GetKey(KeyCode::Space), Input::GetKeyDown(KeyCode::Space), Input::GetKeyUp(KeyCode::Space));
        };
        EXPECT_EQ(Play(s, post, read), s.readings);
        // Sequences that end with the key held need this release, and the frames after it let the
        // up reading pass, so that the next sequence starts from '-'. After the others it is just
        // a release of what is not held.
        Input::ReleaseKey(KeyCode::Space);
        app.RunFrames(3);
    }
}

TEST_F(Inputs, PointerTakesWhatIsPostedInOrderOneChangeAFrame) {
    for (const Sequence& s : kSequences) {
        SCOPED_TRACE(s.name);
        const auto post = [](char op) {
            if (op == 'P') Input::PressPointer({10, 20});
            if (op == 'R') Input::ReleasePointer();
            if (op == 'T') Input::TapPointer({10, 20});
        };
        const auto read = [] { return Reading(Input::GetPointer(), Input::GetPointerDown(), Input::GetPointerUp()); };
        EXPECT_EQ(Play(s, post, read), s.readings);
        Input::ReleasePointer();
        app.RunFrames(3);
    }
}

// What waits behind one key's change holds back nothing of another's.
TEST_F(Inputs, KeysChangeEachOnItsOwn) {
    // Frame by frame, A's letter then B's: DD for the two presses, UU once A's release is posted
    // as well, then -D and -U while B's second tap plays out alone.
    Input::PressKey(KeyCode::A);
    Input::TapKey(KeyCode::B);
    Input::TapKey(KeyCode::B);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));  // nothing before the frame
    std::string readings;
    const auto read = [&] {
        readings += Reading(Input::GetKey(KeyCode::A), Input::GetKeyDown(KeyCode::A), Input::GetKeyUp(KeyCode::A));
        readings += Reading(Input::GetKey(KeyCode::B), Input::GetKeyDown(KeyCode::B), Input::GetKeyUp(KeyCode::B));
        readings += ' ';
    };
    app.Frame();
    read();
    Input::ReleaseKey(KeyCode::A);
    for (int f = 0; f < 3; ++f) {
        app.Frame();
        read();
    }
    EXPECT_EQ(readings, "DD UU -D -U ");
}

TEST_F(Inputs, PointerIsWhereItsPressMoveOrReleaseWasPosted) {
    struct Frame {
        char reading;
        Vector2 at;
    };
    struct Case {
        const char* name;
        std::vector<std::string> posts;  // P press at (1, 1), M move to (5, 5), N move to (9, 9), R release
        std::vector<Frame> frames;
    };
    // In the first case the move may not be taken along with the press, or the press would be read
    // at (5, 5). Frame 1 gives D at (1, 1); frame 2 takes the move and the release together and
    // gives U at (5, 5).
    const Case cases[] = {
        {"a press, a move and a release together: down where pressed, then moved, up there",
         {"PMR", "", ""},
         {{'D', {1, 1}}, {'U', {5, 5}}, {'-', {5, 5}}}},
        {"moves of a frame without a press: the last one", {"MN", ""}, {{'-', {9, 9}}, {'-', {9, 9}}}},
        {"a drag: a press, then a move a frame", {"P", "M", "N", "R"}, {{'D', {1, 1}}, {'H', {5, 5}}, {'H', {9, 9}}, {'U', {9, 9}}}},
        {"a move before a press of the same frame", {"MP", "R"}, {{'D', {1, 1}}, {'U', {1, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer keeps its last position from the case before, so this sets the start that
        // the check at f == 0 expects.
        Input::MovePointer({0, 0});
        app.Frame();
        for (size_t f = 0; f < c.posts.size(); ++f) {
            for (const char op : c.posts[f]) {
                if (op == 'P') Input::PressPointer({1, 1});
                if (op == 'M') Input::MovePointer({5, 5});
                if (op == 'N') Input::MovePointer({9, 9});
                if (op == 'R') Input::ReleasePointer();
            }
            EXPECT_EQ(Input::pointerPosition(), f == 0 ? Vector2(0, 0) : c.frames[f - 1].at);  // not before the frame
            app.Frame();
            SCOPED_TRACE("frame " + std::to_string(f + 1));
            EXPECT_EQ(Reading(Input::GetPointer(), Input::GetPointerDown(), Input::GetPointerUp()), c.frames[f].reading);
            EXPECT_EQ(Input::pointerPosition(), c.frames[f].at);
        }
        Input::ReleasePointer();
        app.RunFrames(2);
    }
}

TEST_F(Inputs, AxesTakeTheirLastValueAtTheNextFrameWithinOneEachWay) {
    struct Case {
        const char* name;
        std::vector<float> posted;
        float reads;
    };
    const Case cases[] = {{"a value", {0.25f}, 0.25f},
                          {"the last of a frame", {1, -0.5f}, -0.5f},
                          {"above one", {3}, 1},
                          {"below minus one", {-7}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::SetAxis("Horizontal", 0);
        app.Frame();
        // Values for an axis do not queue as key changes do: after 1 and then -0.5 in one frame,
        // the next frame reads -0.5 and the 1 is not seen.
        for (const float v : c.posted) Input::SetAxis("Horizontal", v);
        EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
        app.Frame();
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.reads);
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.reads);
        EXPECT_EQ(Input::GetAxis("Vertical"), 0);  // never set
        app.Frame();
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.reads);  // it stays
    }
}

}  // namespace
