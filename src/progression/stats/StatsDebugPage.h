#pragma once
#include "engine/core/Lifetime.h"

namespace BrannicTools::Ascendo {

// The debug console's page of the incremental stats: for each stat its level, value and the price of the
// next level, a field to set its level, and its table of value and cost per level, so a designer tunes
// the curves in play.
class StatsDebugPage {
  public:
    static constexpr const char* TITLE = "Stats";

    // Registers the page with the running console for as long as owner lives; nothing without stats.
    static void Register(engine::Lifetime owner);
};

}  // namespace BrannicTools::Ascendo
