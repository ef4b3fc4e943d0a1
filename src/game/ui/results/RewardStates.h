#pragma once

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

using Vantor::StateController;

/// One of the five states in which a battle's result shows, or a state derived from one. False for none.
bool IsRewardState(const StateController* state);

} // namespace Halberd
