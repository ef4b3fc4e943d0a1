/*
 * Gathers the constants of the manual set-up, from its numeric limits to the popup texts for a
 * set-up that cannot be started.
 */
#pragma once

/// The limits and texts of the QA tool's manual battle set-up.
namespace Halberd::ManualSetupHelper {

inline constexpr int PLAYER_LEVEL = 50;
inline constexpr int MAX_WAVES = 3;
inline constexpr int MAX_SOLDIERS_PER_WAVE = 5;
// Equal to MAX_SOLDIERS_PER_WAVE, so a PVP team with a single wave has to fill it.
inline constexpr int MIN_SOLDIERS_PVP = 5;

/// Seconds.
inline constexpr float MISSION_WITHOUT_TIMER_TIMEOUT = 999.0f;

inline constexpr char PREFS_KEY[] = "manualSetup";

inline constexpr char WRONG_SETUP_POPUP_TITLE[] = "WRONG SETUP";
// The 5 is written into the text and has to follow MIN_SOLDIERS_PVP by hand.
inline constexpr char WRONG_SETUP_POPUP_DESCRIPTION_TEAM[] =
    "MAKE SURE THE TEAMS ARE CORRECTLY SETUP. IF PVP IS SET TO TRUE, BOTH TEAMS NEED TO HAVE 5 SOLDIERS.";
inline constexpr char WRONG_SETUP_POPUP_DESCRIPTION_ARENA[] = "THE ARENA OR TEMPLATE ISN'T AVAILABLE.";
inline constexpr char WRONG_SETUP_POPUP_BATTLE[] = "THE BATTLE OR GRIDCONFIG ISN'T AVAILABLE.";
inline constexpr char WRONG_SETUP_POPUP_CONFIRM_BUTTON_TITLE[] = "CONTINUE";

} // namespace Halberd::ManualSetupHelper
