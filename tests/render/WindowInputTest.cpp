/*
 * Feeds hand-built SDL events to WindowInput.Handle and checks the InputState that Read then
 * returns for a frame. Mouse and touch both end up as contacts in drawable pixels, counted from
 * the bottom left.
 */
#include <gtest/gtest.h>

#include "render/WindowInput.h"

namespace mr {
namespace {

// SDL_Event is a union, so the coordinates must go into the member that matches the type. For
// motion events the button argument is ignored.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class WindowInputTest : public ::testing::Test {
protected:
    // Drawable and window start out the same size, so one window unit is one pixel until a test
    // sets other sizes.
    void SetUp() override { input.SetSizes({1280.0f, 720.0f}, {1280.0f, 720.0f}); }
    WindowInput input;
};

// SDL counts rows from the top; the game's screen from the bottom.
TEST_F(WindowInputTest, PointerCountsFromTheBottomLeft) {
    // Row 20 from the top of 720 is 700 from the bottom.
    input.Handle(Mouse(SDL_MOUSEMOTION, 100, 20));
    InputState state = input.Read(0);
    EXPECT_EQ(state.PointerPosition, Vec2(100.0f, 700.0f));
    EXPECT_EQ(state.ScreenSize, Vec2(1280.0f, 720.0f));
    EXPECT_FALSE(state.PointerDown);
    EXPECT_TRUE(state.Contacts.empty());

    // On a high density screen the drawable has more pixels than the window has units.
    input.SetSizes({2560.0f, 1440.0f}, {1280.0f, 720.0f});
    // The scale is now 2: (100, 20) becomes (200, 40), and 1440 - 40 gives 1400.
    input.Handle(Mouse(SDL_MOUSEMOTION, 100, 20));
    EXPECT_EQ(input.Read(1).PointerPosition, Vec2(200.0f, 1400.0f));
}

TEST_F(WindowInputTest, LeftButtonIsThePrimaryPointerAndFingerZero) {
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    EXPECT_FALSE(input.Read(0).PointerDown) << "only the left button presses";

    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    input.Handle(Mouse(SDL_MOUSEMOTION, 50, 10));
    InputState held = input.Read(1);
    EXPECT_TRUE(held.PointerDown);
    ASSERT_EQ(held.Contacts.size(), 1u);
    EXPECT_EQ(held.Contacts[0].Id, 0);
    EXPECT_EQ(held.Contacts[0].Position, Vec2(50.0f, 710.0f));

    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 60, 10));
    InputState released = input.Read(2);
    EXPECT_FALSE(released.PointerDown);
    EXPECT_EQ(released.PointerPosition, Vec2(60.0f, 710.0f));
    EXPECT_TRUE(released.Contacts.empty());
}

// A click shorter than a frame still reaches the game as a press, then a release.
TEST_F(WindowInputTest, QuickClickLastsOneFrame) {
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
    // Read moves the state on: the first call reports the press although the release was already
    // handled, and the next call reports the release.
    EXPECT_TRUE(input.Read(0).PointerDown);
    EXPECT_FALSE(input.Read(1).PointerDown);
}

TEST_F(WindowInputTest, FingersAreContactsInPixels) {
    input.Handle(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    input.Handle(Finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f));
    // Half of 1280 is 640, and a fraction of 0 is the top row, so it reads 720 from the bottom.
    input.Handle(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.0f));
    InputState two = input.Read(0);
    ASSERT_EQ(two.Contacts.size(), 2u);
    EXPECT_EQ(two.Contacts[0].Position, Vec2(640.0f, 720.0f));
    EXPECT_EQ(two.Contacts[1].Position, Vec2(640.0f, 360.0f));
    EXPECT_NE(two.Contacts[0].Id, two.Contacts[1].Id);

    // With finger 77 lifted, finger 78 moves up to slot 0 of the list, so contacts are matched by
    // id and not by position.
    input.Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.0f));
    InputState one = input.Read(1);
    ASSERT_EQ(one.Contacts.size(), 1u);
    EXPECT_EQ(one.Contacts[0].Id, two.Contacts[1].Id) << "a finger keeps its id";
}

}  // namespace
}  // namespace mr
