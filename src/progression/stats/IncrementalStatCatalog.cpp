/*
 * Turns the stat files into one linked set in several passes. Load first reads every file into a
 * map by name, then resolves the names each stat uses into pointers, then looks for a cycle, and
 * only then updates the stats and moves them into the catalog. Linking needs the whole map, since
 * a stat may use one that is read after it. Faults are collected along the way and checked once at
 * the end, so one run reports them together.
 */
#include "progression/stats/IncrementalStatCatalog.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/data/AssetFolder.h"
#include "game/data/ContentErrors.h"
#include "game/data/GameDataLoader.h"
#include "progression/stats/IncrementalStat.h"
#include "progression/stats/IncrementalStatReader.h"

namespace BrannicTools::Ascendo {
namespace {

// One stat while loading: relative is its file, for error lines, and used holds the names still to
// be resolved.
struct Loaded {
    std::shared_ptr<IncrementalStat> stat;
    std::string relative;
    std::vector<std::string> used;
};

// Depth-first search for a cycle through the used stats; the stats of the first one found, in order, with
// the first repeated at the end ("A -> B -> A").
class CycleFinder {
  public:
    explicit CycleFinder(const std::map<std::string, Loaded>& stats) : _stats(stats) {}

    std::vector<std::string> Find() {
        for (const auto& [name, loaded] : _stats)
            if (Visit(name)) return _cycle;
        return {};
    }

  private:
    // OnPath marks the stats between the start of the search and the current one; meeting such a
    // stat again closes a cycle. Done marks those whose uses were all followed without finding
    // one.
    enum class Mark { Unseen, OnPath, Done };

    bool Visit(const std::string& name) {
        Mark& mark = _marks[name];
        if (mark == Mark::Done) return false;
        if (mark == Mark::OnPath) {
            // Cuts off the stats that merely lead into the cycle: with the path A, B, C and C
            // using B, the result is B, C, B.
            const auto start = std::find(_path.begin(), _path.end(), name);
            _cycle.assign(start, _path.end());
            _cycle.push_back(name);
            return true;
        }
        mark = Mark::OnPath;
        _path.push_back(name);
        const auto found = _stats.find(name);
        // Names without a stat are passed over here; Load reports them while linking.
        if (found != _stats.end())
            for (const std::string& used : found->second.used)
                if (_stats.contains(used) && Visit(used)) return true;
        _path.pop_back();
        // A stat shared by two others is no cycle: if A uses B and C and both use D, D is Done
        // when C reaches it and is not searched again.
        _marks[name] = Mark::Done;
        return false;
    }

    const std::map<std::string, Loaded>& _stats;
    std::map<std::string, Mark> _marks;
    std::vector<std::string> _path;
    std::vector<std::string> _cycle;
};

}  // namespace

IncrementalStatCatalog* IncrementalStatCatalog::Current() {
    engine::Engine* running = engine::Engine::currentOrNull();
    return running ? running->services().get<IncrementalStatCatalog>() : nullptr;
}

std::unique_ptr<IncrementalStatCatalog> IncrementalStatCatalog::Load(const engine::Resources& resources,
                                                                     Game::ContentErrors& errors) {
    // The caller's errors may already hold entries from elsewhere; only those added from here on
    // make this load fail.
    const std::size_t errorsBefore = errors.Count();
    std::map<std::string, Loaded> stats;
    for (const Game::AssetFolder::File& file : Game::AssetFolder::List(resources, STATS_FOLDER)) {
        Loaded loaded{std::make_shared<IncrementalStat>(file.name), file.relative, {}};
        // Kept even when it has faults (they are recorded), so the stats naming it report only their own.
        Game::AssetFolder::Read(resources, file.relative, errors, [&](engine::JsonObjectReader& root) {
            IncrementalStatReader::Read(root, *loaded.stat, loaded.used);
        });
        stats.emplace(file.name, std::move(loaded));
    }
    for (auto& [name, loaded] : stats) {
        for (const std::string& used : loaded.used) {
            const auto found = stats.find(used);
            if (found == stats.end()) {
                errors.Add(loaded.relative, "statsUsedInFormulas",
                           "no stat \"" + used + "\" in " + STATS_FOLDER);
            } else {
                // The raw pointer stays valid because the catalog takes over the shared ownership
                // of every stat; moving the shared_ptr later does not move the stat itself.
                loaded.stat->statsUsedInFormulas.push_back(found->second.stat.get());
            }
        }
    }
    const std::vector<std::string> cycle = CycleFinder(stats).Find();
    if (!cycle.empty()) {
        std::string path;
        // Builds "A -> B -> A"; a stat that uses itself gives "A -> A".
        for (const std::string& name : cycle) path += (path.empty() ? "" : " -> ") + name;
        errors.Add(stats.at(cycle.front()).relative, "statsUsedInFormulas",
                   "the stats use each other in a cycle: " + path);
    }
    if (errors.Count() != errorsBefore) return nullptr;

    auto catalog = std::make_unique<IncrementalStatCatalog>();
    for (auto& [name, loaded] : stats) {
        // Reached only when every used name is linked and there is no cycle, so following the
        // links from any stat comes to an end.
        loaded.stat->UpdateContent();
        catalog->_stats.push_back(std::move(loaded.stat));
    }
    return catalog;
}

std::unique_ptr<IncrementalStatCatalog> IncrementalStatCatalog::LoadAndLog(
    const engine::Resources& resources) {
    Game::ContentErrors errors(Game::GameDataLoader::RootLabel(resources));
    auto catalog = Load(resources, errors);
    for (const std::string& line : errors.Lines()) engine::Log::error(line);
    return catalog;
}

IncrementalStat* IncrementalStatCatalog::Find(const std::string& name) const {
    for (const auto& stat : _stats)
        if (stat->Name() == name) return stat.get();
    return nullptr;
}

}  // namespace BrannicTools::Ascendo
