/*
 * Exercises the menu manager with screens built from templates: how they are created, found,
 * shown, hidden, tagged and unloaded. Tests register templates, then make a manager that is told
 * their names; a screen is built when something first asks for it. Time passes when a test runs
 * frames or seconds, so a state read straight after a call shows what the call itself did, and a
 * later read shows how the transition ended. The instance mode decides how long a screen lives,
 * from transient to persistent. A derived fixture adds an overlay camera that is switched by
 * counting what needs it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuTestScene.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "menus/FeedbackLayer.h"
#include "menus/MasksUtility.h"
#include "menus/MenuTemplateBuilder.h"
#include "menus/ScreenSpaceCamera.h"
#include "menus/transitions/Fade.h"
#include "menus/widgets/SafeArea.h"

using namespace BrannicTools::Menus;
using menus_test::ScreenA;
using menus_test::ScreenASpecial;
using menus_test::ScreenB;
using menus_test::ScreenC;
using States = Menu::States;

namespace {

// Makes a new transition per call, so no two screens or directions share one object.
std::shared_ptr<Transitions::Fade> fadeOver(float seconds) {
    auto t = std::make_shared<Transitions::Fade>();
    t->_duration = seconds;
    return t;
}

// Three screen templates with quarter-second transitions, and a manager that knows them.
class MenuManagerTest : public menus_test::MenuTestScene {
  protected:
    // The lambda captures mode and hideSeconds by value, so it stays valid if a template runs it
    // after this function has returned.
    void addScreens(EMenuInstanceMode mode, float hideSeconds = 0.25f) {
        const auto configure = [mode, hideSeconds](Menu& m) {
            m.basics.InstanceMode = mode;
            m.basics.TransitionIn = fadeOver(0.25f);
            m.basics.TransitionOut = fadeOver(hideSeconds);
        };
        addMenuTemplate<ScreenA>("ScreenA", configure);
        addMenuTemplate<ScreenB>("ScreenB", configure);
        addMenuTemplate<ScreenC>("ScreenC", configure);
        // Registered as a template like the others but left out of the default list in start, so
        // the manager does not know it unless a test names it.
        addMenuTemplate<ScreenASpecial>("ScreenASpecial", configure);
    }
    // Stores the manager in the fixture as well as returning it. A shorter list leaves the other
    // templates unknown to the manager even though the engine has them, which the missing-template
    // test uses.
    MenuManager* start(std::vector<std::string> prefabs = {"ScreenA", "ScreenB", "ScreenC"}) {
        return manager = makeManager([&](MenuManager& m) { m._menusPrefabs = std::move(prefabs); });
    }

    // Null until a test or a derived fixture makes a manager.
    MenuManager* manager = nullptr;
};

}  // namespace

TEST_F(MenuManagerTest, ScreensAreCreatedOnFirstUseAndThenFoundAgain) {
    addScreens(EMenuInstanceMode::Managed);
    start();
    // Naming templates builds nothing; the first screen appears with the Instance call below.
    EXPECT_TRUE(manager->Menus().empty());
    ScreenA* a = ScreenA::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(manager->Menus().at("ScreenA").get(), a);
    EXPECT_EQ(manager->GetMenu("ScreenA"), a);
    EXPECT_EQ(manager->GetMenu<ScreenA>(), a);

    // Captured from here on, so the message found below comes from the repeated create and not
    // from the first one.
    engine::LogCapture log;
    EXPECT_EQ(manager->CreateManagedMenu<ScreenA>(), a);
    EXPECT_TRUE(log.contains("Did not create ScreenA as it was already instantiated!"));
    EXPECT_EQ(ScreenA::Instance(), a) << "the accessor keeps what it has";

    // By template name, a menu that is not registered yet is created.
    Menu* b = manager->LoadMenu("ScreenB");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ID(), "ScreenB");
    // Two, not three: the manager knows ScreenC, but nothing has asked for it.
    EXPECT_EQ(manager->MenusAsList().size(), 2u);
}

TEST_F(MenuManagerTest, APersistentScreenIsReturnedSilentlyAndOnlyADirectUnloadRemovesIt) {
    addScreens(EMenuInstanceMode::Persistent);
    start();
    ScreenA* a = ScreenA::Instance();
    engine::LogCapture log;
    EXPECT_EQ(manager->CreateManagedMenu<ScreenA>(), a);
    // Asking again for a persistent screen is normal use, so it gives the same menu without the
    // message a managed one logs.
    EXPECT_FALSE(log.contains("Did not create"));

    a->ShowImmediately();
    // The request is half honoured: the screen hides, its 0.25 s fade ending well within the half
    // second below, but it stays registered.
    manager->HideThenUnload<ScreenA>();
    EXPECT_TRUE(log.contains("Unable to unload ScreenA as it is in persistent mode!"));
    seconds(0.5f);
    EXPECT_EQ(a->State(), States::Hidden);
    manager->UnloadAllManagedMenus();
    EXPECT_EQ(manager->Menus().count("ScreenA"), 1u);
    // A Ref turns false once its object is gone, which a raw pointer could not show.
    const engine::Ref<ScreenA> old(a);
    manager->UnloadMenu(a);
    EXPECT_EQ(manager->Menus().count("ScreenA"), 0u);
    // The unload drops the registration at once, but the object itself goes when a frame runs.
    frame();
    EXPECT_FALSE(old);
    EXPECT_NE(ScreenA::Instance(), nullptr) << "unloaded: the next use builds a new one";
}

TEST_F(MenuManagerTest, AMissingTemplateIsLoggedAndYieldsNothing) {
    addScreens(EMenuInstanceMode::Managed);
    // The engine holds templates for the other screens too; what makes them missing is that the
    // manager was given one name.
    start({"ScreenA"});
    engine::LogCapture log;
    EXPECT_EQ(manager->CreateManagedMenu<ScreenB>(), nullptr);
    EXPECT_TRUE(log.contains("Unable to find prefab for menu ScreenB!"));
    EXPECT_EQ(manager->LoadMenu("Nowhere"), nullptr);
    EXPECT_TRUE(log.contains("Unable to find prefab to instantiate Nowhere!"));
    // Loading by class reports the failure in the same words as loading by name, while
    // CreateManagedMenu words it differently.
    EXPECT_EQ(manager->LoadMenu<ScreenC>(), nullptr);
    EXPECT_TRUE(log.contains("Unable to find prefab to instantiate ScreenC!"));

    // Templates registered at run time are found by their menu's ID.
    manager->RegisterNewMenuPrefab("ScreenB");
    EXPECT_TRUE(log.contains("New menu prefab ScreenB registered successfully!"));
    // ScreenA came in through the list given to start, and that counts as registered for this
    // check.
    manager->RegisterNewMenuPrefab("ScreenA");
    EXPECT_TRUE(log.contains("New menu prefab ScreenA is already registered!"));
    EXPECT_EQ(manager->GetMenuPrefab("ScreenB"), "ScreenB");
    EXPECT_NE(ScreenB::Instance(), nullptr);
}

TEST_F(MenuManagerTest, LookupsByClassFindSubclassesAndAFailedSecondCopyIsNotKept) {
    addScreens(EMenuInstanceMode::Managed);
    // No ScreenA is created in this test, so a lookup for that class can be answered by the
    // subclass alone.
    start({"ScreenASpecial", "ScreenA"});
    Menu* special = manager->LoadMenu("ScreenASpecial");
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(manager->GetMenu<ScreenA>(), special) << "the first registered menu that is a ScreenA";
    EXPECT_EQ(manager->CreateManagedMenu<ScreenASpecial>(), special);
    EXPECT_EQ(manager->CreateManagedMenu<ScreenB>(), nullptr);

    engine::LogCapture log;
    // Unlike CreateManagedMenu, which returned the existing menu above, LoadMenu by class yields
    // null when the ID is taken.
    EXPECT_EQ(manager->LoadMenu<ScreenASpecial>(), nullptr) << "that ID is registered already";
    frame();
    // Counts objects under the manager as well as list entries, since a rejected copy could be
    // absent from the list and still be left in the hierarchy. The frame before it lets a pending
    // destruction complete.
    EXPECT_EQ(manager->object().getComponentsInChildren<ScreenASpecial>(true).size(), 1u);
    EXPECT_EQ(manager->MenusAsList().size(), 1u);
}

TEST_F(MenuManagerTest, ATransientScreenIsUnloadedAfterItsHideHasFinishedAndComesBackNew) {
    addScreens(EMenuInstanceMode::Transient);
    start();
    ScreenA* a = ScreenA::Instance();
    journalEvents(*a);
    a->ShowImmediately();
    const engine::Ref<ScreenA> old(a);
    // Drops what the immediate show journaled, so the list below holds the hide alone.
    entries.clear();
    // Notes the registration count at the moment of the callback. It reads 1, so the caller's
    // callback can still use the menu, and the unload follows it.
    a->Hide([this] {
        menus_test::note("callback, registered " + std::to_string(manager->Menus().count("ScreenA")));
    });
    seconds(0.25f);
    // For both start and end, the menu's own method runs before its event, and the callback given
    // to Hide comes last.
    EXPECT_EQ(entries, (std::vector<std::string>{"ScreenA.OnHideStart", "ScreenA.event.OnHideStart",
                                                 "ScreenA.OnHideEnd", "ScreenA.event.OnHideEnd",
                                                 "callback, registered 1"}));
    EXPECT_EQ(manager->Menus().count("ScreenA"), 0u);
    EXPECT_FALSE(old) << "destroyed at the end of the frame in which its hide ended";
    ScreenA* again = ScreenA::Instance();
    ASSERT_NE(again, nullptr);
    // The new screen starts out hidden, so whoever asked for it has to show it.
    EXPECT_EQ(again->State(), States::Hidden);

    // A transient screen hidden at once is unloaded at once too.
    again->ShowImmediately();
    // The quarter second matches the fade-out, so the screen has finished hiding and left the list
    // by the check.
    manager->HideThenUnload<ScreenA>();
    seconds(0.25f);
    EXPECT_EQ(manager->Menus().count("ScreenA"), 0u);
}

TEST_F(MenuManagerTest, AManagedScreenStaysLoadedUntilItIsUnloadedOnRequest) {
    addScreens(EMenuInstanceMode::Managed);
    start();
    ScreenA* a = ScreenA::Instance();
    ScreenB* b = ScreenB::Instance();
    a->ShowImmediately();
    a->Hide();
    // Twice the fade-out, so the hide is certainly over when the check finds the screen still
    // registered.
    seconds(0.5f);
    EXPECT_EQ(manager->Menus().count("ScreenA"), 1u);

    a->ShowImmediately();
    manager->HideThenUnload<ScreenA>();
    // Hide is the state while the transition plays and Hidden the one after it. The menu stays
    // registered through the first, so the fade has something to draw.
    EXPECT_EQ(a->State(), States::Hide) << "hidden with its transition first";
    EXPECT_EQ(manager->Menus().count("ScreenA"), 1u);
    seconds(0.25f);
    EXPECT_EQ(manager->Menus().count("ScreenA"), 0u);

    engine::LogCapture log;
    // ScreenC was not created in this test, and the request logs that instead of building a screen
    // just to hide it.
    manager->HideThenUnload<ScreenC>();
    EXPECT_TRUE(log.contains("Unable to find menu with type ScreenC!"));

    manager->UnloadAllManagedMenus();
    EXPECT_TRUE(manager->Menus().empty());
    // No frame has run since the unload, so the object is already marked destroyed while the
    // pointer can still be read.
    EXPECT_TRUE(b->object().isDestroyed());
}

TEST_F(MenuManagerTest, HideAllMenusCallsBackOnceWhenTheLastHideEnds) {
    addScreens(EMenuInstanceMode::Managed);
    start();
    ScreenA::Instance()->ShowImmediately();
    ScreenB* b = ScreenB::Instance();
    // Set on this instance alone, so ScreenA fades out in 0.25 s and ScreenB in 0.5 s. After the
    // first quarter second one hide is over and the count is 0; after the second both are over and
    // it is 1.
    b->basics.TransitionOut = fadeOver(0.5f);
    b->ShowImmediately();
    ScreenC::Instance();  // hidden: not waited for
    int calls = 0;
    manager->HideAllMenus([&calls] { ++calls; });
    // A hiding menu has left this list at once but still counts as displayed, so the two lists
    // disagree while a fade-out plays.
    EXPECT_EQ(manager->ShownOrAlmostMenus().size(), 0u);
    EXPECT_EQ(manager->DisplayedMenus().size(), 2u) << "both are hiding";
    seconds(0.25f);
    EXPECT_EQ(calls, 0) << "the first hide is over, the second is not";
    seconds(0.25f);
    EXPECT_EQ(calls, 1);
    // Another second shows that the callback is not repeated.
    seconds(1.f);
    EXPECT_EQ(calls, 1);
    // Three here, because ScreenC was hidden all along and counts too.
    EXPECT_EQ(manager->HiddenOrAlmostMenus().size(), 3u);
}

TEST_F(MenuManagerTest, HideAllMenusImmediatelyLeavesEveryMenuHiddenEvenMidTransition) {
    addScreens(EMenuInstanceMode::Managed);
    start();
    ScreenA::Instance()->Show();
    ScreenB::Instance()->ShowImmediately();
    // Four frames are far less than the 0.25 s fade-in, so ScreenA is still in the middle of its
    // show.
    frames(4);
    manager->HideAllMenusImmediately();
    // Runs well past the fade-in, so a show that had survived the cancel would have ended and
    // switched the object back on.
    seconds(1.f);
    EXPECT_TRUE(manager->DisplayedMenus().empty());
    EXPECT_FALSE(ScreenA::Instance()->object().activeSelf()) << "the cancelled show never came back";
}

TEST_F(MenuManagerTest, ShowingWithCloseShownMenusHidesTheOthersFirst) {
    addScreens(EMenuInstanceMode::Managed);
    start();
    ScreenA::Instance()->ShowImmediately();
    // The second argument asks for the shown menus to be closed. Their fade-out is not waited for:
    // ScreenA hides while ScreenB is already showing.
    ScreenB::Instance()->Show({}, true, nullptr);
    EXPECT_EQ(ScreenA::Instance()->State(), States::Hide);
    EXPECT_EQ(ScreenB::Instance()->State(), States::Show);
    // The immediate form also cuts the others short: ScreenB, still fading in, goes straight to
    // Hidden. ScreenA was already hiding, so it keeps its own fade.
    ScreenC::Instance()->ShowImmediately({}, true);
    EXPECT_EQ(ScreenA::Instance()->State(), States::Hide) << "already on its way out";
    EXPECT_EQ(ScreenB::Instance()->State(), States::Hidden);
    EXPECT_EQ(ScreenC::Instance()->State(), States::Shown);
    seconds(0.25f);
    EXPECT_EQ(ScreenA::Instance()->State(), States::Hidden);
}

TEST_F(MenuManagerTest, ASequenceShowsEachMenuWhenThePreviousStartsHiding) {
    addScreens(EMenuInstanceMode::Managed);
    start();
    ScreenA* a = ScreenA::Instance();
    ScreenB* b = ScreenB::Instance();
    ScreenC* c = ScreenC::Instance();
    // Entries can be given by class or by pointer; both refer to menus that exist already, and
    // adding one does not show it.
    manager->AddInSequence<ScreenA>();
    manager->AddInSequence(b);
    manager->AddInSequence<ScreenC>();
    manager->PlayMenusSequence();
    EXPECT_EQ(a->State(), States::Show);
    EXPECT_EQ(b->State(), States::Hidden);
    seconds(0.5f);
    a->Hide();
    EXPECT_EQ(b->State(), States::Show) << "shown as soon as the first starts hiding";
    seconds(0.5f);
    // Hiding without a transition moves the sequence on as well, so a menu may be closed either
    // way.
    b->HideImmediately();
    EXPECT_EQ(c->State(), States::Show);
    seconds(0.5f);
    c->Hide();
    seconds(0.5f);
    EXPECT_TRUE(manager->DisplayedMenus().empty()) << "the last one was shown plainly: nothing follows it";

    engine::LogCapture log;
    // Empties the sequence, so the play below cannot bring back the three earlier menus.
    manager->ClearMenusSequence();
    manager->UnloadMenu(c);
    // Adding by class looks for a registered menu and does not create one, so the unloaded ScreenC
    // is logged and left out. The play that follows has nothing to show.
    manager->AddInSequence<ScreenC>();
    EXPECT_TRUE(log.contains("Unable to find menu named ScreenC!"));
    manager->PlayMenusSequence();
    EXPECT_TRUE(manager->DisplayedMenus().empty());
}

TEST_F(MenuManagerTest, MenusPlacedUnderTheManagerAreKeptOnlyWhenPersistent) {
    addScreens(EMenuInstanceMode::Managed);
    engine::Object* object = engine.createObject("MenuManager");
    // Held inactive until the children, their settings and the prefab list are in place.
    // Activating it below starts the manager, which then sees them all at once.
    object->setActive(false);
    auto* kept = engine.templates().instantiate("ScreenA", object)->getComponent<ScreenA>();
    kept->basics.InstanceMode = EMenuInstanceMode::Persistent;
    kept->basics.ShowAtStart = true;
    auto* dropped = engine.templates().instantiate("ScreenB", object)->getComponent<ScreenB>();
    auto* m = object->addComponent<MenuManager>();
    m->_menusPrefabs = {"ScreenC", "ScreenB"};
    // Opened before the activation, because the message about the prefabs in use is logged during
    // it.
    engine::LogCapture log;
    object->setActive(true);
    EXPECT_EQ(m->Menus().count("ScreenA"), 1u);
    EXPECT_EQ(kept->State(), States::Shown) << "shown at start";
    // ScreenB kept the Managed mode from its template, so startup discards this copy even though
    // its name is in the prefab list.
    EXPECT_TRUE(dropped->object().isDestroyed());
    EXPECT_TRUE(log.contains("MenuManager uses menus : ScreenC, ScreenB"));
    // Names given in the prefab list do not count here, so the message reads None although the
    // manager uses two.
    m->LogMenuPrefabs(true);
    EXPECT_TRUE(log.contains("Registered Menu prefabs : None"));

    // The first manager stays the one everybody reaches.
    engine::Object* second = engine.createObject("Second");
    second->addComponent<MenuManager>();
    frame();
    EXPECT_EQ(MenuManager::Instance(), m);
    // Nothing in this test asked for persistence, so it is the default; the last test turns it
    // off.
    EXPECT_TRUE(m->object().isPersistent());
}

TEST_F(MenuManagerTest, TagsSelectMenusByMask) {
    addScreens(EMenuInstanceMode::Managed);
    manager = makeManager([](MenuManager& m) {
        m._menusPrefabs = {"ScreenA", "ScreenB", "ScreenC"};
        // The position in this list gives the bit: Home is 1, Game is 2 and Popup is 4. Reordering
        // the names would change what an existing mask means.
        m._menusTags = {"Home", "Game", "Popup"};
    });
    ScreenA::Instance()->Tags = -1;     // every tag
    ScreenB::Instance()->Tags = 0b101;  // Home and Popup
    ScreenC::Instance()->Tags = 0;      // none
    const auto ids = [](const std::vector<Menu*>& menus) {
        std::vector<std::string> out;
        for (Menu* m : menus) out.push_back(m->ID());
        return out;
    };
    EXPECT_EQ(ids(manager->MenusWithTag("Home")), (std::vector<std::string>{"ScreenA", "ScreenB"}));
    EXPECT_EQ(ids(manager->MenusWithTag("Game")), (std::vector<std::string>{"ScreenA"}));
    // One shared tag is enough. Game and Popup make 0b110, which meets ScreenB's 0b101 in the
    // Popup bit, while ScreenC's 0 meets nothing.
    EXPECT_EQ(ids(manager->MenusWithTag(std::vector<std::string>{"Game", "Popup"})),
              (std::vector<std::string>{"ScreenA", "ScreenB"}));
    engine::LogCapture log;
    // An unknown name matches no menu, not even ScreenA with every bit set.
    EXPECT_TRUE(manager->MenusWithTag("Shop").empty());
    EXPECT_TRUE(log.contains("Unable to find Shop tag!"));
    EXPECT_TRUE(manager->MenusWithTag(std::vector<std::string>{"Shop", "Bank"}).empty());
    EXPECT_TRUE(log.contains("Unable to find Shop, Bank tags!"));
    EXPECT_EQ(manager->MenusTags(), (std::vector<std::string>{"Home", "Game", "Popup"}));
}

TEST(MasksUtility, PowersOfTwoAndSetBits) {
    using Utils::MasksUtility;
    // Each row gives a value, the greatest power of two not above it, and that bit's position
    // counted from 1. For 6 the power is 4, the third bit, hence 4 and 3. Zero and negative values
    // have no such power and give 0, but with index 0 for zero and 1 for a negative.
    const std::vector<std::pair<int, std::pair<int, int>>> powers = {
        {0, {0, 0}}, {1, {1, 1}}, {-3, {0, 1}}, {2, {2, 2}}, {6, {4, 3}}, {1 << 30, {1 << 30, 31}}};
    for (const auto& [value, expected] : powers)
        EXPECT_EQ(MasksUtility::GreaterPowerOfTwoAndIndex(value), expected) << value;
    // Positions come highest first: 5 is 4 + 1, so bits 3 and 1, and 6 is 4 + 2, so bits 3 and 2.
    EXPECT_EQ(MasksUtility::MaskIndexes(5), (std::vector<int>{3, 1}));
    EXPECT_EQ(MasksUtility::MaskIndexes(6), (std::vector<int>{3, 2}));
    EXPECT_TRUE(MasksUtility::MaskIndexes(0).empty());
    // A negative mask yields no positions, so the -1 that means every tag cannot be expanded with
    // this function.
    EXPECT_TRUE(MasksUtility::MaskIndexes(-1).empty());
}

namespace {

// Camera-rendered screens drawn through the overlay camera, which the manager makes from its template.
class OverlayCamera : public MenuManagerTest {
  protected:
    // The main camera and the templates are put in place before the manager is made, because the
    // manager builds the overlay camera from its template and stacks it on the main one.
    OverlayCamera() {
        engine::Object* main = engine.createObject("Main Camera");
        main->setTag(engine::Camera::MAIN_CAMERA_TAG);
        mainCamera = main->addComponent<engine::Camera>();
        engine.templates().add("OverlayCamera", [this](engine::Object* parent) {
            engine::Object* o = engine.createObject("OverlayCamera(Clone)", parent);
            // Limits the camera to layer 5, the layer the builder test finds on a menu's body.
            o->addComponent<engine::Camera>()->setCullingMask(engine::Layers::maskOf(5));
            o->addComponent<ScreenSpaceCamera>();
            return o;
        });
        const auto configure = [](Menu& m) { m.basics.TransitionOut = fadeOver(0.25f); };
        addMenuTemplate<ScreenA>("ScreenA", configure, engine::RenderMode::ScreenSpaceCamera);
        addMenuTemplate<ScreenB>("ScreenB", configure, engine::RenderMode::ScreenSpaceCamera);
        addMenuTemplate<ScreenC>("ScreenC", configure);  // drawn over the screen: not counted
        manager = makeManager([](MenuManager& m) {
            m._menusPrefabs = {"ScreenA", "ScreenB", "ScreenC"};
            m.UseScreenSpaceCamera = true;
            m._screenSpaceCameraPrefab = "OverlayCamera";
        });
    }
    // Reads the camera's own enabled flag rather than the manager's count, so the tests see the
    // effect. The manager must have an overlay camera.
    bool overlayOn() { return manager->ScreenSpaceCamera()->Camera()->enabled(); }

    engine::Camera* mainCamera = nullptr;
};

}  // namespace

namespace {
// The feedback layer's side of the manager: it is handed the overlay camera and reports its objects.
class TestFeedbackLayer : public FeedbackLayer {
  public:
    // Records the camera and does nothing else, so a test can check which one was handed over.
    void Initialize(ScreenSpaceCamera* camera) override { given = camera; }
    ScreenSpaceCamera* given = nullptr;
};
}  // namespace

TEST_F(OverlayCamera, TheFeedbackLayerIsMadeAtStartWithTheOverlayCameraAndCountsItsObjects) {
    engine.templates().add("Feedback", [this](engine::Object* parent) {
        engine::Object* o = engine.createObject("Feedback(Clone)", parent);
        o->addComponent<TestFeedbackLayer>();
        return o;
    });
    // The fixture has already made a manager without a feedback layer. It has to be gone before
    // the next is made, since the first manager stays the one that Instance returns; the frame
    // completes the destruction.
    manager->object().destroy();
    frame();
    manager = makeManager([](MenuManager& m) {
        m.UseScreenSpaceCamera = true;
        m._screenSpaceCameraPrefab = "OverlayCamera";
        m._uiFeedbackPrefab = "Feedback";
    });
    // Found under the manager's constant, not under the "Feedback(Clone)" name that the template
    // gave it.
    engine::Object* layerObject = manager->object().findChild(MenuManager::UI_FEEDBACK_NAME);
    ASSERT_NE(layerObject, nullptr);
    auto* layer = layerObject->getComponent<TestFeedbackLayer>();
    EXPECT_EQ(layer->given, manager->ScreenSpaceCamera());
    // This manager has no menus, so one added object takes the count from 0 to 1 and turns the
    // camera on, and its removal brings it back to 0.
    layer->FeedbackAdded.invoke();
    EXPECT_TRUE(overlayOn());
    layer->FeedbackRemoved.invoke();
    EXPECT_FALSE(overlayOn());
}

TEST_F(OverlayCamera, TheOverlayCameraIsOnExactlyWhileACameraRenderedMenuIsShowing) {
    ScreenA* a = ScreenA::Instance();
    ScreenB* b = ScreenB::Instance();
    ScreenC* c = ScreenC::Instance();
    ScreenSpaceCamera* overlay = manager->ScreenSpaceCamera();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->object().name(), "OverlayCamera");
    EXPECT_EQ(a->Canvas()->worldCamera(), overlay->Camera()) << "given the overlay camera when initialised";
    EXPECT_EQ(overlay->StackedOn(), mainCamera);
    EXPECT_EQ(overlay->GetRenderType(), ScreenSpaceCamera::RenderType::Overlay);
    EXPECT_FALSE(overlayOn());

    a->ShowImmediately();
    b->ShowImmediately();
    c->ShowImmediately();
    // Three menus are shown, but ScreenC is drawn straight over the screen, so the count is 2.
    EXPECT_EQ(manager->ScreenSpaceMenusShowing(), 2);
    EXPECT_TRUE(overlayOn());
    // Traces the count down: hiding ScreenA leaves 1, ScreenB keeps it at 1 while it fades, and
    // the end of that fade brings 0 and turns the camera off.
    a->HideImmediately();
    EXPECT_TRUE(overlayOn()) << "one camera-rendered menu is still showing";
    b->Hide();
    EXPECT_TRUE(overlayOn()) << "still visible while it hides";
    seconds(0.25f);
    EXPECT_FALSE(overlayOn());
    EXPECT_FALSE(manager->ScreenSpaceIsActive());

    // Feedback objects count the same way.
    manager->OnFeedbackAdded();
    EXPECT_TRUE(overlayOn());
    manager->OnFeedbackRemoved();
    EXPECT_FALSE(overlayOn());
}

TEST_F(MenuManagerTest, TemplatesFromTheBuilderCarryBodySafeAreaAndSettings) {
    NewMenuSettings settings;
    settings.MenuInstanceMode = EMenuInstanceMode::Transient;
    // The callback fills in the parts that the builder has made. What it adds to parts.content is
    // found under Body/SafeArea below, so the title stays inside the safe area.
    MenuTemplateBuilder::Register<ScreenA>(
        engine, "ScreenA",
        [](ScreenA& menu, MenuTemplateBuilder::Parts& parts) {
            menu.basics.TransitionOut = fadeOver(0.25f);
            engine::UiBuilder::text("Title", parts.content, "Hello", 60.f);
        },
        settings);
    start({"ScreenA"});
    ScreenA* a = ScreenA::Instance();
    ASSERT_NE(a, nullptr);
    // The callback sets no mode, so this value came from the settings.
    EXPECT_EQ(a->basics.InstanceMode, EMenuInstanceMode::Transient);
    ASSERT_NE(a->basics.Body.get(), nullptr);
    EXPECT_NE(a->basics.Body->CanvasGroup(), nullptr);
    EXPECT_NE(a->object().findChild("Body/SafeArea/Title"), nullptr);
    EXPECT_NE(a->object().getComponentInChildren<Utils::SafeArea>(true), nullptr);
    EXPECT_EQ(a->object().findChild("Body")->layer(), 5);
    // The test sets no resolution, so these numbers are defaults.
    EXPECT_EQ(a->Canvas()->getComponent<engine::CanvasScaler>()->referenceResolution(),
              glm::vec2(946.f, 2048.f));
    // No fade-in was set, so the show ends inside the call. The hide has a 0.25 s fade, and the
    // unload waits for it.
    a->Show();
    EXPECT_EQ(a->State(), States::Shown);
    a->Hide();
    seconds(0.25f);
    EXPECT_EQ(manager->Menus().count("ScreenA"), 0u) << "transient, as its settings said";
}

TEST_F(MenuManagerTest, AManagerThatIsNotPersistentStaysInTheActiveScene) {
    // The flag is cleared while the manager is being set up; left alone, it would have been moved
    // out of the active scene as persistent.
    manager = makeManager([](MenuManager& m) { m._persistent = false; });
    EXPECT_EQ(manager->object().scene(), engine.scenes().activeScene());
    EXPECT_FALSE(manager->object().isPersistent());
}
