/*
 * Turns the elapsed time of the battle's timer into two countdown texts, their colours and the
 * visibility of the background behind them. Entering the running state attaches the view to the
 * current timer, and each tick then goes through Refresh, which asks FindLimits for the limits of
 * the current battle and subtracts the elapsed time. The attached timer is remembered so that it
 * can be let go when another replaces it or the view is destroyed.
 */
#include "game/ui/battle/panels/BattleTimerView.h"

#include "ai/runtime/world/Timer.h"
#include "base/text/FormatText.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/AMissionConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"

#include <cmath>
#include <limits>

namespace Halberd {

namespace {

/// An objective that no battle reaches: the countdown never shows.
constexpr float NEVER = static_cast<float>(std::numeric_limits<int32_t>::min());

// Compares the numeric values with both ends included, so it relies on the order in which
// BattleStateType lists its states. Reordering them would change when the background shows.
bool IsBetween(BattleStateType state, BattleStateType first, BattleStateType last)
{
    return static_cast<int>(state) >= static_cast<int>(first) && static_cast<int>(state) <= static_cast<int>(last);
}

} // namespace

void BattleTimerView::Describe(TypeBuilder<BattleTimerView>& type)
{
    type.Field("_objectiveTimer", &Self::_objectiveTimer).Required();
    type.Field("_endBattleTimer", &Self::_endBattleTimer).Required();
    type.Field("_endBattleTimerText", &Self::_endBattleTimerText).Required();
    type.Field("_objectiveTimerParent", &Self::_objectiveTimerParent).Required();
    type.Field("_endBattleTimerParent", &Self::_endBattleTimerParent).Required();
    type.Field("_wavePauseIcon", &Self::_wavePauseIcon).Required();
    type.Field("_timerBackground", &Self::_timerBackground).Required();
}

void BattleTimerView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _battleModel = GetTesselModel<BattleModel>(this);
    _constantModel = GetModel<ConstantsConfigModel>();
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    campaignModel = GetModel<CampaignsConfigModel>();
    eventModel = GetTesselModel<EventModel>(this);
    guildConfigModel = GetModel<GuildsConfigModel>();
    _battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
}

void BattleTimerView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
    // Stays null until the battle has run once, so a view destroyed earlier has no timer to leave.
    if (_boundTimer) {
        _boundTimer->ticked.Unbind({this, &Self::OnTimerTicked});
    }
}

void BattleTimerView::OnBattleStateChanged(BattleStateType state)
{
    // This switches the background's whole object by battle state, while Refresh switches only its
    // image by countdown. Both must be on for the background to be drawn.
    _timerBackground->Owner().SetActive(
        IsBetween(state, BattleStateType::BATTLE_RUNNING, BattleStateType::END_TRANSITION));
    // The timer stays attached during the pause between waves; the icon goes away when the running
    // state returns with a timer.
    if (state == BattleStateType::END_WAVE) {
        _wavePauseIcon->SetActive(true);
        return;
    }
    // Other states, and a battle already over, leave the texts and the attached timer as they are.
    if (state != BattleStateType::BATTLE_RUNNING || _battleModel->IsOver()) {
        return;
    }
    const Ref<Quillon::Timer> timer = _battleModel->Timer();
    if (!timer) {
        LiveLogger::LogError(FormatText(
            "BattleTimerVie battleModel {0} timer cannot be null. Where check with {1}\n{2}",
            EnumName(_battleModel->BattleState()), EnumName(BattleStateType::BATTLE_RUNNING), "battleStateChanged"));
        return;
    }
    // Fills in the countdowns at once instead of waiting for the first tick.
    Refresh(timer.Get());
    _wavePauseIcon->SetActive(false);
    // Without this, a replaced timer that still ticks would keep writing its own time into the
    // same texts.
    if (_boundTimer && _boundTimer != timer.Get()) {
        _boundTimer->ticked.Unbind({this, &Self::OnTimerTicked});
    }
    _boundTimer = timer.Get();
    timer->ticked.SetBound({this, &Self::OnTimerTicked}, true);
}

void BattleTimerView::OnTimerTicked(Quillon::Timer& timer)
{
    Refresh(&timer);
}

void BattleTimerView::Refresh(const Quillon::Timer* timer)
{
    if (!timer) {
        LiveLogger::LogError("BattleTimerView battleTimer cannot be null");
        return;
    }
    // Looked up on each refresh, so a change of battle context needs no separate reset here.
    const Limits limits = FindLimits();
    const float elapsed = timer->TotalTime();
    const bool isPvp =
        teamDeploymentModel->CurrentBattleContext() && teamDeploymentModel->CurrentBattleContext()->IsPvp();

    // With a limit of 60, an elapsed time of 12.3 leaves 47.7 and shows 48 seconds. At exactly 60
    // the countdown still shows 0, and just after that it disappears. NEVER is below any elapsed
    // time, so it keeps the countdown hidden.
    const bool showsObjective = limits.objectiveTimeOut >= elapsed;
    _objectiveTimerParent->SetActive(showsObjective);
    if (showsObjective) {
        // A half second rounds to the even one.
        const int left = static_cast<int>(std::nearbyint(limits.objectiveTimeOut - elapsed));
        _objectiveTimer->SetText(StringFormatHelper::SecondToTimeTimerFormat(left));
    }

    const float remaining = limits.battleTimeOut - elapsed;
    // The comparison is strict: with a limit of 180, an elapsed time of 150 leaves 30 and is not
    // yet ending, while 151 leaves 29 and is.
    const bool isEnding = remaining < WARNING_TIME_BEFORE_BATTLE_END;
    const bool showsEnd = isPvp || isEnding;
    _endBattleTimerParent->SetActive(showsEnd);
    if (showsEnd) {
        // The cast cuts the fraction off, unlike the rounding of the objective: 29.8 shows as 29.
        _endBattleTimer->SetText(StringFormatHelper::SecondToTimeTimerFormat(static_cast<int>(remaining)));
        // Outside PvP this text appears only when it is already red. In PvP it starts white and
        // turns red for the last seconds.
        const Color color = isEnding ? CustomColorHelper::ALERT_RED : CustomColorHelper::PUR_WHITE;
        _endBattleTimer->SetColor(color);
        _endBattleTimerText->SetColor(color);
    }

    const bool showsBackground = showsObjective || showsEnd;
    // The image is touched only when its visibility really changes, not on each tick.
    if (_timerBackground->IsEnabled() != showsBackground) {
        _timerBackground->SetEnabled(showsBackground);
    }
}

BattleTimerView::Limits BattleTimerView::FindLimits() const
{
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    // PvP is settled first, from a constant, because it needs no mission config.
    if (context && context->IsPvp()) {
        return {.battleTimeOut = _constantModel->constantsById.At(ConstantsIdHelper::SPVP_BATTLE_DURATION),
                .objectiveTimeOut = NEVER};
    }
    const bool isMission =
        context && (context->IsPve() || context->IsEvent() || context->mode == GameMode::GUILD_ENLIST);
    if (!isMission) {
        LiveLogger::LogWarning("This gameMode isn't implemented yet in BattleTimerView");
        return {};
    }
    // An unknown mission leaves both at 0.
    const Ref<AMissionConfig> mission =
        MissionsHelper::GetCurrentMissionConfig(context.Get(), *campaignModel, *eventModel, *guildConfigModel);
    if (!mission) {
        return {};
    }
    // Guild enlist battles take their length from the mission but show no objective countdown.
    if (context->mode == GameMode::GUILD_ENLIST) {
        return {.battleTimeOut = mission->timeOut, .objectiveTimeOut = NEVER};
    }
    return {.battleTimeOut = mission->timeOut, .objectiveTimeOut = mission->objectiveTimeOut};
}

} // namespace Halberd
