/*
 * Drives two parts of the deployment grid: the wave selector and the portrait that trails a
 * dragged soldier. In the selector, clicks and intro steps all go through StepWave, which guards
 * the range, redraws and then announces the wave; the callers differ in the UI event they send
 * afterwards. The portrait is shown by SetPointer, moved on each update and hidden by
 * DisablePointer, and both ends of a drag are reported to the tutorial while its drag step runs.
 */
#include "game/ui/deployment/grid/TacticalDeployWidgets.h"

#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/localization/Localization.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/TutorialDragCommands.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

namespace Halberd {

void TacticalDeploySelectWaveWidget::Describe(TypeBuilder<TacticalDeploySelectWaveWidget>& type)
{
    type.Field("nextWaveButton", &Self::_nextWaveButton).Required();
    type.Field("prevWaveButton", &Self::_prevWaveButton).Required();
    type.Field("glowWaves", &Self::_glowWaves).Required();
    type.Field("currentWaveText", &Self::_currentWaveText).Required();
}

void TacticalDeploySelectWaveWidget::OnCreate()
{
    for (HB_BaseButton* button : {_nextWaveButton.Get(), _prevWaveButton.Get()}) {
        button->InitButton();
    }
    _nextWaveButton->onClick.Add({this, &Self::NextWaveClickHandler});
    _prevWaveButton->onClick.Add({this, &Self::PrevWaveClickHandler});
}

void TacticalDeploySelectWaveWidget::OnDestroy()
{
    // The handles are checked here, unlike in OnCreate, since a button may already be gone when
    // the widget is torn down.
    for (HB_BaseButton* button : {_nextWaveButton.Get(), _prevWaveButton.Get()}) {
        if (button) {
            button->onClick.RemoveAll(this);
        }
    }
    onWaveChanged.Dispose();
}

// Redraws without executing onWaveChanged, so a listener that needs the starting wave has to read
// CurrentWave. With 3 waves and the initial wave 1, the next button and the glow show and the
// previous button is hidden.
void TacticalDeploySelectWaveWidget::Init(int waves)
{
    _maxWaves = waves;
    UpdateButtonStates();
    UpdateCurrentWaveText();
}

void TacticalDeploySelectWaveWidget::NextWaveClickHandler(int)
{
    // The event goes out only if the wave really moved, so a click at the last wave starts
    // nothing.
    if (StepWave(1)) {
        SendUIEvent("EvNextWave");
    }
}

void TacticalDeploySelectWaveWidget::PrevWaveClickHandler(int)
{
    if (StepWave(-1)) {
        SendUIEvent("EvPrevWave");
    }
}

// Unlike a click on the next button, this step sends no UI event, though onWaveChanged still
// executes.
void TacticalDeploySelectWaveWidget::NextWaveAutoWaveIntro()
{
    StepWave(1);
}

void TacticalDeploySelectWaveWidget::PrevWaveAutoWaveIntro()
{
    if (StepWave(-1)) {
        SendUIEvent("EvIntroAnimMultiWaves");
    }
}

void TacticalDeploySelectWaveWidget::LaunchAnimWaveAppear()
{
    // The event name carries the number of waves, not the current one: after Init(3) it is
    // EvAppearWave_3.
    SendUIEvent("EvAppearWave_" + std::to_string(_maxWaves));
}

void TacticalDeploySelectWaveWidget::UpdateButtonStates()
{
    const bool hasNext = _currentWave < _maxWaves;
    _nextWaveButton->Owner().SetActive(hasNext);
    _glowWaves->SetActive(hasNext);
    _prevWaveButton->Owner().SetActive(_currentWave > 1);
}

void TacticalDeploySelectWaveWidget::UpdateCurrentWaveText()
{
    const std::string text = Strings::Replace("WAVE"_key.Get(), "{:Quantity}", std::to_string(_currentWave));
    _currentWaveText->SetText(Unicode::ToUpper(text));
}

/// False at either end, where nothing changes.
bool TacticalDeploySelectWaveWidget::StepWave(int step)
{
    // Before Init the maximum is 0, so a step either way is refused: from 1, both 2 and 0 are out
    // of range. The new wave is stored before the redraws, which read it, and listeners are told
    // last, when buttons and text already agree with it.
    const int wave = _currentWave + step;
    if (wave < 1 || wave > _maxWaves) {
        return false;
    }
    _currentWave = wave;
    UpdateButtonStates();
    UpdateCurrentWaveText();
    onWaveChanged.Execute(_currentWave);
    return true;
}

void TacticalDeploySelectWaveWidget::SendUIEvent(std::string name) const
{
    PushCommand(SendSingleEventCommand{.eventName = std::move(name)});
}

void TacticalDeploySoldierPointerWidget::Describe(TypeBuilder<TacticalDeploySoldierPointerWidget>& type)
{
    type.Field("soldierPortrait", &Self::_soldierPortrait).Required();
}

void TacticalDeploySoldierPointerWidget::SetPointer(const Image& portrait)
{
    if (IsDragTutorialRunning()) {
        PushCommand(StartDraggingTutorialSoldierCommand());
    }
    Owner().SetActive(true);
    _soldierPortrait->SetSprite(portrait.GetSprite());
    // Placed at once rather than at the next update, so the portrait doesn't appear where the last
    // drag left it.
    FollowPointer();
}

void TacticalDeploySoldierPointerWidget::OnUpdate()
{
    FollowPointer();
}

// Turns the mouse position into a world point on the parent's rectangle, as seen by the canvas's
// event camera. Without a canvas, a parent or a resulting point, the portrait stays where it was.
void TacticalDeploySoldierPointerWidget::FollowPointer()
{
    const Handle<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
    RectTransform& rect = Owner().RequireComponent<RectTransform>();
    const RectTransform* parent = rect.Parent();
    if (!canvas || !parent) {
        return;
    }
    if (const std::optional<Vector3> point =
            parent->ScreenToWorld(Global<Input>().MousePosition(), canvas->EventCamera())) {
        Owner().transform.SetPosition(*point);
    }
}

void TacticalDeploySoldierPointerWidget::DisablePointer()
{
    // Also keeps a second call from pushing another cancel command for a drag that has already
    // ended.
    if (!Owner().IsActiveInHierarchy()) {
        return;
    }
    if (IsDragTutorialRunning()) {
        PushCommand(CancelDraggingTutorialSoldierCommand());
    }
    Owner().SetActive(false);
}

bool TacticalDeploySoldierPointerWidget::IsDragTutorialRunning()
{
    const Handle<TutorialModel> tutorial = GameAccessor::GetModel<TutorialModel>();
    return tutorial && tutorial->IsDragTutorialRunning();
}

} // namespace Halberd
