#pragma once

#include "platform/math/MathTypes.h"

namespace mr {

class World;
class IInputSource;

// Lets an input script's taps by button name find their buttons in the world's running scene.
// `shownOn` is the size of the screen the UI is laid out for when it differs from the script's
// (a window showing a phone script); zero when the script's screen is the UI's. Does nothing
// for a source that is not an input script. The world must outlive the source.
void ConnectButtonTaps(World& world, IInputSource* source, Vec2 shownOn = Vec2(0.0f));

}  // namespace mr
