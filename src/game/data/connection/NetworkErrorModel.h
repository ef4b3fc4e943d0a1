#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"
#include "game/data/connection/NetworkConnectionErrorEnum.h"

namespace Halberd {

/// The codes of the soft errors that have a popup of their own.
enum class CustomSoftErrorEnum
{
    PLAYER_BANNED = 113,
    PROFANE_PLAYER_NAME = 1000
};
ENUM_NAMES(CustomSoftErrorEnum, PLAYER_BANNED, PROFANE_PLAYER_NAME)

class NetworkErrorModel final : public StateModel
{
    DECLARE_TYPE(NetworkErrorModel, StateModel);

public:
    /// The error screen answers such a code itself, and the request's sender hears nothing of it.
    static bool HasCustomErrorPopup(int code) { return !DescribeEnum(CustomSoftErrorEnum()).FindName(code).empty(); }

    void Reset() override {}

    // For trying the error screens out in the editor.
    Signal<NetworkConnectionErrorEnum> onSimulateNetworkConnectionError;
    Signal<CustomSoftErrorEnum> onSimulateSoftError;
    Signal<> onAskForRestart;
};

} // namespace Halberd
