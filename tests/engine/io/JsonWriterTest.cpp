/*
 * Tests the JSON writer by comparing its text with exact expected strings and by reading written
 * records back. Values go in through object writers obtained from root(), and dump() then gives
 * the text. Problems met on the way do not stop the writing: they are collected, and show in ok()
 * and errorText() afterwards.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "JsonTestRecord.h"
#include "engine/io/JsonReader.h"
#include "engine/io/JsonWriter.h"

namespace engine {
namespace {

using test::Family;
using test::Item;
using test::Record;

// The expected order is that of the write calls, not the alphabet: zeta stays ahead of alpha.
// Enums appear as their numbers, so Bomb becomes 7 and the list of Fire and Water becomes [0,1].
TEST(JsonWriterTest, WritesCompactJsonInDeclarationOrder) {
    JsonWriter writer;
    JsonObjectWriter root = writer.root();
    root.write("_version", 2);
    root.write("zeta", "text \"quoted\"");  // a literal must stay a string, not turn into a bool
    // Widened to double, 0.3f would print as 0.30000001192092896. The expected 0.3 needs the
    // shortest digits that still identify the float.
    root.write("alpha", 0.3f);
    // A whole number written as a float keeps its fraction, 35.0, and so stays distinct from an
    // integer in the text.
    root.write("mid", 35.0f);
    root.write("family", Family::Bomb);
    root.writeObject("saveConfig", [](JsonObjectWriter& o) {
        o.write("directoryMode", 0);
        o.write("directory", std::string());
    });
    root.write("TeamIds", std::vector<Family>{Family::Fire, Family::Water});
    root.writeObjects("InventoryFamilies", std::vector<Item>{{Family::Ice, 10, true}},
                      [](JsonObjectWriter& o, const Item& item) {
                          o.write("Id", item.id);
                          o.write("Xp", item.xp);
                          o.write("New", item.isNew);
                      });
    root.write("empty", std::vector<int>{});
    EXPECT_TRUE(writer.ok());
    EXPECT_EQ(writer.dump(), R"({"_version":2,"zeta":"text \"quoted\"","alpha":0.3,"mid":35.0,"family":7,)"
                             R"("saveConfig":{"directoryMode":0,"directory":""},"TeamIds":[0,1],)"
                             R"("InventoryFamilies":[{"Id":2,"Xp":10,"New":true}],"empty":[]})");
}

TEST(JsonWriterTest, WrittenRecordsReadBackUnchanged) {
    Record record;
    record.flag = false;
    record.count = std::numeric_limits<int>::min();
    record.big = std::numeric_limits<std::int64_t>::max();
    record.scale = 0.1f;
    // One third has no exact binary form; it takes 16 significant digits to read back as the same
    // double.
    record.precise = 1.0 / 3.0;
    record.name = "ünïcødé \n\t\"";
    record.family = Family::Ice;
    record.level = 3;
    record.values = {-1, 0, std::numeric_limits<int>::max()};
    record.families = {Family::Bomb, Family::Fire};
    // Edge values: the largest finite float, the smallest normal one negated, 1e-45f, which rounds
    // to the smallest subnormal, a number that needs more than six digits, and negative zero.
    record.floats = {FLT_MAX, -FLT_MIN, 1e-45f, 123456.789f, -0.0f};
    record.names = {"", "x"};
    record.bools = {false, true, false};
    record.config = {1, "player"};
    record.items = {{Family::Water, 3, false}, {Family::Bomb, 0, true}};

    JsonWriter writer;
    JsonObjectWriter out = writer.root();
    test::writeRecord(out, record);
    ASSERT_TRUE(writer.ok()) << writer.errorText();

    JsonReader reader("roundtrip.json");
    ASSERT_TRUE(reader.parse(writer.dump())) << reader.errorText();
    JsonObjectReader in = reader.root();
    Record loaded;
    // A default Record already holds one item. Clearing it means that the items compared below
    // come from the text.
    loaded.items.clear();
    test::readRecord(in, loaded);
    EXPECT_TRUE(reader.ok()) << reader.errorText();
    EXPECT_EQ(loaded, record);
}

// A refused value takes its key with it. In the list, one infinite element at index 1 drops the
// whole list, while the enclosing object stays as {}. The errors are joined in writing order, each
// with the path to its value.
TEST(JsonWriterTest, NonFiniteNumbersAreRefusedAndLeftOut) {
    JsonWriter writer;
    JsonObjectWriter root = writer.root();
    root.write("ok", 1.5f);
    root.write("nan", std::numeric_limits<float>::quiet_NaN());
    root.write("inf", -std::numeric_limits<double>::infinity());
    root.writeObject("nested", [](JsonObjectWriter& o) {
        o.write("list", std::vector<float>{1.0f, std::numeric_limits<float>::infinity()});
    });
    EXPECT_FALSE(writer.ok());
    EXPECT_EQ(writer.errorText(),
              "nan: number is not finite; inf: number is not finite; nested.list[1]: number is not finite");
    EXPECT_EQ(writer.dump(), R"({"ok":1.5,"nested":{}})");
}

TEST(JsonWriterTest, InvalidUtf8IsReplacedInsteadOfFailingTheDump) {
    JsonWriter writer;
    // The literal is split because a hex escape takes in every hex digit that follows: "\xffb"
    // would be a single escape, not the byte 0xFF and a letter b. That byte never occurs in valid
    // UTF-8.
    writer.root().write("name", std::string("a\xff"
                                            "b"));
    const std::string text = writer.dump();
    JsonReader reader;
    ASSERT_TRUE(reader.parse(text)) << text;
}

}  // namespace
}  // namespace engine
