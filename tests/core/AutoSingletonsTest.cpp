/*
 * Checks singletons that register themselves, and two of them at work: one compares the
 * application's version with that of the previous launch, the other reports changes of the screen
 * ratio. Registration happens during static initialisation, and CreateAll later turns the
 * registered names into objects of a given engine. The version results are static members, so they
 * can still be read after the engine of a run is gone, while the preference directory carries the
 * stored version from run to run.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestLifetime.h"
#include "core/AppVersion.h"
#include "core/Device.h"
#include "core/SingletonAutoInitialize.h"
#include "core/SingletonAutoInitializeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempDir.h"

namespace BrannicTools::Core {
namespace {

class AutoProbe : public SingletonAutoInitialize<AutoProbe> {
  public:
    static const bool REGISTERED;
};
// Initialising this constant is what registers the class, so it is in the registry before a test
// calls CreateAll.
const bool AutoProbe::REGISTERED = SingletonAutoInitializeRegistrar<AutoProbe>::Add("AutoProbe");

TEST(AutoSingletons, EveryRegisteredClassGetsAPersistentObjectNamedAfterIt) {
    ASSERT_TRUE(AutoProbe::REGISTERED);
    engine::Engine engine;
    SingletonAutoInitializeRegistry::CreateAll(engine);

    // Only AutoProbe is registered by this test; the other two names come from those classes' own
    // registration.
    for (const char* name : {"AutoProbe", "AppVersion", "Device"}) {
        engine::Object* object = engine.find(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(object->isPersistent()) << name;
    }
    ASSERT_NE(AutoProbe::Instance(), nullptr);
    EXPECT_EQ(&AutoProbe::Instance()->object(), engine.find("AutoProbe"));
}

class AppVersionTest : public ::testing::Test {
  protected:
    // One run of the application: its version, the shared preference file.
    void Run(const std::string& version, std::function<void(AppVersion&)> beforeWaking = {}) {
        engine::EngineConfig config;
        config.version = version;
        engine::Engine engine(config);
        engine::Preferences preferences(engine::Storage(_dir.path()));
        engine.services().provide(&preferences);
        engine::Object* object = engine.createObject("AppVersion");
        // A component added to an inactive object does not wake yet. This leaves room to install
        // whenUpdated before the comparison, which runs on activation.
        object->setActive(false);
        AppVersion* appVersion = object->addComponent<AppVersion>();
        if (beforeWaking) beforeWaking(*appVersion);
        object->setActive(true);
    }

    // Belongs to the fixture and not to Run, so launches within one test share it and each test
    // starts with nothing stored.
    engine::test::TempDir _dir;
};

TEST_F(AppVersionTest, ComparesWithThePreviousRunsVersionAndStoresTheCurrentOne) {
    int calls = 0;
    std::string seen;
    Run("1.0.0", [&](AppVersion& v) {
        v.whenUpdated = [&](const std::string& previous, const std::string& current) {
            ++calls;
            seen = previous + "->" + current;
        };
    });
    // With nothing stored the previous version reads as 0.0.0, so a first launch counts as an
    // update.
    EXPECT_EQ(AppVersion::previousVersion, "0.0.0");
    EXPECT_TRUE(AppVersion::hasBeenUpdated);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "0.0.0->1.0.0");

    Run("1.0.0");
    EXPECT_EQ(AppVersion::previousVersion, "1.0.0");
    EXPECT_FALSE(AppVersion::hasBeenUpdated);

    Run("1.1.0");
    EXPECT_EQ(AppVersion::previousVersion, "1.0.0");
    EXPECT_EQ(AppVersion::currentVersion, "1.1.0");
    EXPECT_TRUE(AppVersion::hasBeenUpdated);
}

TEST(DeviceTest, RaisesTheNewRatioOnlyOnTheFrameItChanges) {
    engine::Engine engine;
    Device* device = engine.createObject("Device")->addComponent<Device>();
    std::vector<float> ratios;
    device->OnRatioChanged.add(test::TestLifetime(), [&](float ratio) { ratios.push_back(ratio); });

    // The ratio the device starts with is not reported as a change.
    engine.run(2);
    EXPECT_TRUE(ratios.empty());
    // Both sizes change between two frames, so the device sees just the final ratio, 960 / 540 or
    // about 1.78, and the three frames that follow raise it once.
    engine.screen().width = 960;
    engine.screen().height = 540;
    engine.run(3);
    ASSERT_EQ(ratios.size(), 1u);
    EXPECT_FLOAT_EQ(ratios[0], 960.f / 540.f);
}

}  // namespace
}  // namespace BrannicTools::Core
