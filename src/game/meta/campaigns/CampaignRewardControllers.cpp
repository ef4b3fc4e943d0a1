/*
 * Sends claims for chapter rewards and resets of mission attempts, and changes the player's
 * records only once the activity has succeeded. Both requests carry the served event's otherId as
 * their reference, and the success handlers read the same id again to know what to update. A third
 * controller works locally and just switches off an animation flag.
 */
#include "game/meta/campaigns/CampaignRewardControllers.h"

#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardList.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/events/MissionEvents.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

void PickChapterRewardController::Execute()
{
    Super::Execute();
    _params.Set(RouteHelper::REFERENCE, ServedEvent<CampaignEvent>().otherId);
    PushActivity(RouteHelper::CHAPTER_COLLECT);
}

void PickChapterRewardController::NetworkActivitySuccess()
{
    // Recorded before the loot, which may level the player up and open screens that read it.
    const uint32_t chapterId = ServedEvent<CampaignEvent>().otherId;
    _playerProgressionModel->chapterIdRewarded.push_back(chapterId);
    Super::NetworkActivitySuccess();
    // Raised after the base class has handled the success, so listeners find the chapter already
    // recorded as rewarded.
    _playerProgressionModel->chapterRewardClaim.Execute(chapterId);
}

void ResetMissionDailyCompletionController::CreationComplete()
{
    Super::CreationComplete();
    _campaignsModel = GetModel<CampaignsConfigModel>();
}

void ResetMissionDailyCompletionController::Execute()
{
    Super::Execute();
    _params.Set(RouteHelper::REFERENCE, ServedEvent<CampaignEvent>().otherId);
    PushActivity(RouteHelper::MISSION_RESET);
}

void ResetMissionDailyCompletionController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const uint32_t missionId = ServedEvent<CampaignEvent>().otherId;
    const MissionConfig& mission = *_campaignsModel->missionsById.At(missionId);

    // A mission without a count of attempts has none to buy back.
    const int attempts = std::max(mission.attempts, 0);
    // The price is the attempts times this constant: 3 attempts at 50 each take 150 gold.
    const int tokenToGold = static_cast<int>(_constantModel->constantsById.At(ConstantsIdHelper::TOKEN_TO_HC_MOD));

    PlayerProgressionModel& player = *_playerProgressionModel;
    player.missionIdToDailyCompletion.Set(missionId, 0);
    player.RemoveItems(ItemIdHelper::GOLD, attempts * tokenToGold);
    // Comes after the count and the gold are updated, so listeners that read the player see both
    // new values.
    player.missionDailyCompletionChanged.Execute(missionId, 0);

    StoreModel& store = *_storeModel;
    RewardList refresh;
    refresh.rewards.Set(ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH, attempts);
    // Replaces the last loot with the refreshed attempts, so the purchase event below can report
    // them like bought items. Without a current offer the loot is still recorded, but no event is
    // raised.
    store.lastLootPurchased = {refresh};
    if (const Ref<StoreOffer> offer = store.CurrentStoreOffer()) {
        store.offerPurchased.Execute(*offer, store.lastLootPurchased);
    }
}

void ResetMissionProgressionAnimationController::Execute()
{
    GetModel<PlayerProgressionModel>()->playMissionProgressionAnimation = false;
}

} // namespace Halberd
