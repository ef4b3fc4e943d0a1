/*
 * Translates between flow states and their upper-case names, and reads the header marks that a
 * state's type carries. Both directions of the name lookup scan one list from StateNames: the
 * fixed flow rows first, then the rows that features registered in Global<FeatureStateNames>.
 * Reading a name skips the rows marked WRITTEN_ONLY, while writing accepts them. Row order
 * matters, because writing takes the first row whose type the state is or derives from.
 */
#include "game/flow/states/StateUtils.h"

#include "base/object/Global.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/FeatureStateNames.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/flow/states/StoreStates.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

enum class Use
{
    READ_AND_WRITTEN,
    WRITTEN_ONLY, ///< Tracking reports the state, but no file may name it.
};

// One row of the lookup. It holds only a view of the name, so the text must outlive the row.
struct StateName
{
    std::string_view name;
    const TypeInfo* type;
    Use use = Use::READ_AND_WRITTEN;
    std::optional<GameMode> gameMode;
};

const std::vector<StateName>& FlowStateNames()
{
    // Rows are tried from the top with IsA, so a class that derives from another listed class has
    // to stand above it, or the base's name would be written for it.
    static const std::vector<StateName> NAMES = {
        {"INIT", &TypeOf<InitState>(), Use::WRITTEN_ONLY},
        {"NETWORK_CONNECTION", &TypeOf<NetworkConnectionState>()},
        {"INTRO_VIDEO", &TypeOf<IntroVideoState>()},
        {"TAP_TO_PLAY", &TypeOf<TapToPlayState>(), Use::WRITTEN_ONLY},
        {"HUB", &TypeOf<HUBState>()},
        {"BATTLE", &TypeOf<BattleState>()},
        {"QA_TOOL", &TypeOf<QAToolState>(), Use::WRITTEN_ONLY},
        {"SOLDIER_COLLECTION", &TypeOf<SoldierCollectionState>()},
        {"SOLDIER_SHEET", &TypeOf<SoldierSheetState>()},
        {"SOLDIER_SHEET_ACTIVATE_POPUP", &TypeOf<SoldierSheetActivatePopupState>()},
        {"WEAPON_CHANGE", &TypeOf<WeaponChangeState>()},
        {"NEW_SOLDIER_AVAILABLE", &TypeOf<NewSoldierAvailableState>()},
        {"FIND_ITEM", &TypeOf<FindItemState>()},
        {"PLAYER_LEVEL_UP", &TypeOf<PlayerLevelUpState>()},
        {"PVE_CAMPAIGN_CHOICE", &TypeOf<PVECampaignChoiceState>()},
        {"EVENT_CAMPAIGN_CHOICE", &TypeOf<EventCampaignChoiceState>()},
        {"DAILY_CAMPAIGN_CHOICE", &TypeOf<DailyCampaignChoiceState>()},
        {"EVENT_CHILD_CAMPAIGN_CHOICE", &TypeOf<EventChildCampaignChoiceState>()},
        {"PVE_MISSION_CHOICE", &TypeOf<PVEMissionChoiceState>()},
        {"EVENT_MISSION_CHOICE", &TypeOf<EventMissionChoiceState>()},
        {"DAILY_MISSION_CHOICE", &TypeOf<DailyMissionChoiceState>()},
        {"GUILD_ENLISTEMENT_MISSION_CHOICE", &TypeOf<GuildEnlistementMissionChoiceState>()},
        {"REWARD_BATTLE_PVE", &TypeOf<RewardBattlePVEState>()},
        {"REWARD_BATTLE_EVENT", &TypeOf<RewardBattleEventState>()},
        {"REWARD_BATTLE_PVP", &TypeOf<RewardBattlePVPState>()},
        {"REWARD_BATTLE_GUILD_PVP", &TypeOf<RewardBattleGuildPVPState>()},
        {"REWARD_BATTLE_GUILD_ENLISTMENT", &TypeOf<RewardBattleGuildEnlistmentState>()},
        {"SOLO_PVP_MAIN", &TypeOf<SoloPVPMainState>()},
        {"STORE", &TypeOf<StoreState>()},
        {"STORE_CONTENT", &TypeOf<StoreContentState>()},
        {"OFFER_PURCHASED", &TypeOf<OfferPurchasedState>()},
        {"CYCLIC_STORE", &TypeOf<CyclicStoreState>()},
        {"GACHA_STORE", &TypeOf<GachaStoreState>()},
        {"GACHA_CONTENT", &TypeOf<GachaContentState>()},
        {"GACHA_SEQUENCE", &TypeOf<GachaSequenceState>()},
        {"GACHA_SOLDIER", &TypeOf<GachaSoldierState>()},
        {"GACHA_PURCHASED", &TypeOf<GachaPurchasedState>()},
        {"OBJECTIVE", &TypeOf<ObjectiveState>()},
        {"SETTINGS", &TypeOf<SettingsState>()},
        {"INBOX", &TypeOf<InboxState>()},
        {"PLAYER_PROFILE", &TypeOf<PlayerProfileState>()},
        {"GUILD_HUB", &TypeOf<GuildHUBState>()},
        {"GUILD_INFO", &TypeOf<GuildInfoState>()},
        {"GUILD_TEST", &TypeOf<GuildTestState>()},
        {"GUILD_WAR_CHOICE", &TypeOf<GuildWarChoiceState>()},
        {"GPVP_ENLISTMENT", &TypeOf<GPVPEnlistmentState>()},
        {"GUILD_ENLISTMENT_COLLECTION", &TypeOf<GuildEnlistmentCollectionState>()},
        {"TIMELINE", &TypeOf<TimelineState>()},
        {"TIMELINE_UNLOCKS", &TypeOf<TimelineUnlocksState>()},
        {"CREDITS", &TypeOf<CreditsState>()},
        {"NONE", nullptr},
    };
    return NAMES;
}

/// The flow's names, then the features'. A state is written under the first of its names.
std::vector<StateName> StateNames()
{
    // A copy made on each call, so feature names registered later still show up and the static
    // flow rows stay unchanged.
    std::vector<StateName> names = FlowStateNames();
    for (const auto& [name, state] : Global<FeatureStateNames>().Names()) {
        names.push_back({name, state.type, Use::READ_AND_WRITTEN, state.gameMode});
    }
    return names;
}

ArgumentError NotDefined(std::string_view name)
{
    // Only builds the error; the callers throw it.
    return ArgumentError(fmt::format("Type {} is not defined", name));
}

} // namespace

StateUtils::NamedState StateUtils::FromOldEnumString(std::string_view name)
{
    for (const StateName& row : StateNames()) {
        // A WRITTEN_ONLY row is passed over as if absent: "INIT" runs on through the list and ends
        // in the throw, unless a feature registered that name too. "NONE" matches and returns a
        // null type without an error.
        if (row.name == name && row.use == Use::READ_AND_WRITTEN) {
            return {row.type, row.gameMode};
        }
    }
    throw NotDefined(name);
}

std::optional<std::string> StateUtils::TryGetOldEnumString(const BaseStateController& state)
{
    for (const StateName& row : StateNames()) {
        // The null check skips the "NONE" row, whose type must not be dereferenced. The mode is
        // not looked at, so rows that share a type are all written under the first of their names.
        if (row.type && state.GetType().IsA(*row.type)) {
            return std::string(row.name);
        }
    }
    return std::nullopt;
}

std::string StateUtils::ToOldEnumString(const BaseStateController& state)
{
    if (const std::optional<std::string> name = TryGetOldEnumString(state)) {
        return *name;
    }
    // The message carries the state's class name, since there is no old name to show.
    throw NotDefined(state.TypeName());
}

std::optional<HeaderButtonStatus> TryGetHeaderButtons(const BaseStateController& state)
{
    const auto* buttons = state.GetType().FindMark<HeaderButtonsAttribute>();
    // An empty result differs from DEFAULT: a state marked with HeaderButtonsAttribute{} gives a
    // set DEFAULT, a state without the mark gives an empty optional.
    return buttons ? std::optional(buttons->status) : std::nullopt;
}

HeaderCurrencyAttribute GetDefaultHeaderCurrencies(const BaseStateController& state)
{
    const auto* currencies = state.GetType().FindMark<HeaderCurrencyAttribute>();
    // Returned by value, so a caller may change the lists without touching the mark on the type.
    return currencies ? *currencies : HeaderCurrencyAttribute();
}

const TypeInfo& GetApplicationState(GameMode mode)
{
    switch (mode) {
    case GameMode::CAMPAIGN:
        return TypeOf<PVECampaignChoiceState>();
    case GameMode::EVENT:
        return TypeOf<EventCampaignChoiceState>();
    case GameMode::PVP:
        return TypeOf<SoloPVPMainState>();
    // Guild enlistment goes straight to its mission choice, where campaigns and events start at
    // the campaign choice.
    case GameMode::GUILD_ENLIST:
        return TypeOf<GuildEnlistementMissionChoiceState>();
    case GameMode::GUILD_PVP:
        return TypeOf<GuildWarChoiceState>();
    default:
        // A mode without a case of its own, a newly added one included, is refused here instead of
        // getting a fallback screen.
        throw InvalidOperationError(
            fmt::format("Game mode {0} doesn't have appropriate application state", EnumName(mode)));
    }
}

} // namespace Halberd
