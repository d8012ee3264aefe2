#pragma once

namespace engine {
class JsonObjectReader;
}

namespace Game {

class PatternsData;

// Reads one PatternsData file. A pattern needs at least one step, and a Repeat or YoYo pass must take some
// time: a looping sequence of zero length would spin the tween engine for ever.
class PatternsDataReader {
  public:
    static void Read(engine::JsonObjectReader& root, PatternsData& data);
};

}  // namespace Game
