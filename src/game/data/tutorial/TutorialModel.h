#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Vector.h"
#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"
#include "game/data/Unset.h"
#include "game/data/tutorial/TutorialChain.h"
#include "game/data/tutorial/TutorialConfigV2.h"
#include "game/data/ui/DraggingState.h"
#include "game/data/ui/ITutorialElement.h"

namespace Engine {
class RectTransform;
}

namespace Halberd {

/// The ends of a guided drag, in world space. The drag strategies implement it.
class IDragTutorialPath
{
public:
    virtual ~IDragTutorialPath() = default;

    virtual Vector3 GetStartPoint() const = 0;
    virtual Vector3 GetFinishPoint() const = 0;
};

/// The tutorial as it runs: the chain and its step, the guided drag, and whether the forced tutorial is over.
class TutorialModel final : public StateModel
{
    DECLARE_TYPE(TutorialModel, StateModel);

public:
    static constexpr char FORCED_TUTO_STATE_KEY[] = "forced_tuto_state";
    static constexpr char FORCED_CAST_STATE_PREFIX[] = "soldier_ability";
    static constexpr int NO_STEP = -1;

    const Ref<TutorialChain>& CurrentTutorial() const { return _currentTutorial; }

    /// `config` is the chain's own. Both are empty when no chain runs.
    void SetCurrentTutorial(Ref<TutorialChain> chain, Ref<TutorialConfigV2> config);

    bool IsTutorialRunning() const { return _currentTutorial != nullptr; }

    /// Null unless a chain is at one of its steps.
    const TutorialInfoConfig* CurrentInfo() const;

    /// The current step points at a soldier's ability button.
    bool IsCastTutorialRunning() const;

    bool IsDragTutorialRunning() const { return dragTargetGridIndex != UNSET_INT; }
    void SetCurrentDragStrategy(Ref<IDragTutorialPath> strategy) { _currentDragStrategy = std::move(strategy); }
    void NotifyDragStateChanged(DraggingState state) { dragStateChanged.Execute(state); }

    /// Both are zero without a strategy.
    Vector3 GetDragStart() const;
    Vector3 GetDragEnd() const;

    /// The device holds the record of an unfinished forced tutorial.
    bool HasCachedStateModels() const;

    bool IsForcedTutorialComplete() const;

    /// Also ends a guided drag. A tutorial that is complete already can only be ended again prematurely.
    void SetForcedTutorialComplete(bool notifyListeners, bool isPremature);

    /// The application state to go back to if the game restarts during a forced chain. Empty for none.
    std::string ForcedRestoreStateName() const;
    void SetForcedRestoreStateName(std::string_view name);

    /// Drops every listener too. The drag strategy and the device's preferences stay.
    void Reset() override;

    OrderedMap<uint32_t, Ref<TutorialChain>> tutorialIdToRuntimeChain;
    int currentTutorialStep = NO_STEP;

    /// The parts of the screen that take touches during this step: the hit zones of the element in focus.
    std::vector<Handle<RectTransform>> focusHitZones;

    bool tutorialInitializationComplete = false;
    bool firstTimeInHub = true;
    std::vector<uint32_t> purchasedOffers;

    int dragTargetGridIndex = UNSET_INT;
    uint32_t currentDragTutorialSoldierId = 0;
    OrderedMap<uint32_t, Handle<ITutorialElement>> soldierIdToManualAbilityTutorialView;

    /// With null when nothing has the focus, and when there is no step.
    Signal<ITutorialElement*> focusHitZoneUpdated;
    Signal<const TutorialInfoConfig*> tutorialInfoUpdated;

    Signal<TutorialChain&> tutorialChainCompleted;

    /// With whether it ended prematurely.
    Signal<bool> forcedTutorialCompleted;
    Signal<DraggingState> dragStateChanged;

private:
    Ref<TutorialChain> _currentTutorial;
    Ref<TutorialConfigV2> _currentConfig;
    Ref<IDragTutorialPath> _currentDragStrategy;
};

} // namespace Halberd
