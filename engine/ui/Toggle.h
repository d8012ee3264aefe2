#pragma once
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off control: a tap flips it and raises onValueChanged with the new value; its graphic (a check mark)
// shows only while it is on, faded in and out on the unscaled clock unless the transition is None.
class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
  public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    static constexpr float FADE_SECONDS = 0.1f;

    Toggle() = default;
    Toggle(const Toggle& other);

    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void setToggleTransition(ToggleTransition transition) { toggleTransition_ = transition; }

    void OnPointerClick(PointerEventData& event) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void showGraphic(bool instant);

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    std::optional<std::string> graphicPath_;  // see Selectable: the copy's own check mark
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    float graphicAlpha_ = 1.f;
    float graphicTarget_ = 1.f;
};

}  // namespace engine
