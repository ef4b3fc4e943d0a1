#pragma once

#include "ai/runtime/agents/AbstractModule.h"

namespace Halberd {

class AudioConfigModel;
class HealthModule;
class SoldierConfig;
class WeaponConfig;
class WeaponModule;

/// Plays a soldier's gunfire, as one loop for an automatic weapon and as a sound a shot for the others, and its cry
/// when it dies.
class SoldierSfxModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(SoldierSfxModule, AbstractModule);

public:
    /// The weapon's sound follows from its family and fire type, the cry from the team and the gender.
    SoldierSfxModule(const SoldierConfig& soldierConfig, Ref<WeaponConfig> weaponConfig, std::string_view teamName);

    bool IsAuto() const { return _isAutomaticWeapon; }

    /// Without "event:/"; empty for a family without sounds.
    const std::string& weaponEvent() const { return _fmodEvent; }
    uint32_t deathSoundId() const { return _deathSoundId; }

    /// A one-shot weapon is off again at once, so that every shot plays.
    void SetWeaponPlay(bool value);

    void Initialize(Quillon::Environment& environment) override;
    void Reset() override;

protected:
    void OnDispose() override;

private:
    void OnShot(WeaponModule& weapon);
    void OnWeaponStateChanged(WeaponModule& weapon);
    void OnKilled(HealthModule& health);
    void OnRemoved(Quillon::Agent& agent);

    Handle<HealthModule> _healthModule;
    Handle<WeaponModule> _weaponModule;
    bool _weaponPlay = false;
    Ref<WeaponConfig> _weaponConfig;
    Handle<AudioConfigModel> _audioConfigModel;
    std::string _fmodEvent;
    /// The same with its prefix, as a one-shot plays it at every shot.
    std::string _oneShotEvent;
    bool _isAutomaticWeapon = false;
    uint32_t _deathSoundId = 0;
};

} // namespace Halberd
