#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class JsonObjectReader;
}

namespace BrannicTools::LoaderManager {

class ContentData;

// Turns the player's 0-based level number into the content of the level to load, for any level number
// however large: the authored list is finite, and each kind of sequence decides how play goes on after
// its end.
class LevelSequence {
  public:
    LevelSequence() = default;
    LevelSequence(const LevelSequence&) = delete;
    LevelSequence& operator=(const LevelSequence&) = delete;
    virtual ~LevelSequence() = default;

    // The content of level number index; null when the sequence has nothing to give.
    virtual std::shared_ptr<ContentData> GetLevel(int index) = 0;

    // Every authored level of class T (or a subclass), in authoring order.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetLevelsData() const {
        std::vector<std::shared_ptr<T>> levels;
        for (const std::shared_ptr<ContentData>& data : AllLevels())
            if (auto level = std::dynamic_pointer_cast<T>(data)) levels.push_back(std::move(level));
        return levels;
    }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The authored fields. Data the sequence cannot compute with (an empty list, a loop without steps...)
    // is recorded as an error in the reader, which refuses the whole asset.
    virtual void Read(engine::JsonObjectReader& reader);

  protected:
    // Every authored level in authoring order, absent entries left out.
    virtual std::vector<std::shared_ptr<ContentData>> AllLevels() const = 0;

  private:
    std::string _name;
};

}  // namespace BrannicTools::LoaderManager
