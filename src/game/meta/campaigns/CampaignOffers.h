#pragma once

#include "base/Namespaces.h"

namespace Engine {
class SceneObject;
}

namespace Tessel {
class Dispatcher;
}

namespace Halberd {
class EventConfig;
class ItemsConfigModel;
class MissionConfig;
class PlayerProgressionModel;
} // namespace Halberd

// The campaign helper's purchase proposals. They send a buy event or a floating text, so they sit with the features
// rather than with the helper's rules, which only read records.
namespace Halberd::CampaignHelper {

/// Propose the purchase that would allow an auto-win, with a message at the parent of its button. False when there is
/// nothing to propose.
bool CheckContextualOffersForCampaign(Tessel::Dispatcher& dispatcher, const PlayerProgressionModel& player,
                                      const MissionConfig* mission, const SceneObject& button);
bool CheckContextualOffersForEvent(Tessel::Dispatcher& dispatcher, const PlayerProgressionModel& player,
                                   const EventConfig* event, const SceneObject& button, const ItemsConfigModel& items);

} // namespace Halberd::CampaignHelper
