/*
 * Creates a static screen through the UI builder and returns raw pointers to its elements,
 * together with the colours they were given, so a test can look up an element and compare the
 * pixels drawn for it. Most elements hang from the canvas root; the tiles sit in a row with a
 * layout group, and the progress bar is a child of its track. Positions are anchors plus offsets
 * in canvas units. Building only creates and configures: running a frame and rendering are left to
 * the caller.
 */
#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

namespace ui_test {

// A test screen with one of everything the game's screens use, laid out against the canvas edges so it must
// hold on any window: a title with rich text and an inline sprite, plain, rounded, radially and linearly
// filled images, a sprite from the art, a wrapped paragraph, a button and a toggle.
struct UiDemoScreen {
    // Tests compare these values with rendered pixels, so elements must be painted from them and
    // not from copies; kBar colours both the progress bar and the gauge.
    static constexpr engine::Color kBackground{0.10f, 0.11f, 0.20f, 1.f};
    static constexpr engine::Color kPlain{0.90f, 0.30f, 0.25f, 1.f};
    static constexpr engine::Color kRounded{0.25f, 0.65f, 0.95f, 1.f};
    static constexpr engine::Color kRadial{0.98f, 0.80f, 0.20f, 1.f};
    static constexpr engine::Color kTrack{0.22f, 0.24f, 0.35f, 1.f};
    static constexpr engine::Color kBar{0.30f, 0.85f, 0.45f, 1.f};
    static constexpr engine::Color kButton{0.95f, 0.55f, 0.15f, 1.f};

    // Null until build() fills them. The struct never frees the elements, so the pointers are good
    // only as long as the objects behind them live.
    engine::Canvas* canvas = nullptr;
    engine::Text* title = nullptr;
    engine::Image* plain = nullptr;
    engine::Image* rounded = nullptr;
    engine::Image* radial = nullptr;
    engine::Image* track = nullptr;
    engine::Image* bar = nullptr;
    engine::Image* vertical = nullptr;
    engine::Image* sprite = nullptr;
    engine::Text* paragraph = nullptr;
    engine::Button* button = nullptr;
    engine::Toggle* toggle = nullptr;

    static UiDemoScreen build() {
        using namespace engine;
        UiDemoScreen s;
        s.canvas = UiBuilder::canvas("Demo Canvas");
        Object* root = &s.canvas->object();
        Image* background = UiBuilder::image("Background", root, kBackground, {0, 0});
        // Stretching to the parent sets the rectangle, so the zero size given above does not
        // matter. With raycasts off, this canvas-wide image is no pointer target.
        background->rectTransform()->stretchToParent();
        background->setRaycastTarget(false);

        s.title = UiBuilder::text("Title", root,
                                  "Mission <b><color=#FFD24AFF>12</color></b> <size=70%><i>of 40</i></size> "
                                  "<sprite name=\"art/blobs/Fire1.svg\">",
                                  84.f, Color::white(), TextAnchor::MiddleCenter);
        RectTransform* titleRect = s.title->rectTransform();
        // Anchored along the whole top edge, so the size delta is relative: the title is 80 units
        // narrower than the canvas, 40 on each side. With the pivot at the top it covers 80 to 220
        // units below the canvas top.
        titleRect->setAnchors({0.f, 1.f}, {1.f, 1.f});
        titleRect->setPivot({0.5f, 1.f});
        titleRect->setSizeDelta({-80.f, 140.f});
        titleRect->setAnchoredPosition({0.f, -80.f});

        // A row of three tiles under the title, spaced by a layout group.
        RectTransform* row = UiBuilder::rect("Tiles", root, {0.f, -300.f}, {820.f, 240.f}, {0.5f, 1.f});
        // With the pivot at the top, the row starts 300 units below the canvas top, clear of the
        // title that ends at 220. Its width is an exact fit: three tiles of 240 and two gaps of 50
        // make 820.
        row->setPivot({0.5f, 1.f});
        auto* layout = row->object().addComponent<LayoutGroup>();
        layout->setAxis(LayoutGroup::Axis::Horizontal);
        layout->setSpacing(50.f);
        layout->setChildAlignment(TextAnchor::MiddleCenter);
        s.plain = UiBuilder::image("Plain", &row->object(), kPlain, {240, 240});
        s.rounded = UiBuilder::image("Rounded", &row->object(), kRounded, {240, 240});
        s.rounded->setCornerRadius(60.f);
        s.radial = UiBuilder::image("Radial", &row->object(), kRadial, {240, 240});
        s.radial->setType(Image::Type::Filled);
        s.radial->setFillMethod(Image::FillMethod::Radial360);
        s.radial->setFillOrigin(Image::Origin360::Top);
        // 0.7 of a turn is 252 degrees, which leaves the upper left quarter of the tile and a
        // little below it empty.
        s.radial->setFillAmount(0.7f);

        // A rounded progress bar filled to 60 %, and a vertical gauge.
        s.track = UiBuilder::image("Track", root, kTrack, {720, 70});
        s.track->rectTransform()->setAnchors({0.5f, 1.f}, {0.5f, 1.f});
        s.track->rectTransform()->setAnchoredPosition({-60.f, -660.f});
        // Half the height of 70, so both ends are half circles. The bar below uses the same radius
        // to follow the track's outline.
        s.track->setCornerRadius(35.f);
        s.bar = UiBuilder::image("Bar", &s.track->object(), kBar, {0, 0});
        // The bar covers the track completely and only its fill amount cuts it: 0.6 of 720 is 432
        // units, and the track's colour shows in the rest.
        s.bar->rectTransform()->stretchToParent();
        s.bar->setCornerRadius(35.f);
        s.bar->setType(Image::Type::Filled);
        s.bar->setFillMethod(Image::FillMethod::Horizontal);
        s.bar->setFillAmount(0.6f);
        s.vertical = UiBuilder::image("Gauge", root, kBar, {60, 160});
        s.vertical->rectTransform()->setAnchors({0.5f, 1.f}, {0.5f, 1.f});
        s.vertical->rectTransform()->setAnchoredPosition({380.f, -660.f});
        s.vertical->setType(Image::Type::Filled);
        s.vertical->setFillMethod(Image::FillMethod::Vertical);
        // Fills 56 of the 160 units, counted from the bottom.
        s.vertical->setFillAmount(0.35f);

        s.sprite = UiBuilder::image("Blob", root, Color::white(), {260, 260}, "art/blobs/Water2.svg");
        // Fits the art into the 260 by 260 box without distorting it.
        s.sprite->setPreserveAspect(true);
        s.sprite->rectTransform()->setAnchoredPosition({-220.f, 60.f});

        s.paragraph =
            UiBuilder::text("Paragraph", root,
                            "Merge two blobs of the <color=#5EC8FFFF>same family</color> to carve the "
                            "enemy. <i>Three wins fill a capsule.</i>",
                            44.f, Color(0.85f, 0.87f, 0.95f, 1.f), TextAnchor::UpperLeft);
        // The narrow width forces the text to wrap, which the screenshot test relies on when it
        // expects more than two lines.
        s.paragraph->rectTransform()->setSizeDelta({420.f, 300.f});
        s.paragraph->rectTransform()->setAnchoredPosition({190.f, 40.f});

        s.button = UiBuilder::button("Play", root, "PLAY", {520, 150}, kButton, Color::white());
        // The button and the toggle are anchored to the bottom edge, so they keep their distance
        // from it on tall screens, while the title and tiles keep theirs from the top.
        s.button->rectTransform()->setAnchors({0.5f, 0.f}, {0.5f, 0.f});
        s.button->rectTransform()->setAnchoredPosition({0.f, 420.f});
        // The static cast relies on the builder giving its buttons an Image as target graphic;
        // with another graphic type it would be undefined behaviour.
        static_cast<Image*>(s.button->targetGraphic())->setCornerRadius(40.f);

        s.toggle = UiBuilder::toggle("Sound", root, "Sound", true, {420.f, 90.f});
        s.toggle->rectTransform()->setAnchors({0.5f, 0.f}, {0.5f, 0.f});
        s.toggle->rectTransform()->setAnchoredPosition({0.f, 200.f});
        return s;
    }
};

}  // namespace ui_test
