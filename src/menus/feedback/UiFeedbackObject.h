#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace BrannicTools::Menus::Animations {

// A floating text or image of the feedback layer. Its parts are looked up once: the rectangle, the alpha
// group, and the image and text (its own or the first among its descendants). OnEnd runs when its motion has
// ended; the layer hangs its own removal there.
class UiFeedbackObject : public engine::Component {
  public:
    engine::RectTransform* RectTransform();
    engine::CanvasGroup* CanvasGroup();
    engine::Image* Image();
    engine::Text* Text();

    engine::Event<UiFeedbackObject*> OnEnd;

    // Counts the showings of this pooled object, so that a motion still running for an earlier showing (the
    // object was cleared and reused meanwhile) keeps its hands off the new one.
    std::uint64_t Showing() const { return _showing; }
    void BeginShowing() { ++_showing; }

  private:
    void Cache();

    bool _cached = false;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _text;
    std::uint64_t _showing = 0;
};

}  // namespace BrannicTools::Menus::Animations
