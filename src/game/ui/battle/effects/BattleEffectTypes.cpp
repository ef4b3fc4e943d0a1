/*
 * Enters the battle's effect behaviours, their helper components and a few views into the type
 * registry the caller passes in. It is one straight run of Add calls with no condition and no
 * state of its own, so a call of the function always goes through the whole list. What a type
 * exposes by field name is not decided here but in its own static Describe, as with the anchor and
 * animator components.
 */
#include "game/ui/battle/effects/BattleEffectTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/ui/battle/effects/AnchorFxComponents.h"
#include "game/ui/battle/effects/AnimatorFxComponent.h"
#include "game/ui/battle/effects/EnvironmentFxViews.h"
#include "game/ui/battle/effects/FallenBodiesView.h"
#include "game/ui/battle/effects/FxViews.h"
#include "game/ui/battle/effects/OverTimeBehaviours.h"
#include "game/ui/battle/effects/ParticleSystemFxBehaviours.h"
#include "game/ui/battle/effects/ParticleSystemFxComponents.h"
#include "game/ui/battle/effects/TargetFxComponents.h"
#include "game/ui/battle/effects/areas/AirSupportFxBehaviours.h"
#include "game/ui/battle/effects/areas/AreaFxBehaviours.h"
#include "game/ui/battle/effects/areas/AreaMeshFxBehaviours.h"
#include "game/ui/battle/effects/shots/ExplosionFxBehaviours.h"
#include "game/ui/battle/effects/shots/FlashFxBehaviour.h"
#include "game/ui/battle/effects/shots/GrenadeFxBehaviours.h"
#include "game/ui/battle/effects/shots/GunTrailComponent.h"
#include "game/ui/battle/effects/shots/ImpactFxBehaviours.h"
#include "game/ui/battle/effects/shots/MuzzleShotFxBehaviours.h"
#include "game/ui/battle/effects/shots/QuadShotFxBehaviours.h"
#include "game/ui/battle/effects/shots/ShotFxBehaviours.h"
#include "game/ui/battle/effects/shots/SpreadBulletFxBehaviours.h"
#include "game/ui/battle/effects/shots/StrikeFxBehaviours.h"
#include "game/ui/battle/effects/shots/TrailFxBehaviours.h"
#include "game/ui/battle/effects/shots/WeaponFxComponents.h"
#include "game/ui/battle/effects/soldiers/BlinkFx.h"
#include "game/ui/battle/effects/soldiers/ColorWarpFx.h"
#include "game/ui/battle/effects/soldiers/HoldCoverFxBehaviours.h"
#include "game/ui/battle/effects/soldiers/LineFxBehaviours.h"
#include "game/ui/battle/effects/soldiers/ShieldFxBehaviours.h"
#include "game/ui/battle/effects/soldiers/StatusFxBehaviours.h"
#include "game/ui/battle/effects/soldiers/StealthFxBehaviours.h"
#include "game/ui/battle/effects/soldiers/SupportFxBehaviours.h"

namespace Halberd {

// A new effect class needs two changes here: its header among the includes above, because Add
// takes the class itself as a template argument, and its name in one of the calls. Each type is
// listed once, and one call takes from one to five of them. Within a call, the names starting with
// Abstract stand before the others.
void RegisterBattleEffectTypes(TypeRegistry& types)
{
    types.Add<AbstractWeaponFxComponent, InitToWeaponPositionFxComponent, InitToWeaponRotationFxComponent>();
    types.Add<AbstractFellowWeaponFxComponent, FellowWeaponPositionFxComponent, FellowWeaponRotationFxComponent>();
    types.Add<FellowTargetPositionXZFxComponent, FellowTargetPositionYFxComponent, InitToTargetDirectionFxComponent>();
    types.Add<InitToTargetPositionXZFxComponent, InitToTargetPositionRandomizeComponent>();
    // LinkedFxBehaviour looks for a LinkedPositionFxComponent on its own object, so an effect that
    // is to follow two agents needs both of these types. AnchorPositionFxComponent works without
    // that behaviour, but its static GetAnchor also serves the link. The base class
    // AbstractInGameFxBehaviour is not added by this function.
    types.Add<AnchorPositionFxComponent, LinkedPositionFxComponent, LinkedFxBehaviour>();
    types.Add<AbstractAbilityShotFxBehaviour, BulletFxBehaviour, BulletWithSmokeFxBehaviour, XYZBulletFxBehaviour>();
    types.Add<AbstractQuadShotFxBehaviour, BulletFxExecuteBehaviour, BulletFxHeadShotBehaviour>();
    types.Add<AbstractOverTimeBehaviour, AlphaOverTimeBehaviour, SingleColorOverTimeBehaviour>();
    types.Add<DoubleColorOverTimeBehaviour, MoveOverTimeBehaviour, RotateOverTimeBehaviour, ScaleOverTimeBehaviour>();
    types.Add<WarpOverTimeBehaviour>();
    types.Add<FallenBodiesView>();
    types.Add<TrailFxBehaviour, WeaponTrailFxBehaviour, AnchorTrailFxBehaviour, StunGrenadeTrailFxBehaviour>();
    types.Add<ParticleTrailFxBehaviour>();
    types.Add<AbstractParticleSystemFxComponent, ParticleSystemFxComponent, AutoParticleSystemFxComponent>();
    types.Add<BurstingParticleSystemFxComponent>();
    types.Add<StaticParticleSystemFxBehaviour, DynamicParticleSystemFxBehaviour, AutoParticleSystemFxBehaviour>();
    types.Add<ImpactFxBehaviour, FocusImpactFxBehaviour, ImpactHeadShotBehaviour, ClipeusImpactFxBehaviour>();
    types.Add<AbstractExplosionFxBehaviour, ExplosionFxBehaviour, BlackoutExplosionFxBehaviour>();
    types.Add<EmpExplosionFxBehaviour, StandardExplosionFxBehaviour>();
    types.Add<AbstractSpreadBulletFxBehaviour, HeavyGunnerFxBehaviour, SentryBulletFxBehaviour>();
    types.Add<AbstractConeBulletFxBehaviour, ClearThePathBulletFxBehaviour>();
    types.Add<GoodFriendsBulletFxBehaviour, AbilityShotHudFxBehaviour>();
    types.Add<BlinkFxComponent>();
    types.Add<AbstractGrenadeFxBehaviour, GrenadeFxBehaviour, StunGrenadeFxBehaviour>();
    types.Add<AbstractAirSupportFxBehaviour, AirSupportShadowFxBehaviour, AirSupportImpactFxBehaviour>();
    types.Add<DroneStrikeFxBehaviour, ExplosiveRoundsFxBehaviour, DeathFxBehaviour>();
    // AnimatorFxComponent cannot end an effect alone: it calls Stop on the
    // AbstractInGameFxBehaviour given to its Initialize, so it has to be paired with a type
    // derived from that class.
    types.Add<AnimatorFxComponent, AnimatorDrivenFxBehaviour, KnifeThrowBladeFxBehaviour, MuzzleFlashFxBehaviour,
              DynamicMuzzleFlashFxBehaviour>();
    types.Add<LineFxBehaviour, TargetingLineFXBehaviour, GunTrailComponent>();
    types.Add<AbstractAreaFxBehaviour, AbstractCircleAreaFxBehaviour, AbstractConeAreaFxBehaviour>();
    types.Add<AbstractRectangularAreaFxBehaviour, GrenadeAreaFxBehaviour, HealStationAreaFxBehaviour>();
    types.Add<StickyBombAreaFxBehaviour, ClearThePathAreaFxBehaviour, PiercingRoundAreaFxBehaviour>();
    types.Add<SentryAreaFxBehaviour, AirSupportAreaFxBehaviour, QuenrixAreaFxBehaviour>();
    types.Add<FireSupportDurationFxBehaviour>();
    types.Add<AbstractStatusFxBehaviour, CharmedFxBehaviour, TauntedFxBehaviour, BuffDebuffFxBehaviour>();
    types.Add<CleanseFxBehaviour, HealFxBehaviour, OracleScanFxBehaviour, CallingSMISupportFxBehaviour>();
    types.Add<ReceivingSMISupportFxBehaviour, FlashFxBehaviour>();
    types.Add<ShieldFxBehaviour, SiegeShieldFxBehaviour, StealthFxBehaviour, StealthVariantFxBehaviour>();
    types.Add<ColorWarpFxComponent, GenericColorWarpingFxBehaviour, ColorWarpingBehaviour>();
    types.Add<AbstractHoldFxBehaviour, HoldCoverActivationFxBehaviour, HoldCoverDesactivationFxBehaviour>();
    types.Add<HoldCoverDurationFxBehaviour>();
    types.Add<AbstractFxView, HB_AbstractFxView, SimpleFxView, CinematicFxView>();
    // These three work independently of each other. The first shows one of four objects according
    // to the arena's environment, the second creates a list of effects if the device settings
    // allow it, and the third pauses and resumes particle systems along with the simulated world.
    types.Add<EnvironmentFxBehaviour, EnvironmentFxSpawnerView, SceneryFxView>();
}

} // namespace Halberd
