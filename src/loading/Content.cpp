/*
 * Ties a loaded object to its data instance, switches it on or off and trims copy suffixes from
 * names.
 */
#include "loading/Content.h"

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "loading/ContentData.h"

namespace BrannicTools::LoaderManager {

// The destructor is pure virtual, yet derived destructors still call it, so it needs this
// definition.
Content::~Content() = default;

std::shared_ptr<ContentData> Content::ContentData() const {
    std::shared_ptr<BrannicTools::LoaderManager::ContentData> data = _contentData.lock();
    // Someone else may still own a destroyed instance, so a successful lock alone doesn't mean it
    // is loaded.
    if (data && data->IsDestroyed()) return nullptr;
    return data;
}

void Content::SetActive(bool value) {
    object().setActive(value);
    _isActivated = value;
}

void Content::StripCopySuffix(engine::Object& object) {
    static constexpr std::string_view kSuffix = "(Clone)";
    std::string name = object.name();
    if (!name.ends_with(kSuffix)) return;
    // One suffix goes, then the spaces before it: "Cave (Clone)" becomes "Cave".
    name.erase(name.size() - kSuffix.size());
    while (!name.empty() && name.back() == ' ') name.pop_back();
    object.setName(std::move(name));
}

}  // namespace BrannicTools::LoaderManager
