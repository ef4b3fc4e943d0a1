/*
 * Links one agent's status and health modules to a single status widget. The view needs two steps
 * before it can show an icon: becoming ready fills the sprite table, and SetAgent creates the
 * widget and starts listening. The handlers then do the rest until destruction.
 */
#pragma once

#include "game/data/stats/StatusKind.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

namespace Engine {
class Sprite;
class Template;
} // namespace Engine

namespace Halberd {

class HealthModule;
class SoldierStatusBehaviour;
class StatusModule;

/// Shows the icon of a soldier's most important status over its canvas.
class SoldierStatusView final : public AbstractSoldierView
{
    DECLARE_TYPE(SoldierStatusView, AbstractSoldierView);

public:
    static void Describe(TypeBuilder<SoldierStatusView>& type);

    // Takes effect on the first call; later calls return without changing the agent.
    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnStatusAdded(StatusModule& module, StatusKind kind, float duration);
    // addedTime is not used: the gauge is set from the status's remaining time.
    void OnStatusUpdated(StatusModule& module, StatusKind kind, float addedTime);
    void OnStatusEnded(StatusModule& module, StatusKind kind);
    void OnKilled(HealthModule& module);
    void OnEnvironmentPaused(Quillon::Environment& environment);
    void OnEnvironmentResumed(Quillon::Environment& environment);

    Ref<Engine::Sprite> _blindTexture;
    Ref<Engine::Sprite> _burnTexture;
    Ref<Engine::Sprite> _fearTexture;
    Ref<Engine::Sprite> _hackTexture;
    Ref<Engine::Sprite> _hemorrhageTexture;
    Ref<Engine::Sprite> _invincibleTexture;
    Ref<Engine::Sprite> _rootTexture;
    Ref<Engine::Sprite> _silenceTexture;
    Ref<Engine::Sprite> _stealthTexture;
    Ref<Engine::Sprite> _stunTexture;
    Ref<Engine::Sprite> _tauntTexture;
    Ref<Engine::Sprite> _syncFireTexture;
    Ref<Engine::Sprite> _dazeTexture;
    Ref<Engine::Sprite> _weakenTexture;
    // Filled from the textures above when the view becomes ready, so a texture changed afterwards
    // is not picked up.
    OrderedMap<StatusKind, Ref<Engine::Sprite>> _statusSprites;
    Ref<Engine::Template> _statusTemplate;
    // Null until SetAgent, and afterwards too if the agent has no such module.
    Handle<StatusModule> _statusModule;
    Handle<HealthModule> _healthModule;
    // Null until SetAgent creates the widget, which is why the handlers check it.
    Handle<SoldierStatusBehaviour> _statusBehaviour;
};

} // namespace Halberd
