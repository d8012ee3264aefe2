#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace BrannicTools::Core::Save {

class SaveData;

// The save records of a run as JSON text, one per record class: what a recorded play carries so that its
// replay starts from the same save. Taken before the records load, it holds each record as its file would
// load it; a record without a readable file is left out, as the run starts it from its defaults (and a
// replay without it does the same).
class SaveSnapshot {
  public:
    struct Record {
        std::string type;  // the record's class, as the save registry names it
        std::string json;
    };

    // The registry's records as their files would load them now. Reads only: the files are left alone.
    static SaveSnapshot Capture();

    // A record's text from outside (a recording); false with the reason in error when its class is given
    // twice.
    bool Add(std::string type, std::string json, std::string& error);

    // Checks every record's text as loading checks a file (a known class, JSON, every value of its type and
    // in range) and writes it where that record's file lives, for the records to load from. Each file must
    // lie inside the run's data directory: a copy never overwrites a save elsewhere. False with the reason in
    // error; nothing is written unless every record is sound.
    [[nodiscard]] bool Restore(std::string& error) const;

    // The registry's record of that class as it would load from this snapshot: its authored values with the
    // snapshot's text read over them, or its defaults when the snapshot has no such record. Nothing (with
    // the reason in error) for a class the registry lacks or a text the record refuses.
    std::unique_ptr<SaveData> Loaded(std::string_view type, std::string& error) const;

    const std::vector<Record>& Records() const { return _records; }
    bool Empty() const { return _records.empty(); }

  private:
    std::vector<Record> _records;
};

}  // namespace BrannicTools::Core::Save
