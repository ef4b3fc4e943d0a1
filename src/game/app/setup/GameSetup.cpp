/*
 * Builds the type lists from which the game is set up: models, services, states, interceptors and
 * server mocks. The first three start from the shared list, gain the game's own types next to a
 * named neighbour, and are filtered for the current platform and mode at the end. The interceptors
 * are the shared ones, filtered, and the mocks are listed here in full. The lists hold pointers to
 * type descriptions, so no model, service or state is created here.
 */
#include "game/app/setup/GameSetup.h"

#include "game/app/setup/AvailableOn.h"
#include "game/app/setup/SharedSetup.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/notifications/NotificationsModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/flow/states/StoreStates.h"
#include "game/meta/answers/NetworkCommonResponseService.h"
#include "game/meta/badges/BadgeNotificationService.h"
#include "game/meta/badges/DisplayBadgeNotificationService.h"
#include "game/meta/crafting/CraftGearPieceMock.h"
#include "game/meta/hub-popups/HubPopupsQueuingModel.h"
#include "game/meta/hub-popups/HubPopupsQueuingService.h"
#include "game/meta/prompts/PromptService.h"
#include "game/meta/store-rating/StoreRatingService.h"
#include "game/meta/store/StoreService.h"
#include "game/meta/time/TimeService.h"
#include "game/net/mocks/DebugPushActivityMock.h"
#include "game/net/mocks/LocalTutorialMocks.h"
#include "game/net/mocks/MissionPlayMock.h"
#include "game/net/mocks/OfferPurchaseMock.h"
#include "game/online/achievements/AchievementsService.h"
#include "game/online/chat/ChatModel.h"
#include "game/online/chat/ChatService.h"
#include "game/online/moderation/ProfanityCheckerService.h"
#include "game/online/notifications/NotificationService.h"
#include "game/online/social/SocialStrategyPickHelper.h"
#include "game/presentation/device/PerformanceService.h"
#include "game/presentation/header/HeaderService.h"
#include "game/presentation/sound/SoundService.h"
#include "game/tracking/TrackingService.h"
#include "game/tracking/attribution/ThirdPartyTrackingService.h"
#include "game/tutorial/drag/DragAndDropTutorialService.h"
#include "game/tutorial/service/TutorialPerformanceService.h"
#include "game/ui/video/VideoPlayerService.h"

namespace Halberd {

using SharedSetup::InsertAfter;

// The game's own classes sit among the shared ones where the game has always created them: the order counts, since
// objects are created, reset and updated in it, and a state's place is its id.

TypeList GameSetup::Models() const
{
    // A copy of its own, so the inserts do not touch what SharedSetup holds. A shared run of
    // BattleSoldiersModel and X becomes BattleSoldiersModel, NotificationsModel, X, and the shared
    // types keep their order among themselves.
    TypeList models = SharedSetup::Models();
    InsertAfter(models, TypeOf<BattleSoldiersModel>(), {&TypeOf<NotificationsModel>()});
    InsertAfter(models, TypeOf<AbilityModel>(), {&TypeOf<HubPopupsQueuingModel>()});
    InsertAfter(models, TypeOf<TeamDeploymentModel>(), {&TypeOf<ChatModel>()});
    // Filtering comes after the inserts. Done earlier, it could remove a neighbour that is
    // unavailable here, and the type meant to follow it would have no place to go. It also covers
    // the types just added.
    return AvailableOnly(models);
}

TypeList GameSetup::Services() const
{
    TypeList services = SharedSetup::Services();
    // Put at the very front, ahead of all shared services, and so created, reset and updated
    // before them. The later inserts go behind their neighbours and leave it there.
    services.insert(services.begin(), &TypeOf<DisplayBadgeNotificationService>());
    // None of the neighbours named in these calls is a type this method adds, so the calls do not
    // depend on one another. Two calls with the same neighbour would: the second type would land
    // between the neighbour and the first.
    InsertAfter(services, TypeOf<PerformanceService>(), {&TypeOf<TutorialPerformanceService>()});
    // Types given in one call keep their written order, so AchievementsService comes before
    // VideoPlayerService.
    InsertAfter(services, TypeOf<BadgeNotificationService>(),
                {&TypeOf<AchievementsService>(), &TypeOf<VideoPlayerService>()});
    // With the game's own model of the notification families, which the other modes lack.
    InsertAfter(services, TypeOf<NetworkCommonResponseService>(), {&TypeOf<NotificationService>()});
    // This neighbour is picked at run time. It has to be the social service that the shared list
    // contains, so a change to that choice must be made for both.
    InsertAfter(services, SocialStrategyPickHelper::GetSocialServiceType(), {&TypeOf<StoreRatingService>()});
    InsertAfter(services, TypeOf<ThirdPartyTrackingService>(), {&TypeOf<TrackingService>()});
    InsertAfter(services, TypeOf<StoreService>(), {&TypeOf<HeaderService>()});
    InsertAfter(services, TypeOf<TimeService>(), {&TypeOf<DragAndDropTutorialService>()});
    InsertAfter(services, TypeOf<SoundService>(), {&TypeOf<HubPopupsQueuingService>(), &TypeOf<PromptService>()});
    InsertAfter(services, TypeOf<ProfanityCheckerService>(), {&TypeOf<ChatService>()});
    return AvailableOnly(services);
}

TypeList GameSetup::States() const
{
    TypeList states = SharedSetup::States();
    // Types added here push back the ids of the states behind them. With NetworkConnectionState at
    // 3, TapToPlayState gets 4, HUBState 5 and WeaponChangeState 10, and the shared state that
    // used to be 4 becomes 11, before any filtering.
    InsertAfter(states, TypeOf<NetworkConnectionState>(),
                {
                    &TypeOf<TapToPlayState>(),
                    &TypeOf<HUBState>(),
                    &TypeOf<IntroVideoState>(),
                    &TypeOf<SoldierCollectionState>(),
                    &TypeOf<SoldierSheetState>(),
                    &TypeOf<SoldierSheetActivatePopupState>(),
                    &TypeOf<WeaponChangeState>(),
                });
    // A new state in the middle of this block shifts the ids of those after it, and even one at
    // its end shifts the shared states that follow. Keep this in mind wherever an id is stored or
    // compared as a number.
    InsertAfter(states, TypeOf<BattleState>(),
                {
                    &TypeOf<TeamDeploymentState>(),
                    &TypeOf<EventCampaignChoiceState>(),
                    &TypeOf<EventChildCampaignChoiceState>(),
                    &TypeOf<PVECampaignChoiceState>(),
                    &TypeOf<DailyCampaignChoiceState>(),
                    &TypeOf<GuildTestState>(),
                    &TypeOf<PVEMissionChoiceState>(),
                    &TypeOf<EventMissionChoiceState>(),
                    &TypeOf<DailyMissionChoiceState>(),
                    &TypeOf<GuildEnlistementMissionChoiceState>(),
                    &TypeOf<SoloPVPMainState>(),
                    &TypeOf<FindItemState>(),
                    &TypeOf<PlayerLevelUpState>(),
                    &TypeOf<NewSoldierAvailableState>(),
                    &TypeOf<RewardBattlePVEState>(),
                    &TypeOf<RewardBattleEventState>(),
                    &TypeOf<RewardBattlePVPState>(),
                    &TypeOf<RewardBattleGuildPVPState>(),
                    &TypeOf<RewardBattleGuildEnlistmentState>(),
                    &TypeOf<StoreState>(),
                    &TypeOf<StoreContentState>(),
                    &TypeOf<OfferPurchasedState>(),
                    &TypeOf<ObjectiveState>(),
                    &TypeOf<SettingsState>(),
                    &TypeOf<InboxState>(),
                    &TypeOf<GuildHUBState>(),
                    &TypeOf<GPVPEnlistmentState>(),
                    &TypeOf<GuildEnlistmentCollectionState>(),
                    &TypeOf<GuildWarChoiceState>(),
                    &TypeOf<GuildInfoState>(),
                    &TypeOf<PlayerProfileState>(),
                    &TypeOf<GachaSequenceState>(),
                    &TypeOf<GachaStoreState>(),
                    &TypeOf<GachaContentState>(),
                    &TypeOf<GachaSoldierState>(),
                    &TypeOf<GachaPurchasedState>(),
                    &TypeOf<CyclicStoreState>(),
                    &TypeOf<NoneState>(),
                    &TypeOf<TimelineState>(),
                    &TypeOf<TimelineUnlocksState>(),
                    &TypeOf<CreditsState>(),
                });
    // Removing an unavailable state closes the gap, so the states behind it get lower ids than
    // they have where it is available. The same state can thus have different ids on two platforms
    // or in two modes.
    return AvailableOnly(states);
}

TypeList GameSetup::Interceptors() const
{
    // The game adds none of its own, but a shared interceptor marked for another platform or mode
    // still has to be left out.
    return AvailableOnly(SharedSetup::Interceptors());
}

TypeList GameSetup::ServerMocks() const
{
    // There is no shared list to start from, so a new mock has to be added here to be known to the
    // game. A mock's own mark can still keep it out of some modes or platforms.
    return AvailableOnly({
        &TypeOf<DebugPushActivityMock>(),
        &TypeOf<GetHubInfoMock>(),
        &TypeOf<GetObjectiveInfoMock>(),
        &TypeOf<UnlockSoldierMock>(),
        &TypeOf<TrainSoldierMock>(),
        &TypeOf<MissionPrepareMock>(),
        &TypeOf<MissionPlayMock>(),
        &TypeOf<CraftGearPieceMock>(),
        &TypeOf<OfferPurchaseMock>(),
    });
}

} // namespace Halberd
