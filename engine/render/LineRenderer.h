#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline through points (world space by default, else the object's space), facing the camera:
// a solid strip of the given width with mitred joins, or, dotted, round dots every dotSpacing world
// units along its length (the first on the first point). Width and colour blend from start to end
// along the length.
class LineRenderer : public Cloneable<LineRenderer, Renderer> {
  public:
    // More dots than this is a spacing too small for the line; the rest are not drawn.
    static constexpr int MAX_DOTS = 4096;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops the last points.
    void setPositionCount(int count);
    void setPosition(int index, const glm::vec3& position);
    glm::vec3 getPosition(int index) const;
    void setPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& positions() const { return positions_; }

    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool world) { useWorldSpace_ = world; }
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setWidth(float width) { startWidth_ = endWidth_ = width; }
    void setWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    const Color& startColor() const { return startColor_; }
    const Color& endColor() const { return endColor_; }
    void setColor(const Color& color) { startColor_ = endColor_ = color; }
    void setColor(const Color& start, const Color& end) {
        startColor_ = start;
        endColor_ = end;
    }
    // Texture of the dots (a disc by default) or of the solid strip (none by default).
    const std::string& textureName() const { return textureName_; }
    void setTextureName(std::string name) { textureName_ = std::move(name); }

    // 0 draws a solid line; more draws a dot every spacing units.
    float dotSpacing() const { return dotSpacing_; }
    void setDotSpacing(float spacing) { dotSpacing_ = spacing > 0.f ? spacing : 0.f; }
    bool dotted() const { return dotSpacing_ > 0.f; }

    // The points in world space.
    std::vector<glm::vec3> worldPositions() const;
    // Total length of the polyline.
    float length() const;
    // Where the dots go, in world space, with each dot's distance along the line.
    struct Dot {
        glm::vec3 position;
        float distance;
    };
    std::vector<Dot> dots() const;

    void render(RenderContext& context, const CameraView& view) override;

  private:
    void renderSolid(RenderContext& context, const CameraView& view, const std::vector<glm::vec3>& points);
    void renderDots(RenderContext& context, const CameraView& view);

    std::vector<glm::vec3> positions_;
    bool useWorldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    std::string textureName_;
    float dotSpacing_ = 0.f;
    std::vector<WorldVertex> world_;
    std::vector<int> indices_;
};

}  // namespace engine
