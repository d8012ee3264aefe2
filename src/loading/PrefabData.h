#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "loading/ContentData.h"

namespace engine {
class Object;
}

namespace BrannicTools::LoaderManager {

// An object template instantiated under the loader's template parent (a level). It is ready within the
// Load call: the finish callback runs at once, before the content is activated.
class PrefabData : public ContentData {
  public:
    PrefabData() = default;
    PrefabData(const PrefabData& other);

    std::shared_ptr<ContentData> Clone() const override;
    void Load(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive) override;
    void Unload(UnloadCallback onFinishUnload) override;
    void Read(engine::JsonObjectReader& reader) override;

    // The name of the object template; its root carries a PrefabContent.
    const std::string& PrefabRef() const { return _prefabRef; }
    void SetPrefabRef(std::string templateName) { _prefabRef = std::move(templateName); }
    // The live instance; null before the load and once unloaded.
    engine::Object* Instance() const { return _instance.get(); }

  private:
    std::string _prefabRef;
    engine::Ref<engine::Object> _instance;
};

}  // namespace BrannicTools::LoaderManager
