#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace BrannicTools::Menus {

class ScreenSpaceCamera;

// What the menu manager needs of the feedback layer it creates at start-up (floating texts, collect effects):
// to hand it the overlay camera and to hear about every object it starts and stops showing, which keeps that
// camera on. The layer itself derives from this.
class FeedbackLayer : public engine::Component {
  public:
    engine::Event<> FeedbackAdded;
    engine::Event<> FeedbackRemoved;

    virtual void Initialize(ScreenSpaceCamera* camera) = 0;
};

}  // namespace BrannicTools::Menus
