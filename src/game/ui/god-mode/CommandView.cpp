/*
 * Runs the panel from which a tester queues battle commands, showing it only while the battle
 * state is BATTLE_RUNNING. Opening and closing share one toggle, OnDisplayChange, which fills or
 * hides the command list and then announces the change. A click in the carousel keeps an index,
 * and validation turns that index into a config id sent as an event. The queue itself lives in the
 * command model, whose selectNewCommands signal brings the list back for another pick. Applying
 * sends SELECTION_COMPLETE and then closes the panel through the same toggle.
 */
#include "game/ui/god-mode/CommandView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/debug/CommandModel.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/ToolEvents.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/tabs/GenericCaroussel.h"

namespace Halberd {

namespace {

constexpr char NOTHING_QUEUED[] = "No command to apply yet";
constexpr float NOTHING_QUEUED_SECONDS = 1;

} // namespace

// The methods below use these handles mostly without a null check, which is why each is required.
void CommandView::Describe(TypeBuilder<CommandView>& type)
{
    type.Field("overallRoot", &Self::_overallRoot).Required();
    type.Field("openCommandsButton", &Self::_openCommandsButton).Required();
    type.Field("stopLoopButton", &Self::_stopLoopButton).Required();
    type.Field("contentRoot", &Self::_contentRoot).Required();
    type.Field("titleLabel", &Self::_titleLabel).Required();
    type.Field("multiplicityLabel", &Self::_multiplicityLabel).Required();
    type.Field("validationButton", &Self::_validationButton).Required();
    type.Field("applyButton", &Self::_applyButton).Required();
    type.Field("caroussel", &Self::_caroussel).Required();
}

void CommandView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _commandModel = GetTesselModel<CommandModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    _battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChanged});
    _commandModel->selectNewCommands.Bind({this, &Self::Refresh});
    _openCommandsButton->clicked.Add({this, &Self::OnDisplayChange});
    _stopLoopButton->clicked.Add({this, &Self::OnStopLoop});
    // Clicked indexes are looked up in this list, so its order must match the one in which Refresh
    // lists the same configs.
    _candidates = _commandModel->idToConfigs.Values();
    _applyButton->InitButton();
    _applyButton->SetState(ButtonStateEnum::HIGHLIGHT, {.callback = {this, &Self::OnApply}, .title = "Apply"});
    _applyButton->SetState(ButtonStateEnum::DISABLED,
                           {.callback = {this, &Self::OnApplyNothing}, .title = "Nothing to apply"});
    // The content is hidden before the state is first applied below, so that call cannot take the
    // panel for an open one and announce a closing.
    _contentRoot->SetActive(false);
    SetOpenLabel(">");
    OnBattleStateChanged(_battleModel->BattleState());
}

void CommandView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
    if (_commandModel) {
        _commandModel->selectNewCommands.Unbind({this, &Self::Refresh});
    }
    for (Button* button : {_openCommandsButton.Get(), _stopLoopButton.Get(), _validationButton.Get()}) {
        if (button) {
            button->clicked.RemoveAll(this);
        }
    }
    if (_caroussel) {
        _caroussel->itemClicked.Unbind({this, &Self::OnItemClicked});
    }
}

void CommandView::OnBattleStateChanged(BattleStateType state)
{
    const bool isRunning = state == BattleStateType::BATTLE_RUNNING;
    // A panel left open as the battle moves on gives its pause back, so that the next one opens afresh.
    if (!isRunning && _contentRoot->IsActiveSelf()) {
        // The content is known to be active here, so the toggle can only close it.
        OnDisplayChange();
    }
    _overallRoot->SetActive(isRunning);
}

void CommandView::SetOpenLabel(const char* label) const
{
    if (Text* text = _openCommandsButton->Owner().GetComponentInChildren<Text>()) {
        text->SetText(label);
    }
}

void CommandView::OnDisplayChange()
{
    _contentRoot->SetActive(!_contentRoot->IsActiveSelf());
    if (_contentRoot->IsActiveSelf()) {
        Refresh();
    } else {
        SetOpenLabel(">");
        HideCommandSelection();
    }
    Dispatch(New<CommandBasicEvent>(CommandBasicEvent::DISPLAY_CHANGE));
}

void CommandView::Refresh()
{
    // Refresh runs at each opening and again on selectNewCommands; removing first keeps a single
    // listener, so one click validates once.
    _validationButton->clicked.RemoveAll(this);
    _validationButton->clicked.Add({this, &Self::OnCommandValidated});
    SetOpenLabel("<");
    _titleLabel->SetText("Pick an effect");
    _multiplicityLabel->SetText("Select 1");

    std::vector<ClickableIcon> items;
    for (const Ref<CommandConfig>& config : _commandModel->idToConfigs.Values()) {
        items.push_back({.title = config->name, .iconPath = config->iconPath});
    }
    // A pick from an earlier listing must not survive into this one, so validation stays hidden
    // until OnItemClicked brings it back.
    _selectedCandidate = NO_CANDIDATE;
    _validationButton->Owner().SetActive(false);
    _caroussel->itemClicked.Bind({this, &Self::OnItemClicked});
    _caroussel->Owner().SetActive(true);
    _caroussel->RefreshItems(items);
    _caroussel->RefreshSelectedItems({});

    // The disabled state still answers a click, through OnApplyNothing, so an empty queue gives a
    // hint instead of applying.
    const bool isQueueEmpty = _commandModel->commands.empty();
    _applyButton->ChangeState(isQueueEmpty ? ButtonStateEnum::DISABLED : ButtonStateEnum::HIGHLIGHT);
}

void CommandView::OnItemClicked(int index)
{
    if (index < 0 || index >= std::ssize(_candidates)) {
        return;
    }
    _validationButton->Owner().SetActive(true);
    _selectedCandidate = index;
    _caroussel->RefreshSelectedItems({index});
}

void CommandView::OnCommandValidated()
{
    if (_selectedCandidate == NO_CANDIDATE) {
        return;
    }
    const int id = _candidates.at(static_cast<size_t>(_selectedCandidate))->id;
    // The list is hidden before the event goes out, so a Refresh that the event sets off is not
    // undone afterwards.
    HideCommandSelection();
    Dispatch(New<CommandIntegerEvent>(CommandIntegerEvent::SELECTION_CHANGED, id));
}

// Takes back the listeners and visibility that Refresh set up. The picked index stays as it is
// until the next Refresh resets it.
void CommandView::HideCommandSelection()
{
    _validationButton->clicked.RemoveAll(this);
    _validationButton->Owner().SetActive(false);
    _caroussel->itemClicked.Unbind({this, &Self::OnItemClicked});
    _caroussel->RefreshSelectedItems({});
    _caroussel->Owner().SetActive(false);
}

void CommandView::OnStopLoop()
{
    Dispatch(New<ManualSetupBooleanEvent>(ManualSetupBooleanEvent::LOOP, false));
}

void CommandView::OnApply(int)
{
    // The queue is declared complete before the closing is announced. The toggle closes only an
    // open panel; on a closed one it would open it.
    Dispatch(New<CommandBasicEvent>(CommandBasicEvent::SELECTION_COMPLETE));
    OnDisplayChange();
}

void CommandView::OnApplyNothing(int)
{
    Dispatch(DisplayFloatingTextCommand{
        .transform = &_applyButton->Owner(), .text = NOTHING_QUEUED, .duration = NOTHING_QUEUED_SECONDS});
}

} // namespace Halberd
