#pragma once

namespace mr {

// What a query at a distance outside [0, length) of an open path means.
enum class EndOfPathInstruction {
    Loop,     // wrap around: the distance modulo the length (the length itself is the start)
    Reverse,  // ping-pong: run back from the end towards the start
    Stop,     // clamp to the ends
};

}  // namespace mr
