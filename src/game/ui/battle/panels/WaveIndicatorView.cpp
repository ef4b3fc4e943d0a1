/*
 * Follows the battle's state to show, hide and fill in the wave counter. Both models are fetched
 * when the view is initialised, before the handler is bound, because OnBattleStateChanged uses
 * them without a check. The binding is dropped again on destruction.
 */
#include "game/ui/battle/panels/WaveIndicatorView.h"

#include "base/text/FormatText.h"
#include "engine/animation/animator/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"

namespace Halberd {

void WaveIndicatorView::Describe(TypeBuilder<WaveIndicatorView>& type)
{
    type.Field("waveValueText", &Self::waveValueText).Required();
    type.Field("background", &Self::background).Required();
    type.Field("animator", &Self::animator).Required();
}

void WaveIndicatorView::OnCustomViewInitialized()
{
    VantorComplientView::OnCustomViewInitialized();
    battleModel = GetTesselModel<BattleModel>(this);
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
}

void WaveIndicatorView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (battleModel) {
        battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
}

void WaveIndicatorView::OnBattleStateChanged(BattleStateType state)
{
    // Tested before the state, so in PvP neither the animator nor the text is touched.
    if (teamDeploymentModel->IsPvpMode()) {
        background->SetActive(false);
        return;
    }
    switch (state) {
    case BattleStateType::TRANSITIONNING:
        animator->SetTrigger("Hide");
        break;
    case BattleStateType::BATTLE_RUNNING:
        animator->SetTrigger("Show");
        background->SetActive(true);
        // WaveIndex counts from 0 while waveCount is a total, so index 1 of 5 waves reads 02/05.
        waveValueText->SetText(FormatText("{0:00}", battleModel->WaveIndex() + 1) + SEPARATOR +
                               FormatText("{0:00}", battleModel->waveCount));
        break;
    default:
        // In the first wave the remaining states switch the counter off; in later waves they leave
        // it as it is.
        if (battleModel->IsFirstWave()) {
            background->SetActive(false);
        }
        break;
    }
}

} // namespace Halberd
