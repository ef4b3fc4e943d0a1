/*
 * Fills the victory screen after an event battle from three main sources: the battle model for the
 * outcome, the deployment's battle context for which event and mission were played, and the event
 * model for their configs. CheckVictoryScreen starts the result for one state and unbinds for the
 * others. The refresh methods look their event or mission up again through ContextEvent or
 * ContextMission, so the class keeps no copy of what was played.
 */
#include "game/ui/events/EventVictoryView.h"

#include "base/containers/Lists.h"
#include "engine/render/textures/Sprite.h"
#include "framework/core/GameParts.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/CharacterRecap.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/events/EventRewardConfigs.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/results/VictoryScreenWidget.h"

#include <fmt/format.h>

namespace Halberd {

int EventVictoryView::CountStepsReached(const EventConfig& event, int points)
{
    // Meeting a step's value exactly counts: with steps at 100, 250 and 600, 250 points and 300
    // points both give 2. The size test comes first, so an event without steps gives 0 and the
    // index stays in range.
    int reached = 0;
    while (reached < std::ssize(event.eventStepRewardConfigs) &&
           points >= event.eventStepRewardConfigs[reached].pointValue) {
        ++reached;
    }
    return reached;
}

void EventVictoryView::OnCustomTesselReady()
{
    _eventModel = GetTesselModel<EventModel>(this);
    Super::OnCustomTesselReady();
    _pointsIconSprite = Assets().Load<Sprite>(PathHelper::POINTS_ICON_PATH);
    _victoryScreen->SetPointsIcon(_pointsIconSprite);
}

void EventVictoryView::CheckVictoryScreen(const StateController* state)
{
    Super::CheckVictoryScreen(state);
    // A null state counts as leaving the result, so the bindings are dropped then as well as in
    // any other state.
    if (!state || !state->Is<RewardBattleEventState>()) {
        UnbindAll();
        return;
    }
    ShowResult("EvPurpleBG");
}

const EventConfig* EventVictoryView::ContextEvent() const
{
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    // No context and a context without an event id both give null, as does an id unknown to the
    // model below, so callers need a single check.
    if (!context || !context->eventId) {
        return nullptr;
    }
    return _eventModel->idToEventConfig.GetOr(*context->eventId, nullptr).Get();
}

const EventMissionConfig* EventVictoryView::ContextMission() const
{
    // Needs only the mission id, so it can find a mission even when the context carries no event
    // id and ContextEvent returns null.
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    return context ? _eventModel->idToMissionConfig.GetOr(context->missionId, nullptr).Get() : nullptr;
}

void EventVictoryView::RefreshResultScreen()
{
    Super::RefreshResultScreen();
    const EventConfig* event = ContextEvent();
    if (!battleModel->BattleWon() || !event || !event->isSimulationAllowed) {
        return;
    }
    _victoryScreen->SetMissionObjectiveSimpleHeader(battleModel->missionObjective, true);
    _victoryScreen->SetMissionObjectiveSimpleHeaderActive(true);
    _victoryScreen->PlayMissionObjectiveSimpleHeaderAnim();
}

void EventVictoryView::RefreshRecapScreen()
{
    Super::RefreshRecapScreen();
    _victoryScreen->SetMissionNameActive(true);
    std::string arenaName;
    std::string missionName;
    if (const EventMissionConfig* mission = ContextMission()) {
        arenaName =
            Localization::Get(fmt::format("{}{}", LocalizationHelper::ARENA_DEFINE_NAME, mission->arenaId), true);
        // The context can't be null here, since ContextMission found a mission through it. Its
        // event id may still be missing, and then the mission's own event is used.
        const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
        const uint32_t eventId = context->eventId.value_or(mission->eventId);
        if (const EventConfig* event = _eventModel->idToEventConfig.GetOr(eventId, nullptr).Get()) {
            const auto position = std::ranges::find(event->missionIds, mission->missionId);
            // The name is built from the mission's zero-based place in the event's list, so the
            // third mission passes 2.
            missionName =
                CampaignHelper::GetMissionName(0, static_cast<int>(std::distance(event->missionIds.begin(), position)));
        }
    }
    _victoryScreen->SetMissionName(arenaName, missionName);
}

void EventVictoryView::RefreshEventRanking()
{
    const EventConfig* event = ContextEvent();
    if (!battleModel->BattleWon() || !event || event->meta != EventMetaType::POINTS_LEADERBOARD) {
        _victoryScreen->SetEventRankingBlockActive(false);
        return;
    }
    _victoryScreen->SetEventMilestoneCanvasActive(true);
    _victoryScreen->SetEventRankingBlockActive(true);
    // A position of 0 leaves the text empty instead of showing a 0.
    _victoryScreen->SetEventPositionValueText(event->position == 0 ? std::string() : std::to_string(event->position));
}

void EventVictoryView::RefreshEventMilestone()
{
    const EventConfig* event = ContextEvent();
    const bool hasPoints =
        event && (event->meta == EventMetaType::POINTS || event->meta == EventMetaType::POINTS_LEADERBOARD);
    if (!battleModel->BattleWon() || !hasPoints) {
        _victoryScreen->SetEventMilestoneBlockActive(false);
        return;
    }
    _victoryScreen->SetEventMilestoneCanvasActive(true);
    _victoryScreen->SetEventMilestoneBlockActive(true);
    const int points = playerProgressionModel->GetItemQuantity(event->pointItemId);
    const std::vector<EventStepRewardConfig>& steps = event->eventStepRewardConfigs;
    const int reached = CountStepsReached(*event, points);
    _victoryScreen->SetEventMilestoneValue(
        fmt::format("{} {}/{}", "MILESTONE"_key.ToUpper(), reached, static_cast<int>(steps.size())));
    // Past the last step there is no next value to measure against, so the gauge gets 0 as its
    // span and the whole point total. This return also keeps steps[reached] below in range, and an
    // event without steps ends here too, as 0 equals 0.
    if (reached == std::ssize(steps)) {
        _victoryScreen->SetEventMilestone(CustomColorHelper::SUN_YELLOW, 0, points);
        return;
    }
    // The gauge covers only the stretch between two steps. With steps at 100, 250 and 600 and 300
    // points, reached is 2, previous is 250, and the gauge gets a span of 350 with 50 filled.
    const int previous = reached == 0 ? 0 : steps[reached - 1].pointValue;
    _victoryScreen->SetEventMilestone(CustomColorHelper::PUR_WHITE, steps[reached].pointValue - previous,
                                      points - previous);
}

void EventVictoryView::RefreshMissionObjectives()
{
    if (!battleModel->BattleWon()) {
        _victoryScreen->SetObjectivesBiggerBlockActive(false);
        return;
    }
    const EventMissionConfig* mission = ContextMission();
    const EventConfig* event = mission ? _eventModel->idToEventConfig.GetOr(mission->eventId, nullptr).Get() : nullptr;
    if (!event || !event->isSimulationAllowed) {
        return;
    }
    _victoryScreen->SetObjectivesBiggerBlockActive(true);
    const std::vector<Ref<CharacterRecap>>& allies = battleModel->alliesCharacterRecaps;
    const int deaths = static_cast<int>(std::ranges::count_if(allies, [](const auto& recap) { return recap->isDead; }));
    // The last two numbers are the time left and the allies lost: a limit of 90 with a battle of
    // 72 passes 18.
    _victoryScreen->SetPveObjectives(battleModel->missionObjective,
                                     StringFormatHelper::SecondToTime(static_cast<int>(mission->objectiveTimeOut)),
                                     mission->objectiveTimeOut - battleModel->battleDuration, deaths);
}

} // namespace Halberd
