#pragma once

#include "base/types/Enum.h"
#include "base/types/Type.h"

#include <any>
#include <vector>

namespace Halberd {

enum class TransitionType
{
    None,
    Inner,
    Sibling,
};
ENUM_NAMES(TransitionType, None, Inner, Sibling)

/// The move that a battle state asks for once it is complete. Only a sibling move changes the state; the arguments are
/// carried but never read.
struct BattleTransition
{
    using Arguments = std::vector<std::any>;

    static BattleTransition None() { return {}; }

    static BattleTransition Inner(const TypeInfo& target, Arguments args = {})
    {
        return {TransitionType::Inner, &target, std::move(args)};
    }

    static BattleTransition Sibling(const TypeInfo& target, Arguments args = {})
    {
        return {TransitionType::Sibling, &target, std::move(args)};
    }

    template <class T>
    static BattleTransition Inner(Arguments args = {})
    {
        return Inner(TypeOf<T>(), std::move(args));
    }

    template <class T>
    static BattleTransition Sibling(Arguments args = {})
    {
        return Sibling(TypeOf<T>(), std::move(args));
    }

    std::string ToString() const { return EnumName(transitionType); }

    TransitionType transitionType = TransitionType::None;

    /// Null for None.
    const TypeInfo* targetStateType = nullptr;
    Arguments args;
};

} // namespace Halberd
