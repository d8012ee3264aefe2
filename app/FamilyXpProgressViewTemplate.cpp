/*
 * Builds the XP bar's object tree: four full-size groups under one root, for the bar, the level-up
 * look, the count and the summary. Each group starts transparent and lets touches through, so the
 * view can fade them separately. Text sizes and offsets follow the height passed in. The view
 * component is added and linked last, when its parts exist.
 */
#include "app/FamilyXpProgressViewTemplate.h"

#include "app/ScreenStyle.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "screens/FamilyXpProgressView.h"

namespace app {
namespace {

using S = ScreenStyle;

engine::CanvasGroup* Group(const char* name, engine::Object* parent) {
    engine::RectTransform* rect = engine::UiBuilder::rect(name, parent, {0.f, 0.f}, {0.f, 0.f});
    rect->stretchToParent();
    auto* group = rect->object().addComponent<engine::CanvasGroup>();
    group->setAlpha(0.f);
    group->setBlocksRaycasts(false);
    return group;
}

engine::Image* Bar(const char* name, engine::Object* parent, engine::Color color, float radius) {
    engine::Image* bar = S::Panel(name, parent, {0.f, 0.f}, color, radius);
    bar->rectTransform()->stretchToParent();
    return bar;
}

}  // namespace

Game::UI::FamilyXpProgressView* FamilyXpProgressViewTemplate::Build(engine::Object* parent, glm::vec2 size) {
    engine::RectTransform* root = engine::UiBuilder::rect("FamilyXpProgressView", parent, {0.f, 0.f}, size);
    engine::Object* rootObject = &root->object();
    // Half the height gives round ends: 28 units at the default height of 56.
    const float radius = size.y * 0.5f;

    engine::CanvasGroup* progression = Group("ProgressionGroup", rootObject);
    engine::Image* fill = S::FillBar("Track", &progression->object(), size, S::kShard);
    // FillBar made the track with a fixed size; stretching it ties it to the group, and so to the
    // root.
    if (auto* track = fill->rectTransform()->parentRect()) track->stretchToParent();

    engine::CanvasGroup* levelUp = Group("LevelUpGroup", rootObject);
    Bar("Full", &levelUp->object(), S::kGold, radius);
    engine::Text* levelUpText =
        S::Label("LevelUpText", &levelUp->object(), "LEVEL UP!", size.y * 0.75f, S::kGold);
    levelUpText->rectTransform()->setSizeDelta({size.x, size.y});
    // At the default height this is 58.8 units up from the bar's top edge, which keeps the words
    // clear of the count.
    S::Pin(levelUpText->object(), {0.5f, 1.f}, {0.f, size.y * 1.05f});

    engine::CanvasGroup* textGroup = Group("TextGroup", rootObject);
    engine::Text* xpText =
        S::Label("XpText", &textGroup->object(), "0/7", size.y * 0.7f, engine::Color::white());
    xpText->rectTransform()->stretchToParent();

    engine::CanvasGroup* summary = Group("SummaryGroup", rootObject);
    engine::Text* summaryText = S::Label("SummaryText", &summary->object(), "+0", size.y * 0.9f, S::kGold);
    summaryText->rectTransform()->setSizeDelta({size.x, size.y * 1.2f});
    // Measured down from the bottom edge, 72.8 units at the default height, so the summary sits
    // below the bar.
    S::Pin(summaryText->object(), {0.5f, 0.f}, {0.f, -size.y * 1.3f});

    auto* view = rootObject->addComponent<Game::UI::FamilyXpProgressView>();
    Game::UI::FamilyXpProgressView::Links links;
    links.progressionGroup = progression;
    links.levelUpGroup = levelUp;
    links.textGroup = textGroup;
    links.summaryGroup = summary;
    links.progressImage = fill;
    links.xpText = xpText;
    links.summaryText = summaryText;
    view->SetLinks(std::move(links));
    return view;
}

}  // namespace app
