/*
 * Hands out UI objects and takes them back through one queue per template. Create makes the pool
 * on first use, then Take reuses the front of the Destroyed queue or has Build instantiate the
 * template; Remove parks the object under the container, inactive, and queues it again. An object
 * carries no link to its pool: its name leads back to the template, so code that renames it must
 * use the Remove that takes the template name.
 */
#include "menus/widgets/UiPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace BrannicTools::Menus::Utils {

namespace {
std::string poolName(std::string prefab) {
    std::replace(prefab.begin(), prefab.end(), '|', ' ');
    return prefab;
}
}  // namespace

// Calling it again for the same template returns the existing pool, so Create and PrewarmPool can
// call it without checking first.
UiPool::PoolData& UiPool::CreatePool(const std::string& prefab) {
    auto existing = _pools.find(prefab);
    if (existing != _pools.end()) return existing->second;
    PoolData pool;
    pool.Name = poolName(prefab);
    pool.Prefab = prefab;
    engine::Object* container = engine().createObject("Pool " + pool.Name, &object());
    container->setLayer(object().layer());
    container->transform().setLocalPosition(glm::vec3(0.f));
    container->transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    container->transform().setLocalScale(glm::vec3(1.f));
    auto* rect = container->addComponent<engine::RectTransform>();
    // Equal anchors and a zero size make the container a point that does not stretch with its
    // parent.
    rect->setAnchors({0.f, 0.f}, {0.f, 0.f});
    rect->setSizeDelta({0.f, 0.f});
    rect->setAnchoredPosition({0.f, 0.f});
    pool.Parent = rect;
    _prefabByNames[prefab] = prefab;
    // References into a std::map survive later insertions, so callers may keep the returned pool
    // while others are created.
    return _pools.emplace(prefab, std::move(pool)).first->second;
}

const UiPool::PoolData* UiPool::Pool(const std::string& prefab) const {
    auto it = _pools.find(prefab);
    return it == _pools.end() ? nullptr : &it->second;
}

// The index is read before the new object joins either list: the first object gets 0, and one
// built with three objects held gets 3. The caller must then add it to Alive or Destroyed, or the
// next one gets the same index.
engine::Object* UiPool::Build(PoolData& pool, engine::Object* parent, const std::string& baseName) {
    engine::Object* built = engine().templates().instantiate(pool.Prefab, parent);
    if (built) built->setName(baseName + " |" + std::to_string(pool.NextIndex()));
    return built;
}

// Reuses the object that has waited longest. A null parent means the container, where Remove and
// PrewarmPool have already put the queued objects, so the reuse branch has nothing to move.
engine::Object* UiPool::Take(PoolData& pool, engine::Object* parent) {
    engine::Object* container = pool.Parent ? &pool.Parent->object() : &object();
    container->transform().setAsLastSibling();
    // Objects destroyed by someone else are no longer there to reuse.
    while (!pool.Destroyed.empty() && !pool.Destroyed.front()) pool.Destroyed.pop_front();
    engine::Object* taken = nullptr;
    // The loop above stops at a live front or an empty queue, so this test is enough to use the
    // front. Dead entries further back are dropped once they reach it.
    if (pool.CanRecycle()) {
        taken = pool.Destroyed.front().get();
        pool.Destroyed.pop_front();
        if (parent && taken->parent() != parent) taken->setParent(parent, false);
        // An object that is already under the right parent skips setParent and would otherwise
        // keep its old place among the siblings.
        taken->transform().setAsLastSibling();
        taken->setActive(true);
    } else {
        taken = Build(pool, parent ? parent : container, pool.Name);
        if (!taken) return nullptr;
    }
    pool.Alive.emplace_back(taken);
    return taken;
}

engine::Object* UiPool::Create(const std::string& prefab) {
    return Take(CreatePool(prefab), nullptr);
}

engine::Object* UiPool::Create(const std::string& prefab, const glm::vec3& position,
                               const glm::quat& rotation) {
    engine::Object* created = Create(prefab);
    if (created) {
        created->transform().setPosition(position);
        created->transform().setRotation(rotation);
    }
    return created;
}

engine::Object* UiPool::Create(const std::string& prefab, engine::Object* parent) {
    return Take(CreatePool(prefab), parent);
}

// False means that nothing was touched: the template has no pool yet or the target is null.
// Handing back the same object twice is harmless to the queue, as the second call finds it there.
bool UiPool::Remove(engine::Object* target, const std::string& prefab) {
    auto it = _pools.find(prefab);
    if (it == _pools.end() || !target) return false;
    PoolData& pool = it->second;
    // Also drops references to objects destroyed while handed out, which lowers the count
    // NextIndex reports.
    std::erase_if(pool.Alive,
                  [target](const engine::Ref<engine::Object>& o) { return !o || o.get() == target; });
    engine::Object* container = pool.Parent ? &pool.Parent->object() : &object();
    if (target->parent() != container) target->setParent(container, false);
    target->setActive(false);
    const bool queued =
        std::any_of(pool.Destroyed.begin(), pool.Destroyed.end(),
                    [target](const engine::Ref<engine::Object>& o) { return o.get() == target; });
    // A double entry would let two Create calls hand out the same object.
    if (!queued) pool.Destroyed.emplace_back(target);
    return true;
}

bool UiPool::Remove(engine::Object* target) {
    if (!target) return false;
    auto it = _prefabByNames.find(GetPrefabName(target->name()));
    if (it == _prefabByNames.end()) return false;
    return Remove(target, it->second);
}

engine::Routine UiPool::RemoveAfter(engine::Ref<UiPool> pool, engine::Ref<engine::Object> target,
                                    float seconds) {
    // Either side may be destroyed during the wait, so both are held as references and tested only
    // afterwards.
    co_await engine::WaitSeconds{seconds};
    if (pool && target) pool->Remove(target.get());
}

void UiPool::RemoveIn(engine::Object* target, float inTime) {
    // On the engine's scheduler rather than this component's, so a pool turned off meanwhile still takes it
    // back.
    engine().routines().start(RemoveAfter(this, target, inTime), lifetime());
}

// Count covers handed-out objects as well as queued ones: with 2 alive and 3 queued, a count of 8
// builds three more. A count already reached builds nothing.
void UiPool::PrewarmPool(const std::string& prefab, int count) {
    PoolData& pool = CreatePool(prefab);
    engine::Object* container = pool.Parent ? &pool.Parent->object() : &object();
    while (pool.NextIndex() < count) {
        engine::Object* built = Build(pool, container, prefab);
        // A failed build adds nothing to the queue, so NextIndex would not grow and the loop would
        // not end.
        if (!built) return;
        built->setActive(false);
        pool.Destroyed.emplace_back(built);
    }
}

std::string UiPool::GetPrefabName(const std::string& name) {
    std::string head = name.substr(0, name.find('|'));
    // Drops the blank that Build puts before the bar: "Card |3" is cut to "Card " and then to
    // "Card". The test is needed because pop_back on an empty string is undefined.
    if (!head.empty()) head.pop_back();
    return head;
}

}  // namespace BrannicTools::Menus::Utils
