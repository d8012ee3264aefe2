#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine

namespace BrannicTools::Ascendo {

class IncrementalStat;

// Sells the next level of a stat on a button: shows the level and the price, is pressable only while the
// money given by the owner pays for it, and on a press spends the price, raises OnUpgrade (the owner takes
// the money from its own purse and refreshes its buttons) and raises the level. The stat must outlive the
// button.
class IncrementalStatButton : public engine::Cloneable<IncrementalStatButton> {
  public:
    IncrementalStatButton() = default;
    // A copy keeps the settings; its listeners and last state are its own.
    IncrementalStatButton(const IncrementalStatButton& other);

    IncrementalStat* stat = nullptr;
    engine::Ref<engine::Text> levelIndexText;
    engine::Ref<engine::Text> costText;
    std::vector<engine::Ref<engine::Object>> activeWhenEnabled;
    std::vector<engine::Ref<engine::Object>> activeWhenDisabled;
    // Copied under the button's parent at its position for each upgrade and removed after their duration.
    std::vector<engine::Ref<engine::ParticleSystem>> upgradeEffectsToInstantiate;
    std::vector<engine::Ref<engine::ParticleSystem>> upgradeEffectsToPlay;

    // The money spent on the last upgrade.
    engine::Event<float> OnUpgrade;

    // Called by the owner whenever the player's money changes.
    void Refresh(float newMoney);
    void OnClick();
    void Upgrade(float cost);

    float money() const { return _money; }
    std::optional<bool> isEnabled() const { return _isEnabled; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Button* TheButton() const;

    float _money = 0.f;
    std::optional<bool> _isEnabled;
    // Released when the button is disabled; safe whichever of the button and the stat goes first.
    engine::ScopedConnection _clickConnection;
    engine::ScopedConnection _levelConnection;
};

}  // namespace BrannicTools::Ascendo
