#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "base/containers/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"
#include "game/ui/battle/touch/IBattleCoverPoint.h"

namespace Engine {
class Animator;
class Template;
} // namespace Engine

namespace Halberd {

class BattleSoldiersModel;
class CoverInfoWidget;
class SoldierAgent;

/// The marker of one spot of the player's grid while he drags a soldier: it lights up under the finger, tells the
/// dragged soldier's relay that the finger is on a spot, shows the grid bonus of the spot in a small label, and draws a
/// threat line to each enemy that would aim at a soldier standing there.
class MovePointBehaviour final : public Component,
                                 public IBattleCoverPoint,
                                 public Engine::HoverHandler,
                                 public Engine::PressHandler
{
    DECLARE_TYPE(MovePointBehaviour, Component);

public:
    static constexpr char IS_SELECTED[] = "IsSelected";
    static constexpr char POINTER_ENTER_EVENT[] = "Ev_PointerEnter";
    static constexpr char POINTER_EXIT_EVENT[] = "Ev_PointerExit";
    static constexpr char MISSING_THREAT_LINE[] = "Missing threat line prefab reference";
    /// The lines aim this far above an enemy's feet.
    static constexpr float ENEMY_AIM_HEIGHT = 1;

    static void Describe(TypeBuilder<MovePointBehaviour>& type);

    bool IsLocked() const override { return _isLocked; }
    bool IsSelected() const override { return _isSelected; }
    bool CanBeSelected() const override { return true; }
    const Ref<Quillon::SmartObject>& SoldierSpot() const override { return _soldierSpot; }
    void SetSoldierSpot(Ref<Quillon::SmartObject> spot) override { _soldierSpot = std::move(spot); }
    SceneObject& CoverSceneObject() override { return Owner(); }
    void SetAgents(Quillon::Environment& environment, Quillon::Agent& selectedAgent,
                   Engine::Canvas* soldiersCanvas) override;
    void SetBonusData(const BonusConfig& bonus, std::string bonusText) override;
    void SetSelected(bool isSelected) override { _isSelected = isSelected; }
    void ToggleSelected(bool isSelected);
    void ToggleLocked() override { _isLocked = true; }
    void SetBonusIcon(const std::string& iconPath);

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    const Handle<CoverInfoWidget>& bonusWidget() const { return _bonusWidget; }
    /// The enemies that the spot's threat lines point to, in the order in which they were drawn.
    std::vector<Handle<SoldierAgent>> ThreatenedBy() const;

private:
    struct ThreatLine
    {
        Handle<SoldierAgent> enemy;
        Handle<SceneObject> line;
    };

    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ToggleHover(bool isHover);
    void CreateBonusLabel();
    void DrawThreatLines();
    void DrawThreatLine(SoldierAgent& enemy);
    void RemoveThreatLines();
    void OnAgentRemoved(SoldierAgent& soldier);

    Handle<Engine::Animator> _animator;
    /// Shown while the finger is over the spot.
    Handle<SceneObject> _highlight;
    Handle<SceneObject> targetingSprite;
    Ref<Engine::Template> _bonusLabelTemplate;
    Ref<Engine::Template> _threatLineTemplate;

    bool _isSelected = false;
    bool _isLocked = false;
    Ref<Quillon::SmartObject> _soldierSpot;
    Ref<SoldierAgent> soldierAgent;
    Handle<Quillon::Environment> environment;
    Handle<BattleSoldiersModel> battleSoldiersModel;
    Handle<SceneObject> soldiersCanvasTransform;
    float soldiersCanvasScale = 1;
    std::optional<BonusConfig> bonusData;
    std::string bonusText;
    Handle<CoverInfoWidget> _bonusWidget;
    OrderedMap<Quillon::AgentId, ThreatLine> agentToLineRenderer;
};

} // namespace Halberd
