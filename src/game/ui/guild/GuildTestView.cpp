/*
 * A test panel whose buttons run guild features by hand, from searching and applying to chat and
 * guild wars. Describe registers the methods by name, and they send events or commands filled with
 * fixed or random test data. FoundGuild, MemberOne and FirstApplicationId pick a target out of
 * GuildModel, so the buttons that use them depend on what an earlier search or guild load left
 * there. Some war buttons go in steps: WarEnter sets up the battle, and WarFight then changes to
 * the battle state. The panel is visible only in GuildTestState.
 */
#include "game/ui/guild/GuildTestView.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "framework/states/StateMachine.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/BattleEvents.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/events/OrderEvents.h"
#include "game/flow/events/PvpEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/GuildStates.h"
#include "game/online/chat/ChatCommands.h"
#include "game/ui/guild/GuildMailPopups.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

/// The upper bound, left out, of the numbers that make the test guild's name and description new.
constexpr int NAME_NUMBER_BOUND = 9999;
// Left out itself as well, so chat messages run from TestMessage0 to TestMessage99.
constexpr int CHAT_NUMBER_BOUND = 100;

/// The fixed teams of the test battles, by soldier configuration id.
const OrderedMap<int, uint32_t> ENLISTMENT_TEAM = {{0, 0xD02C79BB}, {1, 0x27D18819}, {2, 0xDB82E714}};
const OrderedMap<int, uint32_t> WAR_TEAM = {{0, 0x27D18819}, {1, 0xA31D81E1}, {2, 0x9F6DEF7C}};
const std::vector<uint32_t> ENLISTMENT_ORDERS = {1, 2};

/// The assignments that the enlistment battle and the unlock take.
constexpr int PREPARED_ASSIGNMENT = 0;
// A zero-based index, so the unlock needs a war with at least three assignments.
constexpr int UNLOCKED_ASSIGNMENT = 2;

// Gives 0 up to bound - 1 from the shared generator. SendDirectMailWithUI relies on the bound
// being left out when it uses the result as an index.
int RandomNumber(int bound)
{
    return Global<Random>().Range(0, bound);
}

} // namespace

void GuildTestView::Describe(TypeBuilder<GuildTestView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("guildCreateButton", &Self::guildCreateButton).Required();
    type.Field("guildFoundButton", &Self::guildFoundButton).Required();
    type.Field("guildApplyButton", &Self::guildApplyButton).Required();
    type.Field("guildCancelButton", &Self::guildCancelButton).Required();

    type.Method("SearchGuilds", &Self::SearchGuilds);
    type.Method("GetGuildHubInfo", &Self::GetGuildHubInfo);
    type.Method("GetGuildInfo", &Self::GetGuildInfo);
    type.Method("CreateGuild", &Self::CreateGuild);
    type.Method("EditGuild", &Self::EditGuild);
    type.Method("LeaveGuild", &Self::LeaveGuild);
    type.Method("ApplyToGuild", &Self::ApplyToGuild);
    type.Method("CancelApply", &Self::CancelApply);
    type.Method("AcceptApply", &Self::AcceptApply);
    type.Method("RefuseApply", &Self::RefuseApply);
    type.Method("Promote", &Self::Promote);
    type.Method("Demote", &Self::Demote);
    type.Method("Kick", &Self::Kick);
    type.Method("SendMail", &Self::SendMail);
    type.Method("SendMailWithUI", &Self::SendMailWithUI);
    type.Method("SendDirectMailWithUI", &Self::SendDirectMailWithUI);
    type.Method("SortGuildMembers", &Self::SortGuildMembers);
    type.Method("SortGuildApplications", &Self::SortGuildApplications);
    type.Method("CheckGuildName", &Self::CheckGuildName);
    type.Method("Request", &Self::Request);
    type.Method("Donate", &Self::Donate);
    type.Method("Connect", &Self::Connect);
    type.Method("Disconnect", &Self::Disconnect);
    type.Method("SendChatMessage", &Self::SendChatMessage);
    type.Method("LoadMoreMessages", &Self::LoadMoreMessages);
    type.Method("GetGuildPvpInfo", &Self::GetGuildPvpInfo);
    type.Method("Enlist", &Self::Enlist);
    type.Method("UnlockAssignment", &Self::UnlockAssignment);
    type.Method("PvpPrepare", &Self::PvpPrepare);
    type.Method("PvpPlay", &Self::PvpPlay);
    type.Method("WarMM", &Self::WarMM);
    type.Method("WarEnter", &Self::WarEnter);
    type.Method("WarFight", &Self::WarFight);
    type.Method("WarSkip", &Self::WarSkip);
    type.Method("WarPlay", &Self::WarPlay);
    type.Method("WarCollection", &Self::WarCollection);
    type.Method("WarChoice", &Self::WarChoice);
    type.Method("ClaimGacha", &Self::ClaimGacha);
}

void GuildTestView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _guildModel = GetModel<GuildModel>();
    playerModel = GetModel<PlayerModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _soldiersModel = GetModel<SoldiersConfigModel>();
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _stateProxyService = GetService<ApplicationStateProxyService>();

    _guildModel->guildsSearched.Bind({this, &Self::OnGuildsSearched});
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    // The signal reports later changes only, so the current state is read once here to set the
    // visibility at the start. Without a current state the panel is hidden.
    const Handle<StateController> state = StateMachine().CurrentState();
    _root->SetActive(state && state->Is<GuildTestState>());
}

void GuildTestView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_guildModel) {
        _guildModel->guildsSearched.UnbindAll(this);
    }
}

void GuildTestView::OnStateChanged(StateController*, StateController& to)
{
    _root->SetActive(to.Is<GuildTestState>());
}

// Enables the buttons that act on the search result and puts the first guild's name on one. After
// an empty result it returns early and leaves the buttons and the label as they were.
void GuildTestView::OnGuildsSearched()
{
    const GuildConfig* found = FoundGuild();
    if (!found) {
        return;
    }
    guildFoundButton->SetInteractable(true);
    if (Text* label = guildFoundButton->Owner().GetComponentInChildren<Text>()) {
        label->SetText(found->name);
    }
    guildApplyButton->SetInteractable(true);
    guildCancelButton->SetInteractable(true);
}

// The target of the search buttons is the first entry of the model's results, or null when there
// are none. The pointer is borrowed from the model's list and fetched again at each use, since a
// new search can replace the entry.
GuildConfig* GuildTestView::FoundGuild() const
{
    return _guildModel->searchedGuilds.empty() ? nullptr : _guildModel->searchedGuilds.front().Get();
}

// Takes the member at index 1 of the current order, so a guild needs two members or the result is
// null. Another sorting can put another member there, which changes whom Promote, Demote and Kick
// act on.
GuildMemberConfig* GuildTestView::MemberOne() const
{
    const GuildConfig* guild = _guildModel->ownGuild.Get();
    if (!guild || guild->sortedMembers.size() < 2) {
        return nullptr;
    }
    return guild->sortedMembers[1].Get();
}

const std::string* GuildTestView::FirstApplicationId() const
{
    const GuildConfig* guild = _guildModel->ownGuild.Get();
    if (!guild || guild->applications.IsEmpty()) {
        return nullptr;
    }
    // Points at the key inside the container. Callers use it at once and keep no pointer, because
    // it is good only while the entry exists.
    return &guild->applications.begin()->key;
}

void GuildTestView::SearchGuilds()
{
    Dispatch(New<SearchGuildEvent>(SearchGuildEvent::SEARCH_GUILDS, 0, RESULT_COUNT, GuildSearchValues{}));
}

void GuildTestView::GetGuildHubInfo()
{
    Dispatch(New<GetGuildHubInfoEvent>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO, 0, RESULT_COUNT));
}

void GuildTestView::GetGuildInfo()
{
    if (const GuildConfig* found = FoundGuild()) {
        Dispatch(New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::GET_GUILD_INFO, found->id));
    }
}

// A number from 0 to 9998 is added to the name, for example TestName42, which makes a clash with
// an earlier test guild unlikely.
void GuildTestView::CreateGuild()
{
    const std::string name = fmt::format("TestName{}", RandomNumber(NAME_NUMBER_BOUND));
    Console::Log("Creating guild : " + name);
    Dispatch(New<CreateGuildNetworkEvent>(CreateGuildNetworkEvent::CREATE_GUILD, name, "desc", "icon", 0, "motd", ""));
}

void GuildTestView::EditGuild()
{
    const std::string description = fmt::format("desc{}", RandomNumber(NAME_NUMBER_BOUND));
    Console::Log("Modifying my gild guild -> desc : " + description);
    Dispatch(New<EditGuildNetworkEvent>(EditGuildNetworkEvent::EDIT_GUILD, description, "icon", 0, "motd", ""));
}

void GuildTestView::LeaveGuild()
{
    Dispatch(New<GuildNetworkEvent>(GuildNetworkEvent::LEAVE_GUILD));
}

void GuildTestView::ApplyToGuild()
{
    if (const GuildConfig* found = FoundGuild()) {
        Dispatch(New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::APPLY_TO_GUILD, found->id));
    }
}

void GuildTestView::CancelApply()
{
    if (const GuildConfig* found = FoundGuild()) {
        // Cancelling refers to the application and not to the guild, so it sends applicationId
        // where ApplyToGuild sends the guild's id.
        Dispatch(New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::CANCEL_GUILD_APPLY, found->applicationId));
    }
}

// Accepts whichever application comes first in the own guild's container; RefuseApply picks the
// same way. Without a guild or applications both do nothing.
void GuildTestView::AcceptApply()
{
    if (const std::string* applicationId = FirstApplicationId()) {
        Dispatch(New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::ACCEPT_GUILD_APPLY, *applicationId));
    }
}

void GuildTestView::RefuseApply()
{
    if (const std::string* applicationId = FirstApplicationId()) {
        Dispatch(New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::REFUSE_GUILD_APPLY, *applicationId));
    }
}

void GuildTestView::Promote()
{
    if (const GuildMemberConfig* member = MemberOne()) {
        // Shows in the log who was picked, since the choice depends on the order of the member
        // list.
        Console::Log(member->id + " " + member->username);
        Dispatch(New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::PROMOTE_GUILD_MEMBER, member->id));
    }
}

void GuildTestView::Demote()
{
    if (const GuildMemberConfig* member = MemberOne()) {
        Dispatch(New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::DEMOTE_GUILD_MEMBER, member->id));
    }
}

void GuildTestView::Kick()
{
    if (const GuildMemberConfig* member = MemberOne()) {
        Dispatch(New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::KICK_GUILD_MEMBER, member->id));
    }
}

void GuildTestView::SendMail()
{
    const GuildConfig* guild = _guildModel->ownGuild.Get();
    if (!guild) {
        return;
    }
    std::vector<std::string> recipients;
    // Every listed member becomes a recipient, the sender included if listed. The ids are copied
    // into a new vector, which is then moved into the event.
    for (const Ref<GuildMemberConfig>& member : guild->sortedMembers) {
        recipients.push_back(member->id);
    }
    Dispatch(New<GuildMailEvent>(GuildMailEvent::SEND_GUILD_MAIL, std::move(recipients), "hi", "hello", "body"));
}

void GuildTestView::SendMailWithUI()
{
    GuildMailPopup::Open()->SetPopup();
}

void GuildTestView::SendDirectMailWithUI()
{
    const GuildConfig* guild = _guildModel->ownGuild.Get();
    if (!guild || guild->sortedMembers.empty()) {
        return;
    }
    // The early return above also keeps the bound from being 0. With five members the pick is 0 to
    // 4, a valid index; the player's own entry is not left out.
    const int picked = RandomNumber(static_cast<int>(guild->sortedMembers.size()));
    GuildMailPopup::Open()->SetPopup(guild->sortedMembers[static_cast<std::size_t>(picked)]->id);
}

void GuildTestView::SortGuildMembers()
{
    Dispatch(New<SortGuildMembersEvent>(SortGuildMembersEvent::SORT_GUILD_MEMBERS,
                                        GuildMemberSortingType::GUILD_PVP_POINTS));
}

void GuildTestView::SortGuildApplications()
{
    Dispatch(New<GuildNetworkEvent>(GuildNetworkEvent::SORT_GUILD_APPLICATIONS));
}

void GuildTestView::CheckGuildName()
{
    Dispatch(New<CheckGuildNameEvent>(CheckGuildNameEvent::CHECK_GUILD_NAME, "azdazdd"));
}

void GuildTestView::Request()
{
    // Calling front() on an empty vector is undefined, so nothing is requested while the list of
    // soldiers is empty.
    if (!_soldiersModel->soldierIdsSortByName.empty()) {
        Dispatch(
            New<GuildRequestEvent>(GuildRequestEvent::REQUEST_IN_GUILD, _soldiersModel->soldierIdsSortByName.front()));
    }
}

// Gives once per press, to the first other member with an open request. A limit of 0 means no
// request, and a request of 10 out of 10 is met, so both are passed over; 9 out of 10 is taken.
void GuildTestView::Donate()
{
    const GuildConfig* guild = _guildModel->ownGuild.Get();
    if (!guild) {
        return;
    }
    for (const Ref<GuildMemberConfig>& member : guild->sortedMembers) {
        const bool isOpen = member->requestLimit > 0 && member->requestValue < member->requestLimit;
        if (member->id != _playerProgressionModel->id && isOpen) {
            Dispatch(New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::DONATE_IN_GUILD, member->id));
            return;
        }
    }
}

void GuildTestView::Connect()
{
    // The chat buttons send commands through GameAccessor, not events through this view's own
    // Dispatch.
    GameAccessor::Dispatch(ConnectChatCommand());
}

void GuildTestView::Disconnect()
{
    GameAccessor::Dispatch(DisconnectChatCommand());
}

void GuildTestView::SendChatMessage()
{
    GameAccessor::Dispatch(SendChatMessageCommand(fmt::format("TestMessage{}", RandomNumber(CHAT_NUMBER_BOUND))));
}

void GuildTestView::LoadMoreMessages()
{
    GameAccessor::Dispatch(FetchMessageHistoryCommand());
}

void GuildTestView::GetGuildPvpInfo()
{
    Dispatch(New<GuildPvpEvent>(GuildPvpEvent::GET_GUILD_PVP_INFO));
}

void GuildTestView::Enlist()
{
    Dispatch(New<GuildPvpEvent>(GuildPvpEvent::ENLIST));
}

void GuildTestView::UnlockAssignment()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    if (war && Count(war->assignments) > UNLOCKED_ASSIGNMENT) {
        Dispatch(New<GuildPvpAssignmentEvent>(GuildPvpAssignmentEvent::UNLOCK_ASSIGNMENT,
                                              war->assignments[UNLOCKED_ASSIGNMENT]->assignmentRef));
    }
}

// Puts a whole enlistment battle in place without menus: the mission and its assignment first,
// then the team and orders, then the events that start selection and battle, and last the change
// of state. The loadout is written before the events so that what they start can use it.
void GuildTestView::PvpPrepare()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    if (!war || Count(war->assignments) <= PREPARED_ASSIGNMENT) {
        return;
    }
    Execute(SelectMissionCommand{
        .missionId = 0, .mode = GameMode::GUILD_ENLIST, .extra = war->assignments[PREPARED_ASSIGNMENT]->assignmentRef});
    _playerProgressionModel->SetLoadoutSoldiersData(GameMode::GUILD_ENLIST, 0, ENLISTMENT_TEAM);
    _playerProgressionModel->SetLoadoutOrderIds(GameMode::GUILD_ENLIST, 0, ENLISTMENT_ORDERS, 0);
    Dispatch(New<OrderEvent>(OrderEvent::INIT_SELECTION));
    Dispatch(New<BattleEvent>(BattleEvent::INITIALIZE_BATTLE));
    Dispatch(New<GuildPvpEvent>(GuildPvpEvent::ASSIGNEMENT_PREPARE));
    StateMachine().SetState<BattleState>();
}

void GuildTestView::PvpPlay()
{
    Dispatch(New<GuildPvpEvent>(GuildPvpEvent::ASSIGNEMENT_PLAY));
}

void GuildTestView::WarMM()
{
    Dispatch(New<GuildPvpEvent>(GuildPvpEvent::CHECK_MATCHMAKING));
}

// Sets up the player's war battle but leaves the state alone; WarFight makes the change to the
// battle state. The team is the fixed one, while the orders come from the player's battle.
void GuildTestView::WarEnter()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    // Missing player info becomes -1, which the range test below rejects along with any other
    // battle number that the list does not hold. With three battles, 0 to 2 pass.
    const int battle = _guildModel->playerInfo ? _guildModel->playerInfo->battle : -1;
    if (!war || battle < 0 || battle >= Count(war->battles)) {
        return;
    }
    teamDeploymentModel->SetCurrentGameMode(GameMode::GUILD_PVP);
    _playerProgressionModel->SetLoadoutSoldiersData(GameMode::GUILD_PVP, 0, WAR_TEAM);
    _playerProgressionModel->SetLoadoutOrderIds(GameMode::GUILD_PVP, 0,
                                                war->battles[static_cast<std::size_t>(battle)].OrderIds(), 0);
    Dispatch(New<OrderEvent>(OrderEvent::INIT_SELECTION));
    Dispatch(New<BattleEvent>(BattleEvent::INITIALIZE_BATTLE));
    Dispatch(New<NetworkEvent>(NetworkEvent::GUILD_ENTER));
}

// Only changes the state, so WarEnter has to come first for the war battle to be set up.
void GuildTestView::WarFight()
{
    StateMachine().SetState<BattleState>();
}

/// Nothing answers this event, so the button has no effect; it stays to show that the route is unbound.
void GuildTestView::WarSkip()
{
    Dispatch(New<NetworkEvent>(NetworkEvent::GUILD_SKIP));
}

void GuildTestView::WarPlay()
{
    Dispatch(New<NetworkEvent>(NetworkEvent::GUILD_PLAY));
}

void GuildTestView::WarCollection()
{
    // The collection update for guild war mode is sent before the change of state; WarChoice keeps
    // the same order.
    Dispatch(New<GameModeEvent>(GameModeEvent::UPDATE_SOLDIER_COLLECTION, GameMode::GUILD_PVP));
    StateMachine().ChangeState<GuildEnlistmentCollectionState>();
}

void GuildTestView::WarChoice()
{
    Dispatch(New<GameModeEvent>(GameModeEvent::UPDATE_SOLDIER_COLLECTION, GameMode::GUILD_PVP));
    // Goes through the proxy service, where WarCollection asks the state machine directly.
    _stateProxyService->ChangeState<GuildWarChoiceState>();
}

void GuildTestView::ClaimGacha()
{
    Dispatch(New<GuildPvpEvent>(GuildPvpEvent::CLAIM_GACHA));
}

} // namespace Halberd
