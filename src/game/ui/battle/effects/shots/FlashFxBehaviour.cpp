/*
 * Writes a flash's direction, colour and intensity into the property blocks of a soldier's
 * renderers, and blackens the colour when its time is up. Reset takes the launch parameters,
 * collects the renderers and starts the count; OnUpdate adds game time until the duration is
 * reached and then calls Stop. The launch's intensity, colour and duration apply only when their
 * override flags are set; otherwise the described defaults do.
 */
#include "game/ui/battle/effects/shots/FlashFxBehaviour.h"

#include "ai/runtime/agents/Agent.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/presentation/materials/ShaderModel.h"

namespace Halberd {
namespace {

constexpr size_t PARAMETER_COUNT = 7;

} // namespace

void FlashFxBehaviour::Describe(TypeBuilder<FlashFxBehaviour>& type)
{
    type.Field("defaultIntensity", &Self::_intensity);
    type.Field("defaultColor", &Self::_color);
    type.Field("duration", &Self::_lifetime);
}

void FlashFxBehaviour::TakeParameters()
{
    // A wrong count is only logged. Missing entries fall back, and as missing flags become false,
    // the described defaults then apply.
    if (parameters.size() != PARAMETER_COUNT) {
        LiveLogger::LogWarning("[" + TypeName() + "] expects 7 parameters, not " + std::to_string(parameters.size()));
    }
    flashPosition = FxParameterOr(parameters, 0, Vector3(0.0f));
    overrideIntensity = FxParameterOr(parameters, 1, false);
    overrideColor = FxParameterOr(parameters, 2, false);
    overrideLifetime = FxParameterOr(parameters, 3, false);
    intensity = FxParameterOr(parameters, 4, 0.0f);
    color = FxParameterOr(parameters, 5, Color::MAGENTA);
    customLifetime = FxParameterOr(parameters, 6, 0.0f);
}

void FlashFxBehaviour::Reset()
{
    TakeParameters();
    // The flash counts its own game time.
    lifetime = -1;
    AbstractInGameFxBehaviour::Reset();

    _renderers.clear();
    _elapsedTime = 0;
    _isPlaying = true;
    // Without a body there is nothing to light, but the flash still ends on time.
    if (!targetedAgent || !targetedAgent->HasBody()) {
        return;
    }
    const Vector3 toLight = flashPosition - targetedAgent->actor->position;
    // The length test avoids normalising a zero vector when the point is on the actor. With the
    // actor at the origin, (3, 0, 4) gives (0.6, 0, 0.8).
    const Vector3 direction = Math::Length(toLight) > 0 ? Math::Normalize(toLight) : Vector3(0.0f);
    _dir = Vector4(direction, 0);
    SoldierRenderers::Collect(*targetedAgent->actor->sceneObject, _renderers);
    for (const Handle<Engine::Renderer>& renderer : _renderers) {
        Engine::PropertyBlock& block = renderer->properties;
        block.SetVector(ShaderModel::flashDirection, _dir);
        block.SetColor(ShaderModel::flashColor, overrideColor ? color : _color);
        block.SetFloat(ShaderModel::flashIntensity, overrideIntensity ? intensity : _intensity);
    }
}

void FlashFxBehaviour::OnUpdate()
{
    if (!_isPlaying) {
        return;
    }
    const float duration = overrideLifetime ? customLifetime : _lifetime;
    // Tested before time is added: with a duration of 1 and steps of 0.4, the fourth update stops
    // the flash.
    if (_elapsedTime >= duration) {
        Stop();
    } else {
        _elapsedTime += Time::Delta();
    }
}

void FlashFxBehaviour::Stop()
{
    // Holds a reference through the base stop, since members are still used after it.
    const Ref<FlashFxBehaviour> keep = this;
    AbstractInGameFxBehaviour::Stop();
    for (const Handle<Engine::Renderer>& renderer : _renderers) {
        if (renderer) {
            renderer->properties.SetColor(ShaderModel::flashColor, Color::BLACK);
        }
    }
    _isPlaying = false;
}

} // namespace Halberd
