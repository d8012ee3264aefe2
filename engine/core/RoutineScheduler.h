#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"

namespace engine {

class Time;

// Runs routines. Each routine may be tied to an owner's lifetime: once the owner is gone the
// routine is dropped without being resumed again.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Starts the routine: it runs at once up to its first wait. `tag` groups routines of one
    // owner so they can be stopped together (components pass themselves).
    RoutineHandle start(Routine routine, Lifetime owner = {}, const void* tag = nullptr);
    void stop(RoutineHandle handle);
    void stopAllTagged(const void* tag);
    void stopAll();
    bool isRunning(RoutineHandle handle) const;
    std::size_t count() const;

    // Advances every routine by one frame.
    void tick(double scaledDelta, double unscaledDelta);

  private:
    struct Entry {
        std::uint64_t id;
        Routine::Handle handle;
        Lifetime owner;
        bool owned;
        const void* tag;
        std::uint64_t parent;
        bool finished;
        std::int64_t startedFrame;
    };

    std::uint64_t adopt(Routine::Handle handle, Lifetime owner, bool owned, const void* tag,
                        std::uint64_t parent);
    void resume(std::size_t index);
    void finish(std::uint64_t id);
    Entry* find(std::uint64_t id);
    const Entry* find(std::uint64_t id) const;
    void compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 0;
    std::int64_t frame_ = 0;
    int ticking_ = 0;
    std::vector<std::uint64_t> executing_;
};

}  // namespace engine
