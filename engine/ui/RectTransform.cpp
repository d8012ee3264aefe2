/*
 * Works out a UI element's size and pivot position from its anchors, size delta and parent
 * rectangle, and keeps the result in step with the object's Transform. Sizes are computed on
 * demand up the parent chain, while positions are written into the Transform's local position. The
 * setters that move the pivot first absorb a move made directly on the Transform, then write,
 * because writing first would lose that move. Queries in world or screen space bring the canvas
 * and the ancestors up to date before they read a matrix.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"

namespace engine {
namespace {

bool finite(const glm::vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void RectTransform::setAnchorMin(const glm::vec2& anchor) {
    absorbTransformMove();
    anchorMin_ = anchor;
    writePosition();
}

void RectTransform::setAnchorMax(const glm::vec2& anchor) {
    absorbTransformMove();
    anchorMax_ = anchor;
    writePosition();
}

void RectTransform::setAnchors(const glm::vec2& min, const glm::vec2& max) {
    absorbTransformMove();
    anchorMin_ = min;
    anchorMax_ = max;
    writePosition();
}

void RectTransform::setPivot(const glm::vec2& pivot) {
    absorbTransformMove();
    pivot_ = pivot;
    writePosition();
}

// No position is written, since the pivot's place depends on the parent's rectangle and the
// anchors, not on this size.
void RectTransform::setSizeDelta(const glm::vec2& sizeDelta) {
    if (finite(sizeDelta)) sizeDelta_ = sizeDelta;
}

glm::vec2 RectTransform::anchoredPosition() const {
    absorbTransformMove();
    return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(const glm::vec2& position) {
    if (!finite(position)) return;
    absorbTransformMove();
    anchoredPosition_ = position;
    writePosition();
}

glm::vec3 RectTransform::anchoredPosition3D() const {
    return glm::vec3(anchoredPosition(), transform().localPosition().z);
}

void RectTransform::setAnchoredPosition3D(const glm::vec3& position) {
    // Only z changes in this first write; x and y keep their current values so that the step is
    // not mistaken for a move. writePosition later preserves the z set here.
    glm::vec3 local = transform().localPosition();
    local.z = position.z;
    transform().setLocalPosition(local);
    setAnchoredPosition(glm::vec2(position));
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (glm::vec2(1.f) - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. With size delta 100, pivot
// 0.5 and position 0, changing the offset from -50 to -30 gives size delta 80 and position 10, so
// the upper offset is still 10 + 40 = 50.
void RectTransform::setOffsetMin(const glm::vec2& offset) {
    if (!finite(offset)) return;
    const glm::vec2 change = offset - offsetMin();
    sizeDelta_ -= change;
    setAnchoredPosition(anchoredPosition() + change * (glm::vec2(1.f) - pivot_));
}

void RectTransform::setOffsetMax(const glm::vec2& offset) {
    if (!finite(offset)) return;
    const glm::vec2 change = offset - offsetMax();
    sizeDelta_ += change;
    setAnchoredPosition(anchoredPosition() + change * pivot_);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    if (!std::isfinite(size)) return;
    const int i = static_cast<int>(axis);
    // Takes off what the anchors already span: in a parent 800 wide with anchors 0.25 and 0.75, a
    // size of 500 needs a delta of 500 - 400 = 100.
    sizeDelta_[i] = size - parentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
}

void RectTransform::stretchToParent() {
    anchorMin_ = glm::vec2(0.f);
    anchorMax_ = glm::vec2(1.f);
    sizeDelta_ = glm::vec2(0.f);
    setAnchoredPosition(glm::vec2(0.f));
}

glm::vec2 RectTransform::size() const {
    return parentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

// A size of 200 by 100 with pivot (0.5, 0) gives x -100 and y 0.
Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<glm::vec3, 4> RectTransform::localCorners() const {
    const Rect r = rect();
    return {glm::vec3(r.x, r.y, 0.f), glm::vec3(r.x, r.yMax(), 0.f), glm::vec3(r.xMax(), r.yMax(), 0.f),
            glm::vec3(r.xMax(), r.y, 0.f)};
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    if (Canvas* c = canvas()) c->rootCanvas()->fitToScreen();
    applyLayoutChain();
    std::array<glm::vec3, 4> corners = localCorners();
    const glm::mat4 m = transform().localToWorldMatrix();
    for (auto& c : corners) c = glm::vec3(m * glm::vec4(c, 1.f));
    return corners;
}

RectTransform* RectTransform::parentRect() const {
    if (drivenByCanvas_) return nullptr;
    const Object* parent = object().parent();
    return parent ? parent->getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return object().getComponentInParent<Canvas>();
}

// Builds the matrix from this element through the root canvas to the screen and applies its
// inverse. The output may be left untouched or not finite when the result is false, so use it only
// on true.
bool RectTransform::screenPointToLocalPoint(const glm::vec2& screenPoint, glm::vec2& local) const {
    Canvas* c = canvas();
    if (!c) return false;
    Canvas* root = c->rootCanvas();
    root->fitToScreen();
    applyLayoutChain();
    const glm::mat3 toScreen = root->canvasToScreen() * UiSpace::toAncestor(transform(), &root->transform());
    if (!UiSpace::invertible(toScreen)) return false;
    local = UiSpace::apply(glm::inverse(toScreen), screenPoint);
    return finite(local);
}

bool RectTransform::containsScreenPoint(const glm::vec2& screenPoint) const {
    glm::vec2 local;
    if (!screenPointToLocalPoint(screenPoint, local)) return false;
    const Rect r = rect();
    // Points exactly on an edge count as inside.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

bool RectTransform::applyLayout() {
    if (!drivenByCanvas_) {
        absorbTransformMove();
        writePosition();
    }
    const glm::vec2 s = size();
    // lastSize_ starts at -1, so the first call normally reports a change.
    const bool changed = s != lastSize_;
    lastSize_ = s;
    return changed;
}

// Ancestors are written too because a world matrix combines all their local positions. lastSize_
// is left alone, so a size change is still reported by the next applyLayout.
void RectTransform::applyLayoutChain() const {
    if (RectTransform* parent = parentRect()) parent->applyLayoutChain();
    if (!drivenByCanvas_) {
        absorbTransformMove();
        writePosition();
    }
}

glm::vec2 RectTransform::parentSize() const {
    // An element driven by its canvas has no parent span, so its size is its size delta alone.
    if (drivenByCanvas_) return glm::vec2(0.f);
    const RectTransform* parent = parentRect();
    return parent ? parent->size() : glm::vec2(0.f);
}

glm::vec2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return glm::vec2(0.f);
    const Rect pr = parent->rect();
    const glm::vec2 ps(pr.width, pr.height);
    // The pivot fraction picks a point within the anchored span: for a parent from -100 to 100,
    // anchors 0 and 1 and pivot 0.25 give -100 + 200 * 0.25 = -50.
    return glm::vec2(pr.x, pr.y) + ps * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// Compares the Transform with the last written position and adds the difference to the anchored
// position. If 40 was written and a tween has set 55, an anchored position of 10 becomes 25.
// Before the first write there is nothing to compare with.
void RectTransform::absorbTransformMove() const {
    if (!writtenValid_) return;
    const glm::vec2 local(transform().localPosition());
    if (local != written_ && finite(local)) {
        anchoredPosition_ += local - written_;
        written_ = local;
    }
}

void RectTransform::writePosition() const {
    if (drivenByCanvas_) return;
    const glm::vec2 p = anchorReference() + anchoredPosition_;
    // A result that is not finite leaves both the Transform and the remembered position as they
    // were.
    if (!finite(p)) return;
    const glm::vec3 current = transform().localPosition();
    transform().setLocalPosition(glm::vec3(p, current.z));
    written_ = p;
    writtenValid_ = true;
}

}  // namespace engine
