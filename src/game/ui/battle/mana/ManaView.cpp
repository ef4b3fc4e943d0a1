/*
 * Sets up and refills the mana of both teams in AbilityModel and draws the blue team's share as
 * gauges and a number. OnCustomTesselReady loads the constants, binds the model events and applies
 * the current battle state. After that OnUpdate adds mana and redraws, while the events send
 * animation triggers, tint the text and show or hide the root. An action camera hides the root but
 * does not stop the refill.
 */
#include "game/ui/battle/mana/ManaView.h"

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

#include <cmath>

namespace Halberd {
namespace {

constexpr Color NORMAL_COLOR(255 / 255.0f, 244 / 255.0f, 201 / 255.0f);
constexpr Color OUT_OF_MANA_COLOR(152 / 255.0f, 146 / 255.0f, 123 / 255.0f);

constexpr char GAUGE_FULL_EVENT[] = "EvGaugeFull";
constexpr char GAUGE_LOST_EVENT[] = "EvGaugeLost";
constexpr char GAUGE_OUT_EVENT[] = "EvGaugeOut";

/// The indexed event reaches the gauge's own animation at the next frame, the plain one the bar's at once.
void SendGaugeEvents(const char* eventName, int gaugeIndex)
{
    // For index 2 this sends "EvGaugeFull2" delayed, then "EvGaugeFull" without a delay.
    GameAccessor::Dispatch(
        SendSingleEventCommand{.eventName = eventName + std::to_string(gaugeIndex), .isDelayed = true});
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = eventName});
}

} // namespace

void ManaView::Describe(TypeBuilder<ManaView>& type)
{
    type.Field("gauges", &Self::gauges);
    type.Field("alertRoot", &Self::alertRoot);
    type.Field("manaText", &Self::manaText);
    type.Field("IconMana", &Self::IconMana);
    type.Field("root", &Self::root);
}

void ManaView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    abilityModel = GetModel<AbilityModel>();
    battleModel = GetTesselModel<BattleModel>(this);
    constantsConfigModel = GetModel<ConstantsConfigModel>();
    battleSoldiersModel = GetModel<BattleSoldiersModel>();

    // The constants have no default: a table without them is a content error, and throws here.
    const ConstantsConfigModel::Table& constants = constantsConfigModel->constantsById;
    // Must be loaded before the first refill, since OnUpdate divides by manaRefillTime.
    abilityModel->initMana = constants.At(ConstantsIdHelper::MANA_INITIAL);
    abilityModel->manaRefillTime = constants.At(ConstantsIdHelper::MANA_REFILL_TIME);
    abilityModel->maxMana = constants.At(ConstantsIdHelper::MANA_MAX);
    abilityModel->playerMana = abilityModel->initMana;
    abilityModel->enemyMana = abilityModel->initMana;
    // Drops what a team still has queued in the model, so the battle opens with cleared queues.
    for (const std::string& team : abilityModel->abilityManaQueueByTeam.Keys()) {
        abilityModel->ClearManaQueue(team);
    }
    if (alertRoot) {
        alertRoot->SetActive(false);
    }

    // Unbinding first keeps a handler from being bound twice if this runs again on the same
    // models.
    abilityModel->manaUpdated.Unbind({this, &Self::PlayerManaUpdated});
    abilityModel->manaUpdated.Bind({this, &Self::PlayerManaUpdated});
    abilityModel->playerManaNeeded.Unbind({this, &Self::PlayerManaNeeded});
    abilityModel->playerManaNeeded.Bind({this, &Self::PlayerManaNeeded});
    battleSoldiersModel->onActionCamBegin.Unbind({this, &Self::OnActionCamBegin});
    battleSoldiersModel->onActionCamBegin.Bind({this, &Self::OnActionCamBegin});
    battleSoldiersModel->onActionCamEnd.Unbind({this, &Self::OnActionCamEnd});
    battleSoldiersModel->onActionCamEnd.Bind({this, &Self::OnActionCamEnd});
    isActionCamOn = false;
    UpdateView();
    battleModel->battleStateChanged.Unbind({this, &Self::BattleStateChangedHandler});
    battleModel->battleStateChanged.Bind({this, &Self::BattleStateChangedHandler});
    // The binding reports later changes, so the present state is applied by hand. isActionCamOn
    // must be reset before this, since the handler reads it.
    BattleStateChangedHandler(battleModel->BattleState());
}

void ManaView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (battleModel) {
        battleModel->battleStateChanged.Unbind({this, &Self::BattleStateChangedHandler});
    }
    if (abilityModel) {
        abilityModel->manaUpdated.Unbind({this, &Self::PlayerManaUpdated});
        abilityModel->playerManaNeeded.Unbind({this, &Self::PlayerManaNeeded});
    }
    if (battleSoldiersModel) {
        battleSoldiersModel->onActionCamBegin.Unbind({this, &Self::OnActionCamBegin});
        battleSoldiersModel->onActionCamEnd.Unbind({this, &Self::OnActionCamEnd});
    }
}

void ManaView::OnUpdate()
{
    if (!battleModel || !abilityModel) {
        return;
    }
    if (battleModel->BattleState() != BattleStateType::BATTLE_RUNNING || battleModel->IsPaused()) {
        return;
    }
    // The player's team refills first in each frame.
    const float refill = Time::Delta() / abilityModel->manaRefillTime;
    abilityModel->AddMana(refill, TeamHelper::BLUE);
    abilityModel->AddMana(refill, TeamHelper::RED);
    UpdateView();
}

void ManaView::PlayerManaUpdated(bool isGain, std::string_view team)
{
    if (team != TeamHelper::BLUE) {
        return;
    }
    const int wholeMana = static_cast<int>(std::floor(abilityModel->playerMana));
    // The index is that of the gauge that changed. Reaching 3.0 fills gauge 2, the third one,
    // hence the minus one. Dropping from 3.4 to 2.4 leaves gauge 2 short, and 2 is already the
    // floor of what remains.
    if (isGain) {
        SendGaugeEvents(GAUGE_FULL_EVENT, wholeMana - 1);
        SetTextColor(NORMAL_COLOR);
    } else {
        SendGaugeEvents(GAUGE_LOST_EVENT, wholeMana);
    }
    if (alertRoot && abilityModel->playerMana > 0) {
        alertRoot->SetActive(false);
    }
    UpdateView();
}

void ManaView::PlayerManaNeeded()
{
    // The out-of-mana signal is for a player with less than one whole point. The darker tint it
    // brings lasts until the next gain.
    if (abilityModel->playerMana >= 1) {
        return;
    }
    Dispatch(SendSingleEventCommand{.eventName = GAUGE_OUT_EVENT, .isDelayed = true});
    SetTextColor(OUT_OF_MANA_COLOR);
}

void ManaView::BattleStateChangedHandler(BattleStateType state)
{
    if (state == BattleStateType::BATTLE_RUNNING && !isActionCamOn) {
        SetShown(true);
        // Plays a gain so that the topmost full gauge animates, the text gets its normal colour
        // back and the gauges are redrawn.
        PlayerManaUpdated(true, TeamHelper::BLUE);
        return;
    }
    // An intro puts both teams back to their opening mana, and then goes on to hide the root like
    // the other states that are not a running battle.
    if (state == BattleStateType::INTRO) {
        abilityModel->playerMana = abilityModel->initMana;
        abilityModel->enemyMana = abilityModel->initMana;
    }
    SetShown(false);
}

void ManaView::OnActionCamBegin(bool)
{
    isActionCamOn = true;
    SetShown(false);
}

void ManaView::OnActionCamEnd(bool)
{
    isActionCamOn = false;
    // Goes through the state again rather than showing the root outright, because the battle may
    // have left its running state during the camera.
    BattleStateChangedHandler(battleModel->BattleState());
}

void ManaView::UpdateView()
{
    const float mana = abilityModel->playerMana;
    for (size_t i = 0; i < gauges.size(); ++i) {
        Engine::Image* gauge = gauges[i].Get();
        if (!gauge) {
            continue;
        }
        // With 2.4 mana, gauges 0, 1 and 2 get 2.4, 1.4 and 0.4, while gauge 3 gets -0.6 and is
        // switched off. At exactly 3, gauge 3 is on but empty.
        const float fill = mana - static_cast<float>(i);
        gauge->Owner().SetActive(fill >= 0);
        gauge->SetFillAmount(fill);
    }
    if (manaText) {
        manaText->SetText(std::to_string(static_cast<int>(std::floor(mana))));
    }
}

void ManaView::SetShown(bool isShown)
{
    if (root) {
        root->SetActive(isShown);
    }
}

void ManaView::SetTextColor(Color color)
{
    if (manaText) {
        manaText->SetColor(color);
    }
    if (IconMana) {
        IconMana->SetColor(color);
    }
}

} // namespace Halberd
