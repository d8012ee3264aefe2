/*
 * Tests how asset files are found, by relative path or by bare name below a folder, and how the
 * asset root itself is chosen. The fixture builds a small tree in which each file contains its own
 * path, so text that is read back tells which file was found. One file, secret.txt, lies beside
 * the root rather than in it, as a target for names that climb out. Refused names and an unusable
 * override are also checked through the captured log.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
  protected:
    // Runs after the members are built, so _resources is created before its root folder exists. A
    // fatal failure here keeps the test body from running.
    void SetUp() override {
        const Storage files(_dir.path());
        for (const char* name :
             {"assets/data/SaveMaster.json", "assets/data/blobs/Fire1.json", "assets/data/blobs/Twice.json",
              "assets/data/Twice.txt", "assets/data/a/Twice.json", "assets/art/blob.svg", "secret.txt"}) {
            ASSERT_TRUE(files.writeText(name, name));
        }
    }

    // Must stay declared before _resources, whose initializer uses its path; members are built in
    // declaration order.
    test::TempDir _dir;
    Resources _resources{_dir.path() / "assets"};
};

TEST_F(ResourcesTest, FindsFilesByRelativePath) {
    EXPECT_EQ(_resources.find("data/SaveMaster.json"), _dir.path() / "assets/data/SaveMaster.json");
    EXPECT_EQ(_resources.readText("art/blob.svg"), "assets/art/blob.svg");
    EXPECT_EQ(_resources.readText("./art/blob.svg"), "assets/art/blob.svg");
    EXPECT_FALSE(_resources.find("data/Missing.json"));
    EXPECT_FALSE(_resources.find("data"));  // a folder is not a resource
}

// A bare name has no extension and is searched for in sub-folders too: Fire1 under data is found
// as data/blobs/Fire1.json.
TEST_F(ResourcesTest, FindsFilesByBareNameInAFolder) {
    EXPECT_EQ(_resources.findByName("data", "SaveMaster"), _dir.path() / "assets/data/SaveMaster.json");
    EXPECT_EQ(_resources.readTextByName("data", "Fire1"), "assets/data/blobs/Fire1.json");
    // An empty folder name searches the whole root, and the match need not be a .json file.
    EXPECT_EQ(_resources.findByName("", "blob"), _dir.path() / "assets/art/blob.svg");
    // Several matches: the shallowest, then the alphabetically first.
    EXPECT_EQ(_resources.findByName("data", "Twice"), _dir.path() / "assets/data/Twice.txt");
    // Starting from data/blobs, the copies in data and data/a are out of reach, so the deeper file
    // is the answer here.
    EXPECT_EQ(_resources.findByName("data/blobs", "Twice"), _dir.path() / "assets/data/blobs/Twice.json");
    EXPECT_FALSE(_resources.findByName("data", "Missing"));
    // An unknown folder gives an empty result, just like an unknown name.
    EXPECT_FALSE(_resources.findByName("nowhere", "SaveMaster"));
}

// Lookups by name reuse the folder's listing; it must never answer with a file that is gone or miss one that
// has come since.
TEST_F(ResourcesTest, LookupsByNameFollowFilesAddedAndRemoved) {
    const Storage files(_dir.path());
    // This first lookup comes before the changes so that a listing of data exists which they can
    // make outdated.
    ASSERT_TRUE(_resources.findByName("data", "Fire1"));
    ASSERT_TRUE(files.writeText("assets/data/blobs/Water1.json", "{}"));
    EXPECT_EQ(_resources.findByName("data", "Water1"), _dir.path() / "assets/data/blobs/Water1.json");
    fs::remove(_dir.path() / "assets/data/blobs/Fire1.json");
    EXPECT_FALSE(_resources.findByName("data", "Fire1"));
    fs::remove(_dir.path() / "assets/data/Twice.txt");  // the shallower of two
    // The two copies left are equally deep, in a and in blobs, so the alphabet decides for a.
    EXPECT_EQ(_resources.findByName("data", "Twice"), _dir.path() / "assets/data/a/Twice.json");
}

TEST_F(ResourcesTest, NamesThatLeaveTheRootAreRejected) {
    // The relative names go up more levels than they go down: data/../../secret.txt enters one
    // folder and leaves two. Absolute paths and the backslash form are refused as well. The last
    // name needs its explicit length of 38, which is 20 characters, a zero byte and 17 more;
    // without it the string would end at the zero byte and name an existing file.
    const std::string escapes[] = {"..",
                                   "../secret.txt",
                                   "data/../../secret.txt",
                                   "./../secret.txt",
                                   "data/blobs/../../../secret.txt",
                                   "..\\secret.txt",
                                   "/etc/passwd",
                                   (_dir.path() / "secret.txt").string(),
                                   "",
                                   std::string("data/SaveMaster.json\0/../../secret.txt", 38)};
    for (const std::string& name : escapes) {
        SCOPED_TRACE(name);
        // A new capture for each name, so the message checked below belongs to this round and not
        // to an earlier one.
        LogCapture log;
        EXPECT_FALSE(Resources::isSafeName(name));
        EXPECT_FALSE(_resources.find(name));
        EXPECT_FALSE(_resources.readText(name));
        EXPECT_TRUE(log.contains("[Resources] rejected"));
    }
    // Both the folder and the name are checked. From the root, .. and data/../.. lead to the
    // folder where secret.txt really exists, so an empty result means refusal and not a file that
    // is missing.
    EXPECT_FALSE(_resources.findByName("..", "secret"));
    EXPECT_FALSE(_resources.findByName("data/../..", "secret"));
    EXPECT_FALSE(_resources.findByName("data", "../../secret"));
    EXPECT_FALSE(_resources.findByName("data", ".."));
    EXPECT_FALSE(_resources.findByName("/", "passwd"));
}

TEST_F(ResourcesTest, RootIsTheOverrideThenNextToTheExecutableThenTheSourceTree) {
    const fs::path exeDir = _dir.path();  // has assets/
    // An existing folder without assets, used both as a bad override and as an executable's folder
    // that has no assets beside it.
    const fs::path bareDir = _dir.path() / "assets/art";
    const fs::path source = _dir.path() / "assets/data";
    const fs::path missing = _dir.path() / "missing";

    EXPECT_EQ(Resources::locateRoot(exeDir / "assets", exeDir, source), exeDir / "assets");
    {
        // A folder without assets is said once, by its full path, instead of file after missing file.
        LogCapture log;
        // The executable's folder would do, yet the result is empty: an override that is given
        // rules out the other places.
        EXPECT_EQ(Resources::locateRoot(bareDir, exeDir, source), std::nullopt);
        EXPECT_TRUE(log.contains(bareDir.string() + " holds no assets")) << log.lines().size();
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_EQ(Resources::locateRoot(missing, exeDir, source),
              std::nullopt);  // a wrong override is not ignored
    // Without an override the places are tried in turn: assets beside the executable, then the
    // source tree, then nothing. An empty executable path goes straight on to the source tree.
    EXPECT_EQ(Resources::locateRoot(std::nullopt, exeDir, source), exeDir / "assets");
    EXPECT_EQ(Resources::locateRoot(std::nullopt, bareDir, source), source);
    EXPECT_EQ(Resources::locateRoot(std::nullopt, fs::path(), source), source);
    EXPECT_EQ(Resources::locateRoot(std::nullopt, bareDir, missing), std::nullopt);

    // Installed: bin/blobsiege finds share/blobsiege beside bin/, before the source tree, from any prefix.
    const fs::path prefix = _dir.path() / "prefix";
    // An empty relative path would make the folder below the bin folder itself, and the remaining
    // checks would mean nothing.
    ASSERT_FALSE(Resources::installedAssetsRelative().empty());
    // The relative path starts from bin. Normalizing works on the text alone, so it can resolve ..
    // before any of these folders exist.
    const fs::path installed = (prefix / "bin" / Resources::installedAssetsRelative()).lexically_normal();
    fs::create_directories(prefix / "bin");
    fs::create_directories(installed);
    EXPECT_EQ(installed, prefix / "share" / "blobsiege");
    EXPECT_EQ(Resources::locateRoot(std::nullopt, prefix / "bin", source), installed);
    // With a trailing slash the path has an empty last component; the result must still be the
    // same folder.
    EXPECT_EQ(Resources::locateRoot(std::nullopt, prefix / "bin/", source), installed);
    EXPECT_EQ(Resources::locateRoot(exeDir / "assets", prefix / "bin", source),
              exeDir / "assets");  // --assets-dir still wins

    // This build always has its source tree's assets to fall back on.
    EXPECT_TRUE(Resources::locateRoot(std::nullopt).has_value());
}

}  // namespace
}  // namespace engine
