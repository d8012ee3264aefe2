#pragma once
#include <string>

namespace engine {
class JsonObjectReader;
}

namespace Game {

class BlobData;

// The names a blob data file refers to, resolved once every asset is read.
struct BlobDataRefs {
    std::string nextEvolution;  // empty: none
    std::string impactSfx;
    std::string explosionSfx;
};

// Reads one BlobData file. Family, level, mass, explosion force and radius have no sensible default and are
// required; the delays default as a new asset does; everything else is optional.
class BlobDataReader {
  public:
    static void Read(engine::JsonObjectReader& root, BlobData& data, BlobDataRefs& refs);
};

}  // namespace Game
