/*
 * Tests the framework's start-up on a real engine: which modules a build enables, the order of the
 * boot steps and how settings are read from JSON. The fixture installs callbacks for system
 * loading and for the boot sequence, and module templates, and each of them writes a line to one
 * shared journal that the tests compare with the expected order: systems, modules, sequence built,
 * first handler. Bootstrapper and FrameworkSequence hold static state, so the fixture resets it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/platform/ApplicationSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"
#include "framework/AnalyticsSettings.h"
#include "framework/Bootstrapper.h"
#include "framework/BootstrapperSettings.h"
#include "framework/FrameworkSequence.h"
#include "framework/FrameworkSettings.h"
#include "framework/ModuleLoader.h"

namespace BrannicFramework {
namespace {

using BuildType = Module::BuildType;

// A module's activation is an int mask of build types, and a scoped enum does not convert or
// combine by itself, hence these two helpers.
constexpr int Bits(BuildType a) {
    return static_cast<int>(a);
}
constexpr int Bits(BuildType a, BuildType b) {
    return static_cast<int>(a) | static_cast<int>(b);
}

TEST(ModuleTest, EnabledForAllOrForTheBitOfThisBuild) {
    struct Case {
        int activation;
        bool include;
        bool enabled;
    };
    // An excluded module is off whatever its mask says. An included one needs a mask equal to All
    // or one holding the SoftLaunch bit, so Development with Launch stays off.
    const Case cases[] = {
        {Bits(BuildType::All), true, true},
        {Bits(BuildType::Development, BuildType::Launch), true, false},
        {Bits(BuildType::SoftLaunch, BuildType::UA), true, true},
        {Bits(BuildType::SoftLaunch), true, true},
        {Bits(BuildType::All, BuildType::Launch), true, false},  // All counts only on its own
        {Bits(BuildType::All), false, false},
        {Bits(BuildType::SoftLaunch), false, false},
    };
    // The expected column is valid for this build type only, so a change of the constant stops the
    // compile here instead of failing rows one by one.
    static_assert(Module::CURRENT_BUILD_TYPE == BuildType::SoftLaunch);
    for (const Case& c : cases)
        EXPECT_EQ(Module("m", "t", c.activation, c.include).ShouldBeEnabled(), c.enabled)
            << c.activation << (c.include ? " included" : " excluded");
}

// The framework settings of one test, with a module list built from (template, activation) pairs.
class BootstrapperTest : public ::testing::Test {
  protected:
    BootstrapperTest() {
        _engine.scenes().createScene("Start");
        _engine.services().provide(&_application);
        // Clears what an earlier test may have left in the static state before this test's own
        // callbacks go in.
        Bootstrapper::ResetRun();
        FrameworkSequence::SetLastSequence(nullptr);
        Bootstrapper::SetSplashScreen(nullptr);
        // These callbacks capture this fixture but are stored statically, so the destructor has to
        // remove them before the journal goes away.
        Bootstrapper::SetLoadSystems([this] { _journal.push_back("load systems"); });
        Bootstrapper::SetBootSequence([this] {
            // Building the sequence and running its first handler are recorded separately, which
            // lets the splash test tell the two moments apart.
            _journal.push_back("boot sequence built");
            return FrameworkSequence::Create("MainSequence")->Next(std::make_shared<Recorder>(_journal));
        });
        // Makes this object the one the static FrameworkSettings getters answer from, as the frame
        // rate test relies on.
        _settings.Initialize();
    }
    ~BootstrapperTest() override {
        Bootstrapper::SetLoadSystems(nullptr);
        Bootstrapper::SetBootSequence(nullptr);
        Bootstrapper::SetSplashScreen(nullptr);
        Bootstrapper::ResetRun();
        FrameworkSequence::SetLastSequence(nullptr);
    }

    // Holds a reference to the fixture's journal, so a sequence with this handler must not run
    // after the fixture is gone.
    struct Recorder : FrameworkHandler {
        explicit Recorder(std::vector<std::string>& journalTo) : journal(journalTo) {}
        void Execute() override { journal.push_back("first handler"); }
        std::vector<std::string>& journal;
    };

    // Appends a BootstrapperSettings module to the settings and hands over its ownership. An empty
    // list still adds the settings module, just with nothing to load.
    void SetModules(std::vector<Module> modules) {
        auto bootstrapper = std::make_unique<BootstrapperSettings>();
        bootstrapper->SetModules(std::move(modules));
        _settings.Modules().push_back(std::move(bootstrapper));
    }
    void AddTemplate(const std::string& name) {
        // The name is captured by value because the template runs later, when the boot creates the
        // module; the journal line therefore proves that it was really instantiated.
        _engine.templates().add(name, [this, name](engine::Object* parent) {
            _journal.push_back("module " + name);
            return _engine.createObject(name, parent);
        });
    }
    int CountObjects(const std::string& name) {
        int n = 0;
        for (engine::Scene* scene : _engine.scenes().loadedScenes())
            for (engine::Object* root : scene->rootObjects()) n += root->name() == name;
        return n;
    }

    engine::Engine _engine;
    engine::ApplicationSettings _application;
    FrameworkSettings _settings;
    std::vector<std::string> _journal;
};

TEST_F(BootstrapperTest, InitialiseRunsTheBootInOrderWithTheModulesOfThisBuild) {
    _settings.targetFramerate = FrameworkSettings::TargetFramerate::Fps30;
    _settings.screenSleepMode = FrameworkSettings::ScreenSleepTimeout::SystemSettings;
    AddTemplate("Everywhere");
    AddTemplate("ReleaseOnly");
    AddTemplate("SoftLaunchOrUA");
    AddTemplate("Excluded");
    // Of these four, only a and c fit this build: b lacks the SoftLaunch bit and d is excluded
    // despite its mask of All.
    SetModules({Module("a", "Everywhere"),
                Module("b", "ReleaseOnly", Bits(BuildType::Development, BuildType::Launch)),
                Module("c", "SoftLaunchOrUA", Bits(BuildType::SoftLaunch, BuildType::UA)),
                Module("d", "Excluded", Bits(BuildType::All), false)});

    Bootstrapper::Initialise(false);
    // With no splash screen set, the first handler runs inside Initialise itself; no engine frame
    // is needed in between.
    EXPECT_EQ(_journal,
              (std::vector<std::string>{"load systems", "module Everywhere", "module SoftLaunchOrUA",
                                        "boot sequence built", "first handler"}));
    EXPECT_EQ(_application.targetFrameRate(), 30);
    EXPECT_EQ(_application.sleepTimeout(), engine::ApplicationSettings::SYSTEM_SETTING);
    ASSERT_NE(engine::EventSystem::current(), nullptr);
    EXPECT_EQ(engine::EventSystem::current()->object().name(), "EventSystem");
    EXPECT_NE(engine::EventSystem::current()->inputModule(), nullptr);
    EXPECT_EQ(Bootstrapper::CurrentModuleLoader()->LoadedModules().size(), 2u);
}

TEST_F(BootstrapperTest, FrameRateAndSleepFollowTheSettings) {
    using Rate = FrameworkSettings::TargetFramerate;
    using Sleep = FrameworkSettings::ScreenSleepTimeout;
    _settings.targetFramerate = Rate::Fps60;
    _settings.screenSleepMode = Sleep::NeverSleep;
    // Nothing is initialised again between the two halves: the static getters follow the fields of
    // the current settings at once. Never sleeping is reported as -1, the system's own setting as
    // -2.
    EXPECT_EQ(FrameworkSettings::TargetFrameRate(), 60);
    EXPECT_EQ(FrameworkSettings::ScreenSleepMode(), -1);
    _settings.targetFramerate = Rate::Fps30;
    _settings.screenSleepMode = Sleep::SystemSettings;
    EXPECT_EQ(FrameworkSettings::TargetFrameRate(), 30);
    EXPECT_EQ(FrameworkSettings::ScreenSleepMode(), -2);
}

TEST_F(BootstrapperTest, WithoutSystemLoadingOrBootSequenceTheBootStopsWithItsError) {
    AddTemplate("Module");
    SetModules({Module("a", "Module")});
    {
        // Without system loading the boot stops before its first step, so the journal stays empty.
        Bootstrapper::SetLoadSystems(nullptr);
        // Each block has its own capture, so a message from the first boot cannot satisfy the
        // check of the second.
        engine::LogCapture log;
        Bootstrapper::Initialise(false);
        EXPECT_TRUE(
            log.contains("You have not specified any system loading, use BootstrapperDefinition script"));
        EXPECT_TRUE(_journal.empty());
    }
    {
        Bootstrapper::SetLoadSystems([this] { _journal.push_back("load systems"); });
        // The missing boot sequence is noticed after the systems have loaded but before any module
        // is created, so the journal holds one entry and there is no module loader.
        Bootstrapper::SetBootSequence(nullptr);
        engine::LogCapture log;
        Bootstrapper::Initialise(false);
        EXPECT_TRUE(
            log.contains("You have not specified any boot sequence, use BootstrapperDefinition script"));
        EXPECT_EQ(_journal, std::vector<std::string>{"load systems"}) << "no module is loaded";
        EXPECT_EQ(Bootstrapper::CurrentModuleLoader(), nullptr);
    }
}

TEST_F(BootstrapperTest, TheSplashScreenDefersTheFirstHandlerUntilItEnds) {
    SetModules({});
    std::function<void()> atEnd;
    // This splash merely stores the callback, which lets the test choose the moment at which it
    // ends.
    Bootstrapper::SetSplashScreen([&](std::function<void()> callback) {
        atEnd = std::move(callback);
        return true;
    });
    Bootstrapper::Initialise(false);
    EXPECT_EQ(_journal.back(), "boot sequence built");
    // Asserted because calling an empty std::function would throw.
    ASSERT_TRUE(atEnd);
    atEnd();
    EXPECT_EQ(_journal.back(), "first handler");

    _journal.clear();
    // Passing true skips the splash, so the handler runs during the call although a splash screen
    // is still set.
    Bootstrapper::Initialise(true);
    EXPECT_EQ(_journal.back(), "first handler") << "skipping the splash starts at once";
}

TEST_F(BootstrapperTest, AnExistingEventSystemIsKeptAndGetsAnInputModule) {
    SetModules({});
    // The object's own name differs from the one the boot gives, so counting "EventSystem" objects
    // reveals a second one.
    engine::Object* own = _engine.createObject("UI Events");
    own->addComponent<engine::EventSystem>();
    Bootstrapper::Initialise(false);
    EXPECT_EQ(CountObjects("EventSystem"), 0);
    EXPECT_EQ(engine::EventSystem::current()->object().name(), "UI Events");
    // The input module is added to the existing object, not to a new one.
    EXPECT_NE(own->getComponent<engine::PointerInputModule>(), nullptr);
}

TEST_F(BootstrapperTest, LoadingModulesAgainReplacesTheInstancesAndRunsTheSequenceAnew) {
    AddTemplate("Module");
    SetModules({Module("a", "Module")});
    Bootstrapper::Initialise(false);
    // A frame runs after each load and again after the unload, so removed instances are gone by
    // the time objects are counted.
    _engine.frame(1.f / 60.f);
    Bootstrapper::Initialise(false);
    _engine.frame(1.f / 60.f);
    EXPECT_EQ(CountObjects("Module"), 1);
    // The journal is not cleared between the boots, so it shows one handler run for each of them.
    EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "first handler"), 2);
    EXPECT_TRUE(Bootstrapper::UnloadModules());
    _engine.frame(1.f / 60.f);
    EXPECT_EQ(CountObjects("Module"), 0);
}

TEST_F(BootstrapperTest, GetModuleIsCachedAndReportsMissingModules) {
    SetModules({});
    BootstrapperSettings* found = _settings.GetModule<BootstrapperSettings>();
    ASSERT_NE(found, nullptr);
    // Taken out of the list, the module is still answered from the cache: no second search.
    std::unique_ptr<FrameworkModule> taken = std::move(_settings.Modules().front());
    _settings.Modules().clear();
    EXPECT_EQ(_settings.GetModule<BootstrapperSettings>(), found);

    engine::LogCapture log;
    // A module that is not in the settings yields null and a log message rather than a failure, so
    // callers have to check the result.
    EXPECT_EQ(FrameworkSettings::AnalyticsSettings(), nullptr);
    EXPECT_TRUE(log.contains("Missing module AnalyticsSettings"));
}

TEST(FrameworkSettingsTest, ReadsTheAuthoredSettingsAndSkipsModulesItDoesNotKnow) {
    engine::JsonReader reader("BrannicFrameworkSettings.json");
    // The middle entry has an unknown type: it is logged and skipped without putting the reader in
    // an error state, so two of the three modules remain.
    ASSERT_TRUE(reader.parse(R"({"targetFramerate":0,"screenSleepMode":1,"_modules":[
        {"type":"BootstrapperSettings","_modules":[{"name":"m","template":"T","_buildTypeActivation":20}]},
        {"type":"FutureSettings","anything":1},
        {"type":"AnalyticsSettings","_sendFpsEvents":false}]})"));
    FrameworkSettings settings;
    engine::LogCapture log;
    auto root = reader.root();
    settings.Read(root);
    ASSERT_TRUE(reader.ok()) << reader.errorText();
    EXPECT_TRUE(log.contains("FutureSettings"));
    EXPECT_EQ(settings.targetFramerate, FrameworkSettings::TargetFramerate::Fps30);
    ASSERT_EQ(settings.Modules().size(), 2u);
    const auto* bootstrapper = settings.GetModule<BootstrapperSettings>();
    ASSERT_NE(bootstrapper, nullptr);
    ASSERT_EQ(bootstrapper->Modules().size(), 1u);
    EXPECT_EQ(bootstrapper->Modules()[0].Template(), "T");
    // The activation of 20 read from the file has to enable the module for this build, which shows
    // that the mask arrives as a number and is used unchanged.
    EXPECT_TRUE(bootstrapper->Modules()[0].ShouldBeEnabled());
    EXPECT_FALSE(settings.GetModule<AnalyticsSettings>()->SendFpsEvents());

    for (
        const char* bad :
        {R"({"targetFramerate":2})",
         R"({"_modules":[{"type":"BootstrapperSettings","_modules":[{"template":"T","_buildTypeActivation":64}]}]})",
         R"({"_modules":[{"type":"BootstrapperSettings","_modules":[{"name":"no template"}]}]})"}) {
        // Each text is valid JSON, so parsing succeeds; it is Read that must refuse the frame rate
        // of 2, the activation of 64 and the module without a template. It reports this through
        // the reader's state, and a fresh reader per text keeps one error from passing for the
        // next.
        engine::JsonReader badReader("bad");
        ASSERT_TRUE(badReader.parse(bad));
        FrameworkSettings refused;
        auto badRoot = badReader.root();
        refused.Read(badRoot);
        EXPECT_FALSE(badReader.ok()) << bad;
    }
}

}  // namespace
}  // namespace BrannicFramework
