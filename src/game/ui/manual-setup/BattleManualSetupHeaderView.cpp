/*
 * Builds one button per value of the set-up state enum and lights the one that matches the model's
 * current state. A click does not write to the model: it dispatches a state change event, and the
 * row is repainted when the model's stateChanged signal fires while the root is active. A second
 * path follows the battle state: OUT_OF_BATTLE sends the set-up to MISC, and MANUAL_SETUP with
 * loopBattle set starts a routine that ends in VALIDATE. Both signals are bound when the tessel is
 * ready and released on destruction.
 */
#include "game/ui/manual-setup/BattleManualSetupHeaderView.h"

#include "base/tasks/Waits.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/ToolEvents.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"

namespace Halberd {

void BattleManualSetupHeaderView::Describe(TypeBuilder<BattleManualSetupHeaderView>& type)
{
    type.Field("sectionButtonTemplate", &Self::_sectionButtonTemplate).Required();
}

void BattleManualSetupHeaderView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _manualSetupModel = GetTesselModel<ManualSetupModel>(this);
    _battleModel = battleModel;
    _manualSetupModel->stateChanged.Bind({this, &Self::OnSetupStateChanged});
    _battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChangedForLoop});
    UpdateVisibilityStatus();
}

void BattleManualSetupHeaderView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // The handles are filled only in OnCustomTesselReady, so each is tested before its signal is
    // released.
    if (_manualSetupModel) {
        _manualSetupModel->stateChanged.Unbind({this, &Self::OnSetupStateChanged});
    }
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChangedForLoop});
    }
}

void BattleManualSetupHeaderView::Refresh()
{
    // The buttons are made on the first refresh; later refreshes only change their state.
    if (_sectionButtons.empty()) {
        CreateSectionButtons();
    }
    const BattleManualSetupStateEnum current = _manualSetupModel->manualSetupState();
    const std::vector<BattleManualSetupStateEnum> sections = EnumValues<BattleManualSetupStateEnum>();
    for (size_t index = 0; index < _sectionButtons.size(); ++index) {
        // Buttons were created by walking the same enum values in the same order, so one index
        // serves both lists. Creating them in another order would light the wrong section.
        const bool isCurrent = sections.at(index) == current;
        _sectionButtons[index]->ChangeState(isCurrent ? ButtonStateEnum::HIGHLIGHT : ButtonStateEnum::NORMAL);
    }
}

/// The buttons share the header's width, BUTTON_OFFSET apart, through the row layout of its root.
void BattleManualSetupHeaderView::CreateSectionButtons()
{
    _root->GetOrAddComponent<HorizontalLayoutGroup>().SetSpacing(BUTTON_OFFSET);
    for (const BattleManualSetupStateEnum section : EnumValues<BattleManualSetupStateEnum>()) {
        SceneObject& object = Instantiate(*_sectionButtonTemplate, _root.Get());
        object.SetName(EnumName(section));
        HB_StandardButton& button = object.RequireComponent<HB_StandardButton>();
        button.GetTransform().SetLocalScale(Math::ONE);
        button.InitButton();
        const std::string title(EnumName(section));
        // The section is captured by value because the click comes long after the loop has moved
        // on.
        const ButtonCallback click{this, [this, section](int) { DispatchState(section); }};
        // Both states get the same callback and title, so the lit button keeps its name and
        // dispatches its section again when clicked.
        button.SetState(ButtonStateEnum::NORMAL, {.callback = click, .title = title});
        button.SetState(ButtonStateEnum::HIGHLIGHT, {.callback = click, .title = title});
        _sectionButtons.emplace_back(&button);
    }
}

void BattleManualSetupHeaderView::OnSetupStateChanged(BattleManualSetupStateEnum)
{
    if (_root->IsActiveSelf()) {
        Refresh();
    }
}

void BattleManualSetupHeaderView::OnBattleStateChangedForLoop(BattleStateType state)
{
    if (state == BattleStateType::OUT_OF_BATTLE) {
        DispatchState(BattleManualSetupStateEnum::MISC);
    } else if (state == BattleStateType::MANUAL_SETUP && _manualSetupModel->setup.loopBattle) {
        StartRoutine(ValidateAgain());
    }
}

Task<> BattleManualSetupHeaderView::ValidateAgain()
{
    if (_manualSetupModel->setup.isPvp) {
        // In PvP the looped battle gets a new context first, and the wait puts the VALIDATE
        // dispatch in a later frame than this command.
        Execute(UpdateBattleContextCommand{.updatedContext = New<BattleContext>(GameMode::PVP, 0)});
        co_await NextFrame();
    }
    co_await EndOfFrame();
    DispatchState(BattleManualSetupStateEnum::VALIDATE);
}

void BattleManualSetupHeaderView::DispatchState(BattleManualSetupStateEnum state) const
{
    Dispatch(New<ManualSetupStateEvent>(ManualSetupStateEvent::STATE_CHANGE, static_cast<int>(state)));
}

} // namespace Halberd
