#pragma once

#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

/// The names of the loading times. A battle's is "BATTLE_" and its mode.
namespace TrackingHelper {
inline constexpr const char* LOADING_TIMES_LOADING_GAME = "LOADING_GAME";
inline constexpr const char* LOADING_TIMES_STORE = "STORE";
inline constexpr const char* LOADING_TIMES_GACHA_STORE = "GACHA_STORE";
inline constexpr const char* LOADING_TIMES_PURCHASE_ITEM = "PURCHASE_ITEM";
inline constexpr const char* LOADING_TIMES_SOLDIER_SHEET = "SOLDIER_SHEET";
inline constexpr const char* LOADING_TIMES_LEADERBOARD = "LEADERBOARD";
inline constexpr const char* LOADING_TIMES_BACK_TO_HUB = "BACK_TO_HUB";
inline constexpr const char* LOADING_TIMES_CLAIM_REWARD = "CLAIM_REWARD";
inline constexpr const char* LOADING_TIMES_FIND_OPONENT = "FIND_OPONEN";
inline constexpr const char* LOADING_TIMES_FIND_NEW_OPONENT = "FIND_NEW_OPONENT";
inline constexpr const char* LOADING_TIMES_VICTORY_SCREEN = "VICTORY_SCREEN";
} // namespace TrackingHelper

/// Measures how long named steps take as the player sees them. The measures outlive a soft restart. An unknown name
/// does nothing, and nothing here throws.
class KPITrackingService final : public VantorComplientService
{
    DECLARE_TYPE(KPITrackingService, VantorComplientService);

public:
    /// From zero, also when it is running.
    void StartMeasuring(std::string_view loadingTimeName);
    void PauseMeasuring(std::string_view loadingTimeName);
    void ContinueMeasuring(std::string_view loadingTimeName);

    /// Reports nothing.
    void StopMeasuring(std::string_view loadingTimeName);

    /// Stops the measure, and reports it through TrackingModel if it was running.
    void TryStopAndSend(std::string_view loadingTimeName);

private:
    void Start() override;
};

} // namespace Halberd
