/*
 * Turns the live level into one line of text per frame and keeps the line only when it differs
 * from the last one kept. Write hands the collected lines to the run report.
 */
#include "app/PlayTimeline.h"

#include <cstdio>

#include "engine/io/JsonObjectWriter.h"
#include "game/enemy/EnemyController.h"
#include "game/level/GameManager.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"

namespace app {

void PlayTimeline::Sample(std::int64_t frame) {
    using BrannicTools::Core::Save::PlayerSave;
    const PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
    const Game::GameManager* manager = Game::GameManager::Instance();
    // Without a manager or an enemy the entry falls back to fixed values: state Loading, no blobs
    // left and a progress of 1. A missing save gives level -1.
    const Game::EnemyController* enemy = manager ? manager->Enemy() : nullptr;
    const auto state = manager ? manager->State() : Game::GameManager::RunState::Loading;
    // Four decimals: every carve shows, and the text stays short.
    char progress[32];
    std::snprintf(progress, sizeof progress, "%.4f",
                  enemy ? static_cast<double>(enemy->LastProgress()) : 1.0);
    std::string entry = "level=" + std::to_string(save ? save->LevelToLoad : -1) +
                        " state=" + Game::GameManager::RunStateName(state) +
                        " blobs_left=" + std::to_string(manager ? manager->BlobLeft() : 0) +
                        " enemy_progress=" + progress;
    // The frame number is added only after this comparison; inside the entry it would make every
    // frame differ.
    if (entry == _last) return;
    _entries.push_back(std::to_string(frame) + " " + entry);
    _last = std::move(entry);
}

void PlayTimeline::Write(engine::JsonObjectWriter& root) const {
    root.write("timeline", _entries);
}

}  // namespace app
