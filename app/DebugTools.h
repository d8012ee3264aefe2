#pragma once
#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class Engine;
class PlatformEvents;
}  // namespace engine

namespace BrannicTools::Debug {
class DebugConsole;
class DebugRegistry;
}  // namespace BrannicTools::Debug

namespace app {

// The debug console of a run: the registry the subsystems show themselves in (an engine service while this
// lives, so it must exist before they start), and, once the start scene is there, the console object with
// the game's own pages and the F1 key of a window.
class DebugTools {
  public:
    explicit DebugTools(engine::Engine& engine);
    ~DebugTools();
    DebugTools(const DebugTools&) = delete;
    DebugTools& operator=(const DebugTools&) = delete;

    // opener: the corner button that opens the console by touch (--debug).
    void CreateConsole(bool opener, engine::PlatformEvents* events);

    BrannicTools::Debug::DebugConsole* Console() const { return _console.get(); }

  private:
    engine::Engine& _engine;
    std::unique_ptr<BrannicTools::Debug::DebugRegistry> _registry;
    engine::Ref<BrannicTools::Debug::DebugConsole> _console;
};

}  // namespace app
