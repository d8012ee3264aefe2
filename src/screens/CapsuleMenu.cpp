/*
 * Drives the capsule overlay: texts, fades, family XP bars, and a badge and bars that follow
 * objects in the world. ResetMenu comes first for a capsule, then InitFamily once per family,
 * which assigns the next bar of the layout. Rewards, summaries and anchors find their bar by
 * family, so they do nothing for a family not yet entered. LateUpdate then keeps the bars and the
 * badge over their targets, projecting through the current capsule camera.
 */
#include "screens/CapsuleMenu.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/capsule/CapsuleCamera.h"
#include "game/level/GameManager.h"
#include "game/level/LevelReload.h"
#include "progression/BlobXp.h"
#include "screens/FamilyXpProgressView.h"
#include "screens/GroupFade.h"
#include "screens/UIExtension.h"

namespace Game::UI {
namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

}  // namespace

void CapsuleMenu::SetLinks(Links links) {
    // The old button must lose its listener while _links still points at it; after the assignment
    // it could no longer be reached.
    if (engine::Button* reload = _links.reloadButton.get()) reload->onClick.remove(_reloadClick);
    _links = std::move(links);
    ListenToReload();
}

void CapsuleMenu::OnEnable() {
    MenuInstance::OnEnable();
    TakeCapsuleCamera();
    ListenToReload();
}

void CapsuleMenu::ListenToReload() {
    engine::Button* reload = _links.reloadButton.get();
    if (!reload) return;
    // OnEnable can run many times; removing the earlier connection first keeps one click from
    // starting several reloads.
    reload->onClick.remove(_reloadClick);
    _reloadClick = reload->onClick.add(lifetime(), [this] { OnReloadClicked(); });
}

void CapsuleMenu::OnDestroy() {
    _badgeFade.kill();
    _tapFade.kill();
}

// The menu outlives the game scene, whose reload brings a new capsule camera: every show takes the current
// one.
void CapsuleMenu::OnShowStart() {
    MenuInstance::OnShowStart();
    TakeCapsuleCamera();
}

void CapsuleMenu::TakeCapsuleCamera() {
    engine::Canvas* canvas = Canvas();
    CapsuleCamera* capsule = CapsuleCamera::Instance();
    // If the canvas or the capsule camera is absent, the canvas keeps the camera it had.
    if (canvas && capsule) canvas->setWorldCamera(capsule->Camera());
}

void CapsuleMenu::OnReloadClicked() {
    // The game manager restarts the game when there is one; otherwise the level reload is started
    // directly.
    if (GameManager* manager = GameManager::Instance()) {
        manager->RestartGame();
    } else {
        LevelReload::Start();
    }
}

const std::vector<engine::Ref<FamilyXpProgressView>>& CapsuleMenu::Layout() const {
    return _familiesCount == 2 ? _links.twoFamiliesXpProgressViews : _links.threeFamiliesXpProgressViews;
}

void CapsuleMenu::ResetMenu(int count) {
    _familiesCount = count;
    _initializedViewIndex = 0;
    if (engine::Object* panel = _links.summaryPanel.get()) panel->setActive(false);
    // Clearing the entries also drops their anchors, so SetViewAnchor has to be called again for
    // the new capsule.
    _familyXpProgressViewsDic.clear();
    // Both layouts are hidden, because the previous capsule may have used the other one.
    for (const auto* layout : {&_links.twoFamiliesXpProgressViews, &_links.threeFamiliesXpProgressViews})
        for (const auto& view : *layout)
            if (view) view->Hide();
}

void CapsuleMenu::InitFamily(BlobFamily family, const InventoryFamily& record) {
    const auto& layout = Layout();
    // More families than bars is tolerated: the extra ones get no bar and later calls for them are
    // ignored.
    if (_initializedViewIndex < 0 || _initializedViewIndex >= static_cast<int>(layout.size())) return;
    FamilyXpProgressView* view = layout[static_cast<std::size_t>(_initializedViewIndex)].get();
    // Advanced before the null test, so an unset slot is used up and the next family moves on to
    // the following bar.
    ++_initializedViewIndex;
    if (!view) return;
    // The record holds total XP, so what the lower levels took is subtracted: with a total of 130
    // and 100 for the levels below, the bar starts at 30.
    view->Init(record.Xp - BlobXp::LevelToCumulativeXp(record.UpgradeLevel - 1),
               BlobXp::LevelToXp(record.UpgradeLevel));
    // A repeated family still takes and initialises a bar, but lookups keep going to its first
    // one.
    if (!ViewOf(family)) _familyXpProgressViewsDic.push_back({family, view, nullptr});
}

FamilyXpProgressView* CapsuleMenu::ViewOf(BlobFamily family) const {
    for (const FamilyView& entry : _familyXpProgressViewsDic)
        if (entry.family == family) return entry.view.get();
    return nullptr;
}

void CapsuleMenu::ShowRewardedXp(BlobFamily family, int xp) {
    if (FamilyXpProgressView* view = ViewOf(family)) view->UpdateProgress(xp);
}

void CapsuleMenu::ShowRewardSummary(BlobFamily family) {
    if (FamilyXpProgressView* view = ViewOf(family)) view->ShowSummary();
}

void CapsuleMenu::ShowSummaryPanel() {
    if (engine::Object* panel = _links.summaryPanel.get()) panel->setActive(true);
}

void CapsuleMenu::ShowTapMessage() {
    // A show and a hide share this handle; ending the earlier fade stops the two from pulling the
    // alpha in opposite directions.
    _tapFade.kill();
    if (engine::CanvasGroup* tap = _links.tapMessage.get()) _tapFade = GroupFade::To(*tap, 1.f, kFadeSeconds);
}

void CapsuleMenu::HideTapMessage() {
    _tapFade.kill();
    if (engine::CanvasGroup* tap = _links.tapMessage.get()) _tapFade = GroupFade::To(*tap, 0.f, kFadeSeconds);
}

void CapsuleMenu::SetCapsuleText(const std::string& text) {
    SetText(_links.capsuleText, text);
    SetText(_links.rewardText, "");
}

void CapsuleMenu::SetRewardText(const std::string& text) {
    SetText(_links.capsuleText, "");
    SetText(_links.rewardText, text);
}

void CapsuleMenu::ShowNewBadge() {
    _badgeFade.kill();
    if (engine::CanvasGroup* badge = _links.badgeGroup.get())
        _badgeFade = GroupFade::To(*badge, 1.f, kFadeSeconds);
    _updatePosition = true;
    // Placed at once, so the badge does not start its fade at an old position before the next
    // LateUpdate.
    FollowBadgeTarget();
}

void CapsuleMenu::HideNewBadge() {
    _badgeFade.kill();
    // Hidden without a fade, since following stops here too and a fading badge would be left
    // behind by its target.
    if (engine::CanvasGroup* badge = _links.badgeGroup.get()) badge->setAlpha(0.f);
    _updatePosition = false;
}

void CapsuleMenu::SetNewBadgeTransform(engine::Object* target) {
    _badgeTransform = target;
}

void CapsuleMenu::SetViewAnchor(BlobFamily family, engine::Object* anchor) {
    for (FamilyView& entry : _familyXpProgressViewsDic)
        if (entry.family == family) {
            entry.anchor = anchor;
            break;
        }
    // Moves the bar right away instead of waiting for LateUpdate.
    FollowViewAnchors();
}

void CapsuleMenu::LateUpdate() {
    FollowViewAnchors();
    if (_updatePosition) FollowBadgeTarget();
}

// On false the point is not written. Callers pass an uninitialised one, so they must test the
// result before using it.
bool CapsuleMenu::CanvasPointOf(const engine::Object& target, glm::vec3& point) {
    const engine::Canvas* canvas = Canvas();
    const CapsuleCamera* capsule = CapsuleCamera::Instance();
    const engine::Camera* camera = capsule ? capsule->Camera() : nullptr;
    if (!canvas || !camera) return false;
    point = UIExtension::WorldToUiSpace(*camera, *canvas, target.transform().position());
    return true;
}

void CapsuleMenu::FollowBadgeTarget() {
    const engine::Object* target = _badgeTransform.get();
    engine::RectTransform* badge = _links.badgeRect.get();
    glm::vec3 point;
    if (target && badge && CanvasPointOf(*target, point)) badge->transform().setPosition(point);
}

void CapsuleMenu::FollowViewAnchors() {
    // Entries without an anchor are skipped, so those bars keep their authored place.
    for (const FamilyView& entry : _familyXpProgressViewsDic) {
        const engine::Object* anchor = entry.anchor.get();
        FamilyXpProgressView* view = entry.view.get();
        glm::vec3 point;
        if (anchor && view && CanvasPointOf(*anchor, point)) view->transform().setPosition(point);
    }
}

}  // namespace Game::UI
