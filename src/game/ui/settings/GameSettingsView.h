/*
 * Declares the view behind one on/off switch, which it holds next to handles on the player's
 * session and on the localization. State changes, culture updates and a changed cinematic mode
 * come in through separate private handlers, while RefreshAll is open to callers outside the
 * class.
 */
#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class LocalizationModel;
class OnOffWidget;
class PlayerSessionModel;
struct CultureInfoEx;

/// The switch of the battle cinematics, in the settings and in a battle's pause.
class GameSettingsView final : public VantorComplientView
{
    DECLARE_TYPE(GameSettingsView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GameSettingsView>& type);

    void RefreshAll();

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void RefreshOnOff();
    void CheckRefreshAll(const StateController* state);
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void OnLocalizationUpdated(const CultureInfoEx& culture);
    void CinematicModeChangedHandler(bool value);

    Handle<OnOffWidget> _cinematicMode;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<LocalizationModel> _localizationModel;
};

} // namespace Halberd
