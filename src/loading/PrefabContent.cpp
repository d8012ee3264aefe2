/*
 * Passes the value on to the base content, then records this content and its data on the running
 * manager, for false as well as true.
 */
#include "loading/PrefabContent.h"

#include "loading/LoaderManager.h"

namespace BrannicTools::LoaderManager {

PrefabContent::~PrefabContent() = default;

void PrefabContent::SetActive(bool value) {
    Content::SetActive(value);
    if (LoaderManager* manager = LoaderManager::Instance()) {
        manager->SetActiveContent(this);
        manager->SetActiveContentData(ContentData());
    }
}

}  // namespace BrannicTools::LoaderManager
