#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Dropdown;
} // namespace Engine

namespace Halberd {

class HB_StandardButton;
class LocalizationModel;
struct CultureInfoEx;

/// Offers the supported languages in a drop-down and applies the chosen one, upon which every open text is rewritten.
class LanguageSettingsView final : public VantorComplientView
{
    DECLARE_TYPE(LanguageSettingsView, VantorComplientView);

public:
    static void Describe(TypeBuilder<LanguageSettingsView>& type);

    /// Fills the drop-down, which it appends to: it runs once, on entry into the settings.
    void RefreshAll();

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void RefreshApplyButton();
    void CheckRefreshAll(const StateController* state);
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void OnLocalizationUpdated(const CultureInfoEx& culture);
    void OnDropdownValueChanged(int index);
    void OnApplyButtonClick(int);
    void OnApplyConfirmed();
    void OnApplyButtonLockClick(int);

    Handle<HB_StandardButton> _applyLanguageButton;
    Handle<Dropdown> _languageDropdown;
    Handle<LocalizationModel> _localizationModel;
};

} // namespace Halberd
