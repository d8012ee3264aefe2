#pragma once
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "menus/MenuInstance.h"
#include "menus/feedback/UiCollectData.h"
#include "progression/CapsuleData.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Game::UI {

class FillBox;

// The victory screen: a step is added to the capsule gauge, then it offers the next level or, once the gauge
// is full, the capsule. Its buttons stay hidden until the gauge has finished moving.
class MenuVictory : public BrannicTools::Menus::MenuInstance<MenuVictory> {
  public:
    // Every win is worth the same step, whatever the shards counter shows.
    static constexpr float kGaugeStep = 0.33f;
    static constexpr float kGaugeDelay = 0.5f;

    struct Links {
        engine::Ref<FillBox> fillBox;
        engine::Ref<engine::Button> nextButton;
        engine::Ref<engine::Button> openButton;
        // The won shards fly on the feedback layer from the counter into the gauge, to where this step fills
        // it, while it fills.
        engine::Ref<engine::RectTransform> shardsSource;
        engine::Ref<engine::RectTransform> gaugeTarget;
        BrannicTools::Menus::Animations::UiCollectDataPtr shardsCollect;
    };
    void SetLinks(Links links);
    const Links& GetLinks() const { return _links; }

    void SetWonShards(int shards) { _shards = shards; }
    int WonShards() const { return _shards; }
    const std::optional<CapsuleData>& NextCapsuleData() const { return _nextCapsuleData; }

    void OnFillBoxUpdated(float fill);
    // Next level.
    void End();
    // Grants the capsule's rewards and saves them, then starts the capsule show (or, in a scene without a
    // capsule area, goes on to the next level).
    void Open();

    void OnDestroy() override;

  protected:
    void OnShowStart() override;
    void OnShowEnd() override;
    void OnHideEnd() override;

  private:
    void ListenToGauge();
    void PlayShardsIntoGauge(float fill);
    void RemoveButtonListeners();

    Links _links;
    int _coins = 0;
    int _shards = 0;
    std::optional<CapsuleData> _nextCapsuleData;
    engine::ScopedConnection _gaugeConnection, _nextClick, _openClick;
};

}  // namespace Game::UI
