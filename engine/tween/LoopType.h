#pragma once

namespace engine {

// How a looping tween begins its next loop.
enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play backwards, then forwards again
    Incremental,  // carry on from the end value by the same change (not for sequences: they restart)
};

}  // namespace engine
