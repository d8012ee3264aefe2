#include "core/AppVersion.h"

#include "core/SingletonAutoInitializeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/io/Preferences.h"

namespace BrannicTools::Core {

const bool AppVersion::REGISTERED = SingletonAutoInitializeRegistrar<AppVersion>::Add("AppVersion");

void AppVersion::Awake() {
    SingletonAutoInitialize<AppVersion>::Awake();
    engine::Preferences* preferences = engine().services().get<engine::Preferences>();
    previousVersion = preferences ? preferences->getString(PREFERENCE_KEY, NO_VERSION) : NO_VERSION;
    currentVersion = engine().version();
    hasBeenUpdated = previousVersion != currentVersion;
    if (hasBeenUpdated && whenUpdated) {
        auto callback = std::move(whenUpdated);
        whenUpdated = nullptr;
        callback(previousVersion, currentVersion);
    }
    if (preferences) {
        preferences->setString(PREFERENCE_KEY, currentVersion);
        // Nothing waits for this note, and flushing it to the disk took longer than the rest of the start.
        preferences->saveInBackground();
    }
}

}  // namespace BrannicTools::Core
