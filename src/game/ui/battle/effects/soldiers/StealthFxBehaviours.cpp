/*
 * Puts a stealth shader on the renderers of the targeted soldier and takes it off again. Two
 * effects share that pattern: one animates the look, the other writes fixed values once. In the
 * animated one, Reset takes the renderers and listens for the end of the stealth, OnUpdate moves
 * the fade through `_stealthParams.w`, and OnStatusEnded either stops at once or begins a fade-out
 * that ends in Stop. Both Stop methods write neutral values while the renderers are still held,
 * then pop the shader.
 */
#include "game/ui/battle/effects/soldiers/StealthFxBehaviours.h"

#include "ai/runtime/agents/Agent.h"
#include "engine/loop/Time.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/scene/Renderer.h"
#include "engine/render/textures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/StatusModule.h"
#include "game/presentation/materials/ShaderModel.h"

namespace Halberd {
namespace {

constexpr int STEALTH_PRIORITY = 0;
constexpr PropertyId NOISE = "_Noise";

} // namespace

void StealthFxBehaviour::Describe(TypeBuilder<StealthFxBehaviour>& type)
{
    type.Field("stealthShader", &Self::_stealthShader).Required();
    type.Field("stealthColor", &Self::_stealthColor);
    type.Field("noiseTexture", &Self::_noiseTexture);
    type.Field("outerWidth", &Self::_outerWidth);
    type.Field("innerWidth", &Self::_innerWidth);
}

void StealthFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    // Packs the widths into x, y and z for the shader; w starts at 0 here, and the first unpaused
    // update of the fade-in raises it to 1.
    _stealthParams = {_outerWidth.x, _outerWidth.y, _innerWidth, 0};

    // A Reset may follow another without a Stop between, so the old module is let go before the
    // handle is overwritten. Otherwise the end of the previous soldier's stealth would still reach
    // this effect.
    if (_statusModule) {
        _statusModule->statusEnded.Unbind({this, &Self::OnStatusEnded});
    }
    _statusModule = targetedAgent ? targetedAgent->GetModule<StatusModule>().Get() : nullptr;
    if (_statusModule) {
        _statusModule->statusEnded.SetBound({this, &Self::OnStatusEnded}, true);
    }

    // The release and the pop concern the renderers held so far, so they come before Take turns to
    // the new soldier's.
    _renderers.ReleaseKeyword(ShaderModel::STEALTH_TRANSITION_FX_KEYWORD);
    _renderers.PopShader();
    _renderers.Take(targetedAgent.Get());
    _renderers.PushShader(_stealthShader, STEALTH_PRIORITY);
    _renderers.HoldKeyword(ShaderModel::STEALTH_TRANSITION_FX_KEYWORD);
    WriteLook(false);

    _elapsedTime = 0;
    _blinkElapsedTime = 0;
    _isEnding = false;
    _isPaused = false;
    _isStarting = true;
}

void StealthFxBehaviour::WriteLook(bool reset)
{
    for (const Handle<Engine::Renderer>& renderer : _renderers.List()) {
        if (!renderer) {
            continue;
        }
        Engine::PropertyBlock& block = renderer->properties;
        // A missing texture reads as plain white.
        block.SetTexture(ShaderModel::noiseTex, reset ? nullptr : _noiseTexture);
        block.SetColor(ShaderModel::stealthColor, reset ? Color::WHITE : _stealthColor);
        block.SetVector(ShaderModel::stealthParams, reset ? Vector4(0.0f) : _stealthParams);
    }
}

void StealthFxBehaviour::WriteParams()
{
    for (const Handle<Engine::Renderer>& renderer : _renderers.List()) {
        if (renderer) {
            renderer->properties.SetVector(ShaderModel::stealthParams, _stealthParams);
        }
    }
}

// With frames of 0.25 s the fade-in writes w as 1, 0.75, 0.5, 0.25 and then 0. A later fade-out
// writes 0.25, 0.5 and 0.75, and the next frame stops the effect.
void StealthFxBehaviour::OnUpdate()
{
    if (_isPaused || _renderers.IsEmpty()) {
        return;
    }
    const float frameTime = Time::Delta();
    if (_isStarting) {
        if (_elapsedTime >= FADE_DURATION) {
            _stealthParams.w = 0;
            // The fade-out counts on from here. The steady look doesn't advance this clock, so
            // however long the stealth holds, the fade-out begins one frame's time in.
            _elapsedTime = 0;
            _isStarting = false;
            // A stealth that ended during the fade-in fades out next, with the transition still on.
            if (!_isEnding) {
                _renderers.ReleaseKeyword(ShaderModel::STEALTH_TRANSITION_FX_KEYWORD);
            }
        } else {
            // Elapsed seconds serve directly as the fade's share only because FADE_DURATION is 1;
            // another duration would need a division here and in the fade-out.
            _stealthParams.w = 1 - _elapsedTime;
        }
        WriteParams();
        _elapsedTime += frameTime;
    } else if (_isEnding) {
        bool ended = false;
        if (_elapsedTime >= FADE_DURATION) {
            _stealthParams.w = 0;
            _isEnding = false;
            _elapsedTime = 1;
            ended = true;
        } else {
            _stealthParams.w = _elapsedTime;
        }
        WriteParams();
        _elapsedTime += frameTime;
        if (ended) {
            Stop();
            // Stop has given the renderers back and may have handed the effect to its owner, so
            // nothing more is written this frame.
            return;
        }
    }
    // The blink clock is written before it advances, so the first frame after a Reset gets 0. It
    // runs through both fades and the steady look, and stands still during a pause.
    for (const Handle<Engine::Renderer>& renderer : _renderers.List()) {
        if (renderer) {
            renderer->properties.SetFloat(ShaderModel::CUSTOM_TIME, _blinkElapsedTime);
        }
    }
    _blinkElapsedTime += frameTime;
}

void StealthFxBehaviour::OnStatusEnded(StatusModule&, StatusKind kind)
{
    if (kind != StatusKind::STEALTH) {
        return;
    }
    // Without a lifetime there is no fade-out: the look goes at once, and NotifyEnded isn't called
    // here.
    if (lifetime <= 0) {
        Stop();
        return;
    }
    _isEnding = true;
    // The end of the fade-in released the keyword, so the fade-out has to hold it again.
    _renderers.HoldKeyword(ShaderModel::STEALTH_TRANSITION_FX_KEYWORD);
    WriteLook(false);
    NotifyEnded();
}

void StealthFxBehaviour::Stop()
{
    // The owner may drop its reference during the core's stop; this one keeps the object alive
    // until the method returns.
    const Ref<StealthFxBehaviour> keep = this;
    if (_statusModule) {
        _statusModule->statusEnded.Unbind({this, &Self::OnStatusEnded});
    }
    WriteLook(true);
    _renderers.ReleaseKeyword(ShaderModel::STEALTH_TRANSITION_FX_KEYWORD);
    _renderers.PopShader();
    _elapsedTime = 0;
    _blinkElapsedTime = 0;
    _isStarting = false;
    _isEnding = false;
    // Last, as the owner pools the effect inside `stopped`; the core's stop also ends the lifetime timer, which would
    // otherwise stop this instance again once it serves another soldier.
    AbstractInGameFxBehaviour::Stop();
}

void StealthVariantFxBehaviour::Describe(TypeBuilder<StealthVariantFxBehaviour>& type)
{
    type.Field("stealthShader", &Self::_stealthShader).Required();
    type.Field("stealthColor", &Self::_stealthColor);
    type.Field("stealthTexture", &Self::_stealthTexture);
}

// The values are written once, since OnUpdate is empty; a colour or texture changed later shows
// only after another Reset.
void StealthVariantFxBehaviour::Reset()
{
    AbstractStatusFxBehaviour::Reset();
    _renderers.PopShader();
    _renderers.Take(targetedAgent.Get());
    _renderers.PushShader(_stealthShader, STEALTH_PRIORITY);
    for (const Handle<Engine::Renderer>& renderer : _renderers.List()) {
        if (renderer) {
            renderer->properties.SetTexture(NOISE, _stealthTexture);
            renderer->properties.SetColor(ShaderModel::color, _stealthColor);
        }
    }
}

void StealthVariantFxBehaviour::Stop()
{
    const Ref<StealthVariantFxBehaviour> keep = this;
    // Texture and colour go back to null and white, not to values remembered from before Reset.
    for (const Handle<Engine::Renderer>& renderer : _renderers.List()) {
        if (renderer) {
            renderer->properties.SetTexture(NOISE, nullptr);
            renderer->properties.SetColor(ShaderModel::color, Color::WHITE);
        }
    }
    _renderers.PopShader();
    AbstractStatusFxBehaviour::Stop();
}

} // namespace Halberd
