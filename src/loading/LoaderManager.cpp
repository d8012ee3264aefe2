/*
 * Keeps the list of loaded content instances and runs loads and unloads against it. A load clones
 * the authored data, lists the clone and lets it do the work; depending on the mode, an instance
 * with the same identifier is first unloaded or reused instead. Unloading ends in a callback that
 * delists the instance, destroys it and then notifies the caller, so a reload chained to that
 * callback starts after the old piece has left the list. Such callbacks may run later, so they
 * reach the manager through a Ref and check it.
 */
#include "loading/LoaderManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "loading/Content.h"

namespace BrannicTools::LoaderManager {

void LoaderManager::Load(const DataPtr& contentData, StartCallback onStartLoad,
                         ProgressCallback onProgressLoad, FinishCallback onFinishLoad) {
    engine::Log::info("Load content " + (contentData ? contentData->Id() : std::string()));
    // Null data is given the one mode that skips the lookup below, so contentData is not
    // dereferenced there; Add then reports the error.
    const ContentData::LoadingMode mode =
        contentData ? contentData->UnloadMode() : ContentData::LoadingMode::AllowMultipleInstance;
    const DataPtr loaded =
        mode == ContentData::LoadingMode::AllowMultipleInstance ? nullptr : FindLoaded(contentData->Id());
    if (!loaded) {
        Add(contentData, onStartLoad, std::move(onProgressLoad), std::move(onFinishLoad));
        return;
    }

    engine::Log::info("Found existing content " + loaded->Id() + " and " + ContentData::ModeName(mode));
    // Kept only while the request waits on the loaded piece: a record holds its callbacks, and a long
    // session would otherwise keep every reload's callbacks alive.
    _loadingContentsInfo.push_back({contentData, onStartLoad, onProgressLoad, onFinishLoad});
    // Captures nothing and takes the manager as a parameter, because a copy of it runs inside the
    // unload callback. It erases one record per call, so two waiting requests for the same data
    // each remove one.
    const auto forget = [](LoaderManager& manager, const DataPtr& request) {
        auto& infos = manager._loadingContentsInfo;
        const auto it = std::find_if(infos.begin(), infos.end(), [&](const LoadingContentInfos& info) {
            return info.ContentData == request;
        });
        if (it != infos.end()) infos.erase(it);
    };
    if (mode == ContentData::LoadingMode::IgnoreIfAlreadyLoaded) {
        forget(*this, contentData);
        // The caller receives the instance already loaded, not the data it passed in. The start
        // and progress callbacks don't run on this path.
        if (onFinishLoad) onFinishLoad(loaded);
        return;
    }
    engine::Ref<LoaderManager> self = this;
    Unload(loaded,
           [self, forget, contentData, onStartLoad, onProgressLoad, onFinishLoad](const std::string&) {
               LoaderManager* manager = self.get();
               // If the manager is gone by the time the unload finishes, the reload is dropped
               // without calling its callbacks.
               if (!manager) return;
               forget(*manager, contentData);
               manager->Add(contentData, onStartLoad, onProgressLoad, onFinishLoad);
           });
}

void LoaderManager::Add(const DataPtr& contentData, const StartCallback& onStart, ProgressCallback onProgress,
                        FinishCallback onFinish) {
    // Runs before the null check, so a null request still triggers the start callback, but not the
    // finish one.
    if (onStart) onStart();
    if (!contentData) {
        engine::Log::error("Content data is null");
        return;
    }
    // A copy, so the authored asset stays untouched and can be loaded again after this one is gone.
    DataPtr instance = contentData->Clone();
    // Listed before Load is called, so a finish callback that runs during the call already finds
    // it. It also means an instance still loading counts as loaded in lookups.
    _loadedContents.push_back(instance);
    instance->Load(std::move(onProgress), std::move(onFinish), contentData->AutoActiveWhenLoaded());
}

void LoaderManager::Unload(const DataPtr& contentData, UnloadCallback onFinishUnload) {
    if (!contentData) {
        // Nothing to unload still counts as finished, so callers waiting on the callback can go
        // on; the same holds for data that isn't loaded.
        if (onFinishUnload) onFinishUnload(std::string());
        return;
    }
    // The loaded instance does the unloading: it is the one that knows what it brought in (an authored
    // asset handed in here has no instance of its own).
    const bool isInstance =
        std::find(_loadedContents.begin(), _loadedContents.end(), contentData) != _loadedContents.end();
    const DataPtr loaded = isInstance ? contentData : FindLoaded(contentData->Id());
    if (!loaded) {
        if (onFinishUnload) onFinishUnload(contentData->Id());
        return;
    }
    engine::Ref<LoaderManager> self = this;
    // The capture holds a reference to the instance, since removing it from the list may drop the
    // manager's own. Destruction and the caller's notification go ahead even when the manager no
    // longer exists.
    loaded->Unload([self, loaded, onFinishUnload](const std::string& id) {
        if (LoaderManager* manager = self.get()) manager->Remove(loaded);
        loaded->Destroy();
        if (onFinishUnload) onFinishUnload(id);
    });
}

void LoaderManager::SLoad(const DataPtr& contentData, StartCallback onStartLoad,
                          ProgressCallback onProgressLoad, FinishCallback onFinishLoad) {
    LoaderManager* manager = Instance();
    // Without a running manager none of the callbacks are called, so callers can't rely on the
    // finish callback in that case.
    if (!manager) {
        engine::Log::error("[LoaderManager] No content loader is running");
        return;
    }
    manager->Load(contentData, std::move(onStartLoad), std::move(onProgressLoad), std::move(onFinishLoad));
}

void LoaderManager::SUnload(const DataPtr& contentData, UnloadCallback onFinishUnload) {
    LoaderManager* manager = Instance();
    if (!manager) {
        engine::Log::error("[LoaderManager] No content loader is running");
        return;
    }
    manager->Unload(contentData, std::move(onFinishUnload));
}

bool LoaderManager::IsContentLoaded(const DataPtr& contentData) const {
    // Compares identifiers rather than pointers, so an authored asset counts as loaded when a
    // clone of it is listed.
    return contentData && FindLoaded(contentData->Id()) != nullptr;
}

LoaderManager::DataPtr LoaderManager::ActiveContentData() const {
    DataPtr data = _activeContentData.lock();
    if (data && data->IsDestroyed()) return nullptr;
    return data;
}

engine::Object* LoaderManager::PrefabsParent() const {
    if (_useCustomPrefabsParent) {
        // Falls back to the manager's own object when the custom parent is not set or no longer
        // exists.
        if (engine::Object* parent = _prefabsParent.get()) return parent;
    }
    return &object();
}

LoaderManager::DataPtr LoaderManager::FindLoaded(const std::string& id) const {
    // Entries are appended as they load, so among several instances with one identifier the oldest
    // is returned.
    for (const DataPtr& data : _loadedContents)
        if (data->Id() == id) return data;
    return nullptr;
}

void LoaderManager::Remove(const DataPtr& instance) {
    // The exact instance: with several instances of one identifier, another one must stay.
    const auto it = std::find(_loadedContents.begin(), _loadedContents.end(), instance);
    if (it != _loadedContents.end()) _loadedContents.erase(it);
}

void LoaderManager::OnDestroy() {
    // Whatever the loaded instances still wait for (scene loads, notifications) ends with the loader.
    const std::vector<DataPtr> loaded = std::move(_loadedContents);
    _loadedContents.clear();
    for (const DataPtr& data : loaded) data->Destroy();
    _loadingContentsInfo.clear();
    Core::Singleton<LoaderManager>::OnDestroy();
}

}  // namespace BrannicTools::LoaderManager
