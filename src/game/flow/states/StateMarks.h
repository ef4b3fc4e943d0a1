#pragma once

#include "game/flow/header/HeaderButtonStatus.h"

namespace Halberd {

// What a state declares about itself in its Describe. A subclass inherits each mark that it does not repeat.

/// The header's buttons in this state.
struct HeaderButtonsAttribute
{
    HeaderButtonStatus status = HeaderButtonStatus::DEFAULT;
};

/// The items that the header counts in this state, in display order, and those that it animates when they change.
struct HeaderCurrencyAttribute
{
    std::vector<uint32_t> currencyIds;
    std::vector<uint32_t> motionCurrencyIds;
};

/// Unused assets are freed after the state is left: at once, or when no scene is unloading any more.
struct AutoCleanUpStateAttribute
{
    bool waitForSceneUnload = false;
};

/// The state belongs to the store or the gacha.
struct StoreFeatureState
{
};

/// The state deploys the team before a battle. The battle declares that state, and the features beside it know it by
/// this mark.
struct TeamDeploymentFeatureState
{
};

} // namespace Halberd
