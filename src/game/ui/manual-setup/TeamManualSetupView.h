#pragma once

#include "game/battle/debug/ManualSetupService.h"
#include "game/ui/manual-setup/AbstractBattleManualSetupView.h"

#include <array>

namespace Engine {
class Button;
class Dropdown;
class Sprite;
class InputField;
class Template;
class Toggle;
} // namespace Engine

namespace Halberd {

class ManualSoldierWidget;
class SoldierConfig;
class SoldiersConfigModel;

/// The teams section of the manual set-up: the player's five soldiers or one enemy wave of five, each picked from the
/// whole collection, and the level, rank and gear level of the slot being edited, with an enemy's status.
class TeamManualSetupView final : public AbstractBattleManualSetupView
{
    DECLARE_TYPE(TeamManualSetupView, AbstractBattleManualSetupView);

public:
    static void Describe(TypeBuilder<TeamManualSetupView>& type);

    enum class SoldierParam
    {
        Level,
        Rank,
        Gear,
        Status,
    };

    /// 0 is BASIC, 1 ELITE, any other BOSS.
    static int GetSoldierStatusValue(int position);
    static int GetStatusDropdownValue(int status);

    /// Whether a number may stand in the field: a level from 1, a rank the stat table has, a gear level the grade
    /// table has. The stat tables index by them without a check, so another value would stop the battle.
    static bool IsInRange(SoldierParam param, int value);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    BattleManualSetupStateEnum targetState() const override { return BattleManualSetupStateEnum::TEAM; }
    void Refresh() override;
    void Clear() override;

    void CreateWidgets();
    void UpdateTeamSlots();
    void Bind();
    void Unbind();

    bool IsEditingBlue() const;
    ManualSetupService::Side EditedSide() const;
    int Wave() const;
    Ref<SoldierProgression> EditedSlot() const;
    Ref<Sprite> PortraitOf(const SoldierConfig& soldier) const;

    void OnSlotSelected(ManualSoldierWidget& widget, int index);
    void SelectSlot(ManualSoldierWidget* widget, int index);
    void UnselectSoldier();
    void UpdateProgressionFields();
    void StartListeningFields();
    void StopListeningFields();
    void OnProgressionEdited(const std::string& text, SoldierParam param);
    void OnSoldierChosen(ManualSoldierWidget& widget, int index);
    void OnSlotEmptied(ManualSoldierWidget& widget, int index);
    void OnSideChanged(bool isBlue);
    void OnWaveChanged(int wave);
    void OnClearSide();
    void TakeSoldierIds(ManualSetupService::Side side, int firstSlot);
    void DispatchSoldier(Ref<SoldierProgression> progression, int status) const;

    Handle<Toggle> _editBlue;
    Handle<Dropdown> _wave;
    Handle<Button> _clear;
    Handle<InputField> _level;
    Handle<InputField> _rank;
    Handle<InputField> _gear;
    Handle<Dropdown> _status;
    Ref<Template> _buttonTemplate;
    Handle<SceneObject> _soldierSlotsGroup;
    Handle<SceneObject> _selectionGroup;

    /// The slot being edited: 0 to 4 for the player, 5 wave + position for the enemy; -1 for none.
    int _selectedIndex = -1;
    std::array<uint32_t, 5> _selectedSoldierIds{};
    std::vector<Handle<ManualSoldierWidget>> _selectedSoldiersWidgets;
    std::vector<Handle<ManualSoldierWidget>> _availableSoldiersWidgets;
    std::vector<Ref<SoldierConfig>> _availableSoldiersConfigs;
    Handle<SoldiersConfigModel> _soldierModel;
};

} // namespace Halberd
