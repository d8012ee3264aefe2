/*
 * Checks which graphics a screen point hits and in what order, by asking the event system directly
 * instead of sending touches. The fixture stacks a small image over a large one and runs a frame
 * for the layout; its helpers reduce the hits to object names, topmost first. The tests then
 * change one thing at a time, such as sibling order, visibility, groups, masks or canvas sorting,
 * and ask again. Many ask without running a frame after a flag changes, so those flags must take
 * effect immediately; frames are needed after new elements are placed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace {

// Two overlapping images: "Back" covers the centre, "Front" (drawn later) covers part of it.
class RaycastTest : public ui_test::UiTestScene {
  protected:
    RaycastTest() {
        system = UiBuilder::eventSystem(engine);
        canvas = pixelCanvas();
        back = UiBuilder::image("Back", &canvas->object(), Color::blue(), {300, 300});
        front = UiBuilder::image("Front", &canvas->object(), Color::red(), {100, 100});
        frame();
    }

    // Names of the objects hit at a point, topmost first.
    std::vector<std::string> hitsAt(glm::vec2 p) {
        std::vector<RaycastResult> hits;
        system->raycastAll(p, hits);
        std::vector<std::string> names;
        for (const auto& h : hits) names.push_back(h.object->name());
        return names;
    }
    std::string topAt(glm::vec2 p) {
        auto names = hitsAt(p);
        // No hit gives an empty name, so a failed comparison shows "" and does not read the front
        // of an empty list.
        return names.empty() ? std::string() : names.front();
    }

    const glm::vec2 centre{270, 480};
    EventSystem* system;
    Canvas* canvas;
    Image* back;
    Image* front;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(RaycastTest, TheLaterSiblingIsOnTopAndTheRestFollowInDrawingOrder) {
    EXPECT_EQ(hitsAt(centre), (Strings{"Front", "Back"}));
    // Front spans x 220 to 320 and Back 120 to 420, so 370 meets only Back and 470 meets neither.
    EXPECT_EQ(hitsAt(centre + glm::vec2(100, 0)), (Strings{"Back"}));
    EXPECT_TRUE(hitsAt(centre + glm::vec2(200, 0)).empty());
    front->transform().setAsFirstSibling();
    EXPECT_EQ(hitsAt(centre), (Strings{"Back", "Front"}));
}

TEST_F(RaycastTest, GraphicsThatAreNotRaycastTargetsOrAreHiddenLetThePointerThrough) {
    front->setRaycastTarget(false);
    EXPECT_EQ(topAt(centre), "Back");
    front->setRaycastTarget(true);
    front->setEnabled(false);
    EXPECT_EQ(topAt(centre), "Back");
    front->setEnabled(true);
    front->object().setActive(false);
    EXPECT_EQ(topAt(centre), "Back");
    // An invisible graphic still takes the pointer: transparent blockers are a common tool.
    front->object().setActive(true);
    front->setAlpha(0.f);
    EXPECT_EQ(topAt(centre), "Front");
}

TEST_F(RaycastTest, GroupsThatDoNotBlockRaycastsHideTheirSubtreeUnlessAGroupBelowIgnoresThem) {
    // The holder has no graphic of its own and never shows up as a hit; it is only there to carry
    // the group.
    RectTransform* holder = UiBuilder::stretched("Holder", &canvas->object());
    Image* inner = UiBuilder::image("Inner", &holder->object(), Color::green(), {50, 50});
    frame();
    EXPECT_EQ(topAt(centre), "Inner");
    auto* group = holder->object().addComponent<CanvasGroup>();
    group->setBlocksRaycasts(false);
    EXPECT_EQ(topAt(centre), "Front");
    // Interactable and alpha do not stop raycasts.
    group->setBlocksRaycasts(true);
    group->setInteractable(false);
    group->setAlpha(0.f);
    EXPECT_EQ(topAt(centre), "Inner");

    group->setBlocksRaycasts(false);
    auto* own = inner->object().addComponent<CanvasGroup>();
    // A fresh group blocks raycasts itself, yet the parent's setting still wins until the child
    // opts out of it.
    EXPECT_EQ(topAt(centre), "Front");
    own->setIgnoreParentGroups(true);
    EXPECT_EQ(topAt(centre), "Inner");
}

TEST_F(RaycastTest, MasksClipWhatCanBeHitToTheirRectangle) {
    back->object().addComponent<RectMask2D>();
    Image* peek = UiBuilder::image("Peek", &back->object(), Color::green(), {100, 100});
    // Peek spans x 395 to 495 while the mask ends at 420. The probe at 410 is inside both; the one
    // at 460 is inside Peek but clipped.
    peek->rectTransform()->setAnchoredPosition({175, 0});  // half outside the mask
    frame();
    EXPECT_EQ(topAt(centre + glm::vec2(140, 0)), "Peek");
    EXPECT_TRUE(hitsAt(centre + glm::vec2(190, 0)).empty());
}

TEST_F(RaycastTest, CanvasesStackBySortingOrderThenByWhenTheyWereEnabled) {
    // The fixture's canvas sorts between 5 and -5, so its two images come between High and Low.
    // All the images share the centre, which lets one point show the whole stack.
    Canvas* above = pixelCanvas("Above", 5);
    UiBuilder::image("High", &above->object(), Color::white(), {50, 50});
    Canvas* below = pixelCanvas("Below", -5);
    UiBuilder::image("Low", &below->object(), Color::white(), {50, 50});
    frame();
    EXPECT_EQ(hitsAt(centre), (Strings{"High", "Front", "Back", "Low"}));

    // With the same order as Above, the canvas enabled later wins the tie.
    Canvas* later = pixelCanvas("Later", 5);
    UiBuilder::image("Newest", &later->object(), Color::white(), {50, 50});
    frame();
    EXPECT_EQ(topAt(centre), "Newest");

    // A nested canvas that overrides sorting leaves its parent's order.
    Object* nested = &UiBuilder::stretched("Nested", &below->object())->object();
    auto* nestedCanvas = nested->addComponent<Canvas>();
    UiBuilder::image("Lifted", nested, Color::white(), {50, 50});
    nestedCanvas->setOverrideSorting(true);
    // An order of 10 lifts the nested canvas over both canvases at 5, although its parent is at
    // -5.
    nestedCanvas->setSortingOrder(10);
    frame();
    EXPECT_EQ(topAt(centre), "Lifted");
    nestedCanvas->setOverrideSorting(false);  // back inline, above its earlier sibling
    const Strings hits = hitsAt(centre);
    // Only the last two hits matter: Lifted has dropped back into its parent's canvas, at the
    // bottom of the stack, but stays just above Low.
    EXPECT_EQ(Strings(hits.end() - 2, hits.end()), (Strings{"Lifted", "Low"}));
}

TEST_F(RaycastTest, ACameraCanvasIsHitOnlyWhileItsCameraIsOn) {
    Object* cameraObject = Object::create("Overlay Camera");
    auto* camera = cameraObject->addComponent<Camera>();
    Canvas* menu = pixelCanvas("Menu", 0);
    menu->setRenderMode(RenderMode::ScreenSpaceCamera);
    menu->setWorldCamera(camera);
    UiBuilder::image("Panel", &menu->object(), Color::white(), {40, 40});
    frame();
    // Camera canvases draw below the overlays.
    EXPECT_EQ(hitsAt(centre), (Strings{"Front", "Back", "Panel"}));
    // Switching the camera off removes the canvas from the hits at once, with no frame in between.
    camera->setEnabled(false);
    EXPECT_EQ(hitsAt(centre), (Strings{"Front", "Back"}));
}
