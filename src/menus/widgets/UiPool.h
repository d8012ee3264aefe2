#pragma once
#include <deque>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace BrannicTools::Menus::Utils {

// Recycles UI objects by template (engine::Templates names): each template gets a container rectangle under
// the pool, objects handed back are deactivated and queued there, and Create reuses them before building new
// ones. Objects are named "<pool name> |<index>", which is how Remove(object) finds their template again. The
// pool never destroys what it made; its objects live as long as its own object.
class UiPool : public engine::Cloneable<UiPool> {
  public:
    struct PoolData {
        std::string Name;  // the template's name, "|" replaced by blanks
        std::string Prefab;
        std::deque<engine::Ref<engine::Object>> Destroyed;  // inactive, ready for reuse
        std::vector<engine::Ref<engine::Object>> Alive;     // handed out
        engine::Ref<engine::RectTransform> Parent;          // the container

        bool CanRecycle() const { return !Destroyed.empty(); }
        int NextIndex() const { return static_cast<int>(Destroyed.size() + Alive.size()); }
    };
    struct PrewarmPoolData {
        std::string Prefab;
        int Count = 0;
    };

    UiPool() = default;
    // A copy starts with no pools of its own.
    UiPool(const UiPool& other) : engine::Cloneable<UiPool>(other) {}

    // Null (logged by the templates) when the template is unknown.
    engine::Object* Create(const std::string& prefab);
    engine::Object* Create(const std::string& prefab, const glm::vec3& position, const glm::quat& rotation);
    engine::Object* Create(const std::string& prefab, engine::Object* parent);
    // False when the object's name leads to no known template (the object is left as it was).
    bool Remove(engine::Object* object);
    bool Remove(engine::Object* object, const std::string& prefab);
    // Remove(object) after inTime seconds of game time.
    void RemoveIn(engine::Object* object, float inTime);
    bool PoolExists(const std::string& prefab) const { return _pools.count(prefab) != 0; }
    PoolData& CreatePool(const std::string& prefab);
    // Builds what is missing for the pool to hold count objects, inactive and queued.
    void PrewarmPool(const std::string& prefab, int count);
    void PrewarmPool(const PrewarmPoolData& prewarm) { PrewarmPool(prewarm.Prefab, prewarm.Count); }
    const PoolData* Pool(const std::string& prefab) const;

    // The template name of a pooled object's name: the part before the first "|", less its last character.
    static std::string GetPrefabName(const std::string& name);

  private:
    engine::Object* Take(PoolData& pool, engine::Object* parent);
    engine::Object* Build(PoolData& pool, engine::Object* parent, const std::string& baseName);
    static engine::Routine RemoveAfter(engine::Ref<UiPool> pool, engine::Ref<engine::Object> object,
                                       float seconds);

    std::map<std::string, PoolData> _pools;
    std::map<std::string, std::string> _prefabByNames;
};

}  // namespace BrannicTools::Menus::Utils
