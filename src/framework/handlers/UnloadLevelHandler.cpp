/*
 * Covers the screen, then compares the loaded content with the main sequence's level scenes by Id
 * and unloads the first match. The flow goes on from the loader's callback when something is
 * unloaded, and directly otherwise, so a missing loader, settings or sequence does not stall it.
 */
#include "framework/handlers/UnloadLevelHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/FrameworkSettings.h"
#include "framework/SceneLoadingScreen.h"
#include "loading/LevelSequence.h"
#include "loading/LoaderManager.h"
#include "loading/SceneData.h"
#include "loading/SceneSettings.h"
#include "menus/MenuManager.h"

namespace BrannicFramework {

using BrannicTools::LoaderManager::ContentData;
using BrannicTools::LoaderManager::LoaderManager;
using BrannicTools::LoaderManager::SceneData;

void UnloadLevelHandler::Execute() {
    engine::Log::info("Unload levels");
    if (SceneLoadingScreen* loading = SceneLoadingScreen::Instance()) loading->Show();
    if (auto* menus = BrannicTools::Menus::MenuManager::Instance()) menus->HideAllMenusImmediately();

    LoaderManager* loader = LoaderManager::Instance();
    const auto* settings = FrameworkSettings::SceneSettings();
    const auto sequence = settings ? settings->GetMainLevelSequence() : nullptr;
    if (loader && sequence) {
        const auto levelScenes = sequence->GetLevelsData<SceneData>();
        // A copy: the unload removes the piece from the loader's list.
        const std::vector<std::shared_ptr<ContentData>> loaded = loader->GetAllLoadedLevelData();
        for (const auto& piece : loaded) {
            if (!std::dynamic_pointer_cast<SceneData>(piece)) continue;
            const bool isLevel = std::any_of(levelScenes.begin(), levelScenes.end(),
                                             [&](const auto& level) { return level->Id() == piece->Id(); });
            // Loaded pieces that are not scenes, or are scenes outside the main level sequence,
            // stay loaded.
            if (!isLevel) continue;
            // The callback owns a reference to this handler, so the handler still exists when the
            // unload finishes and calls Continue.
            std::shared_ptr<FrameworkHandler> self = shared_from_this();
            loader->Unload(piece, [self](const std::string&) { self->Continue(); });
            return;
        }
    }
    Continue();
}

}  // namespace BrannicFramework
