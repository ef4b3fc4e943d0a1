/*
 * Turns a soldier's shots, weapon states and death into sound commands. The constructor fixes the
 * event names and the cry, and Initialize hooks the handlers to the owner and to its health and
 * weapon modules. Gunfire goes through SetWeaponPlay, whose flag keeps a loop from being started
 * or stopped twice. Reset unhooks the handlers and silences the weapon.
 */
#include "game/battle/modules/SoldierSfxModule.h"

#include "ai/runtime/agents/Agent.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/GameSoundEvents.h"
#include "game/presentation/sound/SoundCommands.h"

namespace Halberd {
namespace {

// Any team name but BLUE gets an enemy cry, and any gender but GENDER_F a man's.
uint32_t DeathSoundId(std::string_view teamName, uint32_t genderId)
{
    const bool isFemale = genderId == SoldierConfigHelper::GENDER_F;
    if (teamName == TeamHelper::BLUE) {
        return isFemale ? ConstantsIdHelper::ALLY_FEM_DEATH : ConstantsIdHelper::ALLY_MAN_DEATH;
    }
    return isFemale ? ConstantsIdHelper::ENEMY_FEM_DEATH : ConstantsIdHelper::ENEMY_MAN_DEATH;
}

} // namespace

// The config must not be null. The fire type is read from the member, since the parameter has been
// moved from, which works because _weaponConfig is declared before _isAutomaticWeapon.
SoldierSfxModule::SoldierSfxModule(const SoldierConfig& soldierConfig, Ref<WeaponConfig> weaponConfig,
                                   std::string_view teamName)
    : _weaponConfig(std::move(weaponConfig)),
      _isAutomaticWeapon(_weaponConfig->FireType() == WeaponFireType::AUTO),
      _deathSoundId(DeathSoundId(teamName, soldierConfig.genderId))
{
    _fmodEvent = GameSoundEvents::WeaponEvent(_weaponConfig->Family(), _isAutomaticWeapon);
    // For a family without sounds this is the bare prefix. It is not sent, as SetWeaponPlay tests
    // the name without prefix.
    _oneShotEvent = AudioConfigModel::EVENT_PREFIX + _fmodEvent;
}

void SoldierSfxModule::Initialize(Quillon::Environment&)
{
    _healthModule = owner->GetModule<HealthModule>();
    _weaponModule = owner->GetModule<WeaponModule>();
    owner->removed.Bind({this, &SoldierSfxModule::OnRemoved});
    if (_healthModule) {
        _healthModule->killed.Bind({this, &SoldierSfxModule::OnKilled});
    }
    if (_weaponModule) {
        // Only a loop has to be stopped when the shooting ends, so other weapons do not listen to
        // the state.
        if (_isAutomaticWeapon) {
            _weaponModule->stateChanged.Bind({this, &SoldierSfxModule::OnWeaponStateChanged});
        }
        _weaponModule->shot.Bind({this, &SoldierSfxModule::OnShot});
    }
    _audioConfigModel = GameAccessor::GetModel<AudioConfigModel>();
}

// For an automatic weapon the first shot sends PLAY, further shots find the flag set and send
// nothing, and the next call with false sends STOP.
void SoldierSfxModule::SetWeaponPlay(bool value)
{
    // A family without sounds, the shield's, plays nothing rather than an event that no bank has.
    if (value == _weaponPlay || _fmodEvent.empty()) {
        return;
    }
    _weaponPlay = value;
    if (_isAutomaticWeapon) {
        const SoundActionType action = value ? SoundActionType::PLAY : SoundActionType::STOP;
        GameAccessor::Dispatch(
            SoundActionCommand{.soundPath = _fmodEvent, .busType = AudioBusType::WEAPON, .actionType = action});
        return;
    }
    if (value) {
        GameAccessor::Dispatch(OneShotSoundCommand{.soundPath = _oneShotEvent});
        _weaponPlay = false;
    }
}

void SoldierSfxModule::OnShot(WeaponModule&)
{
    SetWeaponPlay(true);
}

// Any state but SHOOTING ends the loop; if none is playing, the call has no effect.
void SoldierSfxModule::OnWeaponStateChanged(WeaponModule& weapon)
{
    if (weapon.State() != WeaponState::SHOOTING) {
        SetWeaponPlay(false);
    }
}

void SoldierSfxModule::OnKilled(HealthModule&)
{
    const ConstantMusicInfo* cry = _audioConfigModel ? _audioConfigModel->musicInfosById.Find(_deathSoundId) : nullptr;
    GameAccessor::Dispatch(OneShotSoundCommand{.soundPath = AudioConfigModel::EVENT_PREFIX + (cry ? cry->path : "")});
    // Ends a loop still playing at the moment of death, without waiting for the weapon to change
    // state.
    SetWeaponPlay(false);
}

void SoldierSfxModule::OnRemoved(Quillon::Agent&)
{
    SetWeaponPlay(false);
}

// Each source is checked first, as a soldier may lack either module. Unhooking comes before the
// silencing, so no handler can start the loop again afterwards.
void SoldierSfxModule::Reset()
{
    AbstractModule::Reset();
    if (_weaponModule) {
        _weaponModule->shot.UnbindAll(this);
        _weaponModule->stateChanged.UnbindAll(this);
        _weaponModule->shotFailed.UnbindAll(this);
    }
    if (_healthModule) {
        _healthModule->killed.UnbindAll(this);
    }
    if (owner) {
        owner->removed.UnbindAll(this);
    }
    SetWeaponPlay(false);
}

// Only lets go of the references; the handlers and a playing loop are dealt with in Reset.
void SoldierSfxModule::OnDispose()
{
    AbstractModule::OnDispose();
    _healthModule = nullptr;
    _weaponModule = nullptr;
    _weaponConfig = nullptr;
    _audioConfigModel = nullptr;
}

} // namespace Halberd
