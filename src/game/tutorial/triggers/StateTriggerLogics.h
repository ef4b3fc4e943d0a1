#pragma once

#include "game/flow/states/StateUtils.h"
#include "game/tutorial/triggers/TutorialRuntimeTriggerBase.h"

namespace Vantor {
class IPopup;
class StateController;
class SubStateController;
} // namespace Vantor

namespace Halberd {

class ITutorialElement;
class UIModel;

/// Holds while the application is in the state that `item` names (with its game mode, for a team deployment's name),
/// or while it is not, when `value` is "false". The sub-states of a state other than the battle count as well. It
/// waits while a level-up or new-soldier sequence is about to show.
class ApplicationStateLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(ApplicationStateLogic, TutorialRuntimeTriggerBase);

private:
    void StartListening() override;
    void StopListening() override;

    void OnStateChanged(StateController* from, StateController& to);
    void OnSubStateChanged(SubStateController* from, SubStateController& to);
    void BindSubStatesOf(StateController& state);
    void EvaluateState(const TypeInfo& stateType);

    StateUtils::NamedState _named;
    bool _isNamedExpected = false;
};

/// At the end of a screen sequence, holds when the application is in the state that `item` names.
class ScreenSequenceLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(ScreenSequenceLogic, TutorialRuntimeTriggerBase);

private:
    void StartListening() override;
    void StopListening() override;

    void OnScreenSequenceEnded(bool ended);

    StateUtils::NamedState _named;
    Handle<UIModel> _uiModel;
};

/// Holds once the popup that `item` names has finished showing, or, when `value` is "false", while it is not there;
/// all input waits while it opens, or while it stays in front when `value` is "false".
class PopupLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(PopupLogic, TutorialRuntimeTriggerBase);

private:
    void StartListening() override;
    void StopListening() override;

    void OnCurrentPopupChanged(IPopup* popup);
    void OnShowStarted(IPopup& popup);
    void OnShowEnded(IPopup& popup);
    void BlockInput();
    void LiftOwnBlock();
    void UnbindShow();

    Handle<UIModel> _uiModel;
    Handle<IPopup> _opening;
    bool _holdsBlock = false;
};

/// Holds while the element of the prefix `item` is active in the hierarchy, or inactive when `value` is "false".
class UIElementActiveLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(UIElementActiveLogic, TutorialRuntimeTriggerBase);

private:
    void StartListening() override;
    void StopListening() override;

    void OnViewUpdated(Handle<ITutorialElement> element);

    Handle<UIModel> _uiModel;
};

} // namespace Halberd
