#pragma once

namespace engine {
class JsonObjectReader;
}

namespace Game {

class BombSettings;

// Reads the BombSettings file; absent fields keep the defaults.
class BombSettingsReader {
  public:
    static void Read(engine::JsonObjectReader& root, BombSettings& settings);
};

}  // namespace Game
