#pragma once

#include "game/data/debug/ManualSetupModel.h"
#include "game/ui/manual-setup/AbstractBattleStateView.h"

namespace Halberd {

class ManualSetupService;

/// A section of the manual set-up: it shows while the set-up is at its step, and redraws itself after every edit. It
/// changes the set-up only by the set-up's events.
class AbstractBattleManualSetupView : public AbstractBattleStateView
{
    DECLARE_TYPE(AbstractBattleManualSetupView, AbstractBattleStateView);

public:
    static void Describe(TypeBuilder<AbstractBattleManualSetupView>&) {}

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void UpdateVisibilityStatus() override;

    virtual BattleManualSetupStateEnum targetState() const = 0;

    ManualSetup& Setup() const { return _manualSetupModel->setup; }

    Handle<ManualSetupService> _manualSetupService;
    Handle<ManualSetupModel> _manualSetupModel;

private:
    void OnStateChanged(BattleManualSetupStateEnum state);
    void OnSetupChanged(const ManualSetup& setup);
};

} // namespace Halberd
