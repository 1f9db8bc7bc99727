#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/MathTypes.h"
#include "platform/ui/Image.h"

namespace mr::UiShapes {

// The window's picture set: images name one of these shapes by their sprite, drawn in the
// image's rectangle and colour. An empty name is a plain rectangle.
//   "Circle"   an ellipse touching the rectangle's sides
//   "Rounded"  a rectangle with corners rounded by a quarter of its shorter side
//   "Triangle" pointing up, its base the rectangle's bottom side
//   "Pill"     a rectangle with fully rounded ends
//   "ToggleOn", "ToggleOff"  a switch: a pill track (the image's colour when on, grey when
//              off) with a round knob at its right or left end (the painter adds the knob)
// False for a name the set lacks (drawn as a plain rectangle).
bool IsKnownPicture(std::string_view sprite);

// The outline of a picture in the unit square of its rectangle (x right, y up, 0..1),
// convex, clockwise on the screen. `aspect` = width / height keeps rounded corners round.
std::vector<Vec2> Outline(std::string_view sprite, float aspect);

// The part of a convex outline that a fill of `amount` (0..1) shows: growing from the left,
// from the bottom, or clockwise from the top round the rectangle's centre. Returned as
// triangles (three points each) in the same unit square.
std::vector<Vec2> FilledTriangles(const std::vector<Vec2>& outline, ImageFill method, float amount);

// For a switch picture: whether it shows on (true), off (false), or is no switch at all.
std::optional<bool> SwitchState(std::string_view sprite);

// The area of triangles in `FilledTriangles` form.
float Area(const std::vector<Vec2>& triangles);

}  // namespace mr::UiShapes
