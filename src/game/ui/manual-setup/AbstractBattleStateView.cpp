/*
 * Shows a view's root while the battle is in manual set-up and hides it otherwise. Each battle
 * state change calls the virtual UpdateVisibilityStatus, where a subclass can narrow the condition
 * before it calls ShowRoot.
 */
#include "game/ui/manual-setup/AbstractBattleStateView.h"

#include "engine/scene/SceneObject.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"

namespace Halberd {

void AbstractBattleStateView::Describe(TypeBuilder<AbstractBattleStateView>& type)
{
    type.Field("root", &Self::_root).Required();
}

void AbstractBattleStateView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    battleModel = GetTesselModel<BattleModel>(this);
    battlesConfigModel = GetModel<BattlesConfigModel>();
    battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChanged});
}

void AbstractBattleStateView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (battleModel) {
        battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
}

bool AbstractBattleStateView::IsInManualSetup() const
{
    return battleModel && battleModel->BattleState() == BattleStateType::MANUAL_SETUP;
}

void AbstractBattleStateView::UpdateVisibilityStatus()
{
    ShowRoot(IsInManualSetup());
}

void AbstractBattleStateView::ShowRoot(bool isVisible)
{
    // Only the activation is skipped when nothing changed. Refresh or Clear runs on every call, so
    // both must stand being repeated, and a view that is already visible can be redrawn this way.
    if (_root->IsActiveSelf() != isVisible) {
        _root->SetActive(isVisible);
    }
    if (isVisible) {
        Refresh();
    } else {
        Clear();
    }
}

void AbstractBattleStateView::OnBattleStateChanged(BattleStateType)
{
    UpdateVisibilityStatus();
}

} // namespace Halberd
