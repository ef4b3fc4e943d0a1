/*
 * Runs the effects shown where attacks land. Reset prepares each run from the agents and
 * parameters of the launch, because one instance can serve many runs. ImpactFxBehaviour and
 * ClipeusImpactFxBehaviour also subscribe to agents' modules: the first stops itself on the
 * shooter's signals, the second plays a burst on its target's health changes. Both drop old
 * subscriptions in Reset before taking new ones, and drop them again in Stop.
 * ImpactHeadShotBehaviour instead passes values to a shader, some once per run and the scale on
 * each update.
 */
#include "game/ui/battle/effects/shots/ImpactFxBehaviours.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "base/math/Random.h"
#include "base/math/Scalar.h"
#include "base/object/Global.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/battle/effects/OverTimeBehaviours.h"
#include "game/ui/battle/effects/TargetFxComponents.h"

#include <algorithm>

namespace Halberd {
namespace {

constexpr size_t CRITICAL_PARAMETER = 0;

/// One size, or a range from the smaller end to the larger.
MinMax<float> SizeValue(Vector2 size)
{
    // The ends may come in either order: (2, 1) gives the range 1 to 2, while (0.5, 0.5) gives the
    // single value 0.5.
    if (Math::Approximately(size.x, size.y)) {
        return MinMax<float>(size.x);
    }
    return MinMax<float>(std::min(size.x, size.y), std::max(size.x, size.y));
}

// An agent that is missing or has no actor counts as standing at the origin, so callers can
// subtract positions without checks of their own.
Vector3 ActorPosition(const Handle<Quillon::Agent>& agent)
{
    return agent && agent->actor ? agent->actor->position : Vector3(0);
}

} // namespace

void ImpactFxBehaviour::Describe(TypeBuilder<ImpactFxBehaviour>& type)
{
    type.Field("impactTrailParticleSystem", &Self::_impactTrailParticleSystem);
    type.Field("teamBlueColors", &Self::_teamBlueColors);
    type.Field("teamRedColors", &Self::_teamRedColors);
    type.Field("normalSize", &Self::_normalSize);
    type.Field("criticalSize", &Self::_criticalSize);
}

void ImpactFxBehaviour::Initialize()
{
    DynamicParticleSystemFxBehaviour::Initialize();
    _fellowTargetPositionYFxComponent = Owner().GetComponent<FellowTargetPositionYFxComponent>();
    // Inactive objects are included, so that parts switched off at this moment are still coloured
    // later. The order of the walk matters: Reset sizes the first system found and matches colours
    // to systems by index.
    for (Engine::SceneObject* object : Owner().Subtree(Engine::Inactive::INCLUDE)) {
        if (Engine::ParticleSystem* particles = object->GetComponent<Engine::ParticleSystem>()) {
            _particleSystems.emplace_back(particles);
        }
    }
    // The sizes are turned into ranges once here, so a later change to either size field has no
    // effect on the runs that follow.
    _normalCurve = SizeValue(_normalSize);
    _criticalCurve = SizeValue(_criticalSize);
}

void ImpactFxBehaviour::Reset()
{
    criticalImpact = FxParameterOr(parameters, CRITICAL_PARAMETER, false);
    DynamicParticleSystemFxBehaviour::Reset();
    // The old shooter has to be let go while the handles still point to its modules. Once they are
    // replaced below, its death or change of target could still stop a run that belongs to someone
    // else.
    UnbindShooter();
    _sourceHealthModule = sourceAgent ? sourceAgent->GetModule<HealthModule>().Get() : nullptr;
    _sourceTargetModule = sourceAgent ? sourceAgent->GetModule<TargetModule>().Get() : nullptr;

    const Vector3 source = ActorPosition(sourceAgent);
    const Vector3 target = ActorPosition(targetedAgent);
    if (_impactTrailParticleSystem) {
        // Only the yaw is set, so the trail turns towards the line of fire but stays level when
        // shooter and target stand at different heights.
        _impactTrailParticleSystem->Owner().transform.SetEulerAngles({0, YawTowards(target - source), 0});
    }

    if (sourceAgent && !sourceAgent->teamName.empty()) {
        // Any team name other than BLUE_TEAM takes the red colours; an empty name skips this whole
        // block, sizes included.
        const std::vector<Color>& colors = sourceAgent->teamName == BLUE_TEAM ? _teamBlueColors : _teamRedColors;
        for (size_t index = 0; index < _particleSystems.size(); ++index) {
            Engine::ParticleSystem* particles = _particleSystems[index].Get();
            if (!particles) {
                continue;
            }
            // Only the first system changes size on a critical hit; the others keep the size they
            // were made with.
            if (index == 0) {
                particles->startSize = criticalImpact ? _criticalCurve : _normalCurve;
            }
            // Systems beyond the end of the list keep their colour: with two colours and three
            // systems, the third is left as it is.
            if (index < colors.size()) {
                particles->startColor = colors[index];
            }
        }
    }

    // Binding comes after the base reset and the colouring, with the modules of the new shooter. A
    // shooter without one of the modules simply never sends that signal.
    if (_sourceHealthModule) {
        _sourceHealthModule->killed.SetBound({this, &Self::OnKilled}, true);
    }
    if (_sourceTargetModule) {
        _sourceTargetModule->targetAgentChanged.SetBound({this, &Self::OnTargetChanged}, true);
    }

    Engine::Transform& place = Owner().transform;
    const Vector3 towardsShooter = Math::Normalize(Math::Flatten(source - target));
    // The pull is added to the local position the effect has at this point, not to a stored one.
    // With the shooter at (4, 0, 0) and the target at the origin it adds (0.5, 0, 0).
    place.SetLocalPosition(place.LocalPosition() + towardsShooter * SHOOTER_PULL);
    if (_fellowTargetPositionYFxComponent && targetedAgent) {
        _fellowTargetPositionYFxComponent->Reset(*targetedAgent, HEIGHT_OFFSET);
    }
}

void ImpactFxBehaviour::Stop()
{
    DynamicParticleSystemFxBehaviour::Stop();
    if (_fellowTargetPositionYFxComponent) {
        _fellowTargetPositionYFxComponent->Stop();
    }
    UnbindShooter();
}

// Works on whatever modules the handles hold and leaves the handles set, so a Stop followed by a
// Reset asks for the same unbinding twice.
void ImpactFxBehaviour::UnbindShooter()
{
    if (_sourceHealthModule) {
        _sourceHealthModule->killed.SetBound({this, &Self::OnKilled}, false);
    }
    if (_sourceTargetModule) {
        _sourceTargetModule->targetAgentChanged.SetBound({this, &Self::OnTargetChanged}, false);
    }
}

void ImpactFxBehaviour::OnKilled(HealthModule&)
{
    // Stop unbinds this handler from the very signal that is calling it.
    Stop();
}

void ImpactFxBehaviour::OnTargetChanged(TargetModule&)
{
    Stop();
}

void FocusImpactFxBehaviour::Reset()
{
    DynamicParticleSystemFxBehaviour::Reset();
    _focusThreshold = 0;
    // SetFocusThreshold multiplies the current scale, so without this a reused effect would begin
    // at the size its last run ended with.
    Owner().transform.SetLocalScale(Math::ONE);
}

void FocusImpactFxBehaviour::SetFocusThreshold(int threshold)
{
    _focusThreshold = threshold;
    Engine::Transform& place = Owner().transform;
    // The growth compounds from call to call: three calls after a reset give scales of 2, 4 and 8.
    // The same threshold given twice doubles twice.
    place.SetLocalScale(place.LocalScale() * 2.0f);
}

void ImpactHeadShotBehaviour::Describe(TypeBuilder<ImpactHeadShotBehaviour>& type)
{
    type.Field("impactRenderer", &Self::_impactRenderer).Required();
    type.Field("scaleOverTimeBehaviour", &Self::_scaleOverTimeBehaviour).Required();
    type.Field("singleColorOverTimeBehaviour", &Self::_singleColorOverTimeBehaviour).Required();
}

void ImpactHeadShotBehaviour::Initialize()
{
    _mainCamera = Engine::Camera::Main();
    if (_scaleOverTimeBehaviour) {
        // The effect has to outlast its longest part: with its own lifetime at 0.3, the scaling at
        // 0.5 and the colour at 0.4, it ends up at 0.5.
        lifetime = std::max(lifetime, _scaleOverTimeBehaviour->lifetime);
    }
    if (_singleColorOverTimeBehaviour) {
        lifetime = std::max(lifetime, _singleColorOverTimeBehaviour->lifetime);
    }
}

void ImpactHeadShotBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    Random& random = Global<Random>();
    const float shift = 0.1f * SIZE.x;
    // With SIZE at (1, 2) the shift lies between -0.1 and 0.1 and the height is 1.5. The scale
    // starts at 0 and is filled in by OnUpdate.
    _impactParams = Vector4(random.Range(-shift, shift), 0.75f * SIZE.y, 0, random.Range(0.0f, 360.0f));
    // A splash taken again from its pool grows and fades from the start, as a new one does.
    if (_scaleOverTimeBehaviour) {
        _scaleOverTimeBehaviour->Reset();
    }
    if (_singleColorOverTimeBehaviour) {
        _singleColorOverTimeBehaviour->Reset();
    }
    // Comes last because it sends the parameters drawn above; earlier, the shader would get those
    // of the previous splash.
    InitShaderParams();
}

void ImpactHeadShotBehaviour::InitShaderParams()
{
    if (!_impactRenderer) {
        return;
    }
    Engine::PropertyBlock& properties = _impactRenderer->properties;
    properties.SetVector(ShaderModel::impactShaderParam, _impactParams);
    const Vector3 shot = Math::Normalize(ActorPosition(targetedAgent) - ActorPosition(sourceAgent));
    const Vector3 view = _mainCamera ? _mainCamera->Owner().transform.Forward() : Math::FORWARD;
    // The dot product is near 1 when the shot flies the way the camera looks and near -1 when it
    // flies at the camera. It is taken once per call, so later camera turns do not change it.
    properties.SetFloat(ShaderModel::impactDotShaderParam, Math::Dot(view, shot));
}

// The splash ends with its lifetime alone: it never tells `Ended`.
void ImpactHeadShotBehaviour::OnUpdate()
{
    if (!_scaleOverTimeBehaviour || !_impactRenderer) {
        return;
    }
    // The scaling behaviour works on its own object, and its x scale is copied into the shader
    // vector here. The other three values stay as Reset drew them.
    _impactParams.z = _scaleOverTimeBehaviour->Owner().transform.LocalScale().x;
    _impactRenderer->properties.SetVector(ShaderModel::impactShaderParam, _impactParams);
}

void ImpactHeadShotBehaviour::Pause()
{
    AbstractInGameFxBehaviour::Pause();
    if (_scaleOverTimeBehaviour) {
        _scaleOverTimeBehaviour->Pause();
    }
    if (_singleColorOverTimeBehaviour) {
        _singleColorOverTimeBehaviour->Pause();
    }
}

void ImpactHeadShotBehaviour::Resume()
{
    AbstractInGameFxBehaviour::Resume();
    if (_scaleOverTimeBehaviour) {
        _scaleOverTimeBehaviour->Resume();
    }
    if (_singleColorOverTimeBehaviour) {
        _singleColorOverTimeBehaviour->Resume();
    }
}

void ClipeusImpactFxBehaviour::Describe(TypeBuilder<ClipeusImpactFxBehaviour>& type)
{
    type.Field("particleSystems", &Self::_particleSystems).Required();
}

void ClipeusImpactFxBehaviour::Initialize()
{
    _particleSystemCount = static_cast<int>(_particleSystems.size());
}

void ClipeusImpactFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    Owner().SetActive(true);
    for (const Handle<Engine::ParticleSystem>& particles : _particleSystems) {
        if (particles) {
            particles->Stop(Engine::ChildSystems::SKIP);
        }
    }
    _nextIdx = 0;
    // The previous target is unbound before its handle is replaced, or blows to it would go on
    // playing bursts here.
    if (_healthModule) {
        _healthModule->healthChanged.SetBound({this, &Self::OnHealthChanged}, false);
    }
    _healthModule = targetedAgent ? targetedAgent->GetModule<HealthModule>().Get() : nullptr;
    if (!_healthModule) {
        LiveLogger::LogWarning("[ClipeusImpactFxBehaviour] " + Owner().Name() + " follows a target without health");
        return;
    }
    _healthModule->healthChanged.SetBound({this, &Self::OnHealthChanged}, true);
}

void ClipeusImpactFxBehaviour::OnHealthChanged(HealthModule& health)
{
    // Only a negative change counts as a blow, so healing and a change of 0 play nothing. The
    // check for an empty list also keeps the modulo below from dividing by zero.
    if (health.LastDamageDelta() >= 0 || _particleSystemCount == 0) {
        return;
    }
    if (Engine::ParticleSystem* burst = _particleSystems.at(_nextIdx).Get()) {
        // When the turn comes round to a burst that is still playing, its old particles are
        // removed so that it plays afresh.
        burst->Clear(Engine::ChildSystems::INCLUDE);
        burst->Play(Engine::ChildSystems::INCLUDE);
    }
    // With three bursts the order is 0, 1, 2, 0. An empty slot still uses up its turn.
    _nextIdx = (_nextIdx + 1) % _particleSystemCount;
}

// The flare lasts until its owner or its lifetime stops it, whatever its bursts do, and never tells `Ended`.
void ClipeusImpactFxBehaviour::OnUpdate() {}

void ClipeusImpactFxBehaviour::Stop()
{
    AbstractInGameFxBehaviour::Stop();
    if (_healthModule) {
        _healthModule->healthChanged.SetBound({this, &Self::OnHealthChanged}, false);
    }
}

void ClipeusImpactFxBehaviour::Pause()
{
    AbstractInGameFxBehaviour::Pause();
    for (const Handle<Engine::ParticleSystem>& particles : _particleSystems) {
        if (particles && particles->IsPlaying()) {
            particles->Pause(Engine::ChildSystems::INCLUDE);
        }
    }
}

void ClipeusImpactFxBehaviour::Resume()
{
    AbstractInGameFxBehaviour::Resume();
    for (const Handle<Engine::ParticleSystem>& particles : _particleSystems) {
        // Only bursts that were paused are played on; playing them all would set off bursts that
        // no blow has called for.
        if (particles && particles->IsPaused()) {
            particles->Play(Engine::ChildSystems::INCLUDE);
        }
    }
}

} // namespace Halberd
