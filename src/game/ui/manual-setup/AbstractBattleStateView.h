#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class BattleModel;
class BattlesConfigModel;

/// A screen of the QA tool that shows only while a battle waits in its manual set-up. It redraws itself each time it
/// is shown, and is cleared each time it is hidden.
class AbstractBattleStateView : public VantorComplientView
{
    DECLARE_TYPE(AbstractBattleStateView, VantorComplientView);

public:
    static void Describe(TypeBuilder<AbstractBattleStateView>& type);

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    /// Shows or hides the root, and then refreshes or clears the screen.
    virtual void UpdateVisibilityStatus();
    virtual void Refresh() = 0;
    virtual void Clear() {}

    bool IsInManualSetup() const;
    void ShowRoot(bool isVisible);

    Handle<SceneObject> _root;
    Handle<BattleModel> battleModel;
    Handle<BattlesConfigModel> battlesConfigModel;

private:
    void OnBattleStateChanged(BattleStateType state);
};

} // namespace Halberd
