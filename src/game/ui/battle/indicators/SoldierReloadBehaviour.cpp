/*
 * Holds two reload gauges that read a timer each frame and turn its progress into an image's fill.
 * Both are handed the timer when they are shown and keep it when hidden, until the next one
 * replaces it. They differ once the timer stops: the first jumps to full, the second keeps its
 * last fill.
 */
#include "game/ui/battle/indicators/SoldierReloadBehaviour.h"

#include "ai/runtime/world/Timer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"

namespace Halberd {

void SoldierReloadBehaviour::Describe(TypeBuilder<SoldierReloadBehaviour>& type)
{
    type.Field("backgroundImage", &Self::_backgroundImage);
    type.Field("foregroundImage", &Self::_foregroundImage);
    type.Field("iconImage", &Self::_iconImage);
}

void SoldierReloadBehaviour::SetActive(bool active)
{
    for (const Handle<Engine::Image>* image : {&_backgroundImage, &_foregroundImage, &_iconImage}) {
        if (*image) {
            (*image)->Owner().SetActive(active);
        }
    }
}

void SoldierReloadBehaviour::StartGauge(Ref<Quillon::Timer> timer)
{
    // Emptied before the images come on, so the last reload's fill is not seen. With a null timer
    // the gauge stays empty.
    if (_foregroundImage) {
        _foregroundImage->SetFillAmount(0);
    }
    _timer = std::move(timer);
    SetActive(true);
}

void SoldierReloadBehaviour::StopGauge()
{
    SetActive(false);
}

// A running timer with a TotalTime of 1.5 and a Time of 3 gives a fill of 0.5.
void SoldierReloadBehaviour::OnUpdate()
{
    if (!_timer || !_foregroundImage) {
        return;
    }
    // A timer that stopped before the weapon left its reload leaves the gauge full.
    _foregroundImage->SetFillAmount(_timer->IsRunning() ? _timer->TotalTime() / _timer->Time() : 1);
}

void ReloadComponent::Describe(TypeBuilder<ReloadComponent>& type)
{
    type.Field("container", &Self::container);
    type.Field("gaugeImage", &Self::gaugeImage);
}

void ReloadComponent::OnStart()
{
    if (gaugeImage) {
        gaugeImage->SetFillAmount(0);
    }
}

void ReloadComponent::Display(Ref<Quillon::Timer> timer)
{
    _timer = std::move(timer);
    if (container) {
        container->SetActive(true);
    }
}

void ReloadComponent::Hide()
{
    if (container) {
        container->SetActive(false);
    }
}

void ReloadComponent::OnUpdate()
{
    if (_timer && _timer->IsRunning() && gaugeImage) {
        gaugeImage->SetFillAmount(_timer->TotalTime() / _timer->Time());
    }
}

} // namespace Halberd
