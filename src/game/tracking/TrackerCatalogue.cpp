/*
 * Builds the full list of analytics trackers, one object for each concrete class, and hands it to
 * the caller. Making a tracker already has effects: the base constructor binds it to the state and
 * popup events, and it can react from then on. It stays silent until a send delegate is attached,
 * because Tracker::Send returns early without one. The caller therefore has to attach the delegate
 * to each entry, keep the list for as long as tracking should run, and end each tracker with
 * DisposeEvent.
 */
#include "game/tracking/TrackerCatalogue.h"

#include "game/tracking/events/AccountTrackers.h"
#include "game/tracking/events/BattleCinematicTracker.h"
#include "game/tracking/events/BattleLoadingTracker.h"
#include "game/tracking/events/BattlePVEEndTracker.h"
#include "game/tracking/events/BattlePVEStartTracker.h"
#include "game/tracking/events/BattlePVPEndTracker.h"
#include "game/tracking/events/BattlePVPStartTracker.h"
#include "game/tracking/events/BattlePerformanceTracker.h"
#include "game/tracking/events/BattleSimTracker.h"
#include "game/tracking/events/ConsentPopupClosedTracker.h"
#include "game/tracking/events/ConsentPopupDisplayTracker.h"
#include "game/tracking/events/ContentDownloadTracker.h"
#include "game/tracking/events/ContextOfferExitTracker.h"
#include "game/tracking/events/CrashTrackers.h"
#include "game/tracking/events/CustomIapTracker.h"
#include "game/tracking/events/CustomPlayerInfoTrackers.h"
#include "game/tracking/events/CustomPlayerModeTracker.h"
#include "game/tracking/events/CustomerSupportTracker.h"
#include "game/tracking/events/DailyTrackers.h"
#include "game/tracking/events/EconomyTrackers.h"
#include "game/tracking/events/GuildTrackers.h"
#include "game/tracking/events/IntroVideoTracker.h"
#include "game/tracking/events/LoadingTimeTracker.h"
#include "game/tracking/events/NetworkStateTracker.h"
#include "game/tracking/events/NotificationOpenTracker.h"
#include "game/tracking/events/NotificationSendTracker.h"
#include "game/tracking/events/OrderUpdateTracker.h"
#include "game/tracking/events/PlayerStateUpdateTracker.h"
#include "game/tracking/events/PopupTrackers.h"
#include "game/tracking/events/SceneLoadTracker.h"
#include "game/tracking/events/SessionTrackers.h"
#include "game/tracking/events/SettingsUpdateTracker.h"
#include "game/tracking/events/SoldierStateUpdateTracker.h"
#include "game/tracking/events/StartupTrackers.h"
#include "game/tracking/events/StoreTrackers.h"
#include "game/tracking/events/TutorialInfoTracker.h"
#include "game/tracking/events/UiChangeTracker.h"
#include "game/tracking/events/UrlOpenTracker.h"

namespace Halberd {

// The state machine and the popup manager must be reachable before this is called, since the base
// constructor of each tracker binds to both. A second call makes a second set with bindings of its
// own; if both sets had a delegate, the same change could be reported twice. The list holds
// references rather than the trackers themselves: the events are bound to each object's address,
// which must not change when the vector grows.
std::vector<Ref<Tracker>> TrackerCatalogue::CreateTrackers()
{
    // The catalogue's order. The guild war's enlistment and start have no tracker yet: they come with its enlistment
    // and battles.
    std::vector<Ref<Tracker>> trackers;
    // Each tracker is made in a statement of its own, so the constructors run strictly from top to
    // bottom, and a tracker is already bound when the next is made.
    trackers.push_back(New<GameStartCustomTracker>());
    trackers.push_back(New<GameStartTracker>());
    trackers.push_back(New<GameStopTracker>());
    trackers.push_back(New<DailyActivityTracker>());
    trackers.push_back(New<DailyLoginTracker>());
    trackers.push_back(New<CustomIapTracker>());
    // No entry in this list depends on the platform: this tracker, the Game Center one and the iOS
    // popup one at the end are made in every build.
    trackers.push_back(New<GoogleAuthTracker>());
    trackers.push_back(New<GameCenterAuthTracker>());
    trackers.push_back(New<GameCrashTracker>());
    trackers.push_back(New<LowMemoryTracker>());
    trackers.push_back(New<MotdExitTracker>());
    trackers.push_back(New<NotificationSendTracker>());
    trackers.push_back(New<NotificationOpenTracker>());
    trackers.push_back(New<IntroVideoTracker>());
    trackers.push_back(New<UrlOpenTracker>());
    trackers.push_back(New<SettingsUpdateTracker>());
    trackers.push_back(New<NetworkStateTracker>());
    // Some classes, like this one, have no header of their own name among the includes above; look
    // for them in the headers that gather several trackers.
    trackers.push_back(New<NewSoldierTracker>());
    trackers.push_back(New<LoadingTimeTracker>());
    trackers.push_back(New<ItemsChangeTracker>());
    trackers.push_back(New<StoreExitTracker>());
    trackers.push_back(New<StoreOfferViewTracker>());
    trackers.push_back(New<SceneLoadTracker>());
    trackers.push_back(New<SoldierStateUpdateTracker>());
    trackers.push_back(New<CustomerSupportTracker>());
    trackers.push_back(New<CustomPlayerInfoSupportTracker>());
    trackers.push_back(New<CustomPlayerInfoTracker>());
    trackers.push_back(New<EcoStateUpdateTracker>());
    trackers.push_back(New<UiChangeTracker>());
    trackers.push_back(New<GuildCreateTracker>());
    trackers.push_back(New<GuildActionTracker>());
    trackers.push_back(New<GuildPVPEnlistmentTracker>());
    trackers.push_back(New<GuildPVPStartTracker>());
    trackers.push_back(New<OrderUpdateTracker>());
    trackers.push_back(New<PlayerStateUpdateTracker>());
    trackers.push_back(New<InboxMessageTracker>());
    trackers.push_back(New<CustomPlayerModeTracker>());
    trackers.push_back(New<ContentDownloadTracker>());
    trackers.push_back(New<ConsentPopupDisplayTracker>());
    trackers.push_back(New<ConsentPopupClosedTracker>());
    trackers.push_back(New<ContextOfferExitTracker>());
    trackers.push_back(New<UnrealOfferPurchaseTracker>());
    trackers.push_back(New<PromptOfferExitTracker>());
    trackers.push_back(New<BattleLoadingTracker>());
    trackers.push_back(New<BattleCinematicTracker>());
    trackers.push_back(New<BattlePerformanceTracker>());
    trackers.push_back(New<BattleSimTracker>());
    // A battle's start and its end are reported by separate objects, for each of the two modes, so
    // a start tracker's attribute object is not the one its end tracker sends.
    trackers.push_back(New<BattlePVPStartTracker>());
    trackers.push_back(New<BattlePVPEndTracker>());
    trackers.push_back(New<BattlePVEStartTracker>());
    trackers.push_back(New<BattlePVEEndTracker>());
    trackers.push_back(New<GameLoadingTracker>());
    trackers.push_back(New<TutorialInfoTracker>());
    trackers.push_back(New<DebugTracker>());
    trackers.push_back(New<LoadingServerCallTracker>());
    trackers.push_back(New<NameRegistrationTracker>());
    // A new tracker needs its line in this list: including its header alone creates nothing, and
    // no error tells that it is absent.
    trackers.push_back(New<IosAttPopupTracker>());
    // No reference is kept here, so the vector carries the ones this function made.
    return trackers;
}

} // namespace Halberd
