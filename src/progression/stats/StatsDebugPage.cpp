/*
 * Builds one debug page from the current catalog, with a text, a number field and a table for each
 * stat. The callbacks hold a pointer to the stat and query it whenever they run, so they show its
 * state at that moment and not at registration. Register therefore has to run after the catalog is
 * provided; without one it adds no page.
 */
#include "progression/stats/StatsDebugPage.h"

#include <cstdio>
#include <string>
#include <vector>

#include "debug/DebugPage.h"
#include "debug/DebugRegistry.h"
#include "progression/stats/IncrementalStat.h"
#include "progression/stats/IncrementalStatCatalog.h"

namespace BrannicTools::Ascendo {
namespace {

std::string Number(double value) {
    char text[32];
    // 1234.5 gives "1234.50"; snprintf cuts a longer text to the 31 characters that fit before the
    // terminator.
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

void StatsDebugPage::Register(engine::Lifetime owner) {
    IncrementalStatCatalog* catalog = IncrementalStatCatalog::Current();
    if (!catalog) return;
    auto page = Debug::DebugRegistry::Register(TITLE, std::move(owner));
    if (!page) return;
    for (const auto& shared : catalog->Stats()) {
        // The catalog outlives the console: it is the run's content.
        IncrementalStat* stat = shared.get();
        page->AddText(stat->Name(), [stat] {
            return "level " + std::to_string(stat->Level()) + "/" + std::to_string(stat->maxLevel) +
                   ", value " + Number(stat->Value()) + ", next level costs " + Number(stat->Cost());
        });
        page->AddNumber("Set level of " + stat->Name(), stat->Level(), 1, stat->maxLevel,
                        [stat](int level) { stat->SetLevel(level); });
        page->AddTable(stat->Name() + " per level", {"level", "value", "cost"}, [stat] {
            std::vector<std::vector<std::string>> rows;
            const std::vector<float> values = stat->GetValues();
            const std::vector<float> costs = stat->GetCosts();
            // Index 0 is level 1. Stopping at the shorter list keeps both lookups in range if the
            // two differ in length.
            for (std::size_t i = 0; i < values.size() && i < costs.size(); ++i)
                rows.push_back({std::to_string(i + 1), Number(values[i]), Number(costs[i])});
            return rows;
        });
    }
}

}  // namespace BrannicTools::Ascendo
