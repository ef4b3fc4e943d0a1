#pragma once

#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

namespace Engine {
class Sprite;
class Template;
} // namespace Engine

namespace Quillon {
class AbstractModule;
}

namespace Halberd {

class AbilityConfig;
class AbilityModel;
class AbilityModule;
class FeedbackModule;
class HealthModule;
class SoldierAbilityChannelBehaviour;
class SoldierAbilityGaugeBehaviour;

/// Shows the state of a soldier's active ability: the gauge that fills while it cools down and flashes when it is
/// ready, and the channel that fills while the soldier winds it up. The order bar uses it in its portraits too, with a
/// channel that keeps the ability's icon.
class SoldierActiveAbilityView final : public AbstractSoldierView
{
    DECLARE_TYPE(SoldierActiveAbilityView, AbstractSoldierView);

public:
    static constexpr char CHANNEL_TUTORIAL_PREFIX[] = "soldier_channel";
    static constexpr char GAUGE_TUTORIAL_PREFIX[] = "soldier_ability_gauge";

    static void Describe(TypeBuilder<SoldierActiveAbilityView>& type);

    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;

    /// Called by the order bar when the soldier of a portrait dies.
    void Pause();
    void Stop();

    const Handle<SoldierAbilityChannelBehaviour>& abilityChannelBehaviour() const { return _abilityChannelBehaviour; }
    const Handle<SoldierAbilityGaugeBehaviour>& abilityGaugeBehaviour() const { return _abilityGaugeBehaviour; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void Unbind();

    Ref<Engine::Sprite> LoadIcon(const std::string& spritePath);
    void RegisterTutorialElements();
    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);

    void OnChannelStarted(AbilityModule& module, const AbilityConfig& config);
    void OnChannelEnded(AbilityModule& module, const AbilityConfig& config);
    void OnInterrupted(AbilityModule& module, const AbilityConfig& config);
    void OnCancelled(AbilityModule& module, const AbilityConfig& config);
    void OnAbilityEnded(AbilityModule& module, const AbilityConfig& config);
    void OnCooldownStarted(AbilityModule& module, const AbilityConfig& config);
    void OnCooldownUpdated(AbilityModule& module, const AbilityConfig& config);
    void OnCooldownPaused(AbilityModule& module, const AbilityConfig& config);
    void OnCooldownResumed(AbilityModule& module, const AbilityConfig& config);
    void OnCurrentTimeUpdated(AbilityModule& module, const AbilityConfig& config);
    void OnPaused(Quillon::Environment& environment);
    void OnResumed(Quillon::Environment& environment);
    void OnSoldierKillHandler(HealthModule& module);
    void AbilityEnabilityChangedHandler(bool enabled);
    void manaQueueUpdatedHandler(std::string_view team);

    bool IsActiveReady() const;
    bool IsHeadOfManaQueue() const;

    Ref<Engine::Template> _soldierAbilityChannelTemplate;
    Ref<Engine::Template> _soldierAbilityGaugeTemplate;
    Handle<AbilityModule> _abilityModule;
    Handle<HealthModule> _healthModule;
    Handle<FeedbackModule> _feedbackModule;
    Handle<SoldierAbilityChannelBehaviour> _abilityChannelBehaviour;
    Handle<SoldierAbilityGaugeBehaviour> _abilityGaugeBehaviour;
    Handle<SceneObject> abilityGaugeObject;
    Handle<AbilityModel> abilityModel;
    std::string _previousAbilitySpritePath;
};

} // namespace Halberd
