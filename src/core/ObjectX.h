#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace BrannicTools::Core {

struct ObjectX {
    // Destroys at the end of the frame, whatever forceImmediate says: hooks and events still running this
    // frame may hold the object. Answers null so callers can write `field = SafeDestroy(field)`.
    template <typename T>
    static T* SafeDestroy(T* target, bool forceImmediate = false) {
        (void)forceImmediate;
        if (target) target->engine().destroy(target);
        return nullptr;
    }

    template <typename T>
    static engine::Ref<T> SafeDestroy(const engine::Ref<T>& target, bool forceImmediate = false) {
        SafeDestroy(target.get(), forceImmediate);
        return {};
    }
};

}  // namespace BrannicTools::Core
