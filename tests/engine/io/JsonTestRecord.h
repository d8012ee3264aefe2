/*
 * Sample data for the JSON tests: a record with scalars, lists, a nested record and a list of
 * records, plus a reader and a writer for it. writeRecord and readRecord visit the same keys, so a
 * record can go through text and be compared with the original. Nested parts are handled by
 * callbacks that receive their own object reader or writer. The defaulted equality operators
 * compare nested records and lists element by element.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/JsonObjectReader.h"
#include "engine/io/JsonObjectWriter.h"

namespace engine::test {

// A record shaped like the game's saves and data assets: scalars, a ranged int, an enum, lists, a nested
// record and a list of records.
enum class Family { Fire = 0, Water = 1, Ice = 2, Bomb = 7 };

struct Item {
    Family id = Family::Fire;
    int xp = 0;
    bool isNew = false;
    bool operator==(const Item&) const = default;
};

struct Config {
    int mode = 0;
    std::string fileName = "mySave";
    bool operator==(const Config&) const = default;
};

// The lists start with elements, so a list that a read leaves untouched keeps its default content
// and compares unequal to different written data.
struct Record {
    bool flag = true;
    int count = 10;
    std::int64_t big = 1;
    float scale = 1.5f;
    double precise = 2.25;
    std::string name = "default";
    Family family = Family::Water;
    int level = 1;  // 1..3
    std::vector<int> values{1, 2};
    std::vector<Family> families{Family::Fire};
    std::vector<float> floats{0.5f};
    std::vector<std::string> names{"a"};
    std::vector<bool> bools{true};
    Config config;
    std::vector<Item> items{Item{Family::Ice, 5, true}};
    bool operator==(const Record&) const = default;
};

// Runs once per element as the callback of readObjects. The enum bounds are the lowest and highest
// enumerators, 0 and 7, and must move if a new one falls outside them.
inline void readItem(JsonObjectReader& in, Item& item) {
    in.read("Id", item.id, Family::Fire, Family::Bomb);
    in.read("Xp", item.xp);
    in.read("New", item.isNew);
}

inline void readRecord(JsonObjectReader& in, Record& record) {
    in.read("flag", record.flag);
    in.read("count", record.count);
    in.read("big", record.big);
    in.read("scale", record.scale);
    in.read("precise", record.precise);
    in.read("name", record.name);
    in.read("family", record.family, Family::Fire, Family::Bomb);
    // The bounds are given on the read side; writeRecord passes none, so a test that wants its
    // level back has to choose 1, 2 or 3.
    in.read("level", record.level, 1, 3);
    in.read("values", record.values);
    in.read("families", record.families, Family::Fire, Family::Bomb);
    in.read("floats", record.floats);
    in.read("names", record.names);
    in.read("bools", record.bools);
    in.readObject("config", [&](JsonObjectReader& c) {
        c.read("mode", record.config.mode, 0, 1);
        c.read("fileName", record.config.fileName);
    });
    in.readObjects("items", record.items, readItem);
}

// The keys must match those in readRecord and readItem letter for letter, or the value is written
// under one name and looked up under another.
inline void writeRecord(JsonObjectWriter& out, const Record& record) {
    out.write("flag", record.flag);
    out.write("count", record.count);
    out.write("big", record.big);
    out.write("scale", record.scale);
    out.write("precise", record.precise);
    out.write("name", record.name);
    out.write("family", record.family);
    out.write("level", record.level);
    out.write("values", record.values);
    out.write("families", record.families);
    out.write("floats", record.floats);
    out.write("names", record.names);
    out.write("bools", record.bools);
    out.writeObject("config", [&](JsonObjectWriter& c) {
        c.write("mode", record.config.mode);
        c.write("fileName", record.config.fileName);
    });
    out.writeObjects("items", record.items, [](JsonObjectWriter& o, const Item& item) {
        o.write("Id", item.id);
        o.write("Xp", item.xp);
        o.write("New", item.isNew);
    });
}

}  // namespace engine::test
