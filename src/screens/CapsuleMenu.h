#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/data/BlobFamily.h"
#include "menus/MenuInstance.h"
#include "save/InventoryFamily.h"

namespace engine {
class Button;
class CanvasGroup;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace Game::UI {

class FamilyXpProgressView;

// The overlay of the capsule show, drawn through the capsule camera: the title, the rewards counter, the tap
// prompt, one XP bar per rewarded family (a layout for two families and one for three), the badge that
// follows the stand of a newly found family, and the summary panel whose button plays on.
class CapsuleMenu : public BrannicTools::Menus::MenuInstance<CapsuleMenu> {
  public:
    using InventoryFamily = BrannicTools::Core::Save::InventoryFamily;

    static constexpr float kFadeSeconds = 0.5f;

    struct Links {
        engine::Ref<engine::Text> capsuleText;
        engine::Ref<engine::Text> rewardText;
        engine::Ref<engine::CanvasGroup> badgeGroup;
        engine::Ref<engine::RectTransform> badgeRect;
        std::vector<engine::Ref<FamilyXpProgressView>> twoFamiliesXpProgressViews;
        std::vector<engine::Ref<FamilyXpProgressView>> threeFamiliesXpProgressViews;
        engine::Ref<engine::Object> summaryPanel;
        engine::Ref<engine::Button> reloadButton;
        engine::Ref<engine::CanvasGroup> tapMessage;
    };

    void SetLinks(Links links);
    const Links& GetLinks() const { return _links; }

    // A new capsule with `count` distinct families: no bars, no summary.
    void ResetMenu(int count);
    // The next bar of the layout shows the family's record: its XP within the level and what the level asks.
    // A capsule of one family uses the first bar of the three-family layout.
    void InitFamily(BlobFamily family, const InventoryFamily& record);
    void ShowRewardedXp(BlobFamily family, int xp);
    void ShowRewardSummary(BlobFamily family);
    void ShowSummaryPanel();
    void ShowTapMessage();
    void HideTapMessage();
    // The title shows the text and the rewards counter is emptied, or the other way round.
    void SetCapsuleText(const std::string& text);
    void SetRewardText(const std::string& text);
    void ShowNewBadge();
    void HideNewBadge();
    // The object of the world the badge follows.
    void SetNewBadgeTransform(engine::Object* target);
    // The object of the world a family's bar stays at (its stand), whatever the screen's shape.
    void SetViewAnchor(BlobFamily family, engine::Object* anchor);

    // The reload sequence: the next level.
    void OnReloadClicked();

    // The bar showing a family, or null.
    FamilyXpProgressView* ViewOf(BlobFamily family) const;
    int FamiliesCount() const { return _familiesCount; }
    bool IsBadgeFollowing() const { return _updatePosition; }

    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;

  protected:
    void OnShowStart() override;

  private:
    struct FamilyView {
        BlobFamily family;
        engine::Ref<FamilyXpProgressView> view;
        engine::Ref<engine::Object> anchor;
    };

    void TakeCapsuleCamera();
    void ListenToReload();
    void FollowBadgeTarget();
    void FollowViewAnchors();
    // The point of the canvas over a point of the capsule area; false without the capsule camera.
    bool CanvasPointOf(const engine::Object& target, glm::vec3& point);
    const std::vector<engine::Ref<FamilyXpProgressView>>& Layout() const;

    Links _links;
    // In the order the families were entered; the first entry of a family wins.
    std::vector<FamilyView> _familyXpProgressViewsDic;
    int _familiesCount = 0;
    int _initializedViewIndex = 0;
    bool _updatePosition = false;
    engine::Ref<engine::Object> _badgeTransform;
    engine::Connection _reloadClick;
    engine::TweenHandle _badgeFade, _tapFade;
};

}  // namespace Game::UI
