#pragma once

#include "engine/render/textures/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace Halberd {

/// The flash at a gun's muzzle, drawn from a set of gunshot pictures. An animated flash plays them once as a flip-book
/// and then hides its object. Any other shows each picture for `lifetime`, stays dark for `timePerShot` plus
/// `lifetime`, and goes on to the next, round and round. A flash with one picture just shows it.
class MuzzleFlashBehaviour final : public Component
{
    DECLARE_TYPE(MuzzleFlashBehaviour, Component);

public:
    static void Describe(TypeBuilder<MuzzleFlashBehaviour>& type);

    int currentIdx() const { return _currentIdx; }

    /// Seconds.
    float timePerShot = 0;
    float lifetime = 0;
    bool isPaused = false;
    bool animated = false;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void ShowTexture(int index);

    /// At least one.
    std::vector<Ref<Engine::Texture>> _gunshotTextures;
    Handle<Engine::MeshRenderer> _meshRenderer;

    /// The picture that a repeating flash opens with, drawn once.
    int _openingIdx = 0;
    int _currentIdx = 0;
    float _elapsedTimeSinceLastShot = 0;
    float _elapsedTime = 0;
    bool _initialized = false;
};

} // namespace Halberd
