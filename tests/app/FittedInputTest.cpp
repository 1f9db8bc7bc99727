#include <gtest/gtest.h>

#include <memory>

#include "app/FittedInput.h"

namespace mr {
namespace {

class FixedSource final : public IInputSource {
public:
    explicit FixedSource(InputState state) : _state(std::move(state)) {}
    InputState Read(int64_t) override { return _state; }

private:
    InputState _state;
};

// A phone-sized script pressing at the middle of its screen presses the middle of the window.
TEST(FittedInputTest, ScalesTheSourceScreenToTheWindow) {
    InputState phone;
    phone.ScreenSize = {1080.0f, 1920.0f};
    phone.PointerPosition = {540.0f, 960.0f};
    phone.PointerDown = true;
    phone.Contacts = {{0, {1080.0f, 0.0f}}};
    FittedInput fitted(std::make_unique<FixedSource>(phone), {1280.0f, 720.0f});
    InputState seen = fitted.Read(0);
    EXPECT_EQ(seen.ScreenSize, Vec2(1280.0f, 720.0f));
    EXPECT_EQ(seen.PointerPosition, Vec2(640.0f, 360.0f));
    EXPECT_TRUE(seen.PointerDown);
    ASSERT_EQ(seen.Contacts.size(), 1u);
    EXPECT_EQ(seen.Contacts[0].Position, Vec2(1280.0f, 0.0f));

    // A source that does not know its screen is taken as already fitting.
    InputState unknown;
    unknown.PointerPosition = {10.0f, 20.0f};
    FittedInput plain(std::make_unique<FixedSource>(unknown), {1280.0f, 720.0f});
    EXPECT_EQ(plain.Read(0).PointerPosition, Vec2(10.0f, 20.0f));
    EXPECT_EQ(plain.Read(1).ScreenSize, Vec2(1280.0f, 720.0f));
}

}  // namespace
}  // namespace mr
