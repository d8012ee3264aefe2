#pragma once
#include <string>

namespace engine {
class JsonObjectReader;
}

namespace Game {

class LevelData;

// The names a level file refers to, resolved once every asset is read.
struct LevelDataRefs {
    std::string enemyData;
    std::string patternsData;
    std::string background;  // empty: the plain default
};

// Reads one LevelData file: blob count, enemy and patterns are required; the tutorial squad defaults to Fire.
class LevelDataReader {
  public:
    // More throws than anyone would author; bounds the pools a level can ask for.
    static constexpr int kMaxBlobCount = 999;

    static void Read(engine::JsonObjectReader& root, LevelData& data, LevelDataRefs& refs);
};

}  // namespace Game
