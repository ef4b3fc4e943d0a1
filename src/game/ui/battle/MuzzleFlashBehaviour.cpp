/*
 * Steps a mesh renderer through pictures with two timers. OnEnable skips the dark gap and starts
 * the first picture's time; OnUpdate then runs the gap timer, after it the lifetime timer, and
 * changes picture or visibility once both have run out.
 */
#include "game/ui/battle/MuzzleFlashBehaviour.h"

#include "base/math/Random.h"
#include "base/object/Global.h"
#include "engine/loop/Time.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/presentation/materials/ShaderModel.h"

namespace Halberd {

void MuzzleFlashBehaviour::Describe(TypeBuilder<MuzzleFlashBehaviour>& type)
{
    type.Field("gunshotTextures", &Self::_gunshotTextures);
    type.Field("timePerShot", &Self::timePerShot);
    type.Field("lifetime", &Self::lifetime);
    type.Field("animated", &Self::animated);
}

void MuzzleFlashBehaviour::OnEnable()
{
    Component::OnEnable();
    const int textureCount = static_cast<int>(_gunshotTextures.size());
    if (!_initialized) {
        _meshRenderer = &Owner().RequireComponent<Engine::MeshRenderer>();
        // Guarded by _initialized, so a flash that is enabled again opens with the same picture.
        if (!animated && textureCount > 1) {
            _openingIdx = Global<Random>().Range(0, textureCount);
        }
        _initialized = true;
    }
    _elapsedTimeSinceLastShot = timePerShot;
    _elapsedTime = 0;
    if (animated) {
        _currentIdx = 0;
    }
    ShowTexture(animated || textureCount == 1 ? _currentIdx : _openingIdx);
}

void MuzzleFlashBehaviour::OnUpdate()
{
    const int textureCount = static_cast<int>(_gunshotTextures.size());
    if (!_initialized || isPaused || textureCount < 2) {
        return;
    }
    const float delta = Time::Delta();
    if (_elapsedTimeSinceLastShot < timePerShot) {
        _elapsedTimeSinceLastShot += delta;
        return;
    }
    if (_elapsedTime < lifetime) {
        _elapsedTime += delta;
        return;
    }
    if (animated) {
        ++_currentIdx;
        if (_currentIdx < textureCount) {
            ShowTexture(_currentIdx);
        } else {
            // The next enable starts the flip-book again from picture 0.
            Owner().SetActive(false);
        }
    } else if (_meshRenderer->IsEnabled()) {
        _currentIdx = (_currentIdx + 1) % textureCount;
        _meshRenderer->SetEnabled(false);
        // Puts the gap timer below timePerShot again, so the coming updates count the gap before
        // the lifetime.
        _elapsedTimeSinceLastShot -= timePerShot;
    } else {
        ShowTexture(_currentIdx);
        _meshRenderer->SetEnabled(true);
    }
    // Subtracting keeps the overshoot: with a lifetime of 0.10 and frames of 0.04, the timer
    // reaches 0.12, the next update switches, and 0.02 carries over.
    _elapsedTime -= lifetime;
}

void MuzzleFlashBehaviour::ShowTexture(int index)
{
    // A flash without pictures is an authoring fault: this throws.
    _meshRenderer->properties.SetTexture(ShaderModel::mainTex, _gunshotTextures.at(index));
}

} // namespace Halberd
