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
        const int slot = SlotOf(*property);
        bound.channels.push_back({&track, slot, fixedTurn});
        bound.slots.Add(slot);
    }
    return bound;
}

void SlotSet::Add(int slot)
{
    const size_t word = slot / BITS;
    if (word >= _words.size()) {
        _words.resize(word + 1);
    }
    _words[word] |= uint64_t{1} << (slot % BITS);
}

void SlotSet::Remove(int slot)
{
    const size_t word = slot / BITS;
    if (word < _words.size()) {
        _words[word] &= ~(uint64_t{1} << (slot % BITS));
    }
}

int SlotSet::Next(int from) const
{
    for (size_t word = from / BITS; word < _words.size(); ++word) {
        const int skipped = word == static_cast<size_t>(from / BITS) ? from % BITS : 0;
        const uint64_t bits = _words[word] >> skipped;
        if (bits) {
            return static_cast<int>(word) * BITS + skipped + std::countr_zero(bits);
        }
    }
    return -1;
}

PoseMixer::~PoseMixer()
{
    Settle();
}

void PoseMixer::Gather(const BoundClip& bound, float time, float weight)
{
    _steps.push_back({Step::Kind::GATHER, &bound, bound.clip->SecondsAt(time), weight});
}

void PoseMixer::Override(float layerWeight)
{
    _steps.push_back({.kind = Step::Kind::OVERRIDE, .weight = layerWeight});
}

void PoseMixer::Add(const BoundClip& bound, float time, float weight)
{
    _steps.push_back({Step::Kind::ADD, &bound, bound.clip->SecondsAt(time), weight});
}

void PoseMixer::Apply()
{
    Settle();
    Publish();
    Mix(EVERY_OBJECT);
    for (int index = 0; index < Count(_slots); ++index) {
        Write(index);
    }
}

void PoseMixer::Defer()
{
    if (!_placesOnly) {
        Apply();
        return;
    }
    Publish();
    for (int index = 0; index < Count(_placed); ++index) {
        Placed& placed = _placed[index];
        // One that still waits for the pose before is already held back, and counted as moved.
        if (placed.isPending || !placed.object || !placed.slots.Meets(_owed)) {
            continue;
        }
        placed.isPending = true;
        Transform& transform = placed.object->transform;
        // A move that somebody hears at once, as a laid-out widget does, is written at once.
        if (transform.localPositionChanged) {
            Settle(index);
        } else {
            transform.Defer(*this, index);
        }
    }
}

void PoseMixer::Settle()
{
    for (size_t index = 0; index < _placed.size(); ++index) {
        const Placed& placed = _placed[index];
        if (placed.isPending && placed.object) {
            placed.object->transform.Settle();
        }
        _placed[index].isPending = false;
    }
}

void PoseMixer::Release()
{
    Settle();
    for (int index = 0; index < Count(_slots); ++index) {
        if (_owed.Has(index)) {
            _slots[index].property.Write(_slots[index].rest);
        }
    }
    _slots.clear();
    _placed.clear();
    _steps.clear();
    _pending.clear();
    _driven = {};
    _owed = {};
    _placesOnly = true;
}

void PoseMixer::Publish()
{
    std::swap(_pending, _steps);
    _steps.clear();
    _driven.Clear();
    for (const Step& step : _pending) {
        if (step.bound) {
            _driven.Merge(step.bound->slots);
        }
    }
    _owed.Merge(_driven);
}

void PoseMixer::Mix(int placed)
{
    for (const Step& step : _pending) {
        if (step.kind == Step::Kind::OVERRIDE) {
            MixOverride(step.weight);
            continue;
        }
        // Most clips of a pose place other objects than the one that is read.
        if (placed != EVERY_OBJECT && !step.bound->slots.Meets(_placed[placed].slots)) {
            continue;
        }
        if (step.kind == Step::Kind::GATHER) {
            MixGather(step, placed);
        } else {
            MixAdd(step, placed);
        }
    }
}

void PoseMixer::MixGather(const Step& step, int placed)
{
    for (const BoundClip::Channel& channel : step.bound->channels) {
        const AnimationTrack* track = channel.track;
        const int index = channel.slot;
        Slot& slot = _slots[index];
        if (placed != EVERY_OBJECT && slot.placed != placed) {
            continue;
        }
        Vector4 value;
        if (track->property.kind == PropertyKind::ROTATION) {
            const bool isFirst = slot.gatheredWeight == 0.0f;
            const Vector4 turn = channel.fixedTurn ? *channel.fixedTurn : TurnOf(track->curve.Evaluate(step.seconds));
            value = AlignRotation(turn, isFirst ? slot.value : slot.gathered);
        } else {
            value = track->curve.Evaluate(step.seconds);
            if (track->property.kind == PropertyKind::OFFSET) {
                value += slot.rest;
            }
        }

        if (slot.gatheredWeight == 0.0f) {
            _gatheredSlots.push_back(index);
        }
        slot.gathered += value * step.weight;
        slot.gatheredWeight += step.weight;
    }
}

void PoseMixer::MixOverride(float layerWeight)
{
    // Only the slots that the layer's clips gathered, and so only those of the object being mixed.
    for (const int index : _gatheredSlots) {
        Slot& slot = _slots[index];
        slot.value = slot.value * (1.0f - slot.gatheredWeight * layerWeight) + slot.gathered * layerWeight;
        slot.gathered = {};
        slot.gatheredWeight = 0.0f;
    }
    _gatheredSlots.clear();
}

void PoseMixer::MixAdd(const Step& step, int placed)
{
    for (const BoundClip::Channel& channel : step.bound->channels) {
        const AnimationTrack* track = channel.track;
        Slot& slot = _slots[channel.slot];
        if (placed != EVERY_OBJECT && slot.placed != placed) {
            continue;
        }
        if (track->property.kind == PropertyKind::ROTATION) {
            slot.value = PackRotation(UnpackRotation(slot.value) * ScaledTurnOf(channel, step.seconds, step.weight));
            continue;
        }
        const Vector4 change = track->curve.Evaluate(step.seconds);
        if (track->property.kind == PropertyKind::SCALE) {
            slot.value *= Math::Lerp(Vector4(1.0f), change, step.weight);
        } else {
            slot.value += change * step.weight;
        }
    }
}

void PoseMixer::Write(int index)
{
    // A write may wake components that call back here, so it works on a copy.
    Slot& slot = _slots[index];
    const AnimatedProperty property = slot.property;
    if (_driven.Has(index)) {
        property.Write(std::exchange(slot.value, slot.rest));
    } else if (_owed.Has(index)) {
        _owed.Remove(index);
        property.Write(slot.rest);
    }
}

void PoseMixer::Settle(int placed)
{
    if (!std::exchange(_placed[placed].isPending, false)) {
        return;
    }
    Mix(placed);
    for (int index = _placed[placed].slots.Next(0); index >= 0; index = _placed[placed].slots.Next(index + 1)) {
        Write(index);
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

int PoseMixer::SlotOf(const AnimatedProperty& property)
{
    const int index = FindIndex(_slots, [&](const Slot& slot) { return slot.property == property; });
    if (index >= 0) {
        return index;
    }
    const Vector4 rest = property.Read();
    const int placed = PlacedOf(property);
    const int slot = Count(_slots);
    _slots.push_back({.property = property, .rest = rest, .value = rest, .placed = placed});
    if (placed < 0) {
        _placesOnly = false;
    } else {
        _placed[placed].slots.Add(slot);
    }
    return slot;
}

int PoseMixer::PlacedOf(const AnimatedProperty& property)
{
    SceneObject* object = property.PlacedObject();
    if (!object) {
        return -1;
    }
    const int index = FindIndex(_placed, [&](const Placed& placed) { return placed.object.Get() == object; });
    if (index >= 0) {
        return index;
    }
    _placed.push_back({.object = object});
    return Count(_placed) - 1;
}

} // namespace Engine
