#pragma once

#include "base/containers/OrderedMap.h"
#include "base/types/Type.h"
#include "engine/animation/AnimationName.h"

#include <span>
#include <utility>

namespace Engine {

struct AnimatorParameter
{
    static void Describe(TypeBuilder<AnimatorParameter>& type);

    std::string name;
    float initialValue = 0.0f;

    /// A trigger is cleared by the transition that it lets through.
    bool isTrigger = false;

    /// Authored as true or false. This changes only how the value is shown.
    bool isBool = false;
};

enum class ParameterComparison
{
    EQUAL,
    NOT_EQUAL,
    LESS,
    LESS_OR_EQUAL,
    GREATER,
    GREATER_OR_EQUAL
};
ENUM_NAMES(ParameterComparison, EQUAL, NOT_EQUAL, LESS, LESS_OR_EQUAL, GREATER, GREATER_OR_EQUAL)

struct AnimatorCondition
{
    static void Describe(TypeBuilder<AnimatorCondition>& type);

    int parameter = 0;
    ParameterComparison comparison = ParameterComparison::NOT_EQUAL;
    float value = 0.0f;
};

/// The values of one animator's parameters. Each is a number, whatever it is read or written as: false is 0, true is 1.
class AnimatorParameters
{
public:
    AnimatorParameters() = default;
    explicit AnimatorParameters(const std::vector<AnimatorParameter>& parameters);

    /// An unknown name reads as 0.
    double Get(AnimationName name) const;

    /// An unknown name is ignored, and so is a value that is not finite.
    void Set(AnimationName name, double value);

    float ValueAt(int index) const { return static_cast<float>(_slots[index].value); }

    /// Changes whenever a value does, so that what is worked out from the values may be kept until then.
    uint64_t Revision() const { return _revision; }

    /// Whether none of these values has changed after the revision: what was worked out from them alone still holds.
    bool AreUnchangedSince(std::span<const int> indices, uint64_t revision) const;

    /// The values that have changed since the last call, a bit each by index modulo 64 (`BitOf`), and forgets them.
    uint64_t TakeChanges() { return std::exchange(_changes, 0); }
    static uint64_t BitOf(int index) { return uint64_t{1} << (index % 64); }

    bool Satisfy(const std::vector<AnimatorCondition>& conditions) const;

    /// Marks the triggers among the conditions as used. They stay set until ClearUsedTriggers, so all layers see them.
    void UseTriggers(const std::vector<AnimatorCondition>& conditions);
    void ClearUsedTriggers()
    {
        // Inline, for most updates use none.
        if (!_usedTriggers.empty()) {
            ResetUsedTriggers();
        }
    }

private:
    struct Slot
    {
        double value;
        bool isTrigger;

        /// The revision that its last change made.
        uint64_t changedAt = 0;
    };

    bool Satisfy(const AnimatorCondition& condition) const;
    void Change(int index, double value);
    void ResetUsedTriggers();

    /// -1 for an unknown name.
    int IndexOf(AnimationName name) const { return _slotByHash.GetOr(name.hash, -1); }

    // An animator's update reads the revision and the used triggers, so they come first.
    uint64_t _revision = 0;
    std::vector<int> _usedTriggers;
    uint64_t _changes = 0;
    std::vector<Slot> _slots;
    /// A soldier's animator has dozens of parameters, and its module sets them by name many times a frame. Of two
    /// names with one hash, the first is found.
    OrderedMap<int, int> _slotByHash;
};

} // namespace Engine
