#pragma once

#include "base/Namespaces.h"
#include "base/object/Handle.h"
#include "engine/ui/text/TextReadings.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Halberd {
class CampaignConfig;
class MissionConfig;
class PlayerProgressionModel;
class UnlockablesConfigModel;
} // namespace Halberd

namespace Halberd::UIHelper {

// The screen size for which the screens and their effects are designed.
inline constexpr int SCREEN_WIDTH_REF = 1136;
inline constexpr int SCREEN_HEIGHT_REF = 640;

/// A campaign's first mission opens with the campaign, before the server says so.
bool IsPveMissionUnlocked(const MissionConfig& mission, const CampaignConfig& campaign,
                          const PlayerProgressionModel& player);

/// What the player must do first, in upper case. Empty for a mission that is open.
Engine::ReadableText GetPveMissionLockedText(const MissionConfig& mission, const CampaignConfig& campaign,
                                             const PlayerProgressionModel& player,
                                             const UnlockablesConfigModel& unlockables);

/// Shows or hides an object that may be absent.
void SetShown(const Handle<SceneObject>& object, bool isShown);

/// Shows or hides the object of a component that may be absent.
template <class T>
void SetShown(const Handle<T>& component, bool isShown)
{
    SetShown(component ? Handle<SceneObject>(&component->Owner()) : Handle<SceneObject>(), isShown);
}

} // namespace Halberd::UIHelper
