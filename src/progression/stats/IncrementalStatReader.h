#pragma once
#include <string>
#include <vector>

namespace engine {
class JsonObjectReader;
}

namespace BrannicTools::Ascendo {

class IncrementalStat;

// Reads one stat asset ("data/stats/<Name>.json"). Progression types and easings are named ("Formula",
// "OutQuad"), curves are lists of keys. Records an error on the reader for what would make the stat
// meaningless: an unknown type or easing, a formula that does not parse (a formula that is not used by
// its type is checked too, so switching types never brings a broken one to life), a maxLevel below 2.
// The names of the stats the formulas use are returned for the catalog to link.
class IncrementalStatReader {
  public:
    static void Read(engine::JsonObjectReader& root, IncrementalStat& stat,
                     std::vector<std::string>& usedStats);
};

}  // namespace BrannicTools::Ascendo
