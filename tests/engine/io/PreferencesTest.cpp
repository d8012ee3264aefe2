/*
 * Tests a store of typed keys kept in prefs.json, mostly by changing it through one Preferences
 * object and looking at it through another. Since both share nothing but the test's own folder,
 * what the second one sees has been on the disk. The cases cover direct and background saves, the
 * type rules of keys, damaged files and entries the store cannot hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    // Builds a new store on the same folder at each call, which plays the part of a program
    // restart.
    Preferences open() { return Preferences(Storage(_dir.path())); }
    void writeFile(const std::string& text) {
        // A failed ASSERT returns from this helper, not from the test that called it, and it needs
        // a function returning void.
        ASSERT_TRUE(Storage(_dir.path()).writeText("prefs.json", text));
    }

    test::TempDir _dir;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    {
        // The scope destroys this store before the next is opened, so no value can be carried over
        // in memory.
        Preferences prefs = open();
        EXPECT_FALSE(prefs.hasKey("AppVersion"));
        EXPECT_EQ(prefs.getString("AppVersion", "0.0.0"), "0.0.0");
        prefs.setString("AppVersion", "1.2.3");
        prefs.setInt("Ascendo_damage", 7);
        prefs.setInt("negative", std::numeric_limits<int>::min());
        prefs.setFloat("volume", 0.1f);
        prefs.setString("quoted", "a \"b\" \\ c\n");
        prefs.setInt("gone", 1);
        prefs.deleteKey("gone");
        ASSERT_TRUE(prefs.save());
    }
    Preferences prefs = open();
    EXPECT_EQ(prefs.getString("AppVersion"), "1.2.3");
    EXPECT_EQ(prefs.getInt("Ascendo_damage"), 7);
    EXPECT_EQ(prefs.getInt("negative"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs.getFloat("volume"), 0.1f);  // exactly, not nearly
    EXPECT_EQ(prefs.getString("quoted"), "a \"b\" \\ c\n");
    EXPECT_FALSE(prefs.hasKey("gone"));

    // A key holds one type; asking for another answers the default.
    EXPECT_EQ(prefs.getInt("AppVersion", -1), -1);
    // The key holds the int 7, which is not converted to 7.0f; the caller's 2.5f comes back
    // instead.
    EXPECT_EQ(prefs.getFloat("Ascendo_damage", 2.5f), 2.5f);
    prefs.setFloat("Ascendo_damage", 8.5f);  // setting changes the type
    EXPECT_EQ(prefs.getFloat("Ascendo_damage"), 8.5f);

    prefs.deleteAll();
    ASSERT_TRUE(prefs.save());
    EXPECT_FALSE(open().hasKey("AppVersion"));
}

// A background save is on the disk once the store is gone, and never lands over a later save.
TEST_F(PreferencesTest, BackgroundSavesLandInOrder) {
    {
        Preferences prefs = open();
        prefs.setString("AppVersion", "1.0.0");
        prefs.saveInBackground();
        prefs.setString("AppVersion", "1.0.1");  // after the snapshot: not in the background write
        prefs.saveInBackground();
    }
    EXPECT_EQ(open().getString("AppVersion"), "1.0.1");
    Preferences prefs = open();
    // Up to four background writes may still be under way when save() is called below. The value
    // 100 has to end up in the file, whatever the timing of 0 to 3.
    for (int i = 0; i < 4; ++i) {
        prefs.setInt("n", i);
        prefs.saveInBackground();
    }
    prefs.setInt("n", 100);
    ASSERT_TRUE(prefs.save());
    // Reads the file again, so the next check sees what was saved and not the value left in
    // memory.
    prefs.reload();
    EXPECT_EQ(prefs.getInt("n"), 100);
    EXPECT_EQ(open().getInt("n"), 100);
}

// Written on another thread, a failure is still logged.
TEST_F(PreferencesTest, AFailedBackgroundSaveIsLogged) {
    // Declared outside the inner scope so that it is still capturing when the store is destroyed
    // and its background write has finished.
    LogCapture log;
    {
        // The folder does not exist yet when the store is made. A plain file then takes its name,
        // so prefs.json cannot be created below it.
        Preferences prefs(Storage(_dir.path() / "not-a-folder"));
        ASSERT_TRUE(Storage(_dir.path()).writeText("not-a-folder", "a file"));
        prefs.setInt("n", 1);
        prefs.saveInBackground();
    }
    EXPECT_TRUE(log.contains("not-a-folder"));
}

TEST_F(PreferencesTest, NonFiniteFloatsAreNotStored) {
    Preferences prefs = open();
    prefs.setFloat("volume", 0.5f);
    // A refused value changes nothing: volume keeps its earlier 0.5f, and gain, which had none,
    // stays absent.
    prefs.setFloat("volume", std::numeric_limits<float>::quiet_NaN());
    prefs.setFloat("gain", std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs.getFloat("volume"), 0.5f);
    EXPECT_FALSE(prefs.hasKey("gain"));
}

TEST_F(PreferencesTest, CorruptFileIsSetAsideAndTheStoreStartsEmpty) {
    // An object cut off before its brace, valid JSON whose root is not an object, an empty file,
    // and bytes that are not UTF-8.
    for (const std::string corrupt : {"{\"AppVersion\": \"1.0\"", "[1, 2]", "\"text\"", "", "\xff\xfe"}) {
        SCOPED_TRACE(corrupt);
        writeFile(corrupt);
        LogCapture log;
        Preferences prefs = open();
        EXPECT_TRUE(log.contains("prefs.json is corrupt"));
        EXPECT_FALSE(prefs.hasKey("AppVersion"));
        // The damaged text is kept byte for byte. From the second round on a file of this name
        // already exists, so it has to be replaced by the current one.
        EXPECT_EQ(Storage(_dir.path()).readText("prefs.json.corrupt"), corrupt);

        prefs.setInt("fresh", 1);
        ASSERT_TRUE(prefs.save());
        EXPECT_EQ(open().getInt("fresh"), 1);
        ASSERT_TRUE(Storage(_dir.path()).remove("prefs.json"));
    }
}

TEST_F(PreferencesTest, EntriesOfUnsupportedTypesAreSkipped) {
    writeFile(
        R"({"int":3,"list":[1],"flag":true,"text":"x","huge":1e300,"wide":9999999999,"none":null,"f":2.5})");
    Preferences prefs = open();
    EXPECT_EQ(prefs.getInt("int"), 3);
    EXPECT_EQ(prefs.getString("text"), "x");
    EXPECT_EQ(prefs.getFloat("f"), 2.5f);
    // Here huge is beyond the largest float, about 3.4e38, and wide is beyond the largest int,
    // 2147483647. The others are of types the store has no setter for in these tests.
    for (const char* skipped : {"list", "flag", "huge", "wide", "none"})
        EXPECT_FALSE(prefs.hasKey(skipped)) << skipped;
    // Entries that are skipped do not make the file corrupt, so it is not set aside.
    EXPECT_FALSE(Storage(_dir.path()).exists("prefs.json.corrupt"));
}

}  // namespace
}  // namespace engine
