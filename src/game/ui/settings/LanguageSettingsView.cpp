/*
 * Fills a drop-down with the cultures of CultureHelper and sends a command for the one the player
 * applies. The list is filled when the settings state is current or becomes so. Each pick is then
 * compared with the language in use, which locks or releases the apply button. An option's
 * position doubles as its index in AllCultures, so both must keep the same order.
 */
#include "game/ui/settings/LanguageSettingsView.h"

#include "engine/ui/controls/Dropdown.h"
#include "framework/states/StateMachine.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/states/HubStates.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/presentation/localization/LocalizationCommands.h"

namespace Halberd {

namespace {

/// Seconds for which the reminder that the language is already in use shows.
constexpr float ALREADY_SELECTED_DURATION = 1;

const CultureInfoEx& CultureAt(int index)
{
    // at() throws std::out_of_range for a bad index; a negative one such as -1 becomes a huge
    // size_t in the cast and is refused the same way.
    return CultureHelper::AllCultures.at(static_cast<size_t>(index));
}

} // namespace

void LanguageSettingsView::Describe(TypeBuilder<LanguageSettingsView>& type)
{
    type.Field("applyLanguageButton", &Self::_applyLanguageButton).Required();
    type.Field("languageDropdown", &Self::_languageDropdown).Required();
}

void LanguageSettingsView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _localizationModel = GetModel<LocalizationModel>();
    _applyLanguageButton->InitButton();
    RefreshApplyButton();
    _languageDropdown->valueChanged.Add({this, &Self::OnDropdownValueChanged});
    _localizationModel->localizationUpdated.Bind({this, &Self::OnLocalizationUpdated});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The settings state may already be current when the view gets ready, and then no change would
    // be announced for it.
    CheckRefreshAll(StateMachine().CurrentState().Get());
}

void LanguageSettingsView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_localizationModel) {
        _localizationModel->localizationUpdated.UnbindAll(this);
    }
}

void LanguageSettingsView::RefreshApplyButton()
{
    const ReadableText title = "GRAPHICAL_SETTINGS_APPLY"_key.GetReadable();
    _applyLanguageButton->RemoveStateListener(ButtonStateEnum::CALL_TO_ACTION, {this, &Self::OnApplyButtonClick});
    _applyLanguageButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                                   {.callback = {this, &Self::OnApplyButtonClick}, .title = title});
    // The locked state has a callback too, so that a click on it can explain why nothing is
    // applied.
    _applyLanguageButton->RemoveStateListener(ButtonStateEnum::LOCK, {this, &Self::OnApplyButtonLockClick});
    _applyLanguageButton->SetState(ButtonStateEnum::LOCK,
                                   {.callback = {this, &Self::OnApplyButtonLockClick}, .title = title});
}

void LanguageSettingsView::CheckRefreshAll(const StateController* state)
{
    if (state && state->Is<SettingsState>()) {
        RefreshAll();
    }
}

void LanguageSettingsView::RefreshAll()
{
    for (size_t index = 0; index < CultureHelper::AllCultures.size(); ++index) {
        const CultureInfoEx& culture = CultureHelper::AllCultures[index];
        _languageDropdown->AddOption(std::string(culture.dropdownDisplayName));
        // Without a match, the drop-down's value and the button's state are not set here.
        if (culture.language == _localizationModel->Language()) {
            _languageDropdown->SetValue(static_cast<int>(index));
            _applyLanguageButton->ChangeState(ButtonStateEnum::LOCK);
        }
    }
}

void LanguageSettingsView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckRefreshAll(&to);
}

void LanguageSettingsView::OnLocalizationUpdated(const CultureInfoEx&)
{
    // Rewrites the button's titles alone; RefreshAll would append the cultures to a list that
    // already has them.
    RefreshApplyButton();
}

void LanguageSettingsView::OnDropdownValueChanged(int index)
{
    // With the language at index 2 in use, picking 0 releases the button and going back to 2 locks
    // it.
    const bool isInUse = CultureAt(index).language == _localizationModel->Language();
    _applyLanguageButton->ChangeState(isInUse ? ButtonStateEnum::LOCK : ButtonStateEnum::CALL_TO_ACTION);
}

void LanguageSettingsView::OnApplyButtonClick(int)
{
    OnApplyConfirmed();
}

/// Locked at once, before the texts reload.
void LanguageSettingsView::OnApplyConfirmed()
{
    _applyLanguageButton->ChangeState(ButtonStateEnum::LOCK);
    // The choice is read from the drop-down at the click, so no separate copy of it has to be kept
    // in step.
    GameAccessor::Dispatch(SelectLanguageCommand(CultureAt(_languageDropdown->Value()).language));
}

void LanguageSettingsView::OnApplyButtonLockClick(int)
{
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = &_applyLanguageButton->Owner(),
        .text = "FLOATING_TEXT_ALREADY_SELECTED_LANGUAGE"_key.GetReadable(),
        .duration = ALREADY_SELECTED_DURATION,
    });
}

} // namespace Halberd
