#pragma once

#include "base/tasks/Task.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/ui/manual-setup/AbstractBattleStateView.h"

namespace Engine {
class Template;
}

namespace Halberd {

class HB_StandardButton;

/// The row of the manual set-up's sections, the step being edited lit. It also runs the loop of QA battles: when a
/// battle gives the set-up back and the set-up loops, it validates again by itself.
class BattleManualSetupHeaderView final : public AbstractBattleStateView
{
    DECLARE_TYPE(BattleManualSetupHeaderView, AbstractBattleStateView);

public:
    static void Describe(TypeBuilder<BattleManualSetupHeaderView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void Refresh() override;

    void CreateSectionButtons();
    void OnSetupStateChanged(BattleManualSetupStateEnum state);
    void OnBattleStateChangedForLoop(BattleStateType state);
    Task<> ValidateAgain();
    void DispatchState(BattleManualSetupStateEnum state) const;

    /// Between two section buttons, in canvas units.
    static constexpr float BUTTON_OFFSET = 20;

    Ref<Template> _sectionButtonTemplate;
    std::vector<Handle<HB_StandardButton>> _sectionButtons;
    Handle<ManualSetupModel> _manualSetupModel;
    Handle<BattleModel> _battleModel;
};

} // namespace Halberd
