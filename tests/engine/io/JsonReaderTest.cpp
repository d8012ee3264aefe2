/*
 * Reads JSON over a record of known defaults and compares the whole record, which checks the
 * fields that should stay as well as those that should change. The usual path is parse, then root,
 * then test::readRecord; errors gather in the JsonReader, and the tests look at them afterwards. A
 * bad value doesn't stop the reading: its field keeps the old value, an error with the path to the
 * key is added, and the next field is read.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "JsonTestRecord.h"
#include "engine/io/JsonReader.h"

namespace engine {
namespace {

using test::Family;
using test::Item;
using test::Record;

// Parses text (which must be valid JSON) and reads it over a default record.
Record readOver(JsonReader& reader, const std::string& text, Record record = {}) {
    // A failed parse is reported but doesn't end the helper. The reader belongs to the caller, who
    // checks its errors after the return.
    EXPECT_TRUE(reader.parse(text)) << reader.errorText();
    JsonObjectReader root = reader.root();
    test::readRecord(root, record);
    return record;
}

TEST(JsonReaderTest, PresentKeysOverwriteAbsentKeysKeepAndUnknownKeysAreIgnored) {
    // An empty array is a present value, so "values" is overwritten with an empty list. Families
    // are given by number: 2, 0, 7 are Ice, Fire and Bomb.
    JsonReader reader("save.json");
    const Record record = readOver(reader, R"({
        "count": -4, "scale": 2, "name": "mine", "family": 7, "unknown": {"deep": [1, 2]},
        "values": [], "families": [2, 0, 7],
        "config": {"fileName": "player", "extra": true},
        "items": [{"Xp": 3}, {"Id": 1, "New": true, "Other": 0}]
    })");
    EXPECT_TRUE(reader.ok()) << reader.errorText();

    // Starts from the defaults, so fields not set below are checked for being left alone.
    Record expected;
    expected.count = -4;
    expected.scale = 2.0f;  // an integer is a fine float
    expected.name = "mine";
    expected.family = Family::Bomb;
    expected.values = {};
    expected.families = {Family::Ice, Family::Fire, Family::Bomb};
    expected.config.fileName = "player";  // mode was absent: kept
    // List elements start from a default element, not from what was in the list before.
    expected.items = {Item{Family::Fire, 3, false}, Item{Family::Water, 0, true}};
    EXPECT_EQ(record, expected);
}

TEST(JsonReaderTest, ValuesAtTheEdgesOfTheirTypesAreAccepted) {
    JsonReader reader;
    // 3.4028235e38 lies slightly above FLT_MAX as a double but still rounds to it as a float, so
    // comparing doubles against FLT_MAX would wrongly refuse it. 3.4028236e38, in the next test,
    // rounds to infinity and is an error. The -0.0 and 1e-45 entries are there to be accepted
    // without an error.
    const Record record = readOver(reader, R"({"count": -2147483648, "big": 9223372036854775807, "level": 3,
        "scale": 3.4028234663852886e38, "precise": 1e300, "floats": [-0.0, 1e-45, -3.4028234663852886e38, 3.4028235e38]})");
    EXPECT_TRUE(reader.ok()) << reader.errorText();
    EXPECT_EQ(record.count, std::numeric_limits<int>::min());
    EXPECT_EQ(record.big, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(record.level, 3);
    EXPECT_EQ(record.scale, FLT_MAX);
    EXPECT_EQ(record.precise, 1e300);
    ASSERT_EQ(record.floats.size(), 4u);
    EXPECT_EQ(record.floats[2], -FLT_MAX);
    EXPECT_EQ(record.floats[3], FLT_MAX);  // the shortest text of FLT_MAX is a little above it
}

// A wrong value leaves the whole field (lists and list elements included) as it was and names its key.
TEST(JsonReaderTest, WrongTypesAndOutOfRangeValuesAreErrorsThatTouchNothing) {
    // Many entries sit one step outside a limit: 2147483648 for an int, 8 for a family, 0 and 4
    // for a level. 2.0 is refused for an integer field although its value is whole. Paths join
    // nested keys with dots and count list elements from 0, as in items[1].Id.
    const struct {
        const char* json;
        const char* path;
    } cases[] = {
        {R"({"flag": 1})", "flag"},
        {R"({"flag": "true"})", "flag"},
        {R"({"count": "5"})", "count"},
        {R"({"count": 1.5})", "count"},
        {R"({"count": 2.0})", "count"},
        {R"({"count": 2147483648})", "count"},
        {R"({"count": -2147483649})", "count"},
        {R"({"count": null})", "count"},
        {R"({"big": 9223372036854775808})", "big"},
        {R"({"big": 18446744073709551615})", "big"},
        {R"({"scale": "1"})", "scale"},
        {R"({"scale": null})", "scale"},
        {R"({"scale": 1e300})", "scale"},
        {R"({"scale": -1e39})", "scale"},
        {R"({"scale": 3.4028236e38})", "scale"},
        {R"({"precise": [1]})", "precise"},
        {R"({"name": 5})", "name"},
        {R"({"name": {}})", "name"},
        {R"({"family": 8})", "family"},
        {R"({"family": -1})", "family"},
        {R"({"family": "Fire"})", "family"},
        {R"({"level": 0})", "level"},
        {R"({"level": 4})", "level"},
        {R"({"values": 5})", "values"},
        {R"({"values": [1, "x", 3]})", "values[1]"},
        {R"({"values": [1, 2147483648]})", "values[1]"},
        {R"({"families": [0, 9]})", "families[1]"},
        {R"({"floats": [1, 1e300]})", "floats[1]"},
        {R"({"names": ["a", null]})", "names[1]"},
        {R"({"bools": [true, 0]})", "bools[1]"},
        {R"({"config": []})", "config"},
        {R"({"config": {"mode": 2}})", "config.mode"},
        {R"({"items": {}})", "items"},
        {R"({"items": [{"Xp": 1}, 5]})", "items[1]"},
        {R"({"items": [{"Xp": 1}, {"Id": 8}]})", "items[1].Id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Errors add up within a reader, so each case needs its own for the count of one to hold.
        JsonReader reader("case.json");
        const Record record = readOver(reader, c.json);
        // Good elements ahead of a bad one must not get through either: [1, "x", 3] leaves the
        // default list, not one holding the 1.
        EXPECT_EQ(record, Record{});
        ASSERT_EQ(reader.errors().size(), 1u) << reader.errorText();
        EXPECT_EQ(reader.errors()[0].path, c.path);
    }
}

TEST(JsonReaderTest, ErrorsNameTheSourceAndKeyAndAreAllCollected) {
    JsonReader reader("assets/data/Fire1.json");
    ASSERT_TRUE(reader.parse(R"({"count": "x", "items": [{"Xp": 1}, {"Xp": true}], "config": {"mode": 9}})"));
    JsonObjectReader root = reader.root();
    Record record;
    // Errors come in the order the fields are read, not the order of the text: config.mode is
    // reported before items[1].Xp although "items" comes first in the document.
    test::readRecord(root, record);
    EXPECT_FALSE(root.require("name"));
    // Lets the calling code add an error of its own under a key, even one the document doesn't
    // contain.
    root.fail("level", "must match the blob's data");

    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(reader.errorText(),
              "assets/data/Fire1.json: count: expected integer, found string; "
              "assets/data/Fire1.json: config.mode: integer 9 is out of range [0, 1]; "
              "assets/data/Fire1.json: items[1].Xp: expected integer, found boolean; "
              "assets/data/Fire1.json: name: missing required key; "
              "assets/data/Fire1.json: level: must match the blob's data");
    // The nested record is read in place: fields before the bad one keep what they read.
    EXPECT_EQ(record.items, Record{}.items);
}

TEST(JsonReaderTest, MalformedDocumentsAreReportedWithoutThrowing) {
    // Besides broken syntax, this includes 1e400, which is too large for a double, a byte that is
    // not valid UTF-8, and text after the closing brace.
    const std::string cases[] = {
        "",
        "{",
        R"({"count": })",
        R"({"count": 1,})",
        R"({"scale": NaN})",
        R"({"scale": Infinity})",
        R"({"scale": 1e400})",
        "{\"name\": \"\xff\"}",
        R"({"a": 1} trailing)",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        JsonReader reader("broken.json");
        EXPECT_FALSE(reader.parse(text));
        ASSERT_FALSE(reader.ok());
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // prefix test.
        EXPECT_EQ(reader.errorText().rfind("broken.json: ", 0), 0u);
        // Reading on regardless finds nothing and changes nothing.
        JsonObjectReader root = reader.root();
        Record record;
        test::readRecord(root, record);
        EXPECT_EQ(record, Record{});
    }
}

TEST(JsonReaderTest, NonObjectDocumentsReadAsEmpty) {
    // 100000 nested arrays are valid JSON; handling them with one call per level could use up the
    // stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {std::string("[1, 2]"), std::string("3"), std::string("null"), deep}) {
        // Cut short so that a failure doesn't print all 200000 brackets.
        SCOPED_TRACE(text.substr(0, 10));
        JsonReader reader("list.json");
        ASSERT_TRUE(reader.parse(text));
        JsonObjectReader root = reader.root();
        Record record;
        test::readRecord(root, record);
        EXPECT_EQ(record, Record{});
        // Parsing succeeded, so the one error is about the top-level value, whose path is empty.
        // The many fields looked up afterwards add none of their own.
        ASSERT_EQ(reader.errors().size(), 1u);
        EXPECT_EQ(reader.errors()[0].path, "");
    }
}

}  // namespace
}  // namespace engine
