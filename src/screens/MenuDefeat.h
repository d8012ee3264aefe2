#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "menus/MenuInstance.h"

namespace engine {
class Button;
}

namespace Game::UI {

class WonShardsPanel;

// The defeat screen: what the level's carving was worth drains away, and the continue button hides the
// screen, which replays the level (the game manager shows it with that as its hide action).
class MenuDefeat : public BrannicTools::Menus::MenuInstance<MenuDefeat> {
  public:
    static constexpr float kTallyDelay = 0.5f;

    struct Links {
        engine::Ref<WonShardsPanel> wonShardsPanel;
        engine::Ref<engine::Button> button;
    };
    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    void End();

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
