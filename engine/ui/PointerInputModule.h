#pragma once

#include "engine/core/Component.h"

namespace engine {

// The standard pointer and touch input module of an EventSystem: it feeds the system the mouse and the
// fingers. It sits on the EventSystem's own object.
class PointerInputModule : public Cloneable<PointerInputModule> {};

}  // namespace engine
