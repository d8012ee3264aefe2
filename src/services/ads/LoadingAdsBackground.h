#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace BrannicTools::Monetization {

// A cover shown while an ad loads, with a close button for a player who does not want to wait.
class LoadingAdsBackground : public engine::Cloneable<LoadingAdsBackground> {
  public:
    void Activate(std::function<void()> callback);
    void Deactivate();
    // The close button: the stored callback, then the cover goes.
    void ButtonClose();

    bool HasCallback() const { return static_cast<bool>(_callback); }

  private:
    std::function<void()> _callback;
};

}  // namespace BrannicTools::Monetization
