/*
 * Turns the texts of the battle side into config models during start-up. A job's OnRun loads its
 * text, moves it into a parsing lambda and awaits the outcome; work that touches other models or
 * assets follows the await. InitBattleConfigJob and InitBattleTechConfigJob fill different members
 * of one BattlesConfigModel, while the tech and grid jobs read the same text. The battle and
 * orders jobs go on to read models that other jobs fill, so they declare parents.
 */
#include "game/startup/config/BattleConfigJobs.h"

#include "base/containers/Lists.h"
#include "base/json/Json.h"
#include "base/log/Console.h"
#include "base/types/Type.h"
#include "engine/render/textures/Sprite.h"
#include "framework/core/GameParts.h"
#include "game/battle/states/SandboxBattleState.h"
#include "game/data/animation/AnimatorInfo.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaConfigParser.h"
#include "game/data/arenas/CoverTemplateConfigParser.h"
#include "game/data/battle-config/BattleParser.h"
#include "game/data/battle-config/BattleTechParser.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/grids/GridParser.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/orders/OrderParser.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/soldiers/parsers/SoldierLoadoutParser.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"
#include "game/startup/config/CampaignConfigJobs.h"
#include "game/startup/config/CommonConfigJobs.h"
#include "game/startup/config/SoldierConfigJobs.h"

namespace Halberd {

using namespace ConfigHelper;

namespace {

constexpr char EMPTY_BATTLE_DATA[] =
    "Cannot parse battle data at path JSON/Data/Battle_Format_Converter due to empty content";

} // namespace

void InitBattleConfigJob::Describe(TypeBuilder<InitBattleConfigJob>& type)
{
    // The soldiers must be in place before OnRun, which makes loadouts from SoldiersConfigModel.
    // This mark replaces one on a base class, so a wait declared there holds for this job only if
    // these parents bring it along.
    type.Mark(DependsOn::Of<InitCampaignConfigJob, InitSoldiersConfigJob>());
}

Task<> InitBattleConfigJob::OnRun()
{
    const std::string loadoutPath = GetCorrectPopulationPath(LOADOUT_DATA_RESOURCES_PATH);
    std::string loadoutText = LoadText(loadoutPath, "Invalid Soldier Loadout path at " + loadoutPath + ".");
    std::string battleText =
        LoadText(BATTLE_CONFIG_RESOURCES_PATH, "Invalid Battle Config path at JSON/Config/BattlesConfig.");
    // The lambda owns both texts and fills the model that Parse returns, so the live one is left
    // alone until the await is over. Either text may be empty: without loadouts the battles are
    // still parsed.
    BattlesConfigModel parsed = co_await Parse<BattlesConfigModel>(
        [loadoutText = std::move(loadoutText), battleText = std::move(battleText)](BattlesConfigModel& model) {
            if (!loadoutText.empty()) {
                SoldierLoadoutParser::Parse(loadoutText, model.soldierLoadoutsById);
            }
            if (!battleText.empty()) {
                BattleParser::Parse(battleText, model.battlesById);
            }
        });

    // The battle techs of this model are another job's.
    BattlesConfigModel& battles = *GetModel<BattlesConfigModel>();
    // Moved member by member, since InitBattleTechConfigJob may have finished first: assigning the
    // whole of parsed would replace its battleTechById with an empty one.
    battles.soldierLoadoutsById = std::move(parsed.soldierLoadoutsById);
    battles.battlesById = std::move(parsed.battlesById);
    for (const auto& [id, battle] : battles.battlesById) {
        for (size_t slot = 0; slot < battle->preselectedSoldierIds.size(); ++slot) {
            // The two lists are paired by slot: soldiers {7, 9} with loadouts {3, 4} ask for
            // loadout 3 with soldier 7, then 4 with 9. The helper works on battles, so the parsed
            // loadouts have to be moved there before this loop.
            SoldierLoadoutConfigHelper::GetOrCreateSoldierLoadout(
                At(battle->preselectedLoadoutIds, slot), battle->preselectedSoldierIds[slot],
                *GetModel<SoldiersConfigModel>(), battles, *GetModel<ItemsConfigModel>());
        }
    }
}

void InitBattleConfigJob::FinalizeData()
{
    // The state changes before the base's step runs, so that step meets the battle already in the
    // sandbox state.
    if (ApplicationModel::Mode() == ApplicationMode::SANDBOX) {
        Waited().ChangeBattleState(*Global<SandboxBattle>().state);
    }
    GuardedConfigJob::FinalizeData();
}

Task<> InitBattleTechConfigJob::OnRun()
{
    using Techs = decltype(BattlesConfigModel::battleTechById);

    std::string text =
        LoadText(BATTLE_DATA_RESOURCES_PATH, "Invalid battle tech path at JSON/Data/Battle_Format_Converter.");
    if (CanParse(text, EMPTY_BATTLE_DATA)) {
        // The right side of an assignment is evaluated first, so the model is looked up after the
        // parsing and receives a complete map. If CanParse refuses the text, battleTechById keeps
        // its contents.
        GetModel<BattlesConfigModel>()->battleTechById =
            co_await Parse<Techs>([text = std::move(text)](Techs& techs) { BattleTechParser::Parse(text, techs); });
    }
}

Task<> InitGridConfigJob::OnRun()
{
    std::string text =
        LoadText(BATTLE_DATA_RESOURCES_PATH, "Invalid Grid Config path at JSON/Data/Battle_Format_Converter.");
    if (CanParse(text, EMPTY_BATTLE_DATA)) {
        co_await Load<GridsConfigModel>([text = std::move(text)](GridsConfigModel& model) {
            // The text becomes Json once, and both grids and bonuses are read from that document.
            const Json file = Json::Parse(text);
            GridParser::ParseGridDocument(file, model.idToGridConfig);
            GridParser::ParseBonusDocument(file, model.idToBonus);
        });
    }
}

Task<> InitArenaConfigJob::OnRun()
{
    std::string arenas =
        LoadText(ARENA_CONFIG_RESOURCES_PATH, "Cannot load arena config asset at path JSON/Config/ArenaConfig");
    std::string weather =
        LoadText(ARENA_DATA_RESOURCES_PATH, "Cannot load wheather config asset at path JSON/Data/Arena_Info");
    std::string covers = LoadText(COVER_TEMPLATE_RESOURCES_PATH,
                                  "Cannot load cover template asset at path JSON/Config/CoverTemplateConfig");
    co_await Load<ArenaConfigModel>([arenas = std::move(arenas), weather = std::move(weather),
                                     covers = std::move(covers)](ArenaConfigModel& model) {
        if (CanParse(arenas, "Cannot parse arena config due to empty asset data")) {
            ArenaConfigParser::ParseSpawns(arenas, model.spawnPositions);
        }
        // Weather is parsed together with the arenas and needs both texts. With arenas but no
        // weather, spawnPositions is still filled above and only this call is skipped. The covers
        // depend on neither.
        if (CanParse(weather, "Cannot parse wheather config due to empty asset data") && !arenas.empty()) {
            ArenaConfigParser::Parse(arenas, weather, model);
        }
        if (CanParse(covers, "Cannot parse cover template due to empty asset data")) {
            CoverTemplateConfigParser::Parse(covers, model.coverTemplatesByName);
        }
    });
}

void InitOrdersConfigJob::Describe(TypeBuilder<InitOrdersConfigJob>& type)
{
    // OnRun reads its cooldown values from ConstantsConfigModel, which InitConstantsConfigJob
    // fills.
    type.Mark(DependsOn::Of<InitConstantsConfigJob>());
}

Task<> InitOrdersConfigJob::OnRun()
{
    using Orders = std::vector<Ref<OrderConfig>>;

    const std::string path = GetCorrectPopulationPath(PLAYER_ECO_INFO_RESOURCES_PATH);
    std::string text = LoadText(path, "Cannot load orders config asset data at path " + path);
    // Leaves OrdersConfigModel untouched, including the three shared values set at the end. The
    // job still counts as finished, since nothing is thrown.
    if (text.empty()) {
        Console::Error("Cannot parse orders config data due to empty content.");
        co_return;
    }
    const Orders parsed =
        co_await Parse<Orders>([text = std::move(text)](Orders& orders) { OrderParser::Parse(text, orders); });

    const ConstantsConfigModel::Table& constants = GetModel<ConstantsConfigModel>()->constantsById;
    OrdersConfigModel& model = *GetModel<OrdersConfigModel>();
    for (const Ref<OrderConfig>& order : parsed) {
        // The cooldown is one constant for every order. An order enters ordersById only once its
        // cooldown and sprite are set, so a lookup there cannot return a half-filled one.
        order->noSelectionCooldown = constants.At(ConstantsIdHelper::ORDER_NO_SELECTION_COOLDOWN);
        order->sprite = Assets().Load<Sprite>(order->spritePath);
        model.ordersById.Add(order->id, order);
    }
    model.cooldownBoost = constants.At(ConstantsIdHelper::ORDER_COOLDOWN_BOOST);
    model.transitionPercentIfUsed = constants.At(ConstantsIdHelper::ORDER_TRANSITION_PERCENT_IF_USED);
    model.transitionCooldownReduction = constants.At(ConstantsIdHelper::ORDER_TRANSITION_COOLDOWN_DEBUFF);
}

Task<> InitAnimatorInfoConfigJob::OnRun()
{
    std::string text =
        LoadText(ANIMATOR_INFO_RESOURCES_PATH, "Cannot load animator config asset at path JSON/Config/AnimatorConfig");
    // The lambda takes the text along and returns a new value, so the background work does not
    // touch the model. Waited() is evaluated once the result is there.
    Waited().manStdArdAnimatorInfo =
        co_await RunInBackground([text = std::move(text)] { return AnimatorInfoParser::Parse(text); });
}

} // namespace Halberd
