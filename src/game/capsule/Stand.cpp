/*
 * Runs one stand from setup to summary. InitStand copies the family's record, hangs pooled blobs
 * on the places and zeroes the count; FillStand picks a clip from that count and raises it by
 * five; ShowSummary lifts and bobs the carrier; ResetStand lets the blobs go. InitStand appends to
 * _blobs, so ResetStand has to run between two setups. The lift, the bob and the haptic calls are
 * tweens that StopMotion ends together.
 */
#include "game/capsule/Stand.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "core/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Animation.h"
#include "game/blob/Blob.h"
#include "game/capsule/CapsuleLayer.h"
#include "game/pools/BlobsPooler.h"
#include "progression/InventoryRecords.h"
#include "save/PlayerSave.h"
#include "save/SaveMaster.h"
#include "screens/CapsuleMenu.h"

namespace Game {
namespace {

using BrannicTools::Core::Haptics;
using BrannicTools::Core::Save::PlayerSave;

// The family's saved record, or the record it will have once this capsule has added it.
Stand::InventoryFamily RecordOf(BlobFamily family) {
    const PlayerSave* save = BrannicTools::Core::Save::SaveMaster::GetSave<PlayerSave>();
    if (save)
        if (const Stand::InventoryFamily* owned = InventoryRecords::Find(*save, family)) return *owned;
    return {InventoryRecords::ToSave(family), 0, 1, true};
}

UI::CapsuleMenu* Menu() {
    return UI::CapsuleMenu::Instance();
}

}  // namespace

void Stand::OnDestroy() {
    StopMotion();
}

// PlayClip just appends to _haptics, so handles of calls that have already fired pile up until
// they are cleared here.
void Stand::StopMotion() {
    _lift.kill();
    _bob.kill();
    for (engine::TweenHandle& haptic : _haptics) haptic.kill();
    _haptics.clear();
}

void Stand::InitStand(BlobsPooler* blobSpawner, BlobFamily family, int capacity) {
    _currentBlobsCount = 0;
    _lastFillClip.clear();
    if (UI::CapsuleMenu* menu = Menu()) menu->HideNewBadge();
    // Motion stops before the carrier goes back to zero, or a running bob would write its height
    // again. It also has to come before the reset clip, whose haptic calls it would otherwise
    // cancel.
    StopMotion();
    if (engine::Object* carrier = _links.blobsPosition.get())
        carrier->transform().setLocalPosition(glm::vec3(0.f));
    PlayClip(_links.resetAnimationClip);
    _family = family;
    _capacity = capacity;
    if (engine::Object* plinth = _links.plinth.get()) plinth->setActive(true);
    _inventoryFamily = RecordOf(family);
    if (UI::CapsuleMenu* menu = Menu()) {
        menu->InitFamily(family, _inventoryFamily);
        menu->SetViewAnchor(family, _links.xpViewAnchor.get());
    }

    // Without a spawner the stand still has its record and capacity, just no blobs.
    if (!blobSpawner) return;
    const int layer = CapsuleLayer::Index(engine());
    const glm::quat turned = glm::angleAxis(glm::radians(kBlobTurnDegrees), glm::vec3(0.f, 1.f, 0.f));
    // Never more blobs than places: a layout with too few places shows what it can.
    const int places = std::min(capacity, static_cast<int>(_links.blobsPositions.size()));
    for (int i = 0; i < places; ++i) {
        engine::Object* place = _links.blobsPositions[static_cast<std::size_t>(i)].get();
        Blob* blob = place ? blobSpawner->GetPooledBlob(family, 1) : nullptr;
        if (!blob) continue;
        blob->SetPooled(true);
        blob->DisablePhysics();
        engine::Object& object = blob->object();
        // Parent first: the rotation, scale and position set below are relative to the place.
        object.setParent(place, false);
        object.transform().setLocalRotation(turned);
        object.transform().setLocalScale(glm::vec3(kBlobScale));
        object.transform().setLocalPosition(glm::vec3(0.f));
        object.setLayerRecursively(layer);
        object.setActive(true);
        _blobs.emplace_back(blob);
    }
}

void Stand::FillStand() {
    // With capacity 15 the count before a fill is 0, 5, then 10: clip 1, clip 2, then clip 3
    // because 10 >= 2 * 5. A fourth call finds 15 and does nothing. The count follows the slots,
    // not the blobs actually placed, so missing blobs do not change the order.
    if (_currentBlobsCount >= _capacity) return;
    const bool first = _currentBlobsCount == 0;
    const bool third = _currentBlobsCount >= 2 * kBlobsPerReward;
    if (first) {
        PlayClip(_links.animationClip1);
        if (IsNew()) {
            if (UI::CapsuleMenu* menu = Menu()) {
                menu->SetNewBadgeTransform(_links.newBadgeTransform.get());
                menu->ShowNewBadge();
            }
        }
    } else {
        PlayClip(third && !_links.animationClip3.empty() ? _links.animationClip3 : _links.animationClip2);
    }
    _currentBlobsCount += kBlobsPerReward;
    if (UI::CapsuleMenu* menu = Menu()) menu->ShowRewardedXp(_family, kBlobsPerReward);
}

void Stand::ResetStand() {
    // Count, capacity and record keep their values here; the next InitStand replaces them.
    for (const engine::Ref<Blob>& ref : _blobs) {
        Blob* blob = ref.get();
        if (!blob) continue;
        blob->object().setActive(false);
        blob->SetPooled(false);
        blob->object().setParent(nullptr, false);
    }
    _blobs.clear();
    if (engine::ParticleSystem* spotlight = _links.spotlightFx.get()) spotlight->stop(true);
    if (engine::Object* plinth = _links.plinth.get()) plinth->setActive(false);
    if (UI::CapsuleMenu* menu = Menu()) menu->HideNewBadge();
}

void Stand::ShowSummary() {
    engine::Object* carrier = _links.blobsPosition.get();
    if (carrier) {
        // Ends an earlier lift and bob so that two sets do not write the same height, and cancels
        // haptic calls still waiting from the last clip.
        StopMotion();
        // The tweens hold a Ref rather than the raw pointer, so once the carrier is gone they read
        // 0 and write nothing.
        const engine::Ref<engine::Object> target(carrier);
        auto get = [target] { return target ? target->transform().localPosition().y : 0.f; };
        auto set = [target](float y) {
            if (!target) return;
            glm::vec3 p = target->transform().localPosition();
            p.y = y;
            target->transform().setLocalPosition(p);
        };
        _lift = engine()
                    .tweens()
                    .to(get, set, kSummaryLiftY, kSummaryLiftSeconds)
                    .setEase(engine::Ease::OutBack)
                    .link(lifetime());
        const float delay = engine().random().range(kSummaryBobDelayMin, kSummaryBobDelayMax);
        // Waits for the lift's 1.5 s plus the random 0.1 to 0.5 s, so it starts 1.6 to 2 s after
        // the call and the two tweens do not fight over y. The random part lets neighbouring
        // stands bob out of step.
        _bob = engine()
                   .tweens()
                   .to(get, set, kSummaryBobY, kSummaryBobSeconds)
                   .setEase(engine::Ease::InOutSine)
                   .setDelay(kSummaryLiftSeconds + delay)
                   .setLoops(-1, engine::LoopType::Yoyo)
                   .link(lifetime());
    }
    if (engine::ParticleSystem* spotlight = _links.spotlightFx.get()) spotlight->play();
    if (UI::CapsuleMenu* menu = Menu()) menu->ShowRewardSummary(_family);
}

void Stand::BlobHaptic() {
    Haptics::PlayHaptic(Haptics::HapticsType::SoftImpact);
}

// Plays a clip of the stand and calls BlobHaptic at each of its "BlobHaptic" events.
void Stand::PlayClip(const std::string& name) {
    engine::Animation* animation = _links.animation.get();
    if (!animation || name.empty()) return;
    // A clip that does not start leaves _lastFillClip as it was and schedules no haptics.
    if (!animation->play(name)) return;
    if (name != _links.resetAnimationClip) _lastFillClip = name;
    const engine::AnimationClip* clip = animation->clip(name);
    if (!clip) return;
    const engine::Ref<Stand> self(this);
    for (const auto& event : clip->events()) {
        if (event.name != BLOB_HAPTIC_EVENT) continue;
        // The event's time in the clip becomes a delay counted from now, when the clip has just
        // been started. The handle is kept so StopMotion can cancel the call.
        _haptics.push_back(engine()
                               .tweens()
                               .delayedCall(event.time,
                                            [self] {
                                                if (self) self->BlobHaptic();
                                            })
                               .link(lifetime()));
    }
}

}  // namespace Game
