#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class JsonObjectReader;
}

namespace BrannicTools::LoaderManager {

class Content;

// The description of one loadable piece of the world (a scene or an object template) and, once a copy of
// it has been loaded, that copy's run-time state. The loader never loads the authored asset itself: it
// loads a copy, so the same asset can be loaded again after an unload, or several times at once.
class ContentData : public std::enable_shared_from_this<ContentData> {
  public:
    // What a load does when a piece with the same identifier is already loaded.
    enum class LoadingMode { AlwaysUnloadBefore = 0, IgnoreIfAlreadyLoaded = 1, AllowMultipleInstance = 2 };

    using ProgressCallback = std::function<void(float progress)>;
    using FinishCallback = std::function<void(const std::shared_ptr<ContentData>& data)>;
    using UnloadCallback = std::function<void(const std::string& id)>;

    // The mode's name as authored ("AlwaysUnloadBefore"...).
    static const char* ModeName(LoadingMode mode);

    ContentData() = default;
    ContentData(const ContentData& other);
    ContentData& operator=(const ContentData&) = delete;
    virtual ~ContentData() = default;

    // The asset's name, or the custom identifier when it uses one. Equal identifiers mean the same piece.
    std::string Id() const { return _useCustomID ? _id : _name; }
    const std::string& Name() const { return _name; }
    LoadingMode UnloadMode() const { return _unloadMode; }
    bool AutoActiveWhenLoaded() const { return _autoActiveWhenLoaded; }
    // The loaded content's root component; null until loaded (and once its object is gone).
    BrannicTools::LoaderManager::Content* Content() const { return _content.get(); }
    void SetContent(BrannicTools::LoaderManager::Content* content);

    // A new instance with the same authored values and none of the run-time state.
    virtual std::shared_ptr<ContentData> Clone() const = 0;
    // Brings the piece in; onFinish gets this instance once it is ready. Either callback may be empty.
    virtual void Load(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive) = 0;
    // Takes the piece out; onFinishUnload gets the identifier once it is gone.
    virtual void Unload(UnloadCallback onFinishUnload) = 0;
    void LoadContent(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive) {
        Load(std::move(onProgress), std::move(onFinish), autoActive);
    }
    void UnloadContent(UnloadCallback onFinishUnload) { Unload(std::move(onFinishUnload)); }

    // The loader drops a data instance once its piece is unloaded; what it still had running stops.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    // The authored fields; bad values are recorded in the reader.
    virtual void Read(engine::JsonObjectReader& reader);

    // Authoring and tests.
    void SetName(std::string name) { _name = std::move(name); }
    void SetCustomId(std::string id) {
        _useCustomID = true;
        _id = std::move(id);
    }
    void SetUnloadMode(LoadingMode mode) { _unloadMode = mode; }
    void SetAutoActiveWhenLoaded(bool value) { _autoActiveWhenLoaded = value; }

  protected:
    virtual void OnDestroy() {}

  private:
    std::string _name;
    bool _useCustomID = false;
    std::string _id;
    LoadingMode _unloadMode = LoadingMode::AlwaysUnloadBefore;
    bool _autoActiveWhenLoaded = true;
    engine::Ref<BrannicTools::LoaderManager::Content> _content;
    bool _destroyed = false;
};

}  // namespace BrannicTools::LoaderManager
