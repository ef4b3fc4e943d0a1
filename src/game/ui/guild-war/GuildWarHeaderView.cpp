/*
 * Shows the bar while the state machine is in one of three guild states and hides it in the
 * others. OnCustomTesselReady fetches the two models, then sets up the buttons and listens for
 * state changes. From there CheckViewActivate switches the root object and the binding to the
 * guild model's guildPvpInfoUpdated together, so the soldier counts follow the model just while
 * the bar is on screen. The buttons read the war at the moment of the click and lead to a popup or
 * to another state.
 */
#include "game/ui/guild-war/GuildWarHeaderView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "framework/states/StateMachine.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr const char* COLLECTION_ICON = "UI/MotdIcons/GenericIconCharacter";

} // namespace

void GuildWarHeaderView::Describe(TypeBuilder<GuildWarHeaderView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("chatButton", &Self::_chatButton).Required();
    type.Field("guildProgressionButton", &Self::_guildProgressionButton).Required();
    type.Field("collectionButton", &Self::_collectionButton).Required();
    type.Field("nbCollectionMaxText", &Self::_nbCollectionMaxText).Required();
    type.Field("nbCollectionCurrentText", &Self::_nbCollectionCurrentText).Required();
}

// The models come first because InitializationComplete may check the current state at once, and
// that check already uses both of them.
void GuildWarHeaderView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _guildModel = GetModel<GuildModel>();
    InitializationComplete();
}

// The guild model is set only in OnCustomTesselReady, so a view destroyed before then has none to
// unbind from.
void GuildWarHeaderView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_guildModel) {
        _guildModel->guildPvpInfoUpdated.UnbindAll(this);
    }
}

/// The guild's chat is not reached from here, so its button stays hidden.
void GuildWarHeaderView::InitializationComplete()
{
    _chatButton->InitButton();
    _chatButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnChatButtonClicked}});
    _chatButton->ChangeState(ButtonStateEnum::NORMAL);
    _chatButton->Owner().SetActive(false);
    _guildProgressionButton->InitButton();
    _guildProgressionButton->SetState(ButtonStateEnum::NORMAL,
                                      {.callback = {this, &Self::OnGuildProgressionButtonClicked}});
    _guildProgressionButton->ChangeState(ButtonStateEnum::NORMAL);
    _collectionButton->InitButton();
    _collectionButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnCollectionButtonClicked}});
    _collectionButton->ChangeState(ButtonStateEnum::NORMAL);
    _collectionButton->RefreshIcon(AssetBundlesHelper::LoadSpriteOrFallback(COLLECTION_ICON));

    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The handler hears only of later changes, so the state already running is checked by hand;
    // without this the root would keep its initial visibility until the next change.
    if (const Handle<StateController> state = StateMachine().CurrentState()) {
        CheckViewActivate(*state);
    }
}

void GuildWarHeaderView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckViewActivate(to);
}

void GuildWarHeaderView::CheckViewActivate(const StateController& state)
{
    const bool isShown = state.Is<GuildWarChoiceState>() || state.Is<GPVPEnlistmentState>() ||
                         state.Is<GuildEnlistementMissionChoiceState>();
    _root->SetActive(isShown);
    // Unbinding first keeps the binding single when one shown state follows another, such as
    // GuildWarChoiceState after GPVPEnlistmentState, and leaves none once the bar is hidden.
    _guildModel->guildPvpInfoUpdated.UnbindAll(this);
    if (isShown) {
        _guildModel->guildPvpInfoUpdated.Bind({this, &Self::RefreshCollectionData});
        RefreshCollectionData();
    }
}

// With 40 soldiers in the session model and 12 unlocked by the war, the two texts read "/40" and
// "12". Without a war the second reads "0".
void GuildWarHeaderView::RefreshCollectionData()
{
    _nbCollectionMaxText->SetText(fmt::format("/{}", _playerSessionModel->allSoldiers.size()));
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    _nbCollectionCurrentText->SetText(std::to_string(war ? war->unlockedSoldiers.Size() : 0));
}

void GuildWarHeaderView::OnGuildProgressionButtonClicked(int)
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    if (!war) {
        return;
    }
    // The popup depends on the war's phase: enlistment and the war itself have one each, and in
    // any other phase the click does nothing.
    if (war->state == GuildPvpState::ENLISTMENT) {
        MissingScreenGuard::TryOpenPopup("GuildEnlistmentPopup");
    } else if (war->state == GuildPvpState::WAR) {
        MissingScreenGuard::TryOpenPopup("GuildWarProgressionPopup");
    }
}

void GuildWarHeaderView::OnCollectionButtonClicked(int)
{
    StateMachine().ChangeState<GuildEnlistmentCollectionState>();
}

} // namespace Halberd
