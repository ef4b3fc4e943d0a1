/*
 * Numbers the standard analytics events and gives them the names that AnalyticsEventId::Name()
 * returns for logs.
 */
#pragma once

#include "base/types/Enum.h"

#include <cstdint>

namespace Halberd {

/// The analytics library's standard events.
enum class AnalyticsEventID : int32_t
{
    Unknown = 0,
    GameStart = 1,
    PlayerInfo [[deprecated("Consider replacing 'custom.player.info' with mandatory standard event "
                            "'player.mobile.marketing'.")]] = 2,
    PlayerStart = 3,
    SessionStart = 4,
    SessionStop = 5,
    PlayerMode = 6,
    ConsentPopup = 7,
    ConsentPopupDisplay = 8,
    VerifiedIAP = 9,
    AdStart = 10,
    AdStop = 11,
    CrossPromotion = 12,
    CustomerSupport = 13,
    HardwareSpecs = 14,
    ContentDownload = 15,
    Marketing = 16,
    PlayerProgression = 17,
    Localisation = 18,
    Achievement = 19
};
// The names are listed by hand, so an event added to the enumeration has to be added here as well.
// AnalyticsEventId takes its name through EnumName, while it compares and hashes by type and
// value.
ENUM_NAMES(AnalyticsEventID, Unknown, GameStart, PlayerInfo, PlayerStart, SessionStart, SessionStop, PlayerMode,
           ConsentPopup, ConsentPopupDisplay, VerifiedIAP, AdStart, AdStop, CrossPromotion, CustomerSupport,
           HardwareSpecs, ContentDownload, Marketing, PlayerProgression, Localisation, Achievement)

} // namespace Halberd
