#pragma once

#include "ai/runtime/world/Timer.h"
#include "game/battle/replay/ReplayableData.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Quillon {
class AbstractModule;
class ArchetypeModule;
class LocomotionModule;
} // namespace Quillon

namespace Halberd {

class Buff;
class StatModule;
class WeaponModule;

/// A track that lets go of its module, which the agent's leaving or the battle's disposal may free.
class IReplayableModuleData
{
public:
    virtual ~IReplayableModuleData() = default;

    /// Unbinds from the module, if it still has one; the entries stay.
    virtual void Unbind() = 0;
};

/// A track fed by one module of an agent, which it holds by a handle. The tracks' constructors live with the modules'
/// headers, which their bodies need.
template <class TModule, class TValue>
class AbstractReplayableModuleData : public AbstractReplayableData<TValue>, public IReplayableModuleData
{
public:
    virtual void BindModule(TModule& module) { _module = &module; }
    virtual void UnbindModule(TModule& module) = 0;

    void Unbind() override
    {
        if (TModule* module = _module.Get()) {
            UnbindModule(*module);
        }
        _module = nullptr;
    }

    void Dispose() override
    {
        AbstractReplayableData<TValue>::Dispose();
        Unbind();
    }

protected:
    using AbstractReplayableData<TValue>::AbstractReplayableData;

    Handle<TModule> _module;
};

/// The base of the tracks that an AI timer of the module's world samples, every `tickRate` seconds, for as long as
/// the track is bound.
class ITimedReplayableData
{
public:
    static constexpr char TIMER_NAME[] = "AbstractTimedReplayableModule";

    virtual ~ITimedReplayableData() = default;

protected:
    /// Starts a timer that never ends in the world of the module's agent.
    Ref<Quillon::Timer> StartTimer(const Quillon::AbstractModule& module, float tickRate);
    static void StopTimer(Ref<Quillon::Timer>& timer);
};

template <class TModule, class TValue>
class AbstractTimedReplayableModuleData : public AbstractReplayableModuleData<TModule, TValue>,
                                          protected ITimedReplayableData
{
public:
    /// Seconds of AI time between two samples.
    virtual float tickRate() const = 0;

    void BindModule(TModule& module) override
    {
        AbstractReplayableModuleData<TModule, TValue>::BindModule(module);
        _timer = StartTimer(module, tickRate());
        _timer->ticked.Bind({this, &AbstractTimedReplayableModuleData::OnTimerTicked});
    }

    void UnbindModule(TModule&) override { StopTimer(_timer); }

protected:
    using AbstractReplayableModuleData<TModule, TValue>::AbstractReplayableModuleData;

    virtual void OnTimerTicked(Quillon::Timer& timer) = 0;

    Ref<Quillon::Timer> _timer;
};

/// The agent's world position, sampled by an AI timer. It records only moves of 0.1 or more, so its value is always
/// the last position recorded; the first sample records the absolute position.
class ReplayablePosition final : public AbstractTimedReplayableModuleData<Quillon::LocomotionModule, Vector3>
{
public:
    static constexpr char DATA_KEY[] = "position";
    static constexpr float TICK_RATE = 0.3f;

    ReplayablePosition();

    float tickRate() const override { return TICK_RATE; }
    void BindModule(Quillon::LocomotionModule& module) override;

protected:
    Vector3 Do(const Vector3& delta, const Vector3& value) const override { return value + delta; }
    Vector3 Undo(const Vector3& delta, const Vector3& value) const override { return value - delta; }
    void OnTimerTicked(Quillon::Timer& timer) override;

private:
    /// Squared, so a move of less than 0.1.
    static constexpr float MIN_SQUARED_MOVE = 0.01f;

    Vector3 _lastRecordedPosition{0, 0, 0};
    Handle<Engine::SceneObject> _transform;
};

/// One stat of the agent, as buffs raise and lower it.
class ReplayableStat final : public AbstractReplayableModuleData<StatModule, float>
{
public:
    static constexpr char STAT_PREFIX[] = "stat";

    static int GetReplayableStatId(int statIndex);

    ReplayableStat(int statIndex, float initialValue);

    void BindModule(StatModule& module) override;
    void UnbindModule(StatModule& module) override;

protected:
    float Do(const float& delta, const float& value) const override { return value + delta; }
    float Undo(const float& delta, const float& value) const override { return value - delta; }

private:
    void OnBuffAdded(StatModule& module, Buff& buff);
    void OnBuffRemoved(StatModule& module, Buff& buff, bool endedNaturally);
    float Amount(const StatModule& module, const Buff& buff) const;
};

/// The tags added since binding and not removed, each followed by ";", in the order of their addition. A delta is
/// "+TAG" or "-TAG".
class ReplayableTag final : public AbstractReplayableModuleData<Quillon::ArchetypeModule, std::string>
{
public:
    static constexpr char NAME[] = "tag";

    ReplayableTag();

    void BindModule(Quillon::ArchetypeModule& module) override;
    void UnbindModule(Quillon::ArchetypeModule& module) override;

    /// Only whole entries go: removing "COVER" leaves "AT_COVER;" whole.
    static std::string WithoutTag(std::string_view value, std::string_view tag);

protected:
    std::string Do(const std::string& delta, const std::string& value) const override;
    std::string Undo(const std::string& delta, const std::string& value) const override;

private:
    void OnTagAdded(const std::string& tag);
    void OnTagRemoved(const std::string& tag);
};

/// An integer of the weapon, recorded as it changes; each records its first value when bound.
class AbstractReplayableWeaponData : public AbstractReplayableModuleData<WeaponModule, int>
{
protected:
    using AbstractReplayableModuleData::AbstractReplayableModuleData;

    int Do(const int& delta, const int& value) const override { return value + delta; }
    int Undo(const int& delta, const int& value) const override { return value - delta; }

    /// Records the difference from the current value, if any.
    void RecordValue(int value);
};

class ReplayableWeaponState final : public AbstractReplayableWeaponData
{
public:
    static constexpr char NAME[] = "Weapon state";

    ReplayableWeaponState();

    void BindModule(WeaponModule& module) override;
    void UnbindModule(WeaponModule& module) override;
    std::string currentStringValue() const override;

private:
    void OnWeaponStateChanged(WeaponModule& module);
};

class ReplayableWeaponBlockState final : public AbstractReplayableWeaponData
{
public:
    static constexpr char NAME[] = "Weapon block state";

    ReplayableWeaponBlockState();

    void BindModule(WeaponModule& module) override;
    void UnbindModule(WeaponModule& module) override;
    std::string currentStringValue() const override;

private:
    void OnWeaponBlockerChanged(WeaponModule& module);
};

class ReplayableWeaponMagazine final : public AbstractReplayableWeaponData
{
public:
    static constexpr char NAME[] = "Weapon magazine";

    ReplayableWeaponMagazine();

    void BindModule(WeaponModule& module) override;
    void UnbindModule(WeaponModule& module) override;
    std::string currentStringValue() const override;

private:
    void OnWeaponShot(WeaponModule& module);
    void OnWeaponReloaded(WeaponModule& module);

    int _magazineSize = 0;
};

class ReplayableWeaponCritBullets final : public AbstractReplayableWeaponData
{
public:
    static constexpr char NAME[] = "Weapon critical bullets";

    ReplayableWeaponCritBullets();

    void BindModule(WeaponModule& module) override;
    void UnbindModule(WeaponModule& module) override;
    std::string currentStringValue() const override;

private:
    void OnWeaponChanged(WeaponModule& module);

    int _criticalBulletsCount = 0;
};

class ReplayableWeaponCritFirstIndex final : public AbstractReplayableWeaponData
{
public:
    static constexpr char NAME[] = "Weapon crit first index";

    ReplayableWeaponCritFirstIndex();

    void BindModule(WeaponModule& module) override;
    void UnbindModule(WeaponModule& module) override;

private:
    void OnWeaponChanged(WeaponModule& module);
};

} // namespace Halberd
