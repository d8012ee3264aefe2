#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Object;
class Text;
}  // namespace engine

namespace BrannicTools::Menus {
class Body;
class Menu;
}  // namespace BrannicTools::Menus

namespace app {

// The look shared by the game's screens: one palette, rounded panels, bold labels on dark pills so they read
// over any backdrop, and chunky buttons with a lip that squash when pressed. Builders in the manner of
// engine::UiBuilder; sizes are canvas units of the 946 x 2048 reference.
class ScreenStyle {
  public:
    static constexpr engine::Color kInk = engine::Color::fromHex(0x1a1438ff);
    static constexpr engine::Color kDim = engine::Color::fromHex(0x0d0a24d0);
    static constexpr engine::Color kPill = engine::Color::fromHex(0x1a1438b8);
    static constexpr engine::Color kCard = engine::Color::fromHex(0x2d2366ff);
    static constexpr engine::Color kCardEdge = engine::Color::fromHex(0x4a3c9aff);
    static constexpr engine::Color kGold = engine::Color::fromHex(0xffd24aff);
    static constexpr engine::Color kSoft = engine::Color::fromHex(0xd9d4ffff);
    static constexpr engine::Color kGreen = engine::Color::fromHex(0x35c46aff);
    static constexpr engine::Color kOrange = engine::Color::fromHex(0xff8a3dff);
    static constexpr engine::Color kPink = engine::Color::fromHex(0xe25bd0ff);
    static constexpr engine::Color kRed = engine::Color::fromHex(0xff4d6dff);
    static constexpr engine::Color kShard = engine::Color::fromHex(0x8fe3ffff);

    static constexpr const char* SHARD_ICON = "art/fx/Shard.svg";
    static constexpr const char* CAPSULE_ICON = "art/ui/Capsule.svg";
    static constexpr const char* STAR_ICON = "art/ui/Star.svg";
    static constexpr const char* BURST = "art/ui/Burst.svg";
    static constexpr const char* COIN_ICON = "art/ui/Coin.svg";

    // A screen's root: a canvas over the screen with its menu's Body (rectangle and alpha group) filling it.
    // The menu component is added by the caller, who gets the body to link.
    static engine::Canvas* MenuCanvas(const std::string& name, engine::Object* parent, int sortingOrder);
    static BrannicTools::Menus::Body* AddBody(engine::Object& canvasRoot);

    // A rectangle of colour that never takes the finger (decoration).
    static engine::Image* Panel(const std::string& name, engine::Object* parent, glm::vec2 size,
                                engine::Color color, float cornerRadius);
    static engine::Image* Icon(const std::string& name, engine::Object* parent, const std::string& sprite,
                               glm::vec2 size);
    static engine::Text* Label(const std::string& name, engine::Object* parent, const std::string& text,
                               float size, engine::Color color = engine::Color::white(), bool bold = true,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A button with a darker lip under it, a bold label, the press animation and a light haptic.
    static engine::Button* PillButton(const std::string& name, engine::Object* parent,
                                      const std::string& label, glm::vec2 size, engine::Color color);

    // A rounded track with a fill growing from its left edge (returned, empty); children go on the track.
    static engine::Image* FillBar(const std::string& name, engine::Object* parent, glm::vec2 size,
                                  engine::Color fill);

    // Anchors an element to a point of its parent (0..1 each way) with its pivot there too.
    static void Pin(engine::Object& element, glm::vec2 anchor, glm::vec2 position);
};

}  // namespace app
