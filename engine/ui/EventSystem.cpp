/*
 * Keeps one current event system and drives pointer input through it. Each update, a system takes
 * the role if it is vacant; the current one then hooks the touch input's query and runs the
 * enabled input module on its object. The query leads back to isPointerOverGameObject, which
 * prefers the module's answer and raycasts otherwise.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/PointerInputModule.h"

namespace engine {
namespace {

constexpr float kBaselineDpi = 160.f;

}  // namespace

// The hook marker and the hit buffer are not copied: with a copied marker, the new system would
// take the query for installed and skip its own.
EventSystem::EventSystem(const EventSystem& other)
    : Cloneable<EventSystem>(other), dragThreshold_(other.dragThreshold_) {}

PointerInputModule* EventSystem::inputModule() const {
    return getComponent<PointerInputModule>();
}

float EventSystem::scaledDragThreshold() const {
    const float dpi = engine().screen().dpi;
    // A threshold of 10 becomes 20 at 320 dpi; densities of 160 or less, zero included, leave it
    // unscaled.
    const float scale = dpi > kBaselineDpi ? dpi / kBaselineDpi : 1.f;
    return static_cast<float>(dragThreshold_) * scale;
}

void EventSystem::raycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& out) {
    CanvasRegistry::of(engine()).raycastAll(screenPoint, out);
}

bool EventSystem::isPointerOverGameObject(int pointerId) {
    if (PointerInputModule* module = inputModule())
        if (auto answer = module->overUiThisFrame(pointerId)) return *answer;
    TouchInput* touch = engine().services().get<TouchInput>();
    const Touch* t = touch ? touch->touch(pointerId) : nullptr;
    if (!t) return false;
    raycastAll(t->position, hits_);
    return !hits_.empty();
}

void EventSystem::OnEnable() {
    if (!_current) _current = this;
    if (_current.get() == this) installOverUiQuery();
}

void EventSystem::OnDisable() {
    if (_current.get() != this) return;
    removeOverUiQuery();
    _current.reset();
}

void EventSystem::Update() {
    if (!_current) _current = this;
    if (_current.get() != this) return;
    // Repeated each frame because the touch input may be provided or replaced after OnEnable; it
    // returns at once while the hook is in place.
    installOverUiQuery();
    PointerInputModule* module = inputModule();
    if (module && module->enabled()) module->process(*this);
}

void EventSystem::installOverUiQuery() {
    TouchInput* touch = engine().services().get<TouchInput>();
    if (!touch || touch == queryInstalledOn_) return;
    queryInstalledOn_ = touch;
    touch->setOverUiQuery([self = Ref<EventSystem>(this)](int fingerId) {
        EventSystem* system = self.get();
        return system && system->isPointerOverGameObject(fingerId);
    });
}

void EventSystem::removeOverUiQuery() {
    // Only the touch input still provided can be told; one that has gone holds nothing of ours.
    if (TouchInput* touch = engine().services().get<TouchInput>(); touch && touch == queryInstalledOn_)
        touch->setOverUiQuery(nullptr);
    queryInstalledOn_ = nullptr;
}

}  // namespace engine
