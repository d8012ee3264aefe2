/*
 * Plays scripted touches into a small canvas and checks how they turn into clicks, tints, drags
 * and value changes. The fixture creates an event system and two buttons that count their clicks,
 * and runs one frame so that the layout is in place before the first touch. Tests then go through
 * down, moveTo, up and tap, which take screen pixels with the origin at the lower left. Further
 * tests ask the touch input whether a finger is over the UI, record raw handler calls with a small
 * component, and check that copied controls are wired to their own parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestLifetime.h"
#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// Two buttons side by side on a pixel canvas, pressed through scripted touches and the frame loop.
class PointerEventsTest : public ui_test::UiTestScene {
  protected:
    PointerEventsTest() {
        UiBuilder::eventSystem(engine);
        canvas = pixelCanvas();
        left = UiBuilder::button("Left", &canvas->object(), "A", {150, 100});
        left->rectTransform()->setAnchoredPosition({-100, 0});
        right = UiBuilder::button("Right", &canvas->object(), "B", {150, 100});
        right->rectTransform()->setAnchoredPosition({100, 0});
        left->onClick.add(test::TestLifetime(), [this] { ++leftClicks; });
        right->onClick.add(test::TestLifetime(), [this] { ++rightClicks; });
        frame();
    }

    Canvas* canvas;
    Button* left;
    Button* right;
    int leftClicks = 0;
    int rightClicks = 0;
    // The canvas centre is (270, 480) and the buttons are 150 x 100, so the left one spans x 95 to
    // 245 and the right one 295 to 445, both with y 430 to 530. Moving or resizing the buttons
    // means changing these points and the copies in gestures().
    const glm::vec2 onLeft{170, 480}, onRight{370, 480}, outside{270, 800};
};

struct Gesture {
    const char* name;
    std::vector<glm::vec2> path;  // down at the first point, moves through the middle ones, up at the last
    int leftClicks;
    int rightClicks;
};

// The fixture is already a gtest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ButtonGestures : public PointerEventsTest, public ::testing::WithParamInterface<int> {};

// The rows are picked by index, so the Range in the instantiation below must grow with this list
// or a new gesture will not run. The last row slides 50 pixels to (210, 510), still on the left
// button, to show that a long slide does not cost the click.
std::vector<Gesture> gestures() {
    const glm::vec2 l{170, 480}, r{370, 480}, o{270, 800};
    return {{"tap inside", {l, l}, 1, 0},
            {"released outside", {l, o}, 0, 0},
            {"pressed outside, released inside", {o, l}, 0, 0},
            {"left and came back", {l, o, l}, 1, 0},
            {"pressed one, released on the other", {l, r}, 0, 0},
            {"slid within the button", {l, l + glm::vec2(40, 30)}, 1, 0}};
}

}  // namespace

TEST_P(ButtonGestures, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    const Gesture g = gestures()[static_cast<std::size_t>(GetParam())];
    down(g.path.front());
    EXPECT_EQ(leftClicks + rightClicks, 0) << g.name << ": nothing clicks on the press";
    // Only the points between the first and the last are moves. A two-point path skips the loop,
    // so its release arrives at a new position with no move before it.
    for (std::size_t i = 1; i + 1 < g.path.size(); ++i) moveTo(g.path[i]);
    up(g.path.back());
    EXPECT_EQ(leftClicks, g.leftClicks) << g.name;
    EXPECT_EQ(rightClicks, g.rightClicks) << g.name;
}

INSTANTIATE_TEST_SUITE_P(Gestures, ButtonGestures, ::testing::Range(0, 6));

TEST_F(PointerEventsTest, ButtonsThatAreNotInteractableDoNotClickAndShowTheirDisabledTint) {
    left->setInteractable(false);
    tap(onLeft);
    EXPECT_EQ(leftClicks, 0);
    // Ten frames at 60 per second last about 0.17 s, enough for the fade to end exactly on the
    // disabled colour.
    for (int i = 0; i < 10; ++i) frame();  // the tint fades over a tenth of a second
    EXPECT_EQ(left->targetGraphic()->tint(), left->colors().disabledColor);

    left->setInteractable(true);
    auto* group = canvas->object().addComponent<CanvasGroup>();
    // The right button's own flag stays on; the group on the canvas above it is enough to stop the
    // click.
    group->setInteractable(false);
    tap(onRight);
    EXPECT_EQ(rightClicks, 0);
    group->setInteractable(true);
    tap(onRight);
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(PointerEventsTest, ThePressedTintShowsWhileTheFingerIsDownOverTheButton) {
    ColorBlock colors = left->colors();
    // Without a fade the tint takes its final value at once, so it can be compared right after
    // each touch with no extra frames.
    colors.fadeDuration = 0.f;
    left->setColors(colors);
    down(onLeft);
    EXPECT_EQ(left->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(left->targetGraphic()->tint(), colors.pressedColor);
    moveTo(outside);
    // The finger is still down here: leaving the button is enough to drop the pressed look.
    EXPECT_EQ(left->currentSelectionState(), Selectable::SelectionState::Normal);
    up(outside);
    EXPECT_EQ(left->targetGraphic()->tint(), colors.normalColor);
}

TEST_F(PointerEventsTest, ToggleFlipsOnEachTapAndReportsTheNewValue) {
    Toggle* toggle = UiBuilder::toggle("Sound", &canvas->object(), "Sound", true);
    toggle->rectTransform()->setAnchoredPosition({0, -300});
    frame();
    std::vector<bool> changes;
    toggle->onValueChanged.add(test::TestLifetime(), [&](bool on) { changes.push_back(on); });
    const glm::vec2 box = centreOf(toggle->targetGraphic()->rectTransform());
    // 120 pixels to the right of the toggle's centre lies on the toggle but away from the box.
    const glm::vec2 label = centreOf(toggle->rectTransform()) + glm::vec2(120, 0);
    tap(box);
    EXPECT_FALSE(toggle->isOn());
    tap(label);  // the whole toggle's rectangle takes the tap, not only the box
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    toggle->setIsOnWithoutNotify(false);
    // The silent setter adds no entry and hides the check mark at once, with no frame in between;
    // the notifying setter below fades it instead.
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_FLOAT_EQ(toggle->graphic()->tint().a, 0.f);
    toggle->setIsOn(true);
    for (int i = 0; i < 10; ++i) frame();  // the check mark fades in
    EXPECT_FLOAT_EQ(toggle->graphic()->tint().a, 1.f);
}

TEST_F(PointerEventsTest, TouchInputAsksWhetherAFingerIsOverTheUi) {
    Image* decor = UiBuilder::image("Decor", &canvas->object(), Color::white(), {100, 100});
    decor->rectTransform()->setAnchoredPosition({0, 300});
    // The decoration spans x 220 to 320 and y 730 to 830, so the outside point at (270, 800) falls
    // on it too. It must stay off as a raycast target for both checks below to read false.
    decor->setRaycastTarget(false);
    frame();

    down(onLeft);
    EXPECT_TRUE(touch.isOverInteractiveUi(0));
    moveTo(outside);
    EXPECT_FALSE(touch.isOverInteractiveUi(0));
    moveTo({270, 780});  // over the decoration, which takes no input
    EXPECT_FALSE(touch.isOverInteractiveUi(0));
    up({270, 780});

    // Asked before the event system has run this frame, the answer comes from a fresh hit test.
    touch.injectDown(1, onRight);
    // Only the touch state advances here; no engine frame runs, so the event system has not yet
    // seen finger 1.
    touch.beginFrame();
    EXPECT_TRUE(touch.isOverInteractiveUi(1));
    // Finger 2 was never put down, and an unknown finger is over nothing.
    EXPECT_FALSE(touch.isOverInteractiveUi(2));

    // Finger 1 is still down at the same spot; switching the canvas off changes the answer without
    // another frame.
    canvas->object().setActive(false);
    EXPECT_FALSE(touch.isOverInteractiveUi(1));
}

TEST_F(PointerEventsTest, WithoutAnEventSystemNothingIsOverTheUi) {
    // The event system is the one made by the fixture, so current() is set at this point.
    EventSystem::current()->object().destroy();
    frame();
    touch.injectDown(0, onLeft);
    touch.beginFrame();
    EXPECT_FALSE(touch.isOverInteractiveUi(0));
}

namespace {

// Records the pointer events it receives.
class Recorder : public Cloneable<Recorder>,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    // Must point at a live vector before the first event arrives, because every handler writes
    // through it.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { log->push_back(name() + " enter"); }
    void OnPointerExit(PointerEventData&) override { log->push_back(name() + " exit"); }
    void OnPointerDown(PointerEventData&) override { log->push_back(name() + " down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(name() + " up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back(name() + " click"); }
    void OnBeginDrag(PointerEventData&) override { log->push_back(name() + " begin"); }
    void OnDrag(PointerEventData& e) override {
        // The delta is cut to a whole number, which keeps the expected strings simple.
        log->push_back(name() + " drag " + std::to_string(int(e.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { log->push_back(name() + " end"); }

  private:
    std::string name() const { return object().name(); }
};

}  // namespace

TEST_F(PointerEventsTest, DragsBeginPastTheThresholdAndEventsBubbleToTheFirstHandler) {
    Image* panel = UiBuilder::image("Panel", &canvas->object(), Color::white(), {200, 200});
    panel->rectTransform()->setAnchoredPosition({0, 300});
    Image* child = UiBuilder::image("Child", &panel->object(), Color::white(), {50, 50});
    std::vector<std::string> log;
    // The recorder sits on the panel while the touches land on its child, so each entry in the log
    // has travelled up one level.
    panel->object().addComponent<Recorder>()->log = &log;
    frame();
    const glm::vec2 start = centreOf(child->rectTransform());

    down(start);
    moveTo(start + glm::vec2(4, 0));  // under the threshold: no drag yet
    // The move that crosses the threshold both begins the drag and delivers its first step. That
    // step is measured from the previous position, not from the press: 30 - 4 = 26.
    moveTo(start + glm::vec2(30, 0));
    up(start + glm::vec2(30, 0));
    // The child has no handlers, so its parent gets everything; a drag of the pressed object still clicks.
    EXPECT_EQ(log, (std::vector<std::string>{"Panel enter", "Panel down", "Panel begin", "Panel drag 26",
                                             "Panel up", "Panel click", "Panel end", "Panel exit"}));
    // The pointer's data outlives the touch, but the pressed object is cleared on release so that
    // a later touch does not inherit it.
    EXPECT_EQ(EventSystem::current()->inputModule()->pointerData(0)->pointerPress.get(), nullptr);
}

TEST_F(PointerEventsTest, CopiesOfControlsDriveTheirOwnGraphics) {
    Toggle* original = UiBuilder::toggle("Haptics", &canvas->object(), "Haptics", true);
    original->rectTransform()->setAnchoredPosition({0, -300});
    Object* copyObject = engine.instantiate(original->object(), &canvas->object());
    auto* copy = copyObject->getComponent<Toggle>();
    copy->rectTransform()->setAnchoredPosition({0, 300});
    Object* button = engine.instantiate(left->object(), &canvas->object());
    frame();
    ASSERT_NE(copy->graphic(), nullptr);
    // Object addresses are compared because the original and the copy share the same child names.
    // A reference still aimed at the original would make a tap on the copy fade the wrong check
    // mark.
    EXPECT_EQ(&copy->graphic()->object(), copyObject->findChild("Background/Checkmark"));
    EXPECT_EQ(&copy->targetGraphic()->object(), copyObject->findChild("Background"));
    EXPECT_EQ(&button->getComponent<Button>()->targetGraphic()->object(), button);

    // The copy was moved 600 pixels above the original, so the tap can reach only one of the two.
    tap(centreOf(copy->rectTransform()));
    EXPECT_FALSE(copy->isOn());
    EXPECT_TRUE(original->isOn());
}
