/*
 * Draws short-lived lines from a caster to its targets, with an icon that turns to the camera.
 * Reset reads the launch parameters, listens for the targets' deaths and sizes the point list;
 * OnUpdate then moves the icon and the points until the duration has passed and the effect stops
 * itself. Each line owns two neighbouring points, near then far, in the order of the target list,
 * so the list and the points must change size together. The subclass takes its far points, and
 * their number, from smart objects.
 */
#include "game/ui/battle/effects/soldiers/LineFxBehaviours.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "engine/effects/LineRenderers.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/HealthModule.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/presentation/materials/ShaderModel.h"

#include <algorithm>

namespace Halberd {
namespace {

constexpr size_t TARGETS_PARAMETER = 0;
constexpr size_t ABILITY_PARAMETER = 1;

Vector3 ScenePosition(const Quillon::Agent& agent)
{
    return agent.HasBody() ? agent.actor->sceneObject->transform.Position() : Vector3(0);
}

// Falls back to the first camera listed when none is the main one. Null makes
// IsBehaviourDataCorrect fail, so nothing is placed or drawn.
Engine::Camera* FindSceneCamera()
{
    if (Engine::Camera* main = Engine::Camera::Main()) {
        return main;
    }
    const std::vector<Engine::Camera*> cameras = Engine::Camera::All();
    return cameras.empty() ? nullptr : cameras.front();
}

} // namespace

void LineFxBehaviour::Describe(TypeBuilder<LineFxBehaviour>& type)
{
    type.Field("icon", &Self::_icon);
    type.Field("lineRenderer", &Self::_lineRenderer).Required();
    type.Field("effectDuration", &Self::_effectDuration);
    type.Field("fadeDuration", &Self::_fadeDuration);
    type.Field("offset", &Self::_offset);
}

void LineFxBehaviour::TakeLaunchParameters()
{
    // The old list names the health modules to unbind from, so it is cleared only afterwards.
    UnbindTargets();
    targets.clear();
    abilityConfig = nullptr;
    // A launch without parameters draws the icon alone.
    if (parameters.empty()) {
        return;
    }
    const FxAgents* givenTargets = FxParameterAt<FxAgents>(parameters, TARGETS_PARAMETER);
    // Fewer than two entries, or a first one of another type, leave the effect without lines or
    // ability colour, but it still plays.
    if (parameters.size() <= ABILITY_PARAMETER || !givenTargets) {
        LiveLogger::LogWarning("[LineFxBehaviour] " + Owner().Name() + " was launched without its targets and ability");
        return;
    }
    for (const Ref<Quillon::Agent>& agent : *givenTargets) {
        targets.emplace_back(agent.Get());
    }
    if (const auto* ability = FxParameterAt<Ref<const AbilityConfig>>(parameters, ABILITY_PARAMETER)) {
        abilityConfig = *ability;
    }
}

void LineFxBehaviour::Reset()
{
    TakeLaunchParameters();
    AbstractInGameFxBehaviour::Reset();
    for (const Handle<Quillon::Agent>& target : targets) {
        if (const Ref<HealthModule> health = target ? target->GetModule<HealthModule>() : nullptr) {
            health->killed.SetBound({this, &Self::OnAgentKilled}, true);
        }
    }
    SetPointCount(targets.size());
    if (abilityConfig) {
        const Color color = abilityConfig->GetColor();
        if (_lineRenderer) {
            _lineRenderer->properties.SetColor(ShaderModel::color, color);
        }
        if (_icon) {
            _icon->color = color;
        }
    }
    _elapsedTime = 0;
    _isPlaying = true;
    sceneCamera = FindSceneCamera();
}

void LineFxBehaviour::SetPointCount(size_t lines)
{
    if (_lineRenderer) {
        _lineRenderer->points.resize(2 * lines);
    }
}

void LineFxBehaviour::OnAgentKilled(HealthModule& health)
{
    health.killed.Unbind({this, &Self::OnAgentKilled});
    const Quillon::Agent* dead = health.owner.Get();
    // Later targets move down one place and take over the earlier pairs of points, which the next
    // drawn frame rewrites.
    std::erase_if(targets, [dead](const Handle<Quillon::Agent>& target) { return target.Get() == dead; });
    SetPointCount(targets.size());
}

bool LineFxBehaviour::IsBehaviourDataCorrect() const
{
    return sceneCamera && sourceAgent && sourceAgent->actor;
}

void LineFxBehaviour::Pause()
{
    AbstractInGameFxBehaviour::Pause();
    _isPlaying = false;
}

void LineFxBehaviour::Resume()
{
    AbstractInGameFxBehaviour::Resume();
    _isPlaying = true;
}

void LineFxBehaviour::Stop()
{
    AbstractInGameFxBehaviour::Stop();
    UnbindTargets();
}

void LineFxBehaviour::UnbindTargets()
{
    for (const Handle<Quillon::Agent>& target : targets) {
        if (const Ref<HealthModule> health = target ? target->GetModule<HealthModule>() : nullptr) {
            health->killed.Unbind({this, &Self::OnAgentKilled});
        }
    }
}

// Lines play out on their own clock and never tell `Ended`, whatever their particles do.
void LineFxBehaviour::OnUpdate()
{
    if (_isPlaying) {
        UpdateLines(Time::Delta());
    }
}

void LineFxBehaviour::UpdateLines(float delta)
{
    // The test comes before the time is added, so the frame that passes the limit is still drawn:
    // with 0.2 seconds and frames of 0.06, four frames are drawn and the fifth stops.
    if (_elapsedTime >= _effectDuration) {
        _isPlaying = false;
        Stop();
        return;
    }
    _elapsedTime += delta;
    // The clock has already moved on, so an effect whose caster or camera is gone draws nothing
    // but still ends in time.
    if (!IsBehaviourDataCorrect()) {
        return;
    }

    const Vector3 source = ScenePosition(*sourceAgent);
    const Vector3 camera = sceneCamera->Owner().transform.Position();
    // The normalised vector puts the icon one unit from the caster towards the camera, however far
    // the camera is, before _offset shifts it.
    const Vector3 iconOffset = Math::Normalize(camera - source) + _offset;
    Engine::Transform& place = Owner().transform;
    place.SetLocalPosition(source + iconOffset);
    place.LookAt(camera, Math::UP);

    // Can pass 1, as 0.3 seconds over a fade of 0.2 gives 1.5; DrawFarPoints clamps it so that a
    // line ends at its target.
    const float share = _elapsedTime / _fadeDuration;
    if (_lineRenderer) {
        std::vector<Vector3>& points = _lineRenderer->points;
        for (size_t line = 0; 2 * line + 1 < points.size(); ++line) {
            points[2 * line] = source + iconOffset;
        }
    }
    DrawFarPoints(source, share);
    if (_lineRenderer) {
        const Color faded(1, 1, 1, share);
        _lineRenderer->color = Gradient({{0, faded}, {1, faded}});
    }
}

void LineFxBehaviour::DrawFarPoints(Vector3 source, float share)
{
    if (!_lineRenderer) {
        return;
    }
    std::vector<Vector3>& points = _lineRenderer->points;
    const float grown = std::clamp(share, 0.0f, 1.0f);
    for (size_t line = 0; line < targets.size() && 2 * line + 1 < points.size(); ++line) {
        // A target that is gone leaves its far point where it last was.
        if (const Quillon::Agent* target = targets[line].Get()) {
            points[2 * line + 1] = _offset + Math::Lerp(source, ScenePosition(*target), grown);
        }
    }
}

void TargetingLineFXBehaviour::Describe(TypeBuilder<TargetingLineFXBehaviour>& type)
{
    type.Field("offset2", &Self::_offset2);
}

void TargetingLineFXBehaviour::Reset()
{
    LineFxBehaviour::Reset();
    // The base has just sized the points for targets, which these lines do not follow, so this
    // must come after it.
    SetPointCount(smartTargets.size());
}

void TargetingLineFXBehaviour::DrawFarPoints(Vector3 source, float share)
{
    if (!_lineRenderer) {
        return;
    }
    std::vector<Vector3>& points = _lineRenderer->points;
    const float grown = std::clamp(share, 0.0f, 1.0f);
    for (size_t line = 0; line < smartTargets.size() && 2 * line + 1 < points.size(); ++line) {
        points[2 * line + 1] = _offset2 + Math::Lerp(source, smartTargets[line]->Position(), grown);
    }
}

} // namespace Halberd
