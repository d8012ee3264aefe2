#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "loading/Content.h"
#include "loading/ContentData.h"

namespace engine {
class Object;
}

namespace BrannicTools::LoaderManager {

// Brings pieces of the world in and out at run time: scenes loaded additively beside the start scene and
// object templates instantiated under a parent. It keeps the loaded data instances in load order, applies
// each piece's loading mode when the same piece is asked for twice, and calls back when a piece is ready or
// gone. Carried by a framework module for the whole run.
class LoaderManager : public Core::Singleton<LoaderManager> {
  public:
    using DataPtr = std::shared_ptr<ContentData>;
    using StartCallback = std::function<void()>;
    using ProgressCallback = ContentData::ProgressCallback;
    using FinishCallback = ContentData::FinishCallback;
    using UnloadCallback = ContentData::UnloadCallback;

    // A request that met a piece already loaded.
    struct LoadingContentInfos {
        DataPtr ContentData;
        StartCallback StartLoadEvent;
        ProgressCallback ProgressLoadEvent;
        FinishCallback FinishLoadEvent;
    };

    // Loads a copy of contentData (see ContentData::LoadingMode for what happens when the same piece is
    // already loaded). Any callback may be empty. A missing contentData is logged and loads nothing.
    void Load(const DataPtr& contentData, StartCallback onStartLoad = {},
              ProgressCallback onProgressLoad = {}, FinishCallback onFinishLoad = {});
    // Unloads the loaded piece with contentData's identifier; the callback gets the identifier once it is
    // gone, at once when nothing of it was loaded.
    void Unload(const DataPtr& contentData, UnloadCallback onFinishUnload = {});
    // The same on the running manager; logged when there is none.
    static void SLoad(const DataPtr& contentData, StartCallback onStartLoad = {},
                      ProgressCallback onProgressLoad = {}, FinishCallback onFinishLoad = {});
    static void SUnload(const DataPtr& contentData, UnloadCallback onFinishUnload = {});

    bool IsContentLoaded(const DataPtr& contentData) const;
    // Loaded (or loading) data instances, in load order.
    const std::vector<DataPtr>& GetAllLoadedLevelData() const { return _loadedContents; }
    const std::vector<LoadingContentInfos>& LoadingContentsInfo() const { return _loadingContentsInfo; }

    // The content activated last through a load; not cleared by unloads.
    Content* ActiveContent() const { return _activeContent.get(); }
    DataPtr ActiveContentData() const;
    void SetActiveContent(Content* content) { _activeContent = content; }
    void SetActiveContentData(const DataPtr& data) { _activeContentData = data; }

    // Where templates are instantiated: the custom parent when one is set, else this manager's object.
    engine::Object* PrefabsParent() const;
    void SetPrefabsParent(engine::Object* parent) {
        _prefabsParent = parent;
        _useCustomPrefabsParent = parent != nullptr;
    }

    void OnDestroy() override;

  private:
    void Add(const DataPtr& contentData, const StartCallback& onStart, ProgressCallback onProgress,
             FinishCallback onFinish);
    DataPtr FindLoaded(const std::string& id) const;
    void Remove(const DataPtr& instance);

    bool _useCustomPrefabsParent = false;
    engine::Ref<engine::Object> _prefabsParent;
    std::vector<DataPtr> _loadedContents;
    std::vector<LoadingContentInfos> _loadingContentsInfo;
    engine::Ref<Content> _activeContent;
    std::weak_ptr<ContentData> _activeContentData;
};

}  // namespace BrannicTools::LoaderManager
