#include "framework/Startup.h"

#include "audio/AudioSettings.h"
#include "core/AppVersion.h"
#include "core/BuildSetting.h"
#include "core/Device.h"
#include "core/Haptics.h"
#include "core/SingletonAutoInitializeRegistry.h"
#include "core/SingletonDataAssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/JsonObjectWriter.h"
#include "engine/io/Resources.h"
#include "framework/Bootstrapper.h"
#include "framework/BootstrapperDefinition.h"
#include "framework/FrameworkRuntime.h"
#include "framework/FrameworkSequence.h"
#include "framework/FrameworkSettings.h"
#include "framework/handlers/AppStartHandler.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "save/UserSave.h"
#include "save/UserTracker.h"

namespace BrannicFramework {
namespace {

using namespace BrannicTools::Core;

// Classes join their registries from their own source files, and a static library links only the files
// something refers to: reading the registration flags here keeps the built-in ones in the program.
bool BuiltInsRegistered() {
    return AppVersion::REGISTERED && Device::REGISTERED && BuildSetting::REGISTERED &&
           FrameworkSettings::REGISTERED && Save::SaveMaster::REGISTERED && Save::PlayerSave::REGISTERED &&
           Save::UserSave::REGISTERED;
}

}  // namespace

bool Startup::run(engine::Engine& engine, const StartupOptions& options) {
    if (!BuiltInsRegistered()) engine::Log::error("[FRAMEWORK] built-in classes failed to register");
    // The audio settings predate the data asset base; they load by the same rules.
    SingletonDataAssetRegistry::Add<BrannicTools::AudioManager::AudioSettings>();

    // A process may run the game more than once (tests, tools): each run starts from nothing.
    Bootstrapper::ResetRun();
    FrameworkSequence::SetLastSequence(nullptr);
    AppStartHandler::ResetSession();
    Haptics::ResetRateLimit();

    BootstrapperDefinition::SetupDefinition();
    RegisterFrameworkTemplates(engine.templates());

    engine::Object* runtimeObject = engine.createObject(FrameworkRuntime::OBJECT_NAME);
    runtimeObject->dontDestroyOnLoad();
    FrameworkRuntime* runtime = runtimeObject->addComponent<FrameworkRuntime>();

    SingletonAutoInitializeRegistry::CreateAll(engine);
    if (const engine::Resources* resources = engine.services().get<engine::Resources>()) {
        runtime->LoadDataAssets(*resources);
    } else {
        engine::Log::error("[FRAMEWORK] No assets: the framework settings and the saves are not loaded");
    }
    Bootstrapper::BeforeSceneLoad(options.startScene);

    if (!engine.scenes().isRegistered(options.startScene)) {
        engine.scenes().registerScene(options.startScene,
                                      [populate = options.populateStartScene](engine::Scene& scene) {
                                          PopulateStartScene(scene);
                                          if (populate) populate(scene);
                                      });
    }
    if (!engine.scenes().loadScene(options.startScene, engine::LoadSceneMode::Single)) {
        engine::Log::error("[FRAMEWORK] The start scene " + options.startScene + " could not be loaded");
        return false;
    }
    return true;
}

void Startup::PopulateStartScene(engine::Scene& /*scene*/) {
    // Objects made while a scene is being built belong to it.
    engine::Engine::current().createObject("Bootstrapper")->addComponent<Bootstrapper>();
}

void Startup::RegisterFrameworkTemplates(engine::Templates& templates) {
    if (!templates.has(USER_TRACKER_TEMPLATE)) {
        templates.add(USER_TRACKER_TEMPLATE, [](engine::Object* parent) {
            engine::Object* object = engine::Engine::current().createObject("[UserTracker]", parent);
            object->addComponent<Save::UserTracker>(true);
            return object;
        });
    }
}

void Startup::WriteReport(engine::JsonObjectWriter& root) {
    // Read without GetSave: a run without saves reports zeros rather than logging at exit.
    const Save::UserSave* user = nullptr;
    const Save::PlayerSave* player = nullptr;
    if (const Save::SaveMaster* master = Save::SaveMaster::Instance()) {
        for (const auto& save : master->Saves()) {
            if (!user) user = dynamic_cast<const Save::UserSave*>(save.get());
            if (!player) player = dynamic_cast<const Save::PlayerSave*>(save.get());
        }
    }
    root.write("session_count", user ? user->SessionCount : 0);
    root.write("level_to_load", player ? player->LevelToLoad : 0);
}

}  // namespace BrannicFramework
