#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonReader;
}

namespace Game {

// The error lines of one content load, one per fault, each naming the file and the key:
//     assets/data/enemies/Crab.json: _destroyPercentage: 140 is outside 0..100
// Files are shown under the name of the assets folder they came from, so a line reads the same on every
// machine.
class ContentErrors {
  public:
    // rootLabel: how the assets folder is shown ("assets").
    explicit ContentErrors(std::string rootLabel);

    const std::string& RootLabel() const { return _rootLabel; }
    // "assets/data/enemies/Crab.json" for "data/enemies/Crab.json".
    std::string FileLabel(std::string_view relative) const;

    // key may be empty for a fault of the file as a whole.
    void Add(std::string_view relative, std::string_view key, std::string_view reason);
    // Every error the reader recorded, one line each.
    void AddReaderErrors(std::string_view relative, const engine::JsonReader& reader);
    // The lines of other (a part of the load collected apart) after these.
    void Append(const ContentErrors& other);

    bool Empty() const { return _lines.empty(); }
    std::size_t Count() const { return _lines.size(); }
    const std::vector<std::string>& Lines() const { return _lines; }

  private:
    std::string _rootLabel;
    std::vector<std::string> _lines;
};

}  // namespace Game
