/*
 * Turns the player's quality level into a step of a slider and lets the player pick another one.
 * On ready the view fetches its models, places the slider and writes the texts, then passes the
 * current step through the same handler that later slider moves use. That handler compares the
 * step with _currentToggleIndex to lock or release the apply button. A click on the released
 * button records the new step first and only then opens the restart dialog.
 */
#include "game/ui/settings/GraphicSettingsView.h"

#include "base/containers/Lists.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "game/data/device/DeviceParamsModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/commands/RestartApplicationCommand.h"
#include "game/flow/events/SettingsEvents.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/popups/dialogs/Dialogs.h"

namespace Halberd {

void GraphicSettingsView::Describe(TypeBuilder<GraphicSettingsView>& type)
{
    type.Field("slider", &Self::_slider).Required();
    type.Field("qualityLabel", &Self::_qualityLabel).Required();
    type.Field("minQualityText", &Self::_minQualityText).Required();
    type.Field("maxQualityText", &Self::_maxQualityText).Required();
    type.Field("warningText", &Self::_warningText).Required();
    type.Field("applyButton", &Self::_applyButton).Required();
    type.Field("toggleMarkersParent", &Self::_toggleMarkersParent).Required();
    type.Field("toggleMarkerTemplate", &Self::_toggleMarkerTemplate).Required();
}

void GraphicSettingsView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _deviceParamsModel = GetModel<DeviceParamsModel>();
    _localizationModel = GetModel<LocalizationModel>();
    InitializationComplete();
}

void GraphicSettingsView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_localizationModel) {
        _localizationModel->localizationUpdated.UnbindAll(this);
    }
    if (_slider) {
        _slider->valueChanged.Clear();
    }
}

int GraphicSettingsView::GetToggleIndexFromData() const
{
    return GetToggleIndexFromData(_playerSessionModel->selectedQualitySettingsLevel);
}

// Searches from the highest category down, which needs the list in ascending order. With
// categories 100, 200 and 300, a score of 250 fails at 300, matches 200 at index 1 and gives step
// 2; a score of 50 matches none and gives 0.
int GraphicSettingsView::GetToggleIndexFromData(int deviceScore) const
{
    if (!_deviceParamsModel) {
        return 0;
    }
    const std::vector<int>& categories = _deviceParamsModel->scoreCategories;
    for (int index = Count(categories) - 1; index >= 0; --index) {
        if (categories[index] <= deviceScore) {
            return index + 1;
        }
    }
    return 0;
}

std::vector<std::string> GraphicSettingsView::GetTogglesData() const
{
    if (!_deviceParamsModel) {
        return {};
    }
    // One more label than categories, since step 0 lies below the first: three categories give
    // four labels, the middle two empty. With no category the single label stays empty, as the
    // size test fails.
    std::vector<std::string> labels(_deviceParamsModel->scoreCategories.size() + 1);
    if (labels.size() >= 2) {
        labels.front() = "GRAPHICAL_SETTINGS_LOW"_key.Get();
        labels.back() = "GRAPHICAL_SETTINGS_ULTRA"_key.Get();
    }
    return labels;
}

/// A device without categories hides the view, but its texts are still written.
void GraphicSettingsView::InitializationComplete()
{
    const std::vector<std::string> labels = GetTogglesData();
    if (!_deviceParamsModel || _deviceParamsModel->scoreCategories.empty()) {
        // _currentToggleIndex keeps its value of -1 on this path, and the slider gets neither a
        // range nor a listener.
        Owner().SetActive(false);
    } else {
        _currentToggleIndex = GetToggleIndexFromData();
        InitSlider(labels);
    }
    _applyButton->InitButton();
    RefreshTexts(labels);
    // Sets the first state of the button and the warning by hand, because the slider's listener
    // was added after its value was set.
    QualitySettingsChangeHandler(_currentToggleIndex);
    _localizationModel->localizationUpdated.Bind({this, &Self::OnLocalizationUpdated});
}

void GraphicSettingsView::InitSlider(const std::vector<std::string>& labels)
{
    // Steps count from 0, so four labels give a maximum of 3 and, below, three markers.
    _slider->SetMaxValue(static_cast<float>(Count(labels) - 1));
    _slider->SetValue(static_cast<float>(_currentToggleIndex));
    for (int step = 0; step < Count(labels) - 1; ++step) {
        Instantiate(*_toggleMarkerTemplate, _toggleMarkersParent.Get());
    }
    _slider->valueChanged.Add({this, [this](float value) { QualitySettingsChangeHandler(static_cast<int>(value)); }});
}

void GraphicSettingsView::RefreshTexts(const std::vector<std::string>& labels)
{
    _minQualityText->SetText(labels.empty() ? std::string() : labels.front());
    _maxQualityText->SetText(labels.empty() ? std::string() : labels.back());
    _qualityLabel->SetText("GRAPHICAL_SETTINGS_QUALITY"_key.GetReadable());
    _warningText->SetText("GRAPHICAL_SETTINGS_WARNING"_key.GetReadable(true));

    const ReadableText applyTitle = "GRAPHICAL_SETTINGS_APPLY"_key.GetReadable(true);
    // This runs again at each change of language, so the old listener is taken off before SetState
    // hands over the same one.
    _applyButton->RemoveStateListener(ButtonStateEnum::CALL_TO_ACTION, {this, &Self::OnShowConfirmPopUp});
    _applyButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                           {.callback = {this, &Self::OnShowConfirmPopUp}, .title = applyTitle});
    _applyButton->SetState(ButtonStateEnum::LOCK, {.title = applyTitle});
}

/// The warning stays while a confirmed change waits for the restart that proves it.
void GraphicSettingsView::QualitySettingsChangeHandler(int selectedToggleIndex)
{
    const bool isConfirmed = selectedToggleIndex == _currentToggleIndex;
    _applyButton->ChangeState(isConfirmed ? ButtonStateEnum::LOCK : ButtonStateEnum::CALL_TO_ACTION);
    // The warning also depends on the step that last worked. If step 1 last worked and step 3 is
    // confirmed, the button is locked at 3 yet the warning shows; it hides only where the step is
    // both confirmed and last working.
    const int lastWorkingIndex = GetToggleIndexFromData(_playerSessionModel->lastWorkingQualitySettingsLevel);
    _warningText->Owner().SetActive(!isConfirmed || selectedToggleIndex != lastWorkingIndex);
}

void GraphicSettingsView::ConfirmChange(int selectedToggleIndex)
{
    // From here on the handler takes this step for the confirmed one, so moving back to the
    // earlier step releases the button again. The event carries the step, not a device score.
    _currentToggleIndex = selectedToggleIndex;
    _applyButton->ChangeState(ButtonStateEnum::LOCK);
    Dispatch(New<ChangeQualitySettingsEvent>(ChangeQualitySettingsEvent::SET_QUALITY_SETTINGS, selectedToggleIndex));
}

void GraphicSettingsView::OnShowConfirmPopUp(int)
{
    ShowConfirmPopup(SliderIndex());
}

/// Declining leaves the change recorded: it applies at the next start.
void GraphicSettingsView::ShowConfirmPopup(int selectedIndex)
{
    ConfirmChange(selectedIndex);
    YesNoPopupContext context;
    context.title = "GRAPHICAL_SETTINGS_QUALITY"_key.GetReadable(true);
    context.description = "GRAPHICAL_SETTINGS_WARNING"_key.GetReadable();
    context.confirmButtonTitle = "RESTART"_key.GetReadable(true);
    context.cancelButtonTitle = "RATING_POP_UP_LATER"_key.GetReadable(true);
    context.confirmedCallback = {this, [] { GameAccessor::Dispatch(RestartApplicationCommand()); }};
    YesNoPopup::Open(std::move(context));
}

void GraphicSettingsView::OnLocalizationUpdated(const CultureInfoEx&)
{
    // Only texts are rewritten, so a step chosen but not yet confirmed stays where it is.
    RefreshTexts(GetTogglesData());
}

int GraphicSettingsView::SliderIndex() const
{
    return static_cast<int>(_slider->Value());
}

} // namespace Halberd
