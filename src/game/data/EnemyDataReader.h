#pragma once
#include <string>

namespace engine {
class JsonObjectReader;
}

namespace Game {

class EnemyData;

// The names an enemy file refers to, resolved once every asset is read.
struct EnemyDataRefs {
    std::string material;  // empty: the plain default
    std::string explosionSfx;
};

// Reads one EnemyData file. The outline and the destroy percentage are required; holes must lie inside the
// body without touching it or each other, because the carving code keeps every hole as a separate outline.
class EnemyDataReader {
  public:
    static void Read(engine::JsonObjectReader& root, EnemyData& data, EnemyDataRefs& refs);
};

}  // namespace Game
