/*
 * Holds one animator's parameter values in slots that lie in the order of the graph's parameters,
 * so that conditions reach them by index and callers by name hash. Later writes go through
 * Change(), which stamps the slot with a new revision and sets its change bit, and so lets others
 * keep what they worked out from unchanged values. Triggers used by transitions are only collected
 * at first, and set to 0 together later.
 */
#include "engine/animation/animator/AnimatorParameters.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine {

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& type)
{
    type.Field("name", &AnimatorParameter::name);
    type.Field("initialValue", &AnimatorParameter::initialValue);
    type.Field("isTrigger", &AnimatorParameter::isTrigger);
    type.Field("isBool", &AnimatorParameter::isBool);
}

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& type)
{
    type.Field("parameter", &AnimatorCondition::parameter);
    type.Field("comparison", &AnimatorCondition::comparison);
    type.Field("value", &AnimatorCondition::value);
}

AnimatorParameters::AnimatorParameters(const std::vector<AnimatorParameter>& parameters)
{
    for (const AnimatorParameter& parameter : parameters) {
        // A second name with the same hash is not added, but its slot still is, or the indices
        // after it would be off by one.
        _slotByHash.TryAdd(AnimationHash(parameter.name), static_cast<int>(_slots.size()));
        _slots.push_back({parameter.initialValue, parameter.isTrigger});
    }
}

double AnimatorParameters::Get(AnimationName name) const
{
    const int index = IndexOf(name);
    return index >= 0 ? _slots[index].value : 0.0;
}

void AnimatorParameters::Set(AnimationName name, double value)
{
    const int index = IndexOf(name);
    if (index >= 0 && std::isfinite(value)) {
        Change(index, value);
    }
}

bool AnimatorParameters::AreUnchangedSince(std::span<const int> indices, uint64_t revision) const
{
    // With revision 7, slots changed at 3 and 7 pass and one changed at 8 does not. No indices at
    // all gives true.
    return std::ranges::all_of(indices, [&](const int index) { return _slots[index].changedAt <= revision; });
}

bool AnimatorParameters::Satisfy(const std::vector<AnimatorCondition>& conditions) const
{
    // An empty list is satisfied.
    return std::ranges::all_of(conditions, [this](const AnimatorCondition& condition) { return Satisfy(condition); });
}

void AnimatorParameters::UseTriggers(const std::vector<AnimatorCondition>& conditions)
{
    for (const AnimatorCondition& condition : conditions) {
        if (_slots[condition.parameter].isTrigger) {
            _usedTriggers.push_back(condition.parameter);
        }
    }
}

void AnimatorParameters::ResetUsedTriggers()
{
    for (const int trigger : _usedTriggers) {
        // Two layers may have used the same trigger. The second time it is already 0, so the
        // revision does not move again.
        Change(trigger, 0.0);
    }
    _usedTriggers.clear();
}

void AnimatorParameters::Change(int index, double value)
{
    Slot& slot = _slots[index];
    // Bit for bit, so that a zero of the other sign counts as a change too.
    if (std::bit_cast<uint64_t>(slot.value) != std::bit_cast<uint64_t>(value)) {
        slot.changedAt = ++_revision;
        // Parameters 6 and 70 share a bit, so a set bit means that either may have changed.
        _changes |= BitOf(index);
    }
    slot.value = value;
}

bool AnimatorParameters::Satisfy(const AnimatorCondition& condition) const
{
    // Compared as floats: 0.1 set as a double equals a condition's 0.1f only once it is narrowed.
    const float value = ValueAt(condition.parameter);
    switch (condition.comparison) {
    case ParameterComparison::EQUAL:
        return value == condition.value;
    case ParameterComparison::NOT_EQUAL:
        return value != condition.value;
    case ParameterComparison::LESS:
        return value < condition.value;
    case ParameterComparison::LESS_OR_EQUAL:
        return value <= condition.value;
    case ParameterComparison::GREATER:
        return value > condition.value;
    case ParameterComparison::GREATER_OR_EQUAL:
        return value >= condition.value;
    }
    return false;
}

} // namespace Engine
