#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace Game {
class ContentErrors;
}

namespace BrannicTools::Ascendo {

class IncrementalStat;

// Every stat asset of the game, linked by name, for the run:
//     data/stats/<Name>.json    IncrementalStat, named <Name> in other stats' formulas
// Loaded all or nothing like the rest of the content. A stat naming one that does not exist is an error, and
// so is a cycle of stats using each other (evaluating one would recurse without end): the line names the
// stats of the cycle in order.
class IncrementalStatCatalog {
  public:
    static constexpr const char* STATS_FOLDER = "data/stats";

    // The catalog the running game provides as an engine service; null when there is none.
    static IncrementalStatCatalog* Current();

    static std::unique_ptr<IncrementalStatCatalog> Load(const engine::Resources& resources,
                                                        Game::ContentErrors& errors);
    static std::unique_ptr<IncrementalStatCatalog> LoadAndLog(const engine::Resources& resources);

    // The stats by name; null for a name that is not there.
    IncrementalStat* Find(const std::string& name) const;
    const std::vector<std::shared_ptr<IncrementalStat>>& Stats() const { return _stats; }

  private:
    std::vector<std::shared_ptr<IncrementalStat>> _stats;  // sorted by name
};

}  // namespace BrannicTools::Ascendo
