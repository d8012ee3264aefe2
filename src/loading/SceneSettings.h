#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkModule.h"

namespace BrannicTools::LoaderManager {

class LevelSequence;
class SceneData;

// The framework module that names the global scenes (the game flow asks for "Game") and the level
// sequences; the first sequence is the main one the game flow plays.
class SceneSettings : public BrannicFramework::FrameworkModule {
  public:
    static constexpr const char* TYPE_NAME = "SceneSettings";
    static constexpr const char* GAME_SCENE = "Game";

    struct SceneItem {
        std::string _name = "UniqueSceneId";
        std::shared_ptr<SceneData> _sceneData;
    };
    struct LevelSequenceItem {
        std::string _name = "UniqueSequenceId";
        std::shared_ptr<LevelSequence> _levelSequence;
    };

    // Nothing (logged) when no item has that name.
    std::shared_ptr<SceneData> GetSceneData(const std::string& idName) const;
    std::shared_ptr<LevelSequence> GetLevelSequence(const std::string& idName) const;
    // The first sequence; nothing (logged) when there is none.
    std::shared_ptr<LevelSequence> GetMainLevelSequence() const;

    const std::vector<SceneItem>& GlobalScenes() const { return _globalScenes; }
    const std::vector<LevelSequenceItem>& LevelSequences() const { return _levelSequences; }
    // Authoring and tests.
    void AddScene(std::string name, std::shared_ptr<SceneData> data);
    void AddLevelSequence(std::string name, std::shared_ptr<LevelSequence> sequence);

    void Read(engine::JsonObjectReader& reader) override;

  private:
    std::vector<SceneItem> _globalScenes;
    std::vector<LevelSequenceItem> _levelSequences;
};

}  // namespace BrannicTools::LoaderManager
