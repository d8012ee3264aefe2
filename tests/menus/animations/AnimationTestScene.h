#pragma once
#include <memory>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "menus/MenuTestScene.h"
#include "menus/animations/AnimationModule.h"
#include "menus/animations/AnimationScaleModule.h"
#include "menus/animations/AnimationSettings.h"

namespace menus_test {

// A 200 x 200 panel (image and alpha group) on a canvas, and assets with linear curves so ratios read as
// time.
class AnimationTestScene : public MenuTestScene {
  protected:
    using Settings = BrannicTools::Menus::Animations::AnimationSettings;
    using PlayBack = Settings::AnimationPlayBackType;

    AnimationTestScene() {
        canvas = engine::UiBuilder::canvas("Canvas");
        image = engine::UiBuilder::image("Panel", &canvas->object(), engine::Color::white(), {200.f, 200.f});
        rt = image->rectTransform();
        group = rt->object().addComponent<engine::CanvasGroup>();
        // Playbacks count time by the frame's delta: one frame has run, as in a running game.
        frame();
    }

    static std::shared_ptr<Settings> asset(
        float duration, PlayBack type,
        std::vector<std::shared_ptr<const BrannicTools::Menus::Animations::AnimationModule>> modules) {
        auto s = std::make_shared<Settings>();
        s->_duration = duration;
        s->_playBackType = type;
        s->_curve = engine::AnimationCurve::linear(0.f, 0.f, 1.f, 1.f);
        s->_modules = std::move(modules);
        return s;
    }
    // Scale from `from` to `to` (the element's own scale left out).
    static std::shared_ptr<BrannicTools::Menus::Animations::AnimationScaleModule> scaling(float from,
                                                                                          float to) {
        auto m = std::make_shared<BrannicTools::Menus::Animations::AnimationScaleModule>();
        m->_fromScale = glm::vec3(from);
        m->_useInitialScaleAsTo = false;
        m->_toScale = glm::vec3(to);
        return m;
    }
    float scaleOf(const engine::RectTransform* r) const { return r->transform().localScale().x; }
    float scale() const { return scaleOf(rt); }

    engine::Canvas* canvas = nullptr;
    engine::Image* image = nullptr;
    engine::RectTransform* rt = nullptr;
    engine::CanvasGroup* group = nullptr;
};

}  // namespace menus_test
