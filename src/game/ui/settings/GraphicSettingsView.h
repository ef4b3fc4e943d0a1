#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Slider;
class Template;
} // namespace Engine

namespace Halberd {

class CustomText;
class DeviceParamsModel;
class HB_StandardButton;
class LocalizationModel;
class PlayerSessionModel;
struct CultureInfoEx;

/// A slider of graphics quality, one step above each of the device-score categories that the server gave. A change
/// is confirmed with a dialog that offers to restart at once, and takes effect at the next start.
class GraphicSettingsView final : public VantorComplientView
{
    DECLARE_TYPE(GraphicSettingsView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GraphicSettingsView>& type);

    /// The step of the level chosen last.
    int GetToggleIndexFromData() const;
    /// The step of a device-score level: 0 below the lowest category.
    int GetToggleIndexFromData(int deviceScore) const;
    /// One label a step, of which only the two ends are written.
    std::vector<std::string> GetTogglesData() const;

    int CurrentToggleIndex() const { return _currentToggleIndex; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void InitSlider(const std::vector<std::string>& labels);
    void RefreshTexts(const std::vector<std::string>& labels);
    void QualitySettingsChangeHandler(int selectedToggleIndex);
    void ConfirmChange(int selectedToggleIndex);
    void OnShowConfirmPopUp(int);
    void ShowConfirmPopup(int selectedIndex);
    void OnLocalizationUpdated(const CultureInfoEx& culture);
    int SliderIndex() const;

    Handle<Slider> _slider;
    Handle<CustomText> _qualityLabel;
    Handle<CustomText> _minQualityText;
    Handle<CustomText> _maxQualityText;
    Handle<CustomText> _warningText;
    Handle<HB_StandardButton> _applyButton;
    Handle<SceneObject> _toggleMarkersParent;
    Ref<Template> _toggleMarkerTemplate;

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<DeviceParamsModel> _deviceParamsModel;
    Handle<LocalizationModel> _localizationModel;
    /// The step of the confirmed quality.
    int _currentToggleIndex = -1;
};

} // namespace Halberd
