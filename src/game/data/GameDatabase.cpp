/*
 * Answers lookups into the loaded assets: blobs by family and level, levels by play position, the
 * rest by name. An index out of range or an unknown name gives null, so callers must test the
 * pointer. None of the methods changes the collections, and Current() asks the engine anew on each
 * call.
 */
#include "game/data/GameDatabase.h"

#include "engine/core/Engine.h"

namespace Game {
namespace {

// ByName compares with std::less<>, so find takes the string_view directly, with no temporary
// std::string.
template <class T>
std::shared_ptr<T> FindIn(const GameDatabase::ByName<T>& assets, std::string_view name) {
    const auto it = assets.find(name);
    return it == assets.end() ? nullptr : it->second;
}

}  // namespace

const GameDatabase* GameDatabase::Current() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    return engine ? engine->services().get<GameDatabase>() : nullptr;
}

std::shared_ptr<BlobData> GameDatabase::Blob(BlobFamily family, int level) const {
    const int index = static_cast<int>(family);
    if (index < 0 || index >= kBlobFamilyCount || level < kMinBlobLevel || level > kMaxBlobLevel)
        return nullptr;
    // Levels count from 1 and the array from 0, so level 3 is in slot 2.
    return _blobs[static_cast<std::size_t>(index)][static_cast<std::size_t>(level - kMinBlobLevel)];
}

std::shared_ptr<const LevelData> GameDatabase::Level(int index) const {
    if (index < 0 || index >= LevelCount()) return nullptr;
    return _levelOrder[static_cast<std::size_t>(index)];
}

std::shared_ptr<const LevelData> GameDatabase::FindLevel(std::string_view name) const {
    return FindIn(_levels, name);
}
std::shared_ptr<const EnemyData> GameDatabase::FindEnemy(std::string_view name) const {
    return FindIn(_enemies, name);
}
std::shared_ptr<const PatternsData> GameDatabase::FindPatterns(std::string_view name) const {
    return FindIn(_patterns, name);
}
std::shared_ptr<const engine::Material> GameDatabase::FindMaterial(std::string_view name) const {
    return FindIn(_materials, name);
}
std::shared_ptr<GameDatabase::AudioData> GameDatabase::FindSound(std::string_view name) const {
    return FindIn(_sounds, name);
}

}  // namespace Game
