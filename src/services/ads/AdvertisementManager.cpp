/*
 * Finds the provider through the running engine's services on each call, so a replacement is
 * picked up next time.
 */
#include "services/ads/AdvertisementManager.h"

#include "engine/core/Engine.h"

namespace BrannicSDK {

AdvertisementManager* AdvertisementManager::Current() {
    engine::Engine* running = engine::Engine::currentOrNull();
    return running ? running->services().get<AdvertisementManager>() : nullptr;
}

}  // namespace BrannicSDK
