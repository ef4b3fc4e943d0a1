/*
 * Keeps a phase of the war panel in step with the models and the application's state. From setup
 * to teardown it listens to the guild's two update signals, but it follows the clock only while
 * the guild hub is current. The signals end in virtual hooks that do nothing here, so a derived
 * phase overrides just those it needs.
 */
#include "game/ui/guild-war/BaseWarPhaseView.h"

#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/states/GuildStates.h"
#include "game/ui/guild-war/GuildPVPButtonWidget.h"

namespace Halberd {
namespace {

constexpr const char* TITLE_BACKGROUND = "UI/Store/StoreBackgrounds/StoreTile_TitleBackground";

} // namespace

void BaseWarPhaseView::Describe(TypeBuilder<BaseWarPhaseView>& type)
{
    type.Field("titleBackground", &Self::_titleBackground).Required();
    type.Field("guildPVPButton", &Self::_guildPVPButton);
}

void BaseWarPhaseView::SetWarConfig(Ref<GuildPvpWarConfig> warConfig)
{
    // The button is optional, unlike the title background; without one the record is simply
    // dropped.
    if (_guildPVPButton) {
        _guildPVPButton->SetWarConfig(std::move(warConfig));
    }
}

void BaseWarPhaseView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _titleBackground->SetSprite(GameAccessor::Assets().Load<Sprite>(TITLE_BACKGROUND));
    _timeModel = GetModel<TimeModel>();
    _guildModel = GetModel<GuildModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // Bound straight away, since the state handler hears only of later changes.
    RegisterToClock();
    _guildModel->ownGuildUpdated.Bind({this, [this] { OwnGuildUpdated(); }});
    _guildModel->guildPvpInfoUpdated.Bind({this, [this] { OwnGuildPVPInfoUpdated(); }});
    if (_guildPVPButton) {
        _guildPVPButton->InitialiseButton();
    }
}

void BaseWarPhaseView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    UnbindClock();
    if (_guildModel) {
        _guildModel->ownGuildUpdated.UnbindAll(this);
        _guildModel->guildPvpInfoUpdated.UnbindAll(this);
    }
}

void BaseWarPhaseView::RegisterToClock()
{
    // Registration runs at setup and again at every entry into the hub; dropping the old binding
    // first keeps it to one refresh per tick.
    UnbindClock();
    _timeModel->clockTicked.Bind({this, [this] { RefreshOnClickTick(); }});
}

void BaseWarPhaseView::UnbindClock()
{
    if (_timeModel) {
        _timeModel->clockTicked.UnbindAll(this);
    }
}

void BaseWarPhaseView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    if (to.Is<GuildHUBState>()) {
        RegisterToClock();
        // Refreshes at once on entering the hub, without waiting for the next guild update.
        OwnGuildUpdated();
    } else {
        UnbindClock();
    }
}

} // namespace Halberd
