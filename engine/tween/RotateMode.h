#pragma once

namespace engine {

// How a rotation tween given as euler angles (degrees) gets to its goal.
enum class RotateMode {
    Shortest,      // to the orientation the angles describe, the shortest way (+360 is no turn at all)
    FullTurn,      // interpolate the euler angles themselves, so +360 about z is a full turn
    LocalAxisAdd,  // add the angles about the object's own axes, always relative to the start
    WorldAxisAdd,  // add the angles about the parent's axes, always relative to the start
};

}  // namespace engine
