#include "app/LevelTemplates.h"

#include "engine/core/Engine.h"
#include "game/data/GameDatabase.h"
#include "game/data/LevelData.h"
#include "game/level/Level.h"

namespace app {

std::vector<Game::FtueBlob> LevelTemplates::FtueBlobs(int index) {
    if (index != 0) return {};
    // A Fire blob under the enemy, a little right of the throwing line's middle, where the guided throw goes:
    // the first merge carves the enemy's belly. The others pair off around the enemy, families apart, all low
    // enough on its flanks that a straight throw reaches them: a waiting blob high on a side is one a player
    // cannot merge with, and the tutorial level is meant to be won by anyone aiming at matches.
    const auto blob = [](Game::BlobFamily family, glm::vec3 position) {
        Game::FtueBlob record;
        record.familie = family;
        record.level = 1;
        record.position = position;
        return record;
    };
    return {blob(Game::BlobFamily::Fire, {0.35f, -1.1f, 0.f}),
            blob(Game::BlobFamily::Water, {-1.6f, -0.4f, 0.f}),
            blob(Game::BlobFamily::Plant, {1.7f, -0.3f, 0.f}),
            blob(Game::BlobFamily::Fire, {-2.2f, 0.3f, 0.f}),
            blob(Game::BlobFamily::Water, {2.3f, 0.4f, 0.f}),
            blob(Game::BlobFamily::Plant, {-0.6f, -1.3f, 0.f})};
}

void LevelTemplates::Register(engine::Engine& engine) {
    const Game::GameDatabase* database = engine.services().get<Game::GameDatabase>();
    if (!database) return;
    const auto& levels = database->Levels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        std::shared_ptr<const Game::LevelData> data = levels[i];
        const int index = static_cast<int>(i);
        engine.templates().add(data->Name(), [data, index](engine::Object* parent) {
            engine::Object* root = engine::Object::create(data->Name(), parent);
            // Like a saved template: the loader activates it once it has been set up.
            root->setActive(false);
            root->addComponent<Game::Level>()->Setup(data, index < kTutorialLevels, FtueBlobs(index));
            return root;
        });
    }
}

}  // namespace app
