#include "engine/animation/clips/PoseMixer.h"

#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

bool IsInMask(SceneObject& root, const PropertyPath& path, const std::vector<std::string>& mask)
{
    const SceneObject* object = AnimatedProperty::FindObject(root, path.object);
    return mask.empty() || std::ranges::any_of(mask, [&](const std::string& name) {
               const SceneObject* top = AnimatedProperty::FindObject(root, name);
               return top && object->IsWithin(*top);
           });
}

/// Of the two quaternions that make one rotation, the one that blends with `reference` the short way.
Vector4 AlignRotation(Vector4 rotation, Vector4 reference)
{
    const Vector4 products = rotation * reference;
    return products.x + products.y + products.z + products.w < 0.0f ? -rotation : rotation;
}

/// A rotation keyed as Euler angles, as a packed quaternion.
Vector4 TurnOf(Vector4 degrees)
{
    return PackRotation(Math::FromEuler(Vector3(degrees)));
}

} // namespace

BoundClip PoseMixer::Bind(SceneObject& root, Ref<AnimationClip> clip, const std::vector<std::string>& mask)
{
    BoundClip bound{std::move(clip)};
    for (const AnimationTrack& track : bound.clip->tracks) {
        const std::optional<AnimatedProperty> property = AnimatedProperty::Find(root, track.property);
        if (!property || !IsInMask(root, track.property, mask)) {
            continue;
        }
        std::optional<Vector4> fixedTurn;
        if (track.property.kind == PropertyKind::ROTATION && track.curve.IsConstant()) {
            fixedTurn = TurnOf(track.curve.Evaluate(0.0f));
        }
        bound.channels.push_back({&track, SlotOf(*property), fixedTurn});
    }
    return bound;
}

void PoseMixer::Gather(const BoundClip& bound, float time, float weight)
{
    const float seconds = bound.clip->SecondsAt(time);
    for (const BoundClip::Channel& channel : bound.channels) {
        const AnimationTrack* track = channel.track;
        const int index = channel.slot;
        Slot& slot = _slots[index];
        Vector4 value;
        if (track->property.kind == PropertyKind::ROTATION) {
            const bool isFirst = slot.gatheredWeight == 0.0f;
            const Vector4 turn = channel.fixedTurn ? *channel.fixedTurn : TurnOf(track->curve.Evaluate(seconds));
            value = AlignRotation(turn, isFirst ? slot.value : slot.gathered);
        } else {
            value = track->curve.Evaluate(seconds);
            if (track->property.kind == PropertyKind::OFFSET) {
                value += slot.rest;
            }
        }

        if (slot.gatheredWeight == 0.0f) {
            _gatheredSlots.push_back(index);
        }
        slot.gathered += value * weight;
        slot.gatheredWeight += weight;
    }
}

void PoseMixer::Override(float layerWeight)
{
    for (const int index : _gatheredSlots) {
        Slot& slot = _slots[index];
        slot.value = slot.value * (1.0f - slot.gatheredWeight * layerWeight) + slot.gathered * layerWeight;
        slot.gathered = {};
        slot.gatheredWeight = 0.0f;
        slot.isDriven = true;
    }
    _gatheredSlots.clear();
}

void PoseMixer::Add(const BoundClip& bound, float time, float weight)
{
    const float seconds = bound.clip->SecondsAt(time);
    for (const BoundClip::Channel& channel : bound.channels) {
        const AnimationTrack* track = channel.track;
        Slot& slot = _slots[channel.slot];
        slot.isDriven = true;
        if (track->property.kind == PropertyKind::ROTATION) {
            slot.value = PackRotation(UnpackRotation(slot.value) * ScaledTurnOf(channel, seconds, weight));
            continue;
        }
        const Vector4 change = track->curve.Evaluate(seconds);
        if (track->property.kind == PropertyKind::SCALE) {
            slot.value *= Math::Lerp(Vector4(1.0f), change, weight);
        } else {
            slot.value += change * weight;
        }
    }
}

Quaternion PoseMixer::ScaledTurnOf(const BoundClip::Channel& channel, float seconds, float weight)
{
    if (!channel.fixedTurn) {
        return Math::FromEuler(Vector3(channel.track->curve.Evaluate(seconds)) * weight);
    }
    // The curve gives the same change at every time, so it is read only when the turn is made again.
    const uint32_t weightBits = std::bit_cast<uint32_t>(weight);
    if (!channel.scaledTurn || channel.scaledTurn->weightBits != weightBits) {
        const Vector4 change = channel.track->curve.Evaluate(seconds);
        channel.scaledTurn = {weightBits, Math::FromEuler(Vector3(change) * weight)};
    }
    return channel.scaledTurn->turn;
}

void PoseMixer::Apply()
{
    // A write may wake components that call back here, so it works on copies.
    for (size_t index = 0; index < _slots.size(); ++index) {
        Slot& slot = _slots[index];
        if (!slot.isDriven && !slot.wasDriven) {
            continue;
        }
        slot.wasDriven = std::exchange(slot.isDriven, false);
        const AnimatedProperty property = slot.property;
        property.Write(std::exchange(slot.value, slot.rest));
    }
}

void PoseMixer::Release()
{
    for (const Slot& slot : std::exchange(_slots, {})) {
        if (slot.wasDriven) {
            slot.property.Write(slot.rest);
        }
    }
}

int PoseMixer::SlotOf(const AnimatedProperty& property)
{
    const int index = FindIndex(_slots, [&](const Slot& slot) { return slot.property == property; });
    if (index >= 0) {
        return index;
    }
    const Vector4 rest = property.Read();
    _slots.push_back({property, rest, rest});
    return Count(_slots) - 1;
}

} // namespace Engine
