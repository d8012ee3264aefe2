/*
 * Holds the authored lists of scenes and level sequences and finds entries by their exact name. A
 * search runs in list order and stops at the first match, so a repeated name hides the later
 * entry. Callers get the stored shared pointer itself, not a copy, and a change made through it is
 * seen by everyone who asks afterwards.
 */
#include "loading/SceneSettings.h"

#include "engine/core/Log.h"
#include "engine/io/JsonObjectReader.h"
#include "loading/LevelSequence.h"
#include "loading/LevelSequenceReader.h"
#include "loading/SceneData.h"

namespace BrannicTools::LoaderManager {

std::shared_ptr<SceneData> SceneSettings::GetSceneData(const std::string& idName) const {
    // The name alone decides the match. An entry without data therefore gives null with no log
    // line, while an unknown name gives null with one.
    for (const SceneItem& item : _globalScenes)
        if (item._name == idName) return item._sceneData;
    engine::Log::error("Cant find scene item with name " + idName +
                       ", in scene settings, check the scene settings entry in framework window");
    return nullptr;
}

std::shared_ptr<LevelSequence> SceneSettings::GetLevelSequence(const std::string& idName) const {
    for (const LevelSequenceItem& item : _levelSequences)
        if (item._name == idName) return item._levelSequence;
    engine::Log::error("Cant find level sequence item with name " + idName +
                       ", in scene settings, check the scene settings entry in framework window");
    return nullptr;
}

std::shared_ptr<LevelSequence> SceneSettings::GetMainLevelSequence() const {
    // Only the first entry is considered. If it carries no sequence the result is null, even when
    // a later entry has one.
    if (_levelSequences.empty() || !_levelSequences.front()._levelSequence) {
        engine::Log::error(
            "Cant find main level sequence because your scene settings entry for sequence is empty, check "
            "the scene "
            "settings in framework window");
        return nullptr;
    }
    return _levelSequences.front()._levelSequence;
}

// The name is not compared with those already stored: a second "Game" is appended, but
// GetSceneData keeps returning the first.
void SceneSettings::AddScene(std::string name, std::shared_ptr<SceneData> data) {
    _globalScenes.push_back({std::move(name), std::move(data)});
}

// Order matters here, since the first sequence added to an empty list becomes the main one.
void SceneSettings::AddLevelSequence(std::string name, std::shared_ptr<LevelSequence> sequence) {
    _levelSequences.push_back({std::move(name), std::move(sequence)});
}

void SceneSettings::Read(engine::JsonObjectReader& reader) {
    reader.readObjects("_globalScenes", _globalScenes, [](engine::JsonObjectReader& entry, SceneItem& item) {
        entry.read("_name", item._name);
        entry.require("_sceneData");
        entry.readObject("_sceneData", [&](engine::JsonObjectReader& data) {
            item._sceneData = std::make_shared<SceneData>();
            item._sceneData->Read(data);
        });
    });
    reader.readObjects("_levelSequences", _levelSequences,
                       [](engine::JsonObjectReader& entry, LevelSequenceItem& item) {
                           entry.read("_name", item._name);
                           entry.require("_levelSequence");
                           entry.readObject("_levelSequence", [&](engine::JsonObjectReader& sequence) {
                               item._levelSequence = LevelSequenceReader::Read(sequence);
                           });
                       });
}

}  // namespace BrannicTools::LoaderManager
