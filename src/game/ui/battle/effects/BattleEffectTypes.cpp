#include "game/ui/battle/effects/BattleEffectTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/ui/battle/effects/AirSupportFxBehaviours.h"
#include "game/ui/battle/effects/AnchorFxComponents.h"
#include "game/ui/battle/effects/AnimatorFxComponent.h"
#include "game/ui/battle/effects/AreaFxBehaviours.h"
#include "game/ui/battle/effects/AreaMeshFxBehaviours.h"
#include "game/ui/battle/effects/BlinkFx.h"
#include "game/ui/battle/effects/ColorWarpFx.h"
#include "game/ui/battle/effects/EnvironmentFxViews.h"
#include "game/ui/battle/effects/ExplosionFxBehaviours.h"
#include "game/ui/battle/effects/FlashFxBehaviour.h"
#include "game/ui/battle/effects/FxViews.h"
#include "game/ui/battle/effects/GrenadeFxBehaviours.h"
#include "game/ui/battle/effects/GunTrailComponent.h"
#include "game/ui/battle/effects/HoldCoverFxBehaviours.h"
#include "game/ui/battle/effects/ImpactFxBehaviours.h"
#include "game/ui/battle/effects/LineFxBehaviours.h"
#include "game/ui/battle/effects/MuzzleShotFxBehaviours.h"
#include "game/ui/battle/effects/OverTimeBehaviours.h"
#include "game/ui/battle/effects/ParticleSystemFxBehaviours.h"
#include "game/ui/battle/effects/ParticleSystemFxComponents.h"
#include "game/ui/battle/effects/QuadShotFxBehaviours.h"
#include "game/ui/battle/effects/ShieldFxBehaviours.h"
#include "game/ui/battle/effects/ShotFxBehaviours.h"
#include "game/ui/battle/effects/SpreadBulletFxBehaviours.h"
#include "game/ui/battle/effects/StatusFxBehaviours.h"
#include "game/ui/battle/effects/StealthFxBehaviours.h"
#include "game/ui/battle/effects/StrikeFxBehaviours.h"
#include "game/ui/battle/effects/SupportFxBehaviours.h"
#include "game/ui/battle/effects/TargetFxComponents.h"
#include "game/ui/battle/effects/TrailFxBehaviours.h"
#include "game/ui/battle/effects/WeaponFxComponents.h"

namespace Halberd {

void RegisterBattleEffectTypes(TypeRegistry& types)
{
    types.Add<AbstractWeaponFxComponent, InitToWeaponPositionFxComponent, InitToWeaponRotationFxComponent>();
    types.Add<AbstractFellowWeaponFxComponent, FellowWeaponPositionFxComponent, FellowWeaponRotationFxComponent>();
    types.Add<FellowTargetPositionXZFxComponent, FellowTargetPositionYFxComponent, InitToTargetDirectionFxComponent>();
    types.Add<InitToTargetPositionXZFxComponent, InitToTargetPositionRandomizeComponent>();
    types.Add<AnchorPositionFxComponent, LinkedPositionFxComponent, LinkedFxBehaviour>();
    types.Add<AbstractAbilityShotFxBehaviour, BulletFxBehaviour, BulletWithSmokeFxBehaviour, XYZBulletFxBehaviour>();
    types.Add<AbstractQuadShotFxBehaviour, BulletFxExecuteBehaviour, BulletFxHeadShotBehaviour>();
    types.Add<AbstractOverTimeBehaviour, AlphaOverTimeBehaviour, SingleColorOverTimeBehaviour>();
    types.Add<DoubleColorOverTimeBehaviour, MoveOverTimeBehaviour, RotateOverTimeBehaviour, ScaleOverTimeBehaviour>();
    types.Add<WarpOverTimeBehaviour>();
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
    types.Add<AnimatorFxComponent, KnifeThrowBladeFxBehaviour, MuzzleFlashFxBehaviour, DynamicMuzzleFlashFxBehaviour>();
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
    types.Add<EnvironmentFxBehaviour, EnvironmentFxSpawnerView, SceneryFxView>();
}

} // namespace Halberd
