#pragma once
#include <span>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/data/BlobFamily.h"
#include "menus/MenuInstance.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Game::UI {

class WonShardsPanel;

// The defeat screen: what the level's carving was worth drains away, and the continue button hides the
// screen, which replays the level (the game manager shows it with that as its hide action).
class MenuDefeat : public BrannicTools::Menus::MenuInstance<MenuDefeat> {
  public:
    static constexpr float kTallyDelay = 0.5f;
    static constexpr int kMascotLevel = 2;

    struct Links {
        engine::Ref<WonShardsPanel> wonShardsPanel;
        engine::Ref<engine::Button> button;
        // The sad blob over the card: one of the squad's own.
        engine::Ref<engine::Image> mascot;
    };
    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    void End();
    // The sad blob is of the squad's first family.
    void SetSquad(std::span<const Game::BlobFamily> families);

  protected:
    void OnShowStart() override;
    void OnShowEnd() override;

  private:
    Links _links;
    int _coins = 0;
    int _shards = 0;
    engine::ScopedConnection _click;
};

}  // namespace Game::UI
