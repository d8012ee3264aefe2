#pragma once
#include "engine/core/Component.h"

namespace engine {

class Object;

// Alpha and input settings for a whole subtree. Groups nest: alphas multiply and a group that is not
// interactable or does not block raycasts turns that off for everything below, unless a group further down
// ignores its parents.
class CanvasGroup : public Cloneable<CanvasGroup> {
  public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // What the groups on the object and its ancestors allow.
    static bool allowsInteraction(const Object& object);
    static bool allowsRaycasts(const Object& object);
    static float inheritedAlpha(const Object& object);

  private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
