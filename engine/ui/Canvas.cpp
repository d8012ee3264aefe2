/*
 * Fits a tree of UI elements to the screen and supplies the matrices that carry its units to
 * pixels. Most queries first climb to the root canvas, the topmost enabled one, and answer from
 * its fields, so nested canvases share its mode, scale and camera. A layout update sizes and
 * places the root, then walks the tree downwards and queues the rectangles that changed in the
 * engine's registry. Enabling and disabling a canvas enters it in that registry and takes it out
 * again.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Works from the top down: a node's own rectangle is applied before its group arranges and before
// its children are visited. An inactive node ends the walk for its whole subtree.
void layoutTree(const Transform& node, std::vector<Ref<RectTransform>>& changed) {
    const Object& o = node.object();
    if (!o.activeInHierarchy()) return;
    // applyLayout stands first in the condition so that it runs even when nobody listens; only a
    // changed rectangle with listeners is queued.
    if (RectTransform* rt = o.getComponent<RectTransform>())
        if (rt->applyLayout() && !rt->dimensionsChanged.empty()) changed.emplace_back(rt);
    if (LayoutGroup* group = o.getComponent<LayoutGroup>(); group && group->enabled()) group->arrange();
    for (const Transform* child : node.children()) layoutTree(*child, changed);
}

glm::mat3 affine(const glm::vec2& xAxis, const glm::vec2& yAxis, const glm::vec2& origin) {
    return glm::mat3(glm::vec3(xAxis, 0.f), glm::vec3(yAxis, 0.f), glm::vec3(origin, 1.f));
}

// Returns a undivided when b is practically zero, so a flattened parent or an empty viewport can't
// put infinities into a Transform.
float safeDivide(float a, float b) {
    return std::abs(b) > 1e-12f ? a / b : a;
}

}  // namespace

RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    // The recursion ends after one step, because a root has no enabled canvas above it and is
    // therefore its own root.
    return root == this ? renderMode_ : root->renderMode();
}

int Canvas::sortingOrder() const {
    if (isRootCanvas() || overrideSorting_) return sortingOrder_;
    return rootCanvas()->sortingOrder();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root == this ? scaleFactor_ : root->scaleFactor();
}

// Ignores zero, negative and non-finite factors and keeps the previous one, since fitToScreen
// divides by this value.
void Canvas::setScaleFactor(float factor) {
    if (std::isfinite(factor) && factor > 0.f) scaleFactor_ = factor;
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

// Keeps overwriting root on the way up, so the outermost enabled canvas wins rather than the
// nearest. Without one above, the canvas is its own root, even when it is itself disabled.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Object* o = object().parent(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->pixelRect();
    const Screen& screen = engine().screen();
    if (renderMode_ == RenderMode::ScreenSpaceCamera)
        if (const Camera* camera = worldCamera_.get()) return camera->pixelRect();
    return {0.f, 0.f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

// A missing camera counts as visible, because the canvas is then drawn without it; only an
// existing camera that is inactive or disabled hides it.
bool Canvas::isVisible() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return true;
    const Camera* camera = root->worldCamera_.get();
    return !camera || camera->isActiveAndEnabled();
}

glm::mat3 Canvas::canvasToScreen() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->canvasToScreen();
    if (renderMode_ == RenderMode::WorldSpace) {
        const Camera* camera = worldCamera_.get() ? worldCamera_.get() : Camera::main(engine());
        if (camera) {
            // The panel's plane seen through the camera, flattened at the panel's origin.
            const glm::mat4 world = transform().localToWorldMatrix();
            const auto screen = [&](float x, float y) {
                return glm::vec2(camera->worldToScreenPoint(glm::vec3(world * glm::vec4(x, y, 0.f, 1.f))));
            };
            const glm::vec2 origin = screen(0.f, 0.f);
            // The columns are the screen-space steps for one unit along x and y, measured from the
            // projected origin. A world canvas with no camera at all skips this and is mapped like
            // a screen canvas below.
            return affine(screen(1.f, 0.f) - origin, screen(0.f, 1.f) - origin, origin);
        }
    }
    const Rect px = pixelRect();
    const float s = scaleFactor_;
    // Canvas (0, 0) lands in the middle of the pixel rectangle. On a 1920x1080 screen with scale
    // 2, the point (100, 50) maps to (960 + 200, 540 + 100) = (1160, 640).
    return affine({s, 0.f}, {0.f, s}, {px.x + px.width * 0.5f, px.y + px.height * 0.5f});
}

glm::mat3 Canvas::canvasToTarget() const {
    const float height = static_cast<float>(engine().screen().height);
    // Flips y after the mapping to the screen: with a height of 1080, screen y 100 becomes target
    // y 980.
    return affine({1.f, 0.f}, {0.f, -1.f}, {0.f, height}) * canvasToScreen();
}

void Canvas::fitToScreen() {
    if (!isRootCanvas()) return;
    RectTransform* rt = object().getOrAddComponent<RectTransform>();
    if (renderMode_ == RenderMode::WorldSpace) {
        // A world panel keeps its authored size and placement, so the rectangle is released and
        // nothing else is touched.
        rt->setDrivenByCanvas(false);
        return;
    }
    const Rect px = pixelRect();
    // Must come before scaleFactor_ is read below, or the size would be computed with the previous
    // factor.
    if (const CanvasScaler* scaler = getComponent<CanvasScaler>(); scaler && scaler->enabled())
        setScaleFactor(scaler->scaleFor({px.width, px.height}, engine().screen().dpi));
    const float s = scaleFactor_;
    rt->setDrivenByCanvas(true);
    rt->setAnchors(glm::vec2(0.f), glm::vec2(0.f));
    rt->setPivot(glm::vec2(0.5f));
    // The size is in canvas units: 1920x1080 pixels at scale 2 give 960x540.
    rt->setSizeDelta(glm::vec2(px.width, px.height) / s);

    // Place the root so that its elements' world positions mean something: screen pixels over the screen, or
    // points on a plane in front of the camera that the camera sees where the canvas draws them.
    Transform& t = transform();
    glm::vec3 position(px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0.f);
    glm::quat rotation(1.f, 0.f, 0.f, 0.f);
    float worldScale = s;
    const Camera* camera = worldCamera_.get();
    if (renderMode_ == RenderMode::ScreenSpaceCamera && camera) {
        const Transform& ct = camera->transform();
        position = ct.position() + ct.forward() * planeDistance_;
        rotation = ct.rotation();
        const float viewHeight =
            camera->orthographic()
                ? 2.f * camera->orthographicSize()
                : 2.f * planeDistance_ * std::tan(glm::radians(camera->fieldOfView()) * 0.5f);
        // Makes the canvas exactly fill the camera's view height at the plane. With an
        // orthographic size of 5, 1000 pixels and s = 2, the scale is 2 * 10 / 1000 = 0.02, and
        // the 500 units of canvas height span 10 world units.
        worldScale = s * safeDivide(viewHeight, px.height);
    }
    t.setPosition(position);
    t.setRotation(rotation);
    // Position and rotation are set in world space but scale only locally, so the parent's scale
    // is divided out: a world scale of 2 under a parent scaled by 4 needs a local 0.5.
    const glm::vec3 parentScale = t.parent() ? t.parent()->lossyScale() : glm::vec3(1.f);
    t.setLocalScale({safeDivide(worldScale, parentScale.x), safeDivide(worldScale, parentScale.y),
                     safeDivide(worldScale, parentScale.z)});
}

void Canvas::updateLayout() {
    Canvas* root = rootCanvas();
    if (root != this) {
        root->updateLayout();
        return;
    }
    fitToScreen();
    CanvasRegistry& registry = CanvasRegistry::of(engine());
    layoutTree(transform(), registry.changedRects());
    // During layoutAll the events wait until every canvas is done; a direct call outside a pass
    // raises them at once.
    if (!registry.inLayoutPass()) registry.raiseDimensionEvents();
}

void Canvas::forceUpdateCanvases(Engine& engine) {
    CanvasRegistry::of(engine).layoutAll();
}

void Canvas::OnEnable() {
    object().getOrAddComponent<RectTransform>();
    CanvasRegistry& registry = CanvasRegistry::of(engine());
    // A new serial is taken on every enable, so switching a canvas off and on moves it above
    // others with an equal sorting order.
    enableSerial_ = registry.nextSerial();
    registry.add(this);
}

void Canvas::OnDisable() {
    CanvasRegistry::of(engine()).remove(this);
    if (RectTransform* rt = getComponent<RectTransform>()) rt->setDrivenByCanvas(false);
}

}  // namespace engine
