#pragma once

#include "game/ui/manual-setup/AbstractBattleManualSetupView.h"

namespace Engine {
class Button;
class InputField;
class Toggle;
} // namespace Engine

namespace Halberd {

class AMissionConfig;
class CampaignsConfigModel;
class EventModel;

/// The first section of the manual set-up: the mission and the battle it starts from, a way back to a clean set-up,
/// and the battle's switches.
class MiscellaneousManualSetupView final : public AbstractBattleManualSetupView
{
    DECLARE_TYPE(MiscellaneousManualSetupView, AbstractBattleManualSetupView);

public:
    static void Describe(TypeBuilder<MiscellaneousManualSetupView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    BattleManualSetupStateEnum targetState() const override { return BattleManualSetupStateEnum::MISC; }
    void Refresh() override;

    void Bind();
    void Unbind();
    void OnMissionRefEdited(const std::string& text);
    void OnBattleRefEdited(const std::string& text);
    void OnClearPrefill();
    void OnGameOverTimerChanged(bool isOn);
    void OnPvpChanged(bool isOn);
    void OnLoopChanged(bool isOn);
    void OnAutomateBlueOrderChanged(bool isOn);

    /// The first campaign mission, then the first event mission, whose id is the number or whose name is the text.
    const AMissionConfig* FindMission(const std::string& text) const;
    static void ShowFound(InputField& field, bool isFound);
    void DispatchFlag(int eventId, bool isOn) const;

    Handle<InputField> _missionRef;
    Handle<InputField> _battleRef;
    Handle<Button> _clearPrefill;
    Handle<Toggle> _gameOverTimer;
    Handle<Toggle> _isPvpBattle;
    Handle<Toggle> _loopBattle;
    Handle<Toggle> _automateBlueOrder;
    Handle<CampaignsConfigModel> _campaigns;
    Handle<EventModel> _eventModel;
};

} // namespace Halberd
