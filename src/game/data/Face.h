#pragma once
#include <cstdint>

namespace Game {

// Facial expressions shared by blobs and the enemy. Blobs show Idle, Blinking, Happy, Sad and Hurt; the enemy
// shows Happy, Sad, Hurt, Angry and Dead. The values are stored, so they never change.
enum class Face : std::int32_t {
    Idle = 0,
    Blinking = 1,
    Happy = 2,
    Sad = 3,
    Hurt = 4,
    Angry = 5,
    Dead = 6,
};

}  // namespace Game
