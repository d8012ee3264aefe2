#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Object;
}

namespace Game::UI {
class FamilyXpProgressView;
}

namespace app {

// The look of a family's XP bar (FamilyXpProgressView), for the screens that show one: a dark track with the
// bar, a golden full bar with "LEVEL UP!" above it for a reward that pays for the next level, the "5/7" count
// on the bar and the "+5" summary above. Sizes are canvas units; the view starts hidden.
class FamilyXpProgressViewTemplate {
  public:
    static constexpr glm::vec2 kSize{300.f, 56.f};

    static Game::UI::FamilyXpProgressView* Build(engine::Object* parent, glm::vec2 size = kSize);
};

}  // namespace app
