#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace BrannicTools::LoaderManager {

class ContentData;

// The component on the root of a loaded piece (a scene's content or an instantiated template), tying the
// loaded objects to the data instance they were loaded from.
class Content : public engine::Component {
  public:
    ~Content() override = 0;

    // The data instance this content was loaded from; null before the load finished and once unloaded.
    std::shared_ptr<BrannicTools::LoaderManager::ContentData> ContentData() const;
    void SetContentData(const std::shared_ptr<BrannicTools::LoaderManager::ContentData>& data) {
        _contentData = data;
    }
    bool IsActivated() const { return _isActivated; }

    // Activates or deactivates the content's object.
    virtual void SetActive(bool value);

    // Instances made from templates or scene copies may carry a copy suffix; a loaded piece goes by the
    // name it was authored with.
    static void StripCopySuffix(engine::Object& object);

  private:
    std::weak_ptr<BrannicTools::LoaderManager::ContentData> _contentData;
    bool _isActivated = false;
};

}  // namespace BrannicTools::LoaderManager
