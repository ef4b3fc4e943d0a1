#pragma once

#include "base/object/Global.h"
#include "engine/device/DeviceInfo.h"

namespace Base {

/// The build switches that code reads at run time: `Global<SharedSymbols>().IS_ON_DEVICE`. Only tests write them.
///
/// The desktop presents the Android target, but is neither a device nor the editor.
struct SharedSymbols
{
    bool IS_ENVIRONMENT_SWITCHER_ENABLED = true;
    bool IS_NARRATIVE_VIDEOS_ENABLED = false;

    bool IS_IN_EDITOR = false;
    bool IS_IN_EDITOR_OSX = false;
    bool IS_TARGETING_ANDROID = true;
    bool IS_TARGETING_IOS = false;
    bool IS_TARGETING_MOBILE = IS_TARGETING_ANDROID || IS_TARGETING_IOS;
    bool IS_ON_ANDROID_DEVICE = IsRunningOn(Engine::RuntimePlatform::Android) && !IS_IN_EDITOR;
    bool IS_ON_IOS_DEVICE = IsRunningOn(Engine::RuntimePlatform::IPhonePlayer) && !IS_IN_EDITOR;
    bool IS_ON_DEVICE = IS_ON_ANDROID_DEVICE || IS_ON_IOS_DEVICE;

    /// Whether the platform's outside services (notifications, sign-in, attribution, the support page) are there. A
    /// device has them; the desktop has them once `main` has installed its own back ends. The switches above still
    /// tell touch from mouse, and Android from iOS.
    bool IS_PLATFORM_SERVICES_ENABLED = IS_ON_DEVICE;

    bool IS_HIGH_QUALITY_FORCED = false;
    bool IS_MEDIUM_QUALITY_FORCED = false;
    bool IS_LOW_QUALITY_FORCED = false;
    bool IS_ANY_QUALITY_FORCED = IS_HIGH_QUALITY_FORCED || IS_MEDIUM_QUALITY_FORCED || IS_LOW_QUALITY_FORCED;

    bool IS_DEBUG_INVALID_SERVER_DATA_ENABLED = false;
    bool IS_PLAYSTORE_RATING_PROMPT_SIMULATION_ENABLED = false;
    bool IS_RESTART_ENABLED = false;
    bool IS_DUMP_FX_ENABLED = false;
    bool IS_DEBUG_LOOT_TABLES_ENABLED = false;
    bool IS_FORCE_LOCALIZATION_EXCEL_ENABLED = false;
    bool IS_RESET_ACHIEVEMENTS_BUTTON_FOR_IOS_ENABLED = false;
    bool IS_ENABLE_TEAM_BONUSES_FOR_ENEMY_TEAM_IN_PVE = false;

    bool IS_ALPHA_APP = false;
    bool ALLOW_SURVEY = false;
    bool IS_TUTORIAL_ENABLED = true;
    bool IS_FIRST_SESSION_FLOW_ENABLED_IN_EDITOR = false;
    bool IS_2_MINUTES_NOTIFICATION_SIMULATION_ENABLED = false;
    bool IS_BADGE_NOTIFICATION_FORCED = false;

    // Away from a device, the platforms' game services can be played as signing in, or as failing to.
    bool IS_GOOGLEPLAY_SIMULATION_ENABLED_IN_EDITOR = false;
    bool IS_GAMECENTER_SIMULATION_ENABLED_IN_EDITOR = false;
    bool IS_GOOGLEPLAY_FAILURE_SIMULATION_ENABLED = false;
    bool IS_GAMECENTER_FAILURE_SIMULATION_ENABLED = false;

    static constexpr bool IS_EDITOR_PLAYING = false;

private:
    static bool IsRunningOn(Engine::RuntimePlatform platform)
    {
        return Global<Engine::DeviceInfo>().platform == platform;
    }
};

} // namespace Base
