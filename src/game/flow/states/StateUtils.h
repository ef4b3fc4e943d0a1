#pragma once

#include "framework/states/BaseStateController.h"
#include "game/data/kinds/GameMode.h"
#include "game/flow/states/StateMarks.h"

namespace Halberd {

/// The names by which configuration files and tracking events know the states, such as "HUB".
namespace StateUtils {

struct NamedState
{
    /// Null for a name that stands for no state of this game, such as "NONE".
    const TypeInfo* type = nullptr;

    /// Set by the names of the team's deployment for one mode.
    std::optional<GameMode> gameMode;
};

/// Case counts. Throws ArgumentError for a name that is not defined.
NamedState FromOldEnumString(std::string_view name);

/// Throws ArgumentError for a state that has no name.
std::string ToOldEnumString(const BaseStateController& state);
std::optional<std::string> TryGetOldEnumString(const BaseStateController& state);

} // namespace StateUtils

/// True when the state is of exactly one of these classes; a subclass does not count.
template <class... States>
bool EqualsAny(const BaseStateController& state)
{
    return ((state.GetType() == TypeOf<States>()) || ...);
}

template <class... States>
bool NotEqualsAny(const BaseStateController& state)
{
    return !EqualsAny<States...>(state);
}

/// Nothing when the state declares no buttons.
std::optional<HeaderButtonStatus> TryGetHeaderButtons(const BaseStateController& state);

/// Two empty lists when the state declares no currencies.
HeaderCurrencyAttribute GetDefaultHeaderCurrencies(const BaseStateController& state);

/// The state in which a mode's mission or opponent is chosen. Throws InvalidOperationError for a mode that has none.
const TypeInfo& GetApplicationState(GameMode mode);

} // namespace Halberd
