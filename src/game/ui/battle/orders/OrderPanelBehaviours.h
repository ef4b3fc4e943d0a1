#pragma once

#include "base/object/Delegate.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Shadow;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

// The panels that go with the player's orders while they play.

/// Asks the player to pick a target, when the choice has waited a while.
class StartingOrderBehaviour final : public Component
{
    DECLARE_TYPE(StartingOrderBehaviour, Component);

public:
    static void Describe(TypeBuilder<StartingOrderBehaviour>& type);

    /// Showing starts from a transparent panel, which the scene's animation fades in.
    void SetActive(bool active);

    Handle<SceneObject> RootSceneObject;
    Handle<Engine::Text> textInfo;
    Handle<Engine::CanvasGroup> canvasGroup;
};

/// While an order is active: its icon and one letter per rank for the tactic chosen there, lit as the order's logic
/// starts that rank's tactic.
class OrderTacticBehaviour final : public Component
{
    DECLARE_TYPE(OrderTacticBehaviour, Component);

public:
    static constexpr int MINIMUM_DISPLAYED_RANK = 2;

    static void Describe(TypeBuilder<OrderTacticBehaviour>& type);

    /// `tactics` holds a tactic for each rank, from rank 0, which is never shown; a negative one hides its letter.
    void Init(int rank, const std::vector<int>& tactics, Ref<Engine::Sprite> orderIconSprite);
    void Active(int index);
    void ShowPanel();
    /// Runs the hide callback, then hides the panel.
    void DisablePanel();
    void StartHideAnimation();
    void SubscribeExclusivelyToHideAction(Delegate<void()> action) { onTacticHide = std::move(action); }
    void RemoveHideActionInvocations() { onTacticHide = {}; }

    std::vector<Handle<Engine::Text>> tacticLetters;
    std::vector<Handle<Engine::Shadow>> lettersShadows;
    Handle<Engine::Image> orderIcon;
    Handle<Engine::Animator> animator;
    std::vector<std::string> tacticsAnimationsNames;
    Delegate<void()> onTacticHide;

private:
    void OnStart() override;
};

/// Announces an excellent or flawless run of an order, with the order's name.
class OrderEfficiencyBehaviour final : public Component
{
    DECLARE_TYPE(OrderEfficiencyBehaviour, Component);

public:
    static constexpr int EXCELENT_EFFICIENCY = 1;
    static constexpr int FLAWLESS_EFFICIENCY = 2;

    static void Describe(TypeBuilder<OrderEfficiencyBehaviour>& type);

    void Init(std::string orderName);
    /// Keeps the best level; a flawless run shows at once.
    void AchieveEfficiency(int efficiency);
    void Show();
    void Hide();

    int Efficiency() const { return _efficiency; }

    Handle<Engine::Text> title;
    Handle<Engine::Text> orderName;
    std::string flawlessText;
    std::string excelentText;

private:
    void OnCreate() override;

    Handle<Engine::Animator> _animator;
    int _efficiency = 0;
    std::string _orderName;
    bool _alreadyShown = false;
};

} // namespace Halberd
