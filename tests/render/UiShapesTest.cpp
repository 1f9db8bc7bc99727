#include <gtest/gtest.h>

#include <string>

#include "render/UiShapes.h"

namespace mr {
namespace {

constexpr float Pi = 3.14159265f;

// The shown area of each picture and fill, in the unit square of the image's rectangle.
TEST(UiShapesTest, FillsShowTheRightShare) {
    struct Case {
        std::string Sprite;
        ImageFill Method;
        float Amount;
        float Area;
    };
    const Case cases[] = {
        {"", ImageFill::None, 0.3f, 1.0f},  // no fill method: the amount does not matter
        {"", ImageFill::Horizontal, 0.25f, 0.25f},
        {"", ImageFill::Vertical, 0.6f, 0.6f},
        {"", ImageFill::Horizontal, 0.0f, 0.0f},
        {"", ImageFill::Horizontal, 1.7f, 1.0f},  // clamped
        {"", ImageFill::Radial, 0.25f, 0.25f},
        {"", ImageFill::Radial, 0.5f, 0.5f},
        {"", ImageFill::Radial, 1.0f, 1.0f},
        {"Circle", ImageFill::None, 1.0f, Pi / 4.0f},
        {"Circle", ImageFill::Horizontal, 0.5f, Pi / 8.0f},
        {"Circle", ImageFill::Radial, 0.75f, 0.75f * Pi / 4.0f},
        {"Triangle", ImageFill::None, 1.0f, 0.5f},
        {"Triangle", ImageFill::Vertical, 0.5f, 0.375f},
        {"Rounded", ImageFill::None, 1.0f, 1.0f - (1.0f - Pi / 4.0f) * 0.25f},
    };
    for (const Case& c : cases) {
        const auto triangles =
            UiShapes::FilledTriangles(UiShapes::Outline(c.Sprite, 1.0f), c.Method, c.Amount);
        EXPECT_NEAR(UiShapes::Area(triangles), c.Area, 0.01f)
            << "'" << c.Sprite << "' fill " << static_cast<int>(c.Method) << " " << c.Amount;
    }
}

// Fills grow from their named side: left, bottom, and clockwise from the top.
TEST(UiShapesTest, FillsGrowFromTheirStart) {
    const auto square = UiShapes::Outline("", 1.0f);
    for (const Vec2& p : UiShapes::FilledTriangles(square, ImageFill::Horizontal, 0.3f)) {
        EXPECT_LE(p.x, 0.3f + 1e-6f);
    }
    for (const Vec2& p : UiShapes::FilledTriangles(square, ImageFill::Vertical, 0.3f)) {
        EXPECT_LE(p.y, 0.3f + 1e-6f);
    }
    // A quarter turn clockwise from the top covers the top right quarter.
    for (const Vec2& p : UiShapes::FilledTriangles(square, ImageFill::Radial, 0.25f)) {
        EXPECT_GE(p.x, 0.5f - 1e-5f);
        EXPECT_GE(p.y, 0.5f - 1e-5f);
    }
}

TEST(UiShapesTest, RoundedCornersStayRoundOnWideImages) {
    // A 4:1 image: the corner radius is a quarter of its height, so in the unit square the
    // straight sides end 1/4 from the top and bottom and 1/16 from the left and right.
    for (const Vec2& p : UiShapes::Outline("Rounded", 4.0f)) {
        if (p.x < 1e-6f) {
            EXPECT_GE(p.y, 0.25f - 1e-4f);
            EXPECT_LE(p.y, 0.75f + 1e-4f);
        }
        if (p.y < 1e-6f) {
            EXPECT_GE(p.x, 1.0f / 16.0f - 1e-4f);
            EXPECT_LE(p.x, 15.0f / 16.0f + 1e-4f);
        }
    }
}

TEST(UiShapesTest, KnowsItsPictureSet) {
    for (const char* name :
         {"", "Circle", "Rounded", "Triangle", "Pill", "ToggleOn", "ToggleOff"}) {
        EXPECT_TRUE(UiShapes::IsKnownPicture(name)) << name;
    }
    EXPECT_FALSE(UiShapes::IsKnownPicture("circle"));
    EXPECT_EQ(UiShapes::Outline("NoSuchPicture", 1.0f), UiShapes::Outline("", 1.0f));
}

}  // namespace
}  // namespace mr
