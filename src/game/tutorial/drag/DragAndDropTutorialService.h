#pragma once

#include "framework/game/Service.h"

namespace Vantor {
class StateController;
}

namespace Halberd {

class DragTutorialBaseStrategy;
class TutorialModel;
struct CancelDraggingTutorialSoldierCommand;
struct FinishTutorialDragCommand;
struct ShowDragAndDropTutorialCommand;
struct StartDraggingTutorialSoldierCommand;

/// Teaches the player to drag a soldier: it shows a hand from where the drag starts to where it must end, lets only
/// that soldier and that place take the drag, hides the hand while the player drags and shows it again when the
/// soldier is let go elsewhere, and tells the tutorial step once the soldier is in place. What differs from one screen
/// to another is the strategy of its application state: the battle and the team deployment have one.
class DragAndDropTutorialService final : public Service
{
    DECLARE_TYPE(DragAndDropTutorialService, Service);

public:
    static constexpr char NO_STRATEGY_ERROR[] = "Did not found the proper strategy to Drag N Drop.";

    DragAndDropTutorialService();

private:
    void OnTesselReady();
    void OnReset() override;

    /// A guided drag belongs to its screen: leaving the screen before the drag is made lifts its hold on the soldiers,
    /// so that none follows into the next screen, and stops its chain unreported, which shows again on that screen.
    void OnApplicationStateChanged(StateController* from, StateController& to);

    /// Null on a screen without guided drags.
    Ref<DragTutorialBaseStrategy> StrategyOf(const StateController& state) const;

    void OnShowDragAndDropTutorialCommand(const ShowDragAndDropTutorialCommand& command);
    void OnStartDraggingTutorialSoldierCommand(const StartDraggingTutorialSoldierCommand& command);
    void OnCancelDraggingTutorialSoldierCommand(const CancelDraggingTutorialSoldierCommand& command);
    void OnFinishTutorialDragCommand(const FinishTutorialDragCommand& command);

    void ShowGuide();
    void HideGuide();

    Handle<TutorialModel> _tutorialModel;
    Delegate<void()> _onSuccessCallback;
    Delegate<void()> _onFailCallback;
    const Ref<DragTutorialBaseStrategy> _battleStrategy;
    const Ref<DragTutorialBaseStrategy> _teamDeployStrategy;
    /// The last one set up. It stays after its drag is finished.
    Ref<DragTutorialBaseStrategy> _currentStrategy;
};

} // namespace Halberd
