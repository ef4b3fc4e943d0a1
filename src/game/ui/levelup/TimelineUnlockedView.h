/*
 * Declares a view that is driven from two sides: by changes of the state controller, which it
 * receives as the state left and the state entered, and by clicks on its continue button. It holds
 * handles to its scene parts, to the two models and to the feature widgets.
 */
#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
// Forward declarations are enough here, since the header uses these types only through handles,
// refs, pointers and references. Code that calls into them has to include their own headers.
class Animator;
}

namespace Vantor {
class StateController;
}

namespace Halberd {

class CustomText;
class HB_StandardButton;
class MotionGroup;
class MotionSequence;
class MotionSequenceWithEqualDelay;
class PlayerLevelUpUnlockConfig;
class PlayerProgressionModel;
class UnlockFeatureTilePoolWidget;
class UnlockFeatureWidget;
class UnlockablesConfigModel;

/// The features that a big unlock brings, shown over the timeline before it goes on.
class TimelineUnlockedView final : public VantorComplientView
{
    DECLARE_TYPE(TimelineUnlockedView, VantorComplientView);

public:
    static void Describe(TypeBuilder<TimelineUnlockedView>& type);

    static constexpr char CONTINUE_TRIGGER[] = "Continue";

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    // The state left comes as a pointer and so can be null, while there is always a state entered.
    void OnStateChanged(Vantor::StateController* fromState, Vantor::StateController& toState);
    void CheckViewActivate(const Vantor::StateController* state);
    /// The entry with a preview at the player's level; none means a configuration without one.
    Ref<PlayerLevelUpUnlockConfig> FindEntry() const;
    void SetupData();
    void SetupButton();
    void OnContinueClicked(int state);
    void OnTransitionOutFinished();

    Handle<SceneObject> _root;
    Handle<CustomText> _title;
    Handle<UnlockFeatureTilePoolWidget> _tilePool;
    Handle<HB_StandardButton> _continueButton;
    Handle<MotionSequenceWithEqualDelay> _unlockFeatureElementsSequence;
    Handle<Animator> _animator;
    Handle<MotionSequence> _transitionInSequence;
    Handle<MotionGroup> _transitionOutGroup;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<UnlockablesConfigModel> _unlockableModel;
    std::vector<Handle<UnlockFeatureWidget>> _featureWidgets;
};

} // namespace Halberd
