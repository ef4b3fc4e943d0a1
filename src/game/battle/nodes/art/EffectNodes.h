#pragma once

#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FxModules.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

// The nodes that show the battle's effects on soldiers. An effect is played through a soldier's effect module, with
// the running agent as its source; a lifetime of 0 or less lasts until the effect ends or is stopped. The nodes that
// stop their effects do so when the tree is interrupted or ends, if the tree file flags them.

namespace Quillon {
class SmartObject;
}

namespace Halberd {

/// "Art/Fx/Play/Play Effect". Parameter 0: the effect's path; 1: the soldier or the set; 2, optional: the lifetime;
/// 3, optional: where the effect stands, at each soldier otherwise.
class PlayFxActionNode final : public AbstractGenericActionNode<AbilityFxModule>
{
    DECLARE_TYPE(PlayFxActionNode, AbstractGenericActionNode);

protected:
    void Terminate() override { Stop(); }
    void Interrupt() override { Stop(); }
    void Start() override;
    bool Complete() override;

private:
    void PlayFx(Quillon::Agent& target, const std::string& path, float lifetime, std::optional<Vector3> position);
    void Stop();
};

/// "Art/Fx/Play/Play Order Effect". Parameter 0: the effect's path; 1: the soldier or the set; 2, optional: the
/// lifetime. The order effect modules announce the start and end of the order effects that the order views follow.
class PlayOrderFxActionNode final : public AbstractGenericActionNode<OrderFxModule>
{
    DECLARE_TYPE(PlayOrderFxActionNode, AbstractGenericActionNode);

protected:
    void Terminate() override { Stop(); }
    void Interrupt() override { Stop(); }
    void Start() override;
    bool Complete() override;

private:
    void PlayFx(Quillon::Agent& target, const std::string& path, float lifetime);
    void Stop();
};

/// "Art/Fx/Play/Play Anchor Effect". Parameter 0: the effect's path; 1: the anchor smart object; 2, optional: the
/// lifetime. A trail from the running agent to the anchor, held by the running agent's own module.
class PlayAnchorFxActionNode final : public AbstractGenericActionNode<AbilityFxModule>
{
    DECLARE_TYPE(PlayAnchorFxActionNode, AbstractGenericActionNode);

protected:
    void Terminate() override { Stop(); }
    void Interrupt() override { Stop(); }
    void Start() override;
    bool Complete() override;

private:
    void PlayFx(const std::string& path, float lifetime, const Quillon::SmartObject& anchor);
    void Stop();
};

/// "Art/Fx/Play/Play Explosion Effect". Parameter 0: the effect's path; 1: the soldier or the set; 2, optional: the
/// lifetime; 3, optional: where it stands; 4, optional: its radius, 0 otherwise. Nothing to play is no failure.
class PlayExplosionFxActionNode final : public AbstractGenericActionNode<AbilityFxModule>
{
    DECLARE_TYPE(PlayExplosionFxActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;

private:
    void PlayFx(Quillon::Agent& target, const std::string& path, float lifetime, std::optional<Vector3> position);
};

/// "Art/Fx/Play/Play Flash Effect". Parameter 0: the soldier or the set; 1: the flash point, a point or an agent (one
/// unit in front of it); 2, 3 and 4, optional: the intensity, the colour and the lifetime of the flash, which replace
/// the flash effect's own.
class PlayFlashFxActionNode final : public AbstractGenericActionNode<AbilityFxModule>
{
    DECLARE_TYPE(PlayFlashFxActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;

private:
    void PlayFx(Quillon::Agent& target);
};

/// "Art/Fx/Specific Fx Node/Play EMP Explosion Effect". Parameter 0: the soldier at the heart of the explosion; 1: the
/// agents that the order aims at, kept by the running agent's order effects; 2: a value handed to the effect.
class PlayEmpExplosionFxActionNode final : public AbstractGenericActionNode<OrderFxModule>
{
    DECLARE_TYPE(PlayEmpExplosionFxActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Art/Fx/Specific Fx Node/Play Drone Strike Effect". Parameter 0: the point struck; 1: the beam's length. The beam
/// leaves the running agent, and lasts as its particles do.
class PlayDroneStrikeFxActionNode final : public AbstractGenericActionNode<AbilityFxModule>
{
    DECLARE_TYPE(PlayDroneStrikeFxActionNode, AbstractGenericActionNode);

protected:
    void Terminate() override { StopFx(); }
    void Interrupt() override { StopFx(); }
    void Start() override;
    bool Complete() override;

private:
    void StopFx();
};

/// "Art/Fx/Play/Play Cone Bullet Effect". Parameter 0: the effect's path; 1: the soldier or the set; 2: the cone's
/// radius; 3: its angle; 4, optional: the lifetime.
class PlayConeBulletFxActionNode final : public AbstractGenericActionNode<AbilityFxModule>
{
    DECLARE_TYPE(PlayConeBulletFxActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// The spray of bullets that leaves the running agent's weapon. Parameter 0: its width; 1: its length; 2: the
/// lifetime.
class AbstractSpreadBulletFxActionNode : public AbstractGenericActionNode<AbilityFxModule>
{
    DECLARE_TYPE(AbstractSpreadBulletFxActionNode, AbstractGenericActionNode);

protected:
    void Terminate() override { StopFx(); }
    void Interrupt() override { StopFx(); }
    void Start() override;
    bool Complete() override;

    virtual FxType BulletFxType() const = 0;

private:
    void StopFx();
};

/// "Art/Fx/Specific Fx Node/Play Heavy Gunner Bullet Effect".
class PlayHeavyGunnerBulletActionNode final : public AbstractSpreadBulletFxActionNode
{
    DECLARE_TYPE(PlayHeavyGunnerBulletActionNode, AbstractSpreadBulletFxActionNode);

protected:
    FxType BulletFxType() const override { return FxType::HEAVY_GUNNER_BULLET; }
};

/// "Art/Fx/Specific Fx Node/Play Sentry Bullet Effect".
class PlaySentryBulletFxActionNode final : public AbstractSpreadBulletFxActionNode
{
    DECLARE_TYPE(PlaySentryBulletFxActionNode, AbstractSpreadBulletFxActionNode);

protected:
    FxType BulletFxType() const override { return FxType::SENTRY_BULLET; }
};

/// "Art/Fx/Play/Line Effect". Parameter 0: the soldier or the set that the running agent's ability reaches. One line
/// effect on the running agent links it to all of them, with the ability that it is casting.
class LineFxActionNode final : public AbstractGenericActionNode<AbilityModule, AbilityFxModule>
{
    DECLARE_TYPE(LineFxActionNode, AbstractGenericActionNode);

protected:
    void Terminate() override { Stop(); }
    void Interrupt() override { Stop(); }
    void Start() override;
    bool Complete() override;

private:
    void PlayFx(FxType fxType, float lifetime, const Quillon::AgentList& targets);
    void Stop() { StopFx(FxType::ABILITY_LINE_FEEDBACK); }
    void StopFx(FxType fxType);
};

} // namespace Halberd
