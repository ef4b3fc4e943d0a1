#pragma once

#include "engine/scene/Component.h"
#include "game/data/weapons/WeaponEnums.h"

namespace Quillon {
class Agent;
}

namespace Halberd {

class WeaponFxModule;

/// Places its effect by the muzzle of one of an agent's weapons. The effect that carries it calls `Reset` with the
/// agent; the component never starts by itself.
class AbstractWeaponFxComponent : public Component
{
    DECLARE_TYPE(AbstractWeaponFxComponent, Component);

public:
    static void Describe(TypeBuilder<AbstractWeaponFxComponent>& type);

    /// Looks up the agent's weapon effect module, which may be missing.
    virtual void Reset(Quillon::Agent& agent);

protected:
    /// The bullet anchor of the slot, or null when the agent has no such weapon.
    Engine::SceneObject* FindAnchor() const;

    WeaponSlot _weaponSlotType = WeaponSlot::ACTIVE;
    /// Kept for the templates; every weapon of a slot shares its anchor.
    int _weaponIndex = 0;
    Handle<WeaponFxModule> _weaponFxModule;
};

/// Moves the effect to the muzzle once, at reset.
class InitToWeaponPositionFxComponent final : public AbstractWeaponFxComponent
{
    DECLARE_TYPE(InitToWeaponPositionFxComponent, AbstractWeaponFxComponent);

public:
    static void Describe(TypeBuilder<InitToWeaponPositionFxComponent>& type) {}

    void Reset(Quillon::Agent& agent) override;
};

/// Turns the effect as the muzzle is turned, once, at reset.
class InitToWeaponRotationFxComponent final : public AbstractWeaponFxComponent
{
    DECLARE_TYPE(InitToWeaponRotationFxComponent, AbstractWeaponFxComponent);

public:
    static void Describe(TypeBuilder<InitToWeaponRotationFxComponent>& type) {}

    void Reset(Quillon::Agent& agent) override;
};

/// Keeps the effect on the muzzle after every frame's updates, from its reset until it stops; a pause holds it.
class AbstractFellowWeaponFxComponent : public AbstractWeaponFxComponent
{
    DECLARE_TYPE(AbstractFellowWeaponFxComponent, AbstractWeaponFxComponent);

public:
    static void Describe(TypeBuilder<AbstractFellowWeaponFxComponent>& type) {}

    void Reset(Quillon::Agent& agent) override;
    void Stop();
    void Pause();
    void Resume();

protected:
    virtual void Follow(const Engine::SceneObject& anchor) = 0;

    void OnLateUpdate() override;

    Handle<Engine::SceneObject> _anchor;
    bool _isPlaying = false;
};

class FellowWeaponPositionFxComponent final : public AbstractFellowWeaponFxComponent
{
    DECLARE_TYPE(FellowWeaponPositionFxComponent, AbstractFellowWeaponFxComponent);

public:
    static void Describe(TypeBuilder<FellowWeaponPositionFxComponent>& type) {}

protected:
    void Follow(const Engine::SceneObject& anchor) override;
};

class FellowWeaponRotationFxComponent final : public AbstractFellowWeaponFxComponent
{
    DECLARE_TYPE(FellowWeaponRotationFxComponent, AbstractFellowWeaponFxComponent);

public:
    static void Describe(TypeBuilder<FellowWeaponRotationFxComponent>& type) {}

protected:
    void Follow(const Engine::SceneObject& anchor) override;
};

} // namespace Halberd
