/*
 * Links the battle's state to sound through two independent views that play nothing themselves and
 * only dispatch commands. One uses the battle state to choose when it listens to the pause, and
 * forwards each pause change to the music bus. The other binds to the battle state only after the
 * main bank has loaded, then finds the sound for a state by its position in two parallel lists.
 */
#include "game/ui/battle/panels/BattleAudioViews.h"

#include "base/containers/Lists.h"
#include "game/data/battle/BattleModel.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/SoundCommands.h"

namespace Halberd {

void BattleAudioClipView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    battleModel = GetTesselModel<BattleModel>(this);
    battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
}

void BattleAudioClipView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (battleModel) {
        battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
        // The view can be destroyed between the set-up and the battle's end, while the pause is
        // still bound.
        battleModel->paused.Unbind({this, &Self::OnPaused});
    }
}

void BattleAudioClipView::OnBattleStateChanged(BattleStateType state)
{
    if (state == BattleStateType::ARENA_SETUP) {
        battleModel->paused.SetBound({this, &Self::OnPaused}, true);
    } else if (state == BattleStateType::BATTLE_END) {
        battleModel->paused.Unbind({this, &Self::OnPaused});
    }
}

void BattleAudioClipView::OnPaused(bool isPaused)
{
    Dispatch(ChangeSoundBusMuteCommand{.busType = AudioBusType::MUSIC, .isMute = isPaused});
}

void BattleStateAudioClipView::Describe(TypeBuilder<BattleStateAudioClipView>& type)
{
    type.Field("battleStateEnums", &Self::battleStateEnums);
    type.Field("fmodEventKeys", &Self::fmodEventKeys);
}

void BattleStateAudioClipView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    Dispatch(
        ActionOnSoundLoadedCommand{.bankName = AudioConfigModel::MAIN_BANK, .action = {this, &Self::OnMainBankLoaded}});
}

void BattleStateAudioClipView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    // The model is fetched only in the bank's callback, so it is null if the view goes before
    // that.
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
}

void BattleStateAudioClipView::OnMainBankLoaded(const std::string&)
{
    _battleModel = GetTesselModel<BattleModel>(this);
    _battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
}

void BattleStateAudioClipView::OnBattleStateChanged(BattleStateType state)
{
    const int index = IndexOf(battleStateEnums, state);
    // Skips a state that isn't listed, one whose index lies past the end of a shorter key list,
    // and one with an empty key.
    if (index < 0 || !HasIndex(fmodEventKeys, index) || fmodEventKeys[index].empty()) {
        return;
    }
    Dispatch(OneShotSoundCommand{.soundPath = "event:/" + fmodEventKeys[index]});
}

} // namespace Halberd
