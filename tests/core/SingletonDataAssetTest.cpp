/*
 * Checks settings objects that are loaded from JSON files by name and reachable through a static
 * Instance(). A test writes a file into a temporary directory, loads it through the registry entry
 * of the class and looks at the returned asset, the instance and the log. The returned asset
 * controls the lifetime: Instance() gives access to it but does not keep it alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/SingletonDataAsset.h"
#include "core/SingletonDataAssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/JsonObjectReader.h"
#include "engine/io/Resources.h"
#include "engine/io/TempDir.h"
#include "engine/io/TextFile.h"

namespace BrannicTools::Core {
namespace {

class ProbeSettings : public SingletonDataAsset<ProbeSettings> {
  public:
    static constexpr const char* FILENAME = "ProbeSettings";
    // The last two arguments are the allowed range. A value outside it makes the whole load fail
    // and is not clamped, as the 1000 below shows.
    void Read(engine::JsonObjectReader& reader) override { reader.read("speed", speed, 0, 100); }
    int speed = 1;
};

const bool kRegistered = SingletonDataAssetRegistry::Add<ProbeSettings>();

// Expects the entry to be present, which initialising kRegistered above has seen to.
const SingletonDataAssetRegistry::Entry& ProbeEntry() {
    const auto& entries = SingletonDataAssetRegistry::Entries();
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [](const auto& e) { return e.filename == ProbeSettings::FILENAME; });
    return *it;
}

class SingletonDataAssetTest : public ::testing::Test {
  protected:
    void Author(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(engine::TextFile::write(_dir.path() / relative, text));
    }

    engine::test::TempDir _dir;
    engine::Resources _resources{_dir.path()};
};

TEST_F(SingletonDataAssetTest, LoadsTheAssetByFileNameAndMakesItTheInstanceForAsLongAsItLives) {
    ASSERT_TRUE(kRegistered);
    // This file sits in a subfolder and the one in the next test directly under data; the loader
    // finds both by file name.
    Author("data/settings/ProbeSettings.json", R"({"speed":42})");
    auto asset = SingletonDataAssetRegistry::Load(ProbeEntry(), _resources);
    ASSERT_NE(asset, nullptr);
    ASSERT_NE(ProbeSettings::Instance(), nullptr);
    EXPECT_EQ(ProbeSettings::Instance()->speed, 42);
    asset.reset();
    EXPECT_EQ(ProbeSettings::Instance(), nullptr);
}

TEST_F(SingletonDataAssetTest, AMissingAssetIsSilentAndABadOneIsLoggedAndLeftOut) {
    {
        engine::LogCapture log;
        EXPECT_EQ(SingletonDataAssetRegistry::Load(ProbeEntry(), _resources), nullptr);
        EXPECT_TRUE(log.lines().empty());
    }
    // The first text is valid JSON with a speed above 100, the second breaks off in the middle;
    // both end in the same log message.
    for (const char* bad : {R"({"speed":1000})", R"({"speed":)"}) {
        Author("data/ProbeSettings.json", bad);
        // A new capture for each text, so the message of the first cannot satisfy the check for
        // the second.
        engine::LogCapture log;
        EXPECT_EQ(SingletonDataAssetRegistry::Load(ProbeEntry(), _resources), nullptr) << bad;
        EXPECT_TRUE(log.contains("[Core] data asset ProbeSettings not loaded")) << bad;
        EXPECT_EQ(ProbeSettings::Instance(), nullptr);
    }
}

}  // namespace
}  // namespace BrannicTools::Core
