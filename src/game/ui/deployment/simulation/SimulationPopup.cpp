/*
 * Drives a popup that runs a chosen mission several times in one request and then shows the
 * rewards. RefreshAll redraws from one simulation context: it first resolves the mission's
 * configs, then works out how many runs are possible, and the later steps read both results. A
 * button click goes through OnSimulateButtonClick, which checks the count, hides the buttons and
 * dispatches a network event. The answer comes back through the deployment model's simulationEnded
 * signal or the event's failed callback, and both paths end in another RefreshAll. Between
 * refreshes, the clock signal calls RefreshTimer to keep the countdown texts current.
 */
#include "game/ui/deployment/simulation/SimulationPopup.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextCase.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/events/MissionEvents.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/motion/tweens/ShapeTweens.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/items/ItemPoolWidget.h"

#include <fmt/format.h>

namespace Halberd {

using namespace ItemIdHelper;

namespace {

// LoadIcon falls back to this sprite when a path is empty or its sprite does not load, so a
// missing icon still draws something.
constexpr char FALLBACK_ICON[] = "UI/AbilityIcons/Actives/AbilityIconActiveGeneric";
constexpr char CAMPAIGN_ATTEMPTS_ICON[] = "UI\\CurrencyIcons\\CurrencyIconCampainAttempts";
constexpr int NO_CAP = CurrencyWidget::NO_CAP;

// The placeholder must match exactly, so callers change the letter case after this call, not
// before it.
std::string ReplaceQuantity(std::string_view text, int quantity)
{
    return Strings::Replace(text, "{:Quantity}", std::to_string(quantity));
}

} // namespace

// Each string is the name a member is bound under. Renaming a member leaves the binding alone,
// while changing a string changes it. Every field here is required, which is why the rest of the
// class uses these handles without null checks.
void SimulationPopup::Describe(TypeBuilder<SimulationPopup>& type)
{
    type.Field("missionName", &Self::_missionName).Required();
    type.Field("exponation", &Self::_exponation).Required();
    type.Field("numberOfSimulation", &Self::_numberOfSimulation).Required();
    type.Field("numberOfSimScale", &Self::_numberOfSimScale).Required();
    type.Field("subtitle", &Self::_subtitle).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("remainingAttempts", &Self::_remainingAttempts).Required();
    type.Field("notEnoughTitle", &Self::_notEnoughTitle).Required();
    type.Field("notEnoughDescription", &Self::_notEnoughDescription).Required();
    type.Field("notEnoughCurrencyIcon", &Self::_notEnoughCurrencyIcon).Required();
    type.Field("clearButtonMin", &Self::_clearButtonMin).Required();
    type.Field("clearButtonAvg", &Self::_clearButtonAvg).Required();
    type.Field("clearButtonMax", &Self::_clearButtonMax).Required();
    type.Field("energyWidget", &Self::_energyWidget).Required();
    type.Field("simCurrencyWidget", &Self::_simCurrencyWidget).Required();
    type.Field("hardCurrencyWidget", &Self::_hardCurrencyWidget).Required();
    type.Field("rewardList", &Self::_rewardList).Required();
}

// The models are fetched first because RefreshAll, at the end, reads them without checking. The
// buttons must also have their states by then, since RefreshClearButtons and
// RefreshNbRemainingAttempts switch the max button between the two registered here.
void SimulationPopup::Initialize()
{
    _eventModel = GetTesselModel<EventModel>(this);
    _campaignsConfigModel = GetModel<CampaignsConfigModel>();
    _timeModel = GetModel<TimeModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _rewardModel = GetTesselModel<RewardModel>(this);
    _itemLocatorModel = GetTesselModel<ItemLocatorModel>(this);
    _dateModel = GetTesselModel<DateModel>(this);

    _rewardList->Init(true, true, false);
    InitButton(*_clearButtonMin, MIN_NUMBER_AUTOWIN);
    InitButton(*_clearButtonAvg, AVERAGE_NUMBER_AUTOWIN);
    _clearButtonMax->InitButton();
    _clearButtonMax->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnMaxClick}});
    // The disabled state has no callback. RefreshNbRemainingAttempts switches to it when no
    // attempts are left and uses the title for a countdown.
    _clearButtonMax->SetState(ButtonStateEnum::DISABLED, {});
    _clearButtonMax->ChangeState(ButtonStateEnum::CALL_TO_ACTION);

    _numberOfSimulation->SetColor(CustomColorHelper::SUN_YELLOW);
    RefreshAll(_teamDeploymentModel->currentSimulation);
}

// Sets up a button whose count is fixed, so its title is written once here. The max button is set
// up separately because its count changes with each refresh. Any count other than
// MIN_NUMBER_AUTOWIN gets the average callback, so a new fixed count needs its own case.
void SimulationPopup::InitButton(HB_TitlePriceButton& button, int count)
{
    const ButtonCallback callback = count == MIN_NUMBER_AUTOWIN ? ButtonCallback{this, &Self::OnMinClick}
                                                                : ButtonCallback{this, &Self::OnAverageClick};
    button.InitButton();
    button.SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = callback, .title = TitleFor(count)});
    button.ChangeState(ButtonStateEnum::CALL_TO_ACTION);
}

// Both signals belong to models rather than to this popup, so the bindings are removed before the
// popup goes away. The handles are checked because they stay empty if Initialize has not run.
void SimulationPopup::OnDestroy()
{
    if (_timeModel) {
        _timeModel->clockTicked.UnbindAll(this);
    }
    if (_teamDeploymentModel) {
        _teamDeploymentModel->simulationEnded.UnbindAll(this);
    }
}

// Relies on the configs that RefreshMissionTitle resolved for the current simulation. A context
// whose config was not found falls through to 0, which hides the run buttons and makes
// OnSimulateButtonClick refuse any count.
int SimulationPopup::GetMaxNumberOfAutoWin() const
{
    if (IsEventContext() && _currentEventConfig && _currentEventMissionConfig) {
        return CampaignHelper::GetNbAutoWinPossible(*_playerProgressionModel, *_eventModel, *_currentEventConfig,
                                                    _currentEventMissionConfig->missionId)
            .nbMissionPossible;
    }
    if (IsCampaignContext() && _currentPveMissionConfig) {
        return CampaignHelper::GetNbAutoWinPossible(*_playerProgressionModel, *_campaignsConfigModel,
                                                    _currentPveMissionConfig->missionId)
            .nbMissionPossible;
    }
    return 0;
}

// Tells whether the attempts line is part of the display: for campaign missions in a hard chapter,
// and for events that are playable now. RefreshNotEnough also uses it to keep its own panel away
// in those cases.
bool SimulationPopup::NeedsRemainingAttempts() const
{
    if (IsCampaignContext()) {
        return _currentPveChapterConfig && _currentPveChapterConfig->type == MissionType::HARD;
    }
    return IsEventContext() && IsEventPlayable();
}

/// A request that cannot be sent never enters the simulating state, and one that the server refuses leaves it.
void SimulationPopup::OnSimulateButtonClick(int numberOfClear)
{
    // A second click while a request is in flight is dropped here, so one request at most is
    // pending.
    if (_isSimulating || !_currentSimulation) {
        return;
    }
    // The limit is computed again instead of trusting the button, because the player's stock may
    // have changed since the last refresh. With a limit of 2, a click on the three-run button is
    // refused, and RefreshAll then redraws the buttons to match.
    const int max = GetMaxNumberOfAutoWin();
    if (numberOfClear < 1 || numberOfClear > max) {
        LiveLogger::LogWarning(
            fmt::format("Trying to simulate {} times and more than user can ({}).", numberOfClear, max));
        RefreshAll(_currentSimulation);
        return;
    }
    const bool isEvent = IsEventContext() && IsEventPlayable();
    if (!isEvent && !IsCampaignContext()) {
        LiveLogger::LogWarning(
            "[SimulationPopup] The mission to simulate is neither a playable event's nor a campaign's");
        RefreshAll(_currentSimulation);
        return;
    }

    // Set after the checks, so the refusals above leave the popup usable, and before the dispatch,
    // so an answer that arrives during it finds the state already in place.
    _isSimulating = true;
    // Finishes a reward animation still playing from the previous runs before its list is hidden.
    if (MotionSequence* sequence = _rewardList->motionSequence()) {
        sequence->Skip();
    }
    _exponation->Owner().SetActive(false);
    _rewardList->Owner().SetActive(false);
    SetButtonsActive(false);

    // Kept for the title: once the runs succeed, RefreshMissionTitle shows it as "X" and the
    // count, then clears it.
    _lastAutoWinDone = numberOfClear;
    // Unbinding first keeps a single binding, so one answer cannot run the handler twice. The
    // binding is made before the dispatch so that an early answer is not missed.
    _teamDeploymentModel->simulationEnded.UnbindAll(this);
    _teamDeploymentModel->simulationEnded.Bind({this, &Self::OnSimulateMissionEnded});
    const SimulateContext& shown = *_currentSimulation;
    // A new context carries the chosen count to the request, while the one on display keeps its
    // own values. LeaveSimulating can therefore redraw from it after a failure.
    auto context = New<SimulateContext>(shown.mode, shown.missionId, numberOfClear, shown.chapterId, shown.campaignId,
                                        shown.eventId);
    auto event = isEvent
                     ? New<SimulateNetworkEvent>(SimulateNetworkEvent::SIMULATE_EVENT_MISSION, std::move(context))
                     : New<SimulateNetworkEvent>(SimulateNetworkEvent::SIMULATE_CAMPAIGN_MISSION, std::move(context));
    event->failed = {this, [this] { OnSimulateFailed(); }};
    DispatchTessel(this, std::move(event));
}

// Ignores the context passed with the signal and refreshes from the one the model now holds. The
// reward flag must be set before RefreshAll, because RefreshRewards reads it and clears it. The
// simulating flag falls last, so a click during the refresh is still dropped.
void SimulationPopup::OnSimulateMissionEnded(SimulateContext*)
{
    _teamDeploymentModel->simulationEnded.UnbindAll(this);
    _shouldDisplayReward = true;
    RefreshAll(_teamDeploymentModel->currentSimulation);
    _isSimulating = false;
}

void SimulationPopup::OnSimulateFailed()
{
    LiveLogger::LogWarning("[SimulationPopup] The simulation was not accepted");
    LeaveSimulating();
}

// Undoes what OnSimulateButtonClick set up. The run count is cleared before RefreshAll, otherwise
// the title would announce runs that did not happen. The reward flag is still false here, so the
// explanation text comes back instead of the reward list.
void SimulationPopup::LeaveSimulating()
{
    _teamDeploymentModel->simulationEnded.UnbindAll(this);
    _isSimulating = false;
    _lastAutoWinDone = 0;
    RefreshAll(_currentSimulation);
}

// The order matters. RefreshMissionTitle resolves the configs that the other steps read.
// RefreshClearButtons sets _maxNumberAutoWin, which RefreshNotEnough tests.
// RefreshNbRemainingAttempts may then replace the description and the max button's state, so it
// must follow both. RefreshTimer comes last because it fills the text for the currency that
// RefreshNotEnough reported missing.
void SimulationPopup::RefreshAll(const Ref<SimulateContext>& context)
{
    // RefreshAll runs many times over the popup's life, so the old binding is dropped to keep
    // RefreshTimer at one call per tick.
    _timeModel->clockTicked.UnbindAll(this);
    _timeModel->clockTicked.Bind({this, &Self::RefreshTimer});
    _currentSimulation = context;
    RefreshMissionTitle();
    RefreshCurrencyHeaders();
    RefreshClearButtons();
    RefreshNbRemainingAttempts();
    RefreshNotEnough();
    RefreshRewards();
    RefreshTimer();
}

void SimulationPopup::RefreshMissionTitle()
{
    // The configs of the previous context are dropped first. Whatever cannot be found for the new
    // one stays null, and the other steps test for that.
    _currentEventMissionConfig = nullptr;
    _currentEventConfig = nullptr;
    _currentPveMissionConfig = nullptr;
    _currentPveChapterConfig = nullptr;
    std::string name;
    if (IsEventContext()) {
        _currentEventMissionConfig = _eventModel->idToMissionConfig.GetOr(_currentSimulation->missionId, nullptr);
        if (_currentEventMissionConfig) {
            _currentEventConfig = _eventModel->idToEventConfig.GetOr(_currentEventMissionConfig->eventId, nullptr);
        }
        if (_currentEventConfig) {
            // An event mission is named by its zero-based place in the event's list, with 0 in
            // place of a chapter index: the third mission gives position 2.
            const std::vector<uint32_t>& missions = _currentEventConfig->missionIds;
            const auto position = std::ranges::find(missions, _currentSimulation->missionId) - missions.begin();
            name = CampaignHelper::GetMissionName(0, static_cast<int>(position));
        }
    } else if (IsCampaignContext()) {
        _currentPveMissionConfig = _campaignsConfigModel->missionsById.GetOr(_currentSimulation->missionId, nullptr);
        if (_currentPveMissionConfig) {
            // The chapter given by the context wins; without one, the mission's own chapter is
            // used.
            const uint32_t chapterId = _currentSimulation->chapterId.value_or(_currentPveMissionConfig->chapterId);
            _currentPveChapterConfig = _campaignsConfigModel->chaptersById.GetOr(chapterId, nullptr);
        }
        if (_currentPveChapterConfig) {
            // While the tutorial runs, its free missions are not numbered.
            const bool skipsFree = Global<SharedSymbols>().IS_TUTORIAL_ENABLED;
            // Counting starts at -1 so that the first numbered mission gets 0. Take a chapter with
            // a free mission A followed by paid B and C. When free missions are skipped, A leaves
            // the position at -1, B makes it 0 and C makes it 1. If A itself is the current
            // mission, the loop stops at -1 and the max below turns that into 0.
            int position = -1;
            for (const uint32_t missionId : _currentPveChapterConfig->missionsIds) {
                const Ref<MissionConfig> mission = _campaignsConfigModel->missionsById.GetOr(missionId, nullptr);
                if (!skipsFree || !mission || mission->entryPrice.amount != 0) {
                    ++position;
                }
                if (missionId == _currentSimulation->missionId) {
                    break;
                }
            }
            name = CampaignHelper::GetMissionName(_currentPveChapterConfig->index, std::max(position, 0));
        }
    }

    std::string title = "MISSION"_key.ToUpper() + " " + name;
    // Default description; RefreshNbRemainingAttempts overwrites it later in the same refresh when
    // no attempts are left.
    _description->SetText("DESCRIPTION_SIMULATE"_key.GetReadable(true));
    // Non-zero just after successful runs. It is cleared once shown, so the next refresh hides the
    // count and does not replay the scale animation.
    if (_lastAutoWinDone != 0) {
        title += " : ";
        _numberOfSimulation->Owner().SetActive(true);
        _numberOfSimulation->SetText("X" + std::to_string(_lastAutoWinDone));
        _numberOfSimScale->PlayForward();
        _lastAutoWinDone = 0;
    } else {
        _numberOfSimulation->Owner().SetActive(false);
    }
    _missionName->SetText(Unicode::ToUpper(title));
}

void SimulationPopup::RefreshCurrencyHeaders()
{
    EnergyRefreshWidget::EnergySprites sprites;
    int amount = 0;
    int cap = NO_CAP;
    if (IsEventContext() && _currentEventConfig) {
        // An event has a single energy icon, so it goes in the background layer and the other
        // layers get a transparent sprite.
        const Ref<Sprite> transparent = LoadIcon(PathHelper::PIXEL_TRANSPARENT_FULL_PATH);
        sprites = {.iconFill = transparent,
                   .iconFillBackground = transparent,
                   .iconBackground = LoadIcon(_currentEventConfig->GetEnergyIconPath(*_itemsConfigModel)),
                   .iconLightBack = transparent,
                   .iconFillBackgroundLight = transparent};
        amount = _currentEventConfig->GetEnergyCount(*_playerProgressionModel);
        cap = _currentEventConfig->GetStartEnergy(*_itemsConfigModel, *_playerProgressionModel);
    } else {
        // The campaign icon layers share one base path and differ by suffix, so the five sprites
        // must keep to that naming.
        const std::string base = PathHelper::PVE_ENERGY_ICON_PATH;
        sprites = {.iconFill = LoadIcon(base),
                   .iconFillBackground = LoadIcon(base + PathHelper::ENERGY_FILL_BACKGROUND_SUFFIX),
                   .iconBackground = LoadIcon(base + PathHelper::BACKGROUND_SUFFIX),
                   .iconLightBack = LoadIcon(base + PathHelper::LIGHT_BACK_SUFFIX),
                   .iconFillBackgroundLight = LoadIcon(base + PathHelper::FILL_BACKGROUND_LIGHT_SUFFIX)};
        amount = _playerProgressionModel->GetItemQuantity(CAMPAIGN_ENERGY);
        cap = ItemHelper::GetItemCap(*_playerProgressionModel, *_itemsConfigModel, CAMPAIGN_ENERGY);
    }
    _energyWidget->SetCurrencyTile(sprites, amount, cap, {});
    _simCurrencyWidget->SetCurrencyTile(ItemIcon(AUTOWIN_TOKEN),
                                        _playerProgressionModel->GetItemQuantity(AUTOWIN_TOKEN), NO_CAP);
    _hardCurrencyWidget->SetCurrencyTile(ItemIcon(GOLD), _playerProgressionModel->GetItemQuantity(GOLD), NO_CAP);
}

void SimulationPopup::RefreshClearButtons()
{
    // Caps the possible runs at 20 for the max button: 35 possible runs give 20, and 7 give 7.
    // SetButtonsActive reads this value, so it has to be set first.
    _maxNumberAutoWin = std::min(GetMaxNumberOfAutoWin(), MAX_NUMBER_AUTOWIN);
    _clearButtonMax->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    _clearButtonMax->RefreshTitle(TitleFor(_maxNumberAutoWin));
    SetButtonsActive(true);

    std::array<Ref<Sprite>, 2> icons;
    int entry = 0;
    int simulation = 0;
    if (IsEventContext() && _currentEventConfig && _currentEventMissionConfig) {
        icons = {LoadIcon(_currentEventConfig->GetEnergyIconPath(*_itemsConfigModel)), ItemIcon(AUTOWIN_TOKEN)};
        // Each event run costs one unit of the event's energy, so the entry price is fixed here,
        // while the simulation price comes from the mission.
        entry = 1;
        simulation = _currentEventMissionConfig->simulationPrice.amount;
    } else if (_currentPveMissionConfig) {
        icons = {ItemIcon(_currentPveMissionConfig->entryPrice.itemId),
                 ItemIcon(_currentPveMissionConfig->simulationPrice.itemId)};
        entry = _currentPveMissionConfig->entryPrice.amount;
        simulation = _currentPveMissionConfig->simulationPrice.amount;
    }
    const std::vector<Ref<Sprite>> iconList(icons.begin(), icons.end());
    // The amounts follow the order of the icons: entry first, then simulation. A mission with an
    // entry price of 6 and a simulation price of 1 shows 18 and 3 on the three-run button.
    const auto price = [&](HB_TitlePriceButton& button, int count) {
        button.RefreshCurrencies(iconList, {count * entry, count * simulation}, {});
    };
    price(*_clearButtonMin, MIN_NUMBER_AUTOWIN);
    price(*_clearButtonAvg, AVERAGE_NUMBER_AUTOWIN);
    price(*_clearButtonMax, _maxNumberAutoWin);
}

void SimulationPopup::RefreshNbRemainingAttempts()
{
    if (IsEventContext() && _currentEventConfig) {
        _remainingAttemptsValue = _currentEventConfig->GetEnergyCount(*_playerProgressionModel);
    } else if (IsCampaignContext() && _currentPveMissionConfig) {
        _remainingAttemptsValue = CampaignAttemptsLeft();
    }
    // Daily completions can exceed the allowed attempts and make the difference negative; the
    // clamp keeps the text and the zero test below correct.
    _remainingAttemptsValue = std::max(_remainingAttemptsValue, 0);
    // Upper case is applied after the replacement, because it would otherwise alter the
    // placeholder and the number would not be filled in.
    _remainingAttempts->SetText(Unicode::ToUpper(Strings::Replace(
        "REMAINING_ATTEMPTS"_key.GetReadable(), "{:RemainingAttempts}", std::to_string(_remainingAttemptsValue))));

    if (!NeedsRemainingAttempts()) {
        _remainingAttempts->Owner().SetActive(false);
        return;
    }
    _remainingAttempts->Owner().SetActive(true);
    // With no attempts left, the max button is shown again even if SetButtonsActive has just
    // hidden it. It is disabled, and its title becomes the time until the local daily reset.
    if (_remainingAttemptsValue == 0) {
        _description->SetText("REMAINING_REFRESH_INFO"_key.GetReadable());
        _clearButtonMax->Owner().SetActive(true);
        _clearButtonMax->ChangeState(ButtonStateEnum::DISABLED);
        _clearButtonMax->RefreshTitle(
            Cased(StringFormatHelper::SecondToTime(_dateModel->SecondsBeforeLocalReset()), TextCase::UPPER, true));
    }
}

void SimulationPopup::RefreshNotEnough()
{
    // The panel appears when no run is possible. Hard campaign missions and playable events leave
    // here even with zero runs, because RefreshNbRemainingAttempts already explains their case.
    if (_maxNumberAutoWin != 0 || NeedsRemainingAttempts()) {
        _notEnoughCurrencyIcon->Owner().SetActive(false);
        _notEnoughDescription->Owner().SetActive(false);
        _notEnoughTitle->Owner().SetActive(false);
        _description->Owner().SetActive(true);
        _subtitle->Owner().SetActive(true);
        return;
    }
    _notEnoughCurrencyIcon->Owner().SetActive(true);
    _notEnoughTitle->Owner().SetActive(true);
    _description->Owner().SetActive(false);
    _subtitle->Owner().SetActive(false);
    _remainingAttempts->Owner().SetActive(false);

    const PlayerProgressionModel& player = *_playerProgressionModel;
    if (IsEventContext() && _currentEventConfig && _currentEventMissionConfig) {
        const EventConfig& event = *_currentEventConfig;
        // The causes are tested in order and the first match is the one shown: a player short of
        // both energy and tokens reads about the energy.
        if (event.GetEnergyCount(player) <= 0) {
            const std::string refresh = "CONTEXTUAL_EVENT_ATTEMPT_REFRESH"_key.Get();
            ShowNotEnough(0, "EVENT_ATTEMPT"_key.Get(), LoadIcon(event.GetEnergyIconPath(*_itemsConfigModel)),
                          &refresh);
        } else if (player.GetItemQuantity(AUTOWIN_TOKEN) < _currentEventMissionConfig->simulationPrice.amount) {
            ShowNotEnough(0, ItemName(AUTOWIN_TOKEN), ItemIcon(AUTOWIN_TOKEN), nullptr);
        }
        return;
    }
    if (!_currentPveMissionConfig) {
        return;
    }
    const MissionConfig& mission = *_currentPveMissionConfig;
    if (player.GetItemQuantity(CAMPAIGN_ENERGY) < mission.entryPrice.amount) {
        // An empty text, not a null one, keeps the description visible. As the currency id is
        // passed too, RefreshTimer writes the countdown into it at the end of the same refresh.
        const std::string none;
        ShowNotEnough(CAMPAIGN_ENERGY, ItemName(CAMPAIGN_ENERGY), ItemIcon(CAMPAIGN_ENERGY), &none);
    } else if (player.GetItemQuantity(AUTOWIN_TOKEN) < mission.simulationPrice.amount) {
        ShowNotEnough(0, ItemName(AUTOWIN_TOKEN), ItemIcon(AUTOWIN_TOKEN), nullptr);
    } else if (CampaignHelper::AreAttemptsExhausted(mission, player)) {
        const std::string refresh = "CONTEXTUAL_CAMPAIGN_ATTEMPT_REFRESH"_key.Get();
        ShowNotEnough(0, "EVENT_ATTEMPT"_key.Get(), LoadIcon(CAMPAIGN_ATTEMPTS_ICON), &refresh);
    }
}

/// A null description hides it; the missing currency's countdown fills an empty one.
void SimulationPopup::ShowNotEnough(uint32_t missingCurrency, const std::string& name, Ref<Sprite> icon,
                                    const std::string* description)
{
    // This id steers RefreshTimer: a non-zero value makes it show that item's refill countdown,
    // and 0 leaves it to the event's own countdown.
    _currentMissingCurrency = missingCurrency;
    _notEnoughTitle->SetText("NOT_ENOUGH_ITEM"_key.ToUpperReplace("{:ItemName}", Unicode::ToUpper(name)));
    _notEnoughCurrencyIcon->SetSprite(icon ? std::move(icon) : LoadIcon(FALLBACK_ICON));
    _notEnoughDescription->Owner().SetActive(description != nullptr);
    if (description && !description->empty()) {
        _notEnoughDescription->SetText(*description);
    }
}

void SimulationPopup::RefreshRewards()
{
    // Without fresh rewards the explanation takes the list's place. The flag is cleared at the end
    // of this method, so rewards are shown for one refresh after a successful run.
    if (!_shouldDisplayReward) {
        _exponation->Owner().SetActive(true);
        _rewardList->Owner().SetActive(false);
        return;
    }
    _exponation->Owner().SetActive(false);
    std::vector<uint32_t> itemIds = _rewardModel->battleRewards.Keys();
    // The map's keys are sorted so that tiles follow the shared reward order; items that compare
    // equal keep the order in which the keys came.
    std::ranges::stable_sort(itemIds, [this](uint32_t x, uint32_t y) {
        return ItemHelper::SortRewards(x, y, *_itemsConfigModel, *_gearsConfigModel) < 0;
    });
    constexpr int STYLE = ItemTileStyleEnum::TOKENS | ItemTileStyleEnum::FIND;
    int index = 0;
    for (const uint32_t itemId : itemIds) {
        const Ref<ItemConfig> item = ItemHelper::GetItem(itemId, *_itemsConfigModel, *_gearsConfigModel);
        const Ref<Sprite> icon = item ? LoadIcon(item->iconPath) : nullptr;
        _rewardList->GetTile(index).SetItemTile(icon, _rewardModel->battleRewards.At(itemId), itemId, STYLE, true);
        ++index;
    }

    // The item that the player is looking for, when this mission is one of its places and the runs did not bring it.
    const uint32_t searched = _itemLocatorModel->lastItemIdSearched;
    const bool isHere =
        _currentSimulation && std::ranges::any_of(_itemLocatorModel->missions, [this](const auto& place) {
            return place.locationId == _currentSimulation->missionId;
        });
    // The missing item gets a tile with quantity 0 after the real rewards. With two rewards, it
    // takes index 2 and EndOfRefresh receives 3, the number of tiles filled.
    if (searched != 0 && !_rewardModel->battleRewards.Contains(searched) && isHere) {
        const Ref<ItemConfig> item = ItemHelper::GetItem(searched, *_itemsConfigModel, *_gearsConfigModel);
        _rewardList->GetTile(index).SetItemTile(item ? LoadIcon(item->iconPath) : nullptr, 0, searched, STYLE, true);
        ++index;
    }
    _rewardList->EndOfRefresh(index);
    _rewardList->Owner().SetActive(true);
    if (MotionSequence* sequence = _rewardList->motionSequence()) {
        sequence->PlayForward();
    }
    _shouldDisplayReward = false;
}

void SimulationPopup::RefreshTimer()
{
    // A missing item takes precedence over the event countdown and returns before it. This runs on
    // each clock tick as well as at the end of RefreshAll.
    if (_currentMissingCurrency != 0) {
        std::string name = "UNKNOWN";
        if (const Ref<ItemConfig> item = _itemsConfigModel->itemsById.GetOr(_currentMissingCurrency, nullptr)) {
            name = Localization::Get(item->name);
        } else {
            LiveLogger::LogError(fmt::format("Unable to find the currency item {}", _currentMissingCurrency));
        }
        const int seconds = static_cast<int>(_timeModel->GetItemRefillRemainingTime(_currentMissingCurrency));
        std::string timer = "MISSING";
        // A time of zero or less is not formatted: the text keeps the word MISSING and an error is
        // logged.
        if (seconds > 0) {
            timer = StringFormatHelper::SecondToTime(seconds);
        } else {
            LiveLogger::LogError(
                fmt::format("Unable to find the itemId to refill second spent amount for the currency item {}",
                            _currentMissingCurrency));
        }
        std::string text = Strings::Replace("ENERGY_REFRESH_TIMER"_key.Get(), "{:ItemName}", name);
        _notEnoughDescription->SetText(Cased(Strings::Replace(text, "{:Timer}", timer), TextCase::UPPER, true));
        return;
    }
    // The event countdown matters when the event's energy is exactly 0; with energy left, the
    // texts stay as they are.
    if (!IsEventContext() || !_currentEventConfig ||
        _currentEventConfig->GetEnergyCount(*_playerProgressionModel) != 0) {
        return;
    }
    const EventConfig& event = *_currentEventConfig;
    const std::string text =
        Strings::Replace("ENERGY_REFRESH_TIMER"_key.Get(), "{:ItemName}", "EVENT_REFRESH_TITLE"_key.Get());
    // An event that gives no energy back, or has a refresh rate below 1, has no countdown to show,
    // so the description is hidden.
    if (event.GetRefreshEnergy(*_itemsConfigModel) == 0 || event.refreshRate < 1) {
        _notEnoughDescription->Owner().SetActive(false);
        return;
    }
    const int seconds = static_cast<int>(_timeModel->GetEventRefillRemainingTime(event.eventId));
    std::string timer = "MISSING";
    if (seconds > 0) {
        timer = StringFormatHelper::SecondToTime(seconds);
    } else {
        LiveLogger::LogError(
            fmt::format("Enable to find the eventId to refill second spent amount for the event {}", event.eventId));
    }
    // The same countdown goes to the energy header and to the panel, where it is put in upper
    // case.
    const std::string countdown = Strings::Replace(text, "{:Timer}", timer);
    _energyWidget->RefreshTimer(countdown);
    _notEnoughDescription->SetText(Cased(countdown, TextCase::UPPER, true));
}

// The fixed buttons need strictly more runs than their own count, because the max button already
// offers an equal one. With 1 possible run, just the max button shows; with 3, the one-run and max
// buttons; with 5, all three, for 1, 3 and 5 runs. Passing false hides them all.
void SimulationPopup::SetButtonsActive(bool isActive)
{
    _clearButtonMin->Owner().SetActive(isActive && _maxNumberAutoWin > MIN_NUMBER_AUTOWIN);
    _clearButtonAvg->Owner().SetActive(isActive && _maxNumberAutoWin > AVERAGE_NUMBER_AUTOWIN);
    _clearButtonMax->Owner().SetActive(isActive && _maxNumberAutoWin != 0);
}

bool SimulationPopup::IsEventContext() const
{
    return _currentSimulation && _currentSimulation->IsEvent();
}

bool SimulationPopup::IsCampaignContext() const
{
    return _currentSimulation && _currentSimulation->IsPve();
}

// Uses the event config held by the popup, so RefreshMissionTitle must have run for the current
// context.
bool SimulationPopup::IsEventPlayable() const
{
    return CampaignHelper::IsEventPlayable(_currentEventConfig.Get(), *_dateModel, *_playerProgressionModel);
}

std::string SimulationPopup::TitleFor(int count) const
{
    return Unicode::ToUpper(ReplaceQuantity("AUTO_QUANTITIES"_key.Get(), count));
}

// An unknown item gives an empty name, not an error.
std::string SimulationPopup::ItemName(uint32_t itemId) const
{
    const Ref<ItemConfig> item = _itemsConfigModel->itemsById.GetOr(itemId, nullptr);
    return item ? Localization::Get(item->name) : std::string();
}

// The result is null just when the fallback sprite fails to load as well.
Ref<Sprite> SimulationPopup::LoadIcon(const std::string& path) const
{
    Ref<Sprite> sprite = path.empty() ? nullptr : Assets().Load<Sprite>(path);
    return sprite ? sprite : Assets().Load<Sprite>(FALLBACK_ICON);
}

// An unknown item becomes an empty path, which LoadIcon turns into the fallback icon.
Ref<Sprite> SimulationPopup::ItemIcon(uint32_t itemId) const
{
    const Ref<ItemConfig> item = _itemsConfigModel->itemsById.GetOr(itemId, nullptr);
    return LoadIcon(item ? item->iconPath : std::string());
}

// Callers must check _currentPveMissionConfig first, as it is dereferenced here. With 3 attempts
// allowed and 2 completions today the result is 1; a mission with no entry counts as 0
// completions. The result may be negative, and the caller clamps it.
int SimulationPopup::CampaignAttemptsLeft() const
{
    const MissionConfig& mission = *_currentPveMissionConfig;
    return mission.attempts - _playerProgressionModel->missionIdToDailyCompletion.GetOr(mission.missionId, 0);
}

} // namespace Halberd
