#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Quillon {
class Timer;
}

namespace Halberd {

/// A gauge that fills while a weapon reloads.
class SoldierReloadBehaviour final : public Component
{
    DECLARE_TYPE(SoldierReloadBehaviour, Component);

public:
    static void Describe(TypeBuilder<SoldierReloadBehaviour>& type);

    void SetActive(bool active);
    /// Shows the gauge empty and fills it with the timer.
    void StartGauge(Ref<Quillon::Timer> timer);
    void StopGauge();

private:
    void OnUpdate() override;

    Handle<Engine::Image> _backgroundImage;
    Handle<Engine::Image> _foregroundImage;
    Handle<Engine::Image> _iconImage;
    Ref<Quillon::Timer> _timer;
};

/// The character canvas's reload gauge, placed by the canvas and filled while its timer runs.
class ReloadComponent final : public Component
{
    DECLARE_TYPE(ReloadComponent, Component);

public:
    static void Describe(TypeBuilder<ReloadComponent>& type);

    void Display(Ref<Quillon::Timer> timer);
    void Hide();

    Handle<SceneObject> container;
    Handle<Engine::Image> gaugeImage;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Quillon::Timer> _timer;
};

} // namespace Halberd
