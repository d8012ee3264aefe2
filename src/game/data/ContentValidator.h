#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Resources;
class SoundBank;
}  // namespace engine

namespace Game {

class GameDatabase;

// Checks every authored asset the game loads by name: the game data with all its links, the settings assets
// the services read (audio settings and channel library, framework settings and modules, build helpers, the
// save configuration), and the channel each sound names.
// Used by `blobsiege --validate` and CI, so broken content is caught before anyone plays it.
class ContentValidator {
  public:
    struct Result {
        std::vector<std::string> errors;  // one line per fault, naming file and key
        std::string summary;              // one line describing what was checked, when there are no errors
        std::unique_ptr<GameDatabase> database;
        bool ok() const { return errors.empty(); }
    };

    static Result Validate(const engine::Resources& resources, const engine::SoundBank& sounds);

    // Validates against the stock sound bank, logs each error line (or the summary) and returns the process
    // exit code: 0 when everything is valid, 1 otherwise.
    static int Run(const engine::Resources& resources);
    // The same on the assets found as the game finds them (assetsDir, when not empty, overrides).
    static int Run(const std::string& assetsDir);
};

}  // namespace Game
