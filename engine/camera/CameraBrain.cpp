/*
 * Puts the real camera at the winning virtual camera, or between it and the view held when the
 * winner last changed. apply picks the winner, restarts the blend on a change and writes the
 * resulting pose. The start pose stays frozen during a blend while the target is read afresh on
 * each call, so a moving target is followed.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace engine {

VirtualCamera* CameraBrain::pickLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : engine().findObjectsOfType<VirtualCamera>()) {
        // Equal priorities go to the later activation stamp.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationStamp() > best->activationStamp()))
            best = v;
    }
    return best;
}

CameraBrain::Pose CameraBrain::poseOf(const VirtualCamera& vcam) const {
    return {vcam.transform().position(), vcam.transform().rotation(), vcam.lens};
}

CameraBrain::Pose CameraBrain::currentPose() const {
    Pose p{transform().position(), transform().rotation(), {}};
    if (const Camera* cam = getComponent<Camera>()) {
        p.lens.fieldOfView = cam->fieldOfView();
        p.lens.orthographicSize = cam->orthographicSize();
    }
    return p;
}

void CameraBrain::write(const Pose& pose) {
    transform().setPosition(pose.position);
    transform().setRotation(pose.rotation);
    if (Camera* cam = getComponent<Camera>()) {
        cam->setFieldOfView(pose.lens.fieldOfView);
        cam->setOrthographicSize(pose.lens.orthographicSize);
    }
}

void CameraBrain::setBlendTiming(float elapsed, float duration) {
    // Touches only the running blend's copy; defaultBlend keeps its duration.
    if (!blending_) return;
    elapsed_ = elapsed;
    blend_.duration = duration;
}

void CameraBrain::LateUpdate() {
    // Unscaled time keeps blends running while game time is slowed or paused.
    apply(engine().time().unscaledDeltaTime());
}

void CameraBrain::apply(float dt) {
    VirtualCamera* next = pickLive();
    if (next != live_.get()) {
        const bool first = !live_;
        live_ = next;
        // Taken from the real camera, so a change in mid-blend continues from the view already
        // reached.
        from_ = currentPose();
        blend_ = defaultBlend;
        elapsed_ = 0.f;
        // With no previous live camera there is nothing to blend from, so the view snaps.
        blending_ = !first && next && blend_.style != CameraBlend::Style::Cut && blend_.duration > 0.f;
        dt = 0.f;
    }
    VirtualCamera* vcam = live_.get();
    if (!vcam) return;
    const Pose target = poseOf(*vcam);
    if (!blending_) {
        write(target);
        return;
    }
    elapsed_ += dt;
    const float t = blend_.duration > 0.f ? elapsed_ / blend_.duration : 1.f;
    if (t >= 1.f) {
        blending_ = false;
        write(target);
        return;
    }
    const float w = blend_.weight(t);
    Pose p;
    p.position = glm::mix(from_.position, target.position, w);
    // Position and lens may overshoot with a custom curve, but rotation stops at the target: at w
    // = 1.2 only the former go 20% past.
    p.rotation = glm::slerp(from_.rotation, target.rotation, std::clamp(w, 0.f, 1.f));
    p.lens.fieldOfView = glm::mix(from_.lens.fieldOfView, target.lens.fieldOfView, w);
    p.lens.orthographicSize = glm::mix(from_.lens.orthographicSize, target.lens.orthographicSize, w);
    write(p);
}

}  // namespace engine
