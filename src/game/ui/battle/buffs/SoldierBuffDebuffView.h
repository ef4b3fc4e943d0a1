#pragma once

#include "game/battle/modules/StatModule.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

namespace Engine {
class Sprite;
class Template;
} // namespace Engine

namespace Quillon {
class AgentSet;
}

namespace Halberd {

class AbilityModule;
class BattleModel;
class BattleUIPoolObject;
class Buff;
class BuffStackBehaviour;
class BuffTravelingIconBehaviour;
class HealthModule;
class SoldierAbilityChannelBehaviour;
class SoldierBuffDebuffBehaviour;
template <class T>
class GenericPool;

/// Shows a soldier's stat changes over its canvas, and sends the hexagons that fly from it to each soldier that one of
/// its abilities buffs or debuffs: the targets' stacks appear when the first one lands.
class SoldierBuffDebuffView final : public AbstractSoldierView
{
    DECLARE_TYPE(SoldierBuffDebuffView, AbstractSoldierView);

public:
    static constexpr char SOURCE_BOOL[] = "Source";
    static constexpr char TRANSLATION_BOOL[] = "Translation";
    /// Seconds of a hexagon's flight.
    static constexpr float TRAVELING_ICON_TIME = 0.3f;

    /// What the end of a flight is handed.
    struct TravelingIcon
    {
        int requestID = 0;
        Handle<BuffTravelingIconBehaviour> behaviour;
    };

    SoldierBuffDebuffView();
    ~SoldierBuffDebuffView() override;

    static void Describe(TypeBuilder<SoldierBuffDebuffView>& type);

    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;
    void ShowBuffStack(const StatModule::BuffRequest& request, BuffStackBehaviour* stack);
    void TravelEnded(TravelingIcon travelingIcon);

    const Handle<SoldierBuffDebuffBehaviour>& buffDebuffBehaviour() const { return _buffDebuffBehaviour; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnBuffAdditionStarted(const StatModule::BuffRequest& request);
    void OnBuffRemoved(StatModule& module, Buff& buff, bool endedNaturally);
    void OnBuffDistributionRequired(const StatModule::DistributionRequest& distribution, Quillon::AgentSet* agents);
    void OnSoldierKilledHandler(HealthModule& module);
    void OnPaused(Quillon::Environment& environment);
    void OnResumed(Quillon::Environment& environment);
    Vector3 SourcePoint(bool fromHealthbar);
    BuffTravelingIconBehaviour& TakeIcon(Vector3 position, SceneObject& parent, bool isBuff);

    Ref<Engine::Template> _buffDebuffTemplate;
    std::string _buffDebuffTravelingIconTemplateName = "BuffIconHexaPrefab";
    Ref<Engine::Sprite> _buffIconSprite;
    Ref<Engine::Sprite> _debuffIconSprite;
    Vector3 _activeIconOffset{0, 10, 0};
    Vector3 _passiveIconOffset{0, -50, 0};

    Handle<BattleModel> battleModel;
    Handle<StatModule> _statModule;
    Handle<AbilityModule> _abilityModule;
    Handle<HealthModule> _healthModule;
    Handle<SoldierBuffDebuffBehaviour> _buffDebuffBehaviour;
    /// The active ability's channel of the same canvas, looked up on first need.
    Handle<SoldierAbilityChannelBehaviour> channelingBehaviour;
    Ref<GenericPool<BattleUIPoolObject>> _pool;
};

} // namespace Halberd
