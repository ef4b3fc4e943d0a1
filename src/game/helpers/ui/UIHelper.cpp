/*
 * Decides whether a campaign mission is open, words the reason when it is not, and switches scene
 * objects on or off. The lock text relies on the same unlock test as the screens, so text and
 * state agree. Nothing is stored here; each answer comes from the models passed in.
 */
#include "game/helpers/ui/UIHelper.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/TextRecipe.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/helpers/text/LocalizationHelper.h"

namespace Halberd::UIHelper {

void SetShown(const Handle<SceneObject>& object, bool isShown)
{
    if (object) {
        object->SetActive(isShown);
    }
}

bool IsPveMissionUnlocked(const MissionConfig& mission, const CampaignConfig& campaign,
                          const PlayerProgressionModel& player)
{
    // Indices 0 and 1 both count as first, but only in the campaign's first chapter.
    const bool isFirst = mission.index < 2 && IndexOf(campaign.orderedChapterIds, mission.chapterId) == 0;
    if (isFirst && player.HasPlayerUnlockable(campaign.AsUnlockable())) {
        return true;
    }
    // A mission with no recorded state counts as locked.
    return player.missionIdToUnlockState.GetOr(mission.missionId, false);
}

Engine::ReadableText GetPveMissionLockedText(const MissionConfig& mission, const CampaignConfig& campaign,
                                             const PlayerProgressionModel& player,
                                             const UnlockablesConfigModel& unlockables)
{
    // The campaign is tested first: while it is locked, the level requirement matters and earlier
    // missions do not.
    if (player.HasPlayerUnlockable(campaign.AsUnlockable())) {
        if (IsPveMissionUnlocked(mission, campaign, player)) {
            return {};
        }
        return "COMPLETE_PREVIOUS_MISSION"_key.GetReadable(true);
    }

    const std::string level = std::to_string(unlockables.unlockablesByType.At(campaign.AsUnlockable())->value);
    const Engine::ReadableText text = "PLAYER_LEVEL_REQUIREMENT"_key.Replace(LocalizationHelper::PLAYER_LEVEL, level);
    return TextRecipe::InCapitals(text, Unicode::ToUpper(text.text));
}

} // namespace Halberd::UIHelper
