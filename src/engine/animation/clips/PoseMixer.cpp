#include "engine/animation/clips/PoseMixer.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace Engine {
namespace {

/// The objects that a mask names, whose subtrees it lets a layer move; those it names that are not there are left out.
std::vector<const SceneObject*> MaskTops(SceneObject& root, const std::vector<std::string>& mask)
{
    std::vector<const SceneObject*> tops;
    for (const std::string& name : mask) {
        if (const SceneObject* top = AnimatedProperty::FindObject(root, name)) {
            tops.push_back(top);
        }
    }
    return tops;
}

/// A layer without a mask moves everything.
bool IsInMask(const SceneObject& object, const std::vector<std::string>& mask,
              const std::vector<const SceneObject*>& tops)
{
    return mask.empty() || std::ranges::any_of(tops, [&](const SceneObject* top) { return object.IsWithin(*top); });
}

/// Of the two quaternions that make one rotation, the one that blends with `reference` the short way.
Vector4 AlignRotation(Vector4 rotation, Vector4 reference)
{
    const Vector4 products = rotation * reference;
    return products.x + products.y + products.z + products.w < 0.0f ? -rotation : rotation;
}

/// Whether writing one value over the other would leave the same bits.
bool IsSameBits(Vector4 value, Vector4 other)
{
    return std::memcmp(&value, &other, sizeof(Vector4)) == 0;
}

/// A rotation keyed as Euler angles, as a packed quaternion.
Vector4 TurnOf(Vector4 degrees)
{
    return PackRotation(Math::FromEuler(Vector3(degrees)));
}

} // namespace

BoundClip PoseMixer::Bind(SceneObject& root, Ref<AnimationClip> clip, const std::vector<std::string>& mask)
{
    // The slots of a clip bound anew may differ from those of the one that it replaces.
    _isDrivenUnknown = true;
    BoundClip bound{std::move(clip)};
    bound.channels.reserve(bound.clip->tracks.size());
    // Each object is looked up by name once for each track, and each top of the mask once for the clip.
    const std::vector<const SceneObject*> tops = MaskTops(root, mask);
    for (const AnimationTrack& track : bound.clip->tracks) {
        SceneObject* object = AnimatedProperty::FindObject(root, track.property.object);
        const std::optional<AnimatedProperty> property =
            object ? AnimatedProperty::Of(*object, track.property) : std::nullopt;
        if (!property || !IsInMask(*object, mask, tops)) {
            continue;
        }
        _placesRoot = _placesRoot || property->PlacedObject() == &root;
        std::optional<Vector4> fixedTurn;
        if (track.property.kind == PropertyKind::ROTATION && track.curve.IsConstant()) {
            fixedTurn = TurnOf(track.curve.Evaluate(0.0f));
        }
        const int slot = SlotOf(*property);
        bound.channels.push_back({&track, slot, fixedTurn});
        bound.slots.Add(slot);
        bound.holdsStill = bound.holdsStill && track.curve.IsConstant();
    }
    GroupByObject(bound);
    return bound;
}

void PoseMixer::GroupByObject(BoundClip& bound) const
{
    // In the order of the tracks within each object, as the mix of a slot depends on it.
    const auto placedOf = [&](const BoundClip::Channel& channel) { return _slots[channel.slot].placed; };
    std::ranges::stable_sort(bound.channels, {}, placedOf);
    // A start for the switches and fields, one for each object up to the last placed, and the end.
    const int starts = bound.channels.empty() ? 0 : placedOf(bound.channels.back()) + 2;
    bound.placedFrom.clear();
    bound.placedFrom.reserve(starts + 1);
    for (int index = 0; index < Count(bound.channels); ++index) {
        while (Count(bound.placedFrom) <= placedOf(bound.channels[index]) + 1) {
            bound.placedFrom.push_back(index);
        }
    }
    bound.placedFrom.push_back(Count(bound.channels));
}

void SlotSet::Add(int slot)
{
    const size_t word = slot / BITS;
    if (word >= WordCount()) {
        _more.resize(word);
    }
    Word(word) |= uint64_t{1} << (slot % BITS);
}

void SlotSet::Remove(int slot)
{
    const size_t word = slot / BITS;
    if (word < WordCount()) {
        Word(word) &= ~(uint64_t{1} << (slot % BITS));
    }
}

void SlotSet::MergeMore(const SlotSet& other)
{
    if (other._more.size() > _more.size()) {
        _more.resize(other._more.size());
    }
    for (size_t word = 0; word < other._more.size(); ++word) {
        _more[word] |= other._more[word];
    }
}

int SlotSet::Next(int from) const
{
    for (size_t word = from / BITS; word < WordCount(); ++word) {
        const int skipped = word == static_cast<size_t>(from / BITS) ? from % BITS : 0;
        const uint64_t bits = Word(word) >> skipped;
        if (bits) {
            return static_cast<int>(word) * BITS + skipped + std::countr_zero(bits);
        }
    }
    return -1;
}

PoseMixer::~PoseMixer()
{
    // What every pose reads, to the start of the settled objects, whose emptiness it asks, lies on the first cache
    // line, and what a repeated pose reads back of its switches and fields on the second.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(PoseMixer, _settled) + 2 * sizeof(void*) <= 64);
    static_assert(offsetof(PoseMixer, _owed) >= 64 && offsetof(PoseMixer, _slots) + sizeof(_slots) <= 128);
#pragma clang diagnostic pop
    Settle();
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
    _isForgone = false;
    const Likeness likeness = Publish();
    // Held back first, so that whoever hears a switch or a field change reads the places of this pose.
    HoldBackPlaced(likeness);
    WriteUnplaced(likeness);
}

void PoseMixer::DeferUnnoted(PoseSource& source)
{
    _isForgone = false;
    _unnotedSource = &source;
    // The same clips drive the same slots as in the pose before, at the same weights, and those of any switch or
    // field hold still.
    HoldBackPlaced(Likeness::SAME_CLIPS);
    WriteUnplaced(Likeness::SAME_POSE);
}

void PoseMixer::NoteWaitingPose()
{
    if (PoseSource* source = std::exchange(_unnotedSource, nullptr)) {
        source->NotePose(*this);
        std::swap(_pending, _steps);
        _steps.clear();
    }
}

void PoseMixer::Settle()
{
    _isDrivenUnknown = true;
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
    _settled.clear();
    _driven = {};
    _owed = {};
    _unplaced.clear();
    _heldAtSwitchChanges = NOT_HELD;
    _isDrivenUnknown = true;
    _placesRoot = false;
    _unnotedSource = nullptr;
    _isForgone = false;
}

PoseMixer::Likeness PoseMixer::Publish()
{
    // Only switches and fields, written at once, gain from knowing that the values are the same too.
    const bool hasUnplaced = !_unplaced.empty();
    const Likeness likeness = _isDrivenUnknown ? Likeness::OTHER_CLIPS : Compare(_steps, _pending, hasUnplaced);
    _isDrivenUnknown = false;
    std::swap(_pending, _steps);
    _steps.clear();
    // What the same clips drive is driven and owed already.
    if (likeness == Likeness::OTHER_CLIPS) {
        MarkDriven();
    }
    return likeness;
}

void PoseMixer::MarkDriven()
{
    _driven.Clear();
    _holdsStill = true;
    for (const Step& step : _pending) {
        if (step.bound) {
            _driven.Merge(step.bound->slots);
            _holdsStill = _holdsStill && step.bound->holdsStill;
        }
    }
    _owed.Merge(_driven);
}

PoseMixer::Likeness PoseMixer::Compare(const std::vector<Step>& next, const std::vector<Step>& last, bool ofValues)
{
    if (next.size() != last.size()) {
        return Likeness::OTHER_CLIPS;
    }
    Likeness likeness = ofValues ? Likeness::SAME_POSE : Likeness::SAME_CLIPS;
    for (size_t index = 0; index < next.size(); ++index) {
        const Step& step = next[index];
        const Step& before = last[index];
        if (step.kind != before.kind || step.bound != before.bound) {
            return Likeness::OTHER_CLIPS;
        }
        if (!ofValues) {
            continue;
        }
        // Compared by their bits, as the mix is: the same bits give the same values.
        const bool isSameWeight = std::bit_cast<uint32_t>(step.weight) == std::bit_cast<uint32_t>(before.weight);
        const bool isSameTime = std::bit_cast<uint32_t>(step.time) == std::bit_cast<uint32_t>(before.time);
        if (!isSameWeight || !(isSameTime || (step.bound && step.bound->holdsStill))) {
            likeness = Likeness::SAME_CLIPS;
        }
    }
    return likeness;
}

void PoseMixer::WriteUnplaced(Likeness likeness)
{
    if (_unplaced.empty()) {
        return;
    }
    // Writing the pose before again would change nothing, unless somebody else has written them since.
    if (likeness == Likeness::SAME_POSE && StillHoldsWhatWasWritten()) {
        return;
    }
    NoteWaitingPose();
    Mix(UNPLACED);
    for (const int index : _unplaced) {
        Write(index);
    }
}

bool PoseMixer::StillHoldsWhatWasWritten()
{
    // Nobody has changed a switch since they were last found holding what was written: one that this mixer has
    // written since read as it left it, or moved the count.
    return Global<SwitchChanges>().count == _heldAtSwitchChanges || ReadsAsWritten();
}

bool PoseMixer::ReadsAsWritten()
{
    bool hasFields = false;
    for (const int index : _unplaced) {
        const Slot& slot = _slots[index];
        if (_owed.Has(index) && !IsSameBits(slot.property.Read(), slot.held)) {
            return false;
        }
        hasFields = hasFields || slot.property.Kind() == PropertyKind::FIELD;
    }
    _heldAtSwitchChanges = hasFields ? NOT_HELD : Global<SwitchChanges>().count;
    return true;
}

void PoseMixer::HoldBackPlaced(Likeness likeness)
{
    if (likeness == Likeness::OTHER_CLIPS) {
        _settled.clear();
        for (int index = 0; index < Count(_placed); ++index) {
            HoldBack(index);
        }
        return;
    }
    // Only those written since the pose before can need it again: the others still wait, or that pose, which drove
    // what this one drives, left them. Most poses, unread, have none.
    if (_settled.empty()) {
        return;
    }
    std::swap(_holding, _settled);
    for (const int index : _holding) {
        HoldBack(index);
    }
    _holding.clear();
}

void PoseMixer::HoldBack(int index)
{
    Placed& placed = _placed[index];
    // One that still waits for the pose before is already held back, and counted as moved.
    if (placed.isPending || !placed.object || !placed.slots.Meets(_owed)) {
        return;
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

void PoseMixer::Mix(int placed)
{
    for (const Step& step : _pending) {
        if (step.kind == Step::Kind::OVERRIDE) {
            MixOverride(step.weight);
            continue;
        }
        // Most clips of a pose place other objects than the one that is read.
        const std::span<const BoundClip::Channel> channels = ChannelsOf(*step.bound, placed);
        if (channels.empty()) {
            continue;
        }
        if (step.kind == Step::Kind::GATHER) {
            MixGather(step, channels);
        } else {
            MixAdd(step, channels);
        }
    }
}

std::span<const BoundClip::Channel> PoseMixer::ChannelsOf(const BoundClip& bound, int placed)
{
    const std::span<const BoundClip::Channel> channels = bound.channels;
    if (placed == EVERY_OBJECT) {
        return channels;
    }
    // The switches and fields come first, at UNPLACED + 1; objects after the last that the clip places have none.
    const int group = placed + 1;
    if (group + 1 >= Count(bound.placedFrom)) {
        return {};
    }
    const int from = bound.placedFrom[group];
    return channels.subspan(from, bound.placedFrom[group + 1] - from);
}

void PoseMixer::MixGather(const Step& step, std::span<const BoundClip::Channel> channels)
{
    const float seconds = step.bound->clip->SecondsAt(step.time);
    for (const BoundClip::Channel& channel : channels) {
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

void PoseMixer::MixAdd(const Step& step, std::span<const BoundClip::Channel> channels)
{
    const float seconds = step.bound->clip->SecondsAt(step.time);
    for (const BoundClip::Channel& channel : channels) {
        const AnimationTrack* track = channel.track;
        Slot& slot = _slots[channel.slot];
        if (track->property.kind == PropertyKind::ROTATION) {
            slot.value = PackRotation(UnpackRotation(slot.value) * ScaledTurnOf(channel, seconds, step.weight));
            continue;
        }
        const Vector4 change = track->curve.Evaluate(seconds);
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
    const bool isUnplaced = slot.placed == UNPLACED;
    if (_driven.Has(index)) {
        property.Write(std::exchange(slot.value, slot.rest));
    } else if (_owed.Has(index)) {
        _owed.Remove(index);
        property.Write(slot.rest);
    } else {
        return;
    }
    if (isUnplaced) {
        _slots[index].held = property.Read();
    }
}

void PoseMixer::Settle(int placed)
{
    if (!std::exchange(_placed[placed].isPending, false)) {
        return;
    }
    _settled.push_back(placed);
    // The pose that is being made takes the place of one that has given way, and is held back in its turn.
    if (_isForgone) {
        return;
    }
    NoteWaitingPose();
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
    if (placed == UNPLACED) {
        _unplaced.push_back(slot);
        _heldAtSwitchChanges = NOT_HELD;
        // Anybody else's change of the switch must move the count that tells whether it still holds what was written.
        if (SceneObject* switched = property.SwitchedObject()) {
            switched->WatchSwitch();
        }
    } else {
        _placed[placed].slots.Add(slot);
    }
    return slot;
}

int PoseMixer::PlacedOf(const AnimatedProperty& property)
{
    SceneObject* object = property.PlacedObject();
    if (!object) {
        return UNPLACED;
    }
    const int index = FindIndex(_placed, [&](const Placed& placed) { return placed.object.Get() == object; });
    if (index >= 0) {
        return index;
    }
    _placed.push_back({.object = object});
    return Count(_placed) - 1;
}

} // namespace Engine
