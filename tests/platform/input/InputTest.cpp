/*
 * Checks the script format that replays pointer input, and the way raw contacts become presses,
 * touches and phases. A script is parsed from JSON lines into keys that hold until the next one,
 * and refuses bad input with the source name and line number. Input asks its source for one state
 * per world frame and compares it with the frame before, so the phase tests run the world frame by
 * frame. ContactFrames stands in for a device where several fingers are needed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/rendering/Screen.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// The fixed name stands in for a file path, so the expected messages can be written out in full.
std::unique_ptr<InputScript> ParseScript(const std::string& text) {
    std::istringstream in(text);
    return InputScript::Parse(in, "input.jsonl");
}

// A source that plays a fixed list of finger sets, one per frame.
class ContactFrames final : public IInputSource {
public:
    explicit ContactFrames(std::vector<std::vector<Contact>> frames) : _frames(std::move(frames)) {}
    InputState Read(int64_t frame) override {
        InputState state;
        // Past the end of the list the default state is returned, which reads as no finger down.
        if (frame < static_cast<int64_t>(_frames.size())) {
            state.Contacts = _frames[static_cast<size_t>(frame)];
        }
        return state;
    }

private:
    std::vector<std::vector<Contact>> _frames;
};

TEST(InputScript, ReadsKeysAndScreenLine) {
    // The empty second line is skipped, and a fractional coordinate is accepted.
    auto script = ParseScript(
        "{\"screen\": [720, 1280]}\n"
        "\n"
        "{\"frame\": 0, \"x\": 10, \"y\": 20.5, \"down\": false}\n"
        "{\"frame\": 3, \"x\": 720, \"y\": 0, \"down\": true}\n");
    EXPECT_EQ(script->ScreenSize(), Vec2(720.0f, 1280.0f));
    // The screen line is not a key, so two keys remain, counted from 0.
    ASSERT_EQ(script->Keys().size(), 2u);
    EXPECT_EQ(script->Keys()[1].Frame, 3);
    // x = 720 on a screen 720 wide is accepted: the edge itself still counts as inside.
    EXPECT_EQ(script->Keys()[1].Position, Vec2(720.0f, 0.0f));
    EXPECT_TRUE(script->Keys()[1].Down);
    // A state holds from its frame on.
    EXPECT_FALSE(script->Read(2).PointerDown);
    // Frame 2 has no key, so the state of frame 0 holds; frame 100 likewise repeats frame 3.
    EXPECT_EQ(script->Read(2).PointerPosition, Vec2(10.0f, 20.5f));
    EXPECT_TRUE(script->Read(100).PointerDown);
    // A script without a screen line falls back to 1080 x 1920, and an empty one is not an error.
    EXPECT_EQ(ParseScript("")->ScreenSize(), Vec2(1080.0f, 1920.0f));
}

TEST(InputScript, RefusesBadLinesWithTheirNumber) {
    const std::string good = "{\"frame\": 1, \"x\": 1, \"y\": 1, \"down\": true}\n";
    struct Case {
        std::string Text;
        std::string Message;
    };
    const Case cases[] = {
        {good + good, "input.jsonl: line 2: frame 1 is not after the previous frame 1"},
        {good + "\n{\"frame\": 2, \"x\": 1, \"y\": 1}\n", "input.jsonl: line 3: missing \"down\""},
        {"{\"frame\": 2, \"x\": 1", "input.jsonl: line 1: not valid JSON (at character 20)"},
        {"[1, 2]", "input.jsonl: line 1: expected a JSON object"},
        {"{\"frame\": -1, \"x\": 1, \"y\": 1, \"down\": true}",
         "input.jsonl: line 1: \"frame\" must be a whole number from 0 up"},
        {"{\"frame\": 1.5, \"x\": 1, \"y\": 1, \"down\": true}",
         "input.jsonl: line 1: \"frame\" must be a whole number from 0 up"},
        {"{\"frame\": 1, \"x\": \"1\", \"y\": 1, \"down\": true}",
         "input.jsonl: line 1: \"x\" must be a number"},
        {"{\"frame\": 1, \"x\": 1, \"y\": 1, \"down\": 1}",
         "input.jsonl: line 1: \"down\" must be true or false"},
        {"{\"frame\": 1, \"x\": 1, \"y\": 1, \"down\": true, \"up\": 1}",
         "input.jsonl: line 1: unknown member \"up\""},
        {"{\"screen\": [100, 100]}\n{\"frame\": 1, \"x\": 1, \"y\": 101, \"down\": true}",
         "input.jsonl: line 2: position (1, 101) is outside the 100 x 100 screen"},
        {good + "{\"screen\": [100, 100]}",
         "input.jsonl: line 2: the screen line must be the first line"},
        {"{\"screen\": [100, 0]}",
         "input.jsonl: line 1: \"screen\" must be [width, height] in whole pixels above 0"},
        // A number beyond a double once escaped as a raw library error.
        {good + "{\"frame\": 2, \"x\": 1e400, \"y\": 1, \"down\": true}",
         "input.jsonl: line 2: not valid JSON: number overflow parsing '1e400'"},
        // A line without an end (a binary file) is refused at its length cap.
        {good + std::string(5000, ' '), "input.jsonl: line 2: longer than 4096 characters"},
        {"{\"frame\": 1, \"tap\": \"\"}",
         "input.jsonl: line 1: \"tap\" must be the name of a button"},
        {"{\"frame\": 1, \"tap\": \"Start\", \"x\": 1}",
         "input.jsonl: line 1: unknown member \"x\" (a tap line holds \"frame\" and \"tap\")"},
        {"{\"frame\": 1, \"tap\": \"Start\"}\n{\"frame\": 2, \"x\": 1, \"y\": 1, \"down\": true}",
         "input.jsonl: line 2: frame 2 is not after the release of the tap of line 1 at frame 2"},
    };
    for (const Case& c : cases) {
        try {
            ParseScript(c.Text);
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const std::runtime_error& e) {
            // Compares the whole text, so the name, line number and wording are all part of what
            // is checked.
            EXPECT_EQ(std::string(e.what()), c.Message) << c.Text;
        }
    }
}

// /dev/zero was read to 4 GB before the script gave up.
TEST(InputScript, EndlessFileStopsAtTheFirstLongLine) {
    // The device yields zero bytes without a newline, so only the length cap can end the first
    // line.
    try {
        InputScript::Load("/dev/zero");
        ADD_FAILURE() << "read /dev/zero";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "/dev/zero: line 1: longer than 4096 characters");
    }
}

TEST(InputScript, TapPressesAtTheResolvedButtonForOneFrame) {
    auto script = ParseScript(
        "{\"frame\": 2, \"tap\": \"GameStartButton\"}\n"
        "{\"frame\": 6, \"tap\": \"Missing\"}\n");
    std::vector<std::string> asked;
    // Records each name it is asked for, which lets the test see when and how often the script
    // looks a button up.
    script->SetTapResolver([&](const std::string& name) -> std::optional<Vec2> {
        asked.push_back(name);
        if (name == "GameStartButton") {
            return Vec2(300.0f, 400.0f);
        }
        return std::nullopt;
    });
    EXPECT_FALSE(script->Read(1).PointerDown);
    // Reading an earlier frame must not look anything up: the button's place is wanted as it is in
    // the frame of the tap.
    EXPECT_TRUE(asked.empty());
    const InputState down = script->Read(2);
    EXPECT_TRUE(down.PointerDown);
    EXPECT_EQ(down.PointerPosition, Vec2(300.0f, 400.0f));
    ASSERT_EQ(down.Contacts.size(), 1u);
    // Released in the next frame at the same place; the button is looked up once.
    const InputState up = script->Read(3);
    EXPECT_FALSE(up.PointerDown);
    EXPECT_EQ(up.PointerPosition, Vec2(300.0f, 400.0f));
    // The release reused the place found at the press, so there is still one entry.
    EXPECT_EQ(asked, std::vector<std::string>{"GameStartButton"});
    try {
        // The unknown name passed the parser and fails here, at its own frame, with the line it
        // was written on.
        script->Read(6);
        ADD_FAILURE() << "an unknown button was tapped";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "input.jsonl: line 2: no active button \"Missing\" in the scene");
    }
}

TEST(InputScript, MissingFileNamesIt) {
    EXPECT_THROW(
        {
            try {
                InputScript::Load("/nonexistent/input.jsonl");
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "/nonexistent/input.jsonl: cannot open");
                // Rethrown so that the outer check sees the exception; without it, a wrong message
                // and a missing exception could not both be reported.
                throw;
            }
        },
        std::runtime_error);
}

TEST(Input, PointerPhasesFrameByFrame) {
    World world;
    Input& input = world.Require<Input>();
    input.SetSource(
        ParseScript("{\"screen\": [800, 600]}\n"
                    "{\"frame\": 1, \"x\": 100, \"y\": 50, \"down\": true}\n"
                    "{\"frame\": 2, \"x\": 130, \"y\": 50, \"down\": true}\n"
                    "{\"frame\": 4, \"x\": 130, \"y\": 60, \"down\": false}\n"
                    "{\"frame\": 5, \"x\": 200, \"y\": 60, \"down\": true}\n"));
    struct Expected {
        bool Pressed, Held, Released;
        int Touches;
        TouchPhase Phase;
        Vec2 Delta;
    };
    // One row per frame from 0. Frame 3 has no key, so the state of frame 2 holds and the touch
    // turns stationary. At frame 5 the pointer jumps from 130 to 200, but a new press starts with
    // no delta.
    const Expected frames[] = {
        {false, false, false, 0, TouchPhase::Began, {0, 0}},      // 0: nothing yet
        {true, true, false, 1, TouchPhase::Began, {0, 0}},        // 1: press
        {false, true, false, 1, TouchPhase::Moved, {30, 0}},      // 2: drag
        {false, true, false, 1, TouchPhase::Stationary, {0, 0}},  // 3: hold still
        {false, false, true, 1, TouchPhase::Ended, {0, 0}},       // 4: release
        {true, true, false, 1, TouchPhase::Began, {0, 0}},        // 5: a new press
    };
    for (size_t f = 0; f < std::size(frames); ++f) {
        world.Frame(Frame60);
        const Expected& e = frames[f];
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(input.PointerPressedThisFrame(), e.Pressed);
        EXPECT_EQ(input.PointerHeld(), e.Held);
        EXPECT_EQ(input.PointerReleasedThisFrame(), e.Released);
        // Stops the test on a wrong count, because reading touch 0 below would throw if there were
        // none.
        ASSERT_EQ(input.TouchCount(), e.Touches);
        if (e.Touches > 0) {
            EXPECT_EQ(input.GetTouch(0).Phase, e.Phase);
            EXPECT_EQ(input.GetTouch(0).DeltaPosition, e.Delta);
        }
    }
    EXPECT_EQ(input.PointerPosition(), Vec2(200.0f, 60.0f));
    // The size comes from the script's screen line, which the input hands on to the world's
    // screen.
    EXPECT_EQ(world.Require<Screen>().Size(), Vec2(800.0f, 600.0f));
    // The press of frame 5 is the one touch present, so index 1 is just past the end.
    EXPECT_THROW(input.GetTouch(1), std::out_of_range);
}

TEST(Input, FingersKeepTheirOrderAndMultiTouchOffReportsOne) {
    // Finger 7 goes down first, finger 3 joins in frame 1, 7 lifts in frame 2 and 3 moves on alone
    // in frame 3.
    const std::vector<std::vector<Contact>> frames = {
        {{7, {10, 10}}},
        {{3, {50, 50}}, {7, {12, 10}}},  // a second finger; the device lists it first
        {{3, {50, 50}}},                 // the first finger lifts
        {{3, {51, 50}}},
    };
    for (bool multiTouch : {true, false}) {
        SCOPED_TRACE(multiTouch ? "multi-touch" : "single touch");
        World world;
        Input& input = world.Require<Input>();
        input.SetMultiTouchEnabled(multiTouch);
        // The source is given a copy of the frames, so both passes of the loop play the same
        // input.
        input.SetSource(std::make_unique<ContactFrames>(frames));
        std::vector<std::string> seen;
        for (size_t f = 0; f < frames.size(); ++f) {
            world.Frame(Frame60);
            std::string line;
            for (int i = 0; i < input.TouchCount(); ++i) {
                const Touch& t = input.GetTouch(i);
                // The phase picks its letter by number: began, moved, stationary, ended. This
                // relies on the enum keeping that order.
                line += std::to_string(t.FingerId) + ":" + "BMSE"[static_cast<int>(t.Phase)] + " ";
            }
            seen.push_back(line);
        }
        if (multiTouch) {
            // Finger 7 stays in front though the device lists 3 first, and a lifted finger is
            // reported once more as ended.
            EXPECT_EQ(seen, (std::vector<std::string>{"7:B ", "7:M 3:B ", "7:E 3:S ", "3:M "}));
        } else {
            // The second finger is never taken while the first is tracked, and not in the
            // frame the first one lifts.
            EXPECT_EQ(seen, (std::vector<std::string>{"7:B ", "7:M ", "7:E ", "3:B "}));
        }
    }
}

}  // namespace
}  // namespace mr
