/*
 * Drives the button that sells levels of a stat, and the component that passes a button's state
 * colours on to its children. In the seller tests Refresh brings in the money, which sets the
 * labels, the button and the objects for each state. A press then pays, raises the level and
 * refreshes the seller again. The tint test needs engine frames, as it reads the colours only
 * after one has run.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/stats/ButtonTintChildren.h"
#include "progression/stats/IncrementalStat.h"
#include "progression/stats/IncrementalStatButton.h"

namespace BrannicTools::Ascendo {
namespace {

// A stat kept in its field (no store), sold by a button with a level and a price label and one object for
// each state.
class IncrementalStatButtonTest : public ::testing::Test {
  protected:
    IncrementalStatButtonTest() {
        _stat.saveLevelInPreferences = false;
        engine::Object* root = _engine.createObject("Shop");
        engine::Object* object = _engine.createObject("Buy", root);
        // Kept inactive while the components are added and wired, so that activation at the end of
        // the constructor finds the stat, the labels and the state objects in place.
        object->setActive(false);
        _button = object->addComponent<engine::Button>();
        _seller = object->addComponent<IncrementalStatButton>();
        _seller->stat = &_stat;
        _seller->levelIndexText = _engine.createObject("Level", object)->addComponent<engine::Text>();
        _seller->costText = _engine.createObject("Cost", object)->addComponent<engine::Text>();
        _enabled = _engine.createObject("Enabled", object);
        _disabled = _engine.createObject("Disabled", object);
        _seller->activeWhenEnabled = {_enabled};
        _seller->activeWhenDisabled = {_disabled};
        object->setActive(true);
    }

    engine::Engine _engine;
    IncrementalStat _stat{"Damage"};
    // Borrowed pointers: the engine creates these objects and components, and the fixture deletes
    // none of them.
    engine::Button* _button = nullptr;
    IncrementalStatButton* _seller = nullptr;
    engine::Object* _enabled = nullptr;
    engine::Object* _disabled = nullptr;
};

TEST_F(IncrementalStatButtonTest, RefreshShowsThePriceAndAppliesAffordabilityOnce) {
    _stat.SetLevel(3);  // cost 27
    // The default cost is the level cubed, 3 * 3 * 3 = 27, so 26.9 falls just short.
    _seller->Refresh(26.9f);
    EXPECT_EQ(_seller->levelIndexText->text(), "3");
    EXPECT_EQ(_seller->costText->text(), "27");
    EXPECT_FALSE(_button->interactable());
    EXPECT_FALSE(_enabled->activeSelf());
    EXPECT_TRUE(_disabled->activeSelf());

    // The same affordability again leaves everything as it is, even what someone else changed since.
    _disabled->setActive(false);
    _seller->Refresh(1.f);
    EXPECT_FALSE(_disabled->activeSelf());
    // Compared with an optional that holds false, so an empty answer would fail too.
    EXPECT_EQ(_seller->isEnabled(), std::optional<bool>(false));

    // Exactly the price is enough, and the answer turning from false to true is what moves the
    // button and both objects.
    _seller->Refresh(27.f);
    EXPECT_TRUE(_button->interactable());
    EXPECT_TRUE(_enabled->activeSelf());
    EXPECT_FALSE(_disabled->activeSelf());
}

TEST_F(IncrementalStatButtonTest, PressBuysOneLevelWhenTheMoneyPays) {
    std::vector<float> spent;
    // The listener writes to spent, which is declared first and so outlives the connection.
    const auto listening = _seller->OnUpgrade.connect([&](float money) { spent.push_back(money); });
    _stat.SetLevel(2);  // cost 8
    _seller->Refresh(7.f);
    // Called directly, past the button: the seller itself must refuse 7 for a price of 8, and
    // spent gets no entry.
    _seller->OnClick();
    EXPECT_EQ(_stat.Level(), 2);
    _seller->Refresh(10.f);
    _button->press();
    EXPECT_EQ(_stat.Level(), 3);
    // Listeners get the price paid, 8, not the 27 that the next level costs.
    EXPECT_EQ(spent, std::vector<float>{8.f});
    EXPECT_FLOAT_EQ(_seller->money(), 2.f);
    // The level change refreshed the labels and, at 27 for 2 in the purse, turned the button off.
    EXPECT_EQ(_seller->levelIndexText->text(), "3");
    EXPECT_EQ(_seller->costText->text(), "27");
    EXPECT_FALSE(_button->interactable());
}

TEST_F(IncrementalStatButtonTest, PricesBeyondAnIntShowAtItsEnd) {
    _stat.costFormula = "10 ^ 20";
    _seller->Refresh(0.f);
    // The greatest float that still fits an int, 2^31 - 128; INT_MAX itself has no exact float.
    EXPECT_EQ(_seller->costText->text(), "2147483520");
}

TEST(ButtonTintChildren, TintsTheChildrenButNotTheButtonNorTheIgnored) {
    for (const bool alphaOnly : {true, false}) {
        engine::Engine engine;
        engine::Object* object = engine.createObject("Buy");
        auto* own = object->addComponent<engine::Image>();
        auto* button = object->addComponent<engine::Button>();
        auto* tint = object->addComponent<ButtonTintChildren>();
        tint->alphaOnly = alphaOnly;
        engine::Object* icon = engine.createObject("Icon", object);
        auto* iconImage = icon->addComponent<engine::Image>();
        // Each channel differs from the block's colours, so the checks can tell alpha alone (red
        // stays 0.2) from the whole colour (red becomes 0.5).
        iconImage->setColor(engine::Color(0.2f, 0.4f, 0.6f, 1.f));
        icon->setActive(false);  // inactive ones follow too
        auto* kept = engine.createObject("Kept", object)->addComponent<engine::Text>();
        tint->ignored = {kept};
        engine::ColorBlock colours;
        colours.normalColor = engine::Color(1.f, 1.f, 1.f, 0.9f);
        colours.disabledColor = engine::Color(0.5f, 0.5f, 0.5f, 0.25f);
        button->setColors(colours);

        button->setInteractable(false);
        engine.frame(0.016f);
        EXPECT_FLOAT_EQ(iconImage->color().a, 0.25f);
        EXPECT_FLOAT_EQ(iconImage->color().r, alphaOnly ? 0.2f : 0.5f);
        EXPECT_FLOAT_EQ(own->color().a, 1.f);
        EXPECT_FLOAT_EQ(kept->color().a, 1.f);

        // 0.7 is neither the normal 0.9 nor the disabled 0.25, so finding it after the frame
        // proves that no tint was applied.
        iconImage->setAlpha(0.7f);
        engine.frame(0.016f);  // unchanged state: nothing is recoloured again
        EXPECT_FLOAT_EQ(iconImage->color().a, 0.7f);

        button->setInteractable(true);
        engine.frame(0.016f);
        EXPECT_FLOAT_EQ(iconImage->color().a, 0.9f);
        EXPECT_FLOAT_EQ(iconImage->color().g, alphaOnly ? 0.4f : 1.f);
    }
}

}  // namespace
}  // namespace BrannicTools::Ascendo
