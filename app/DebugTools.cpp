/*
 * Publishes a debug registry as an engine service from construction to destruction and, on a
 * separate call, builds the console object, to whose lifetime the debug pages and the platform
 * event handler are tied.
 */
#include "app/DebugTools.h"

#include "debug/DebugConsole.h"
#include "debug/DebugRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/PlatformEvents.h"
#include "game/level/GameDebugPage.h"
#include "progression/stats/StatsDebugPage.h"

namespace app {

DebugTools::DebugTools(engine::Engine& engine)
    : _engine(engine), _registry(std::make_unique<BrannicTools::Debug::DebugRegistry>()) {
    engine.services().provide<BrannicTools::Debug::DebugRegistry>(_registry.get());
}

DebugTools::~DebugTools() {
    // The service was given a raw pointer, so it is cleared before the member that owns the
    // registry is destroyed.
    _engine.services().provide<BrannicTools::Debug::DebugRegistry>(nullptr);
}

void DebugTools::CreateConsole(bool opener, engine::PlatformEvents* events) {
    engine::Object* object = _engine.createObject("DebugConsole");
    // Inactive until _openerEnabled is set, so the console wakes with the final value.
    object->setActive(false);
    auto* console = object->addComponent<BrannicTools::Debug::DebugConsole>();
    console->_openerEnabled = opener;
    object->setActive(true);
    _console = console;
    Game::GameDebugPage::Register(object->lifetime());
    BrannicTools::Ascendo::StatsDebugPage::Register(object->lifetime());
    if (events) {
        events->onOtherEvent.add(object->lifetime(), [self = _console](const SDL_Event& event) {
            if (self) self->HandlePlatformEvent(event);
        });
    }
}

}  // namespace app
