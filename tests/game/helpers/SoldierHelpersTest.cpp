/*
 * Covers the rules for soldiers: rank prices, team bonuses, gatings, filters, sort orders, and the
 * loadouts and weapons used in battle. The fixture builds a small catalogue with matching player
 * progress, and each test changes a few fields before calling the helpers, which take these models
 * as arguments. Because the roster is fixed, the expected lists of ids can be worked out by hand
 * from the names, roles and factions. Some helpers also write results back into the session or the
 * battle configurations, so the order of calls within a test matters there.
 */
#include "game/data/application/ApplicationModel.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/items/Price.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/logs/LogHelper.h"
#include "game/helpers/soldiers/FilterSoldierHelper.h"
#include "game/helpers/soldiers/GatingHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"
#include "game/helpers/soldiers/SoldierPreviewHelper.h"
#include "support/game/LocalizedTest.h"

namespace Halberd {
namespace {

using Ids = std::vector<uint32_t>;

constexpr uint32_t TANK = 101;
constexpr uint32_t MEDIC = 102;
constexpr uint32_t NORTH = 201;
constexpr uint32_t SOUTH = 202;
constexpr uint32_t RIFLES = 301;

/// Six locked soldiers, 10 to 15, whose names run backwards. The even ones are tanks, and the first three are from the
/// north. Soldier N has the token N + 1000, and the weapons N + 2000 and N + 3000 of tiers 1 and 2.
class SoldierHelpersTest : public Testing::LocalizedTest
{
protected:
    SoldierHelpersTest()
    {
        // The lists are indexed by the rank to be reached: rank 2, where a soldier starts, costs
        // 20 tokens, and rank 3, the last one, costs 30 tokens and 300 of the currency.
        soldiers.tiersById.Add(0, {.startRank = 2, .tokens = {0, 0, 20, 30}, .currency = {0, 0, 200, 300}});
        soldiers.roleLayerIds = {TANK, MEDIC};
        soldiers.factionLayerIds = {NORTH, SOUTH};
        soldiers.layersById.Add(NORTH, {.id = NORTH, .name = "NORTH", .icon = "north"});
        items.weaponFamiliesById.Add(RIFLES, {.id = RIFLES, .name = "RIFLES", .iconPath = "rifles"});

        uint32_t id = 10;
        // The lower-case "eve" is deliberate input for the name sorts, since comparing by
        // character code would put it after every capitalised name.
        for (const std::string name : {"Fay", "eve", "Dan", "Cy", "Bo", "Al"}) {
            AddSoldier(id++, name);
        }
    }

    void AddSoldier(uint32_t id, std::string name)
    {
        SoldierConfig& soldier = *soldiers.soldiersById.Add(id, New<SoldierConfig>());
        soldier.id = id;
        soldier.referenceId = std::to_string(id);
        soldier.SetSystemNames(std::move(name), "");
        soldier.roleId = id % 2 == 0 ? TANK : MEDIC;
        soldier.factionId = id < 13 ? NORTH : SOUTH;
        soldiers.InitSorting();

        for (const int tier : {1, 2}) {
            const Ref<WeaponItemConfig> weapon = New<WeaponItemConfig>();
            weapon->id = id + 1000 * (tier + 1);
            weapon->tier = tier;
            items.itemsById.Add(weapon->id, weapon);
            items.orderedWeaponIdsBySoldierId.GetOrAdd(id).push_back(weapon->id);
            soldier.idToWeapons.Add(weapon->id, New<WeaponConfig>());
        }
        items.tokenIdsBySoldierId.Add(id, id + 1000);
        player.soldierIdToSoldierProgression.Add(id, New<SoldierProgression>(soldier));
        SetTokens(id, 0);
    }

    // The thresholds are the soldier counts at which tiers 1, 2 and 3 are reached. Set replaces an
    // earlier bonus with the same id, which lets a test reuse id 1 in a loop.
    void AddBonus(uint32_t id, uint32_t layerId, TeamBonusLogicType logic, std::array<int, 3> thresholds)
    {
        TeamBonusConfig& bonus = *soldiers.teamBonusesById.Set(id, New<TeamBonusConfig>());
        bonus.idCrc = id;
        bonus.layerIdCrc = layerId;
        bonus.logicType = logic;
        bonus.t1Threshold = thresholds[0];
        bonus.t2Threshold = thresholds[1];
        bonus.t3Threshold = thresholds[2];
    }

    void SetTokens(uint32_t id, int count) { player.itemStock.itemIdToQuantity.Set(id + 1000, count); }
    SoldierConfig& Config(uint32_t id) { return *soldiers.soldiersById.At(id); }
    SoldierProgression& Progression(uint32_t id) { return *player.soldierIdToSoldierProgression.At(id); }

    // Sorts the whole roster, locked soldiers included. Without a guild there are no shards to
    // compare.
    Ids Sorted(SoldierSorting sorting, const GuildModel* guild = nullptr)
    {
        return FilterSoldierHelper::SortSoldierSelection(soldiers.soldiersById.Keys(), sorting, soldiers, items,
                                                         session, player, guild);
    }

    SoldiersConfigModel soldiers;
    ItemsConfigModel items;
    PlayerProgressionModel player;
    PlayerSessionModel session;
};

TEST_F(SoldierHelpersTest, PricesTheNextRank)
{
    using namespace SoldierConfigHelper;
    SoldierProgression& soldier = Progression(10);
    // A locked soldier is priced for the start rank, so this is the entry at index 2.
    EXPECT_EQ(GetNextRankTokenCost(soldiers, soldier, GameMode::CAMPAIGN), 20);

    soldier.unlocked = true;
    // Rank 3 is the end of the cost list, so the next rank stays at 3 instead of running past it.
    // The guild mode ignores this rank and still offers the start rank, 2.
    for (const int rank : {2, 3}) {
        soldier.rank = rank;
        EXPECT_EQ(GetNextRank(soldiers, soldier, GameMode::CAMPAIGN), 3);
        EXPECT_EQ(GetNextRank(soldiers, soldier, GameMode::GUILD_PVP), 2);
    }
    EXPECT_EQ(GetNextRankCurrencyCost(soldiers, soldier), Price(ItemType::SOFT_CURRENCY, 300));

    // An unset guild rank costs nothing, 0 pays the 20 of the start rank, 2 pays the 30 of rank 3,
    // and 9 is beyond the list and is held to its last entry.
    for (const auto& [guildRank, cost] : {std::pair(UNSET_INT, 0), {0, 20}, {2, 30}, {9, 30}}) {
        soldier.guildRank = guildRank;
        EXPECT_EQ(GetGuildPvpNextRankTokenCost(soldiers, soldier), cost);
    }
    soldiers.tiersById.At(0).tokens.clear();
    // With no costs at all the answer is -1, which keeps it apart from a rank that is free.
    EXPECT_EQ(GetGuildPvpNextRankTokenCost(soldiers, soldier), -1);
}

TEST_F(SoldierHelpersTest, TeamBonusesReachTheirTiers)
{
    using enum TeamBonusLogicType;
    // With thresholds 2, 4 and 6, five soldiers reach inclusive tier 2 and lack 6 - 5 = 1 for the
    // next. Exclusive logic wants an exact count: four give tier 2, but five match no threshold,
    // fall to tier 0 and are measured against the first one, 2 - 5 = -3.
    const std::tuple<TeamBonusLogicType, int, int, int> cases[] = {
        // logic, soldiers, tier, missing
        {INCLUSIVE, 1, 0, 1}, {INCLUSIVE, 5, 2, 1}, {INCLUSIVE, 7, 3, 0}, {EXCLUSIVE, 4, 2, 2}, {EXCLUSIVE, 5, 0, -3},
    };
    for (const auto& [logic, count, tier, missing] : cases) {
        AddBonus(1, TANK, logic, {2, 4, 6});
        // The parentheses matter: they make a list of count copies of soldier 10, and each copy
        // counts towards the bonus. Braces would make a list of two ids.
        const auto results = SoldierConfigHelper::GetTeamBonusResults(soldiers, Ids(count, 10), false);
        EXPECT_EQ(results, (std::vector<TeamBonusResult>{{1, count, tier, missing}}));
    }
}

TEST_F(SoldierHelpersTest, ListsTeamBonusesBestFirst)
{
    using namespace SoldierConfigHelper;
    AddBonus(1, MEDIC, TeamBonusLogicType::INCLUSIVE, {2, 3, 4});
    AddBonus(2, SOUTH, TeamBonusLogicType::INCLUSIVE, {1, 2, 3});
    AddBonus(3, TANK, TeamBonusLogicType::INCLUSIVE, {2, 5, 6});
    AddBonus(4, TANK, TeamBonusLogicType::INCLUSIVE, {2, 3, 4});
    AddBonus(5, TANK, TeamBonusLogicType::INCLUSIVE, {2, 3, 4});
    AddBonus(6, NORTH, TeamBonusLogicType::INCLUSIVE, {2, 4, 5});
    const auto list = [&](bool activatedOnly) {
        Ids ids;
        for (const TeamBonusResult& result : GetTeamBonusResults(soldiers, Ids{10, 11, 12, 99}, activatedOnly)) {
            ids.push_back(result.idCrc);
        }
        return ids;
    };

    // Bonus 6 leads at tier 1 with three soldiers. Bonuses 3, 5 and 4 have two soldiers at the
    // same tier, where lacking 3 goes before lacking 1, and 5 goes before 4 on equal figures.
    // Bonus 1 has one medic and no tier yet, so it is last, and bonus 2 has no soldier from the
    // south and is left out.
    EXPECT_EQ(list(false), (Ids{6, 3, 5, 4, 1}));
    // Bonus 1 drops out, being still at tier 0.
    EXPECT_EQ(list(true), (Ids{6, 3, 5, 4}));
    // The unknown soldier is logged and skipped, and the bonuses are counted from the other three.
    EXPECT_GT(console.Take("Enable to find soldier 99"), 0);

    EXPECT_EQ(GetTeamBonusConfig(Config(10), soldiers, TeamBonusType::FACTION)->idCrc, 6u);
    // No trait bonus is configured, so the result is null and one message is logged.
    EXPECT_FALSE(GetTeamBonusConfig(Config(10), soldiers, TeamBonusType::TRAIT));
    EXPECT_EQ(console.Take("Could not find TRAIT Formation Bonus for "), 1);
}

TEST_F(SoldierHelpersTest, NamesGruntsAndPlaceholders)
{
    using namespace SoldierConfigHelper;
    // The prefix goes in front of the last part of the path and leaves the folders alone. It
    // applies to the grunts' faction, while other factions keep their path unchanged.
    EXPECT_EQ(GetGruntPath("Snow", GRUNT_FACTION, "a/b/c"), "a/b/Snowc");
    EXPECT_EQ(GetGruntPath("Snow", NORTH, "a/b/c"), "a/b/c");

    Config(11).factionId = GRUNT_FACTION;
    EXPECT_EQ(LogHelper::GetAgentName(11, &soldiers.soldiersById), "eve(11)");
    EXPECT_EQ(LogHelper::SerializeAgent(10, false, &soldiers.soldiersById), "\"targetName\" : \"Fay\",\n");

    const SceneObject& original = SceneObject::Create("Original");
    EXPECT_EQ(SoldierPreviewHelper::GetPlaceholderSoldier(nullptr, "Hub"), nullptr);
    EXPECT_EQ(SoldierPreviewHelper::GetPlaceholderSoldier(&original, "Hub")->Name(), "Placeholder_Soldier_Hub_0");
    // The number at the end counts up for a repeated label, so two placeholders in one place have
    // different names.
    EXPECT_EQ(SoldierPreviewHelper::GetPlaceholderSoldier(&original, "Hub")->Name(), "Placeholder_Soldier_Hub_1");
}

TEST_F(SoldierHelpersTest, HardGatingsOfOneKindAreAlternatives)
{
    using enum GatingHelper::GatingResultType;
    constexpr GatingConfig FROM_NORTH{GatingType::HARD, GatingParamType::FACTION, NORTH};
    constexpr GatingConfig FROM_SOUTH{GatingType::HARD, GatingParamType::FACTION, SOUTH};
    constexpr GatingConfig SOFT_NORTH{GatingType::SOFT, GatingParamType::FACTION, NORTH};
    constexpr GatingConfig SOFT_SOUTH{GatingType::SOFT, GatingParamType::FACTION, SOUTH};
    constexpr GatingConfig RANK_1{GatingType::HARD, GatingParamType::RANK, 1};
    constexpr GatingConfig LEVEL_2{GatingType::HARD, GatingParamType::LEVEL, 2};

    struct Case
    {
        std::vector<GatingConfig> gatings;
        bool isOwned;
        GatingHelper::GatingResultType expected;
    };
    // Soldier 10 is from the north. Hard gatings of one type are alternatives, so north or south
    // fits, while different types must all hold. A level can still be raised, which gives the two
    // "could fit" answers depending on ownership, but a faction never changes. Soft gatings
    // neither block nor rescue a soldier, in whichever order they stand.
    const Case cases[] = {
        {{}, false, FIT},
        {{SOFT_SOUTH}, true, FIT},
        {{FROM_SOUTH, FROM_NORTH, RANK_1}, true, FIT},
        {{FROM_NORTH, FROM_SOUTH}, true, FIT},
        {{FROM_NORTH, LEVEL_2}, true, COULD_FIT_AFTER_UPGRADE},
        {{FROM_NORTH, LEVEL_2}, false, COULD_FIT_AFTER_UNLOCK},
        {{FROM_SOUTH, RANK_1}, true, CANNOT_FIT},
        {{FROM_SOUTH, SOFT_NORTH}, true, CANNOT_FIT},
        {{SOFT_NORTH, FROM_SOUTH}, true, CANNOT_FIT},
    };
    // The loop variable has to be a reference: the case number below is computed from its address
    // within the array.
    for (const Case& test : cases) {
        Progression(10).unlocked = test.isOwned;
        EXPECT_EQ(GatingHelper::SoldierMatchesGating(Progression(10), test.gatings, Config(10), GatingType::HARD),
                  test.expected)
            << "case " << &test - cases;
    }

    const std::array mixed{SOFT_NORTH, SOFT_SOUTH, FROM_NORTH};
    // Only the soft gating for the north counts here: the soft one for the south does not match,
    // and the hard one is of the other kind.
    EXPECT_EQ(GatingHelper::GetFitCount(Progression(10), mixed, Config(10), GatingType::SOFT), 1);
    EXPECT_TRUE(GatingHelper::IsHardGatingOnLayer(FROM_NORTH));
    EXPECT_FALSE(GatingHelper::IsHardGatingOnLayer(SOFT_NORTH));
    // A rank gating is hard too, but it names a number and not a layer such as a faction.
    EXPECT_FALSE(GatingHelper::IsHardGatingOnLayer(RANK_1));
}

TEST_F(SoldierHelpersTest, DescribesGatings)
{
    using namespace GatingHelper;
    using enum GatingParamType;
    // The expected texts depend on these entries. Most results are turned to capitals afterwards,
    // so "Grade" and "North" are stored in mixed case to make that visible.
    Texts().AddContent({{"SOLDIER_GEAR_GRADE", "Grade {:SoldierGearGrade}"},
                        {"GATING_TYPE_2", "Faction"},
                        {"NORTH", "North"},
                        {"RIFLES", "Rifles"},
                        {"LEADER_PASSIVE_ALL_ALLIES", "All allies"},
                        {"LABELLED_VALUE", "{:Label}: {:Value}"}});

    EXPECT_EQ(GetGatingParamText(GEAR_MOD_LEVEL, 3, soldiers, items), "GRADE III");
    EXPECT_EQ(GetGatingParamText(WEAPON, RIFLES, soldiers, items), "RIFLES");
    EXPECT_EQ(GetGatingParamText(SOLDIER, 12, soldiers, items), "DAN");
    // An id that is in no table gives an empty text.
    EXPECT_EQ(GetGatingParamText(ROLE, 999, soldiers, items), "");
    // A hard gating names its type alone, and a soft one adds the value through the LABELLED_VALUE
    // pattern.
    EXPECT_EQ(GetGatingParamTypeText(GatingType::HARD, FACTION, NORTH, soldiers, items), "FACTION");
    EXPECT_EQ(GetGatingParamTypeText(GatingType::SOFT, FACTION, NORTH, soldiers, items), "FACTION: NORTH");
    // The text for all allies is the exception that keeps its spelling.
    EXPECT_EQ(GetGatingParamTypeText(GatingType::SOFT, NONE, 0, soldiers, items), "All allies");
    EXPECT_EQ(GetGatingIconPath(FACTION, NORTH, soldiers, items), "north");
    EXPECT_EQ(GetGatingIconPath(NONE, NORTH, soldiers, items), "");
}

TEST_F(SoldierHelpersTest, LayersOfOneKindWidenAFilterAndOtherKindsNarrowIt)
{
    Config(14).weaponFamilyId = RIFLES;
    // An unknown layer such as 999 narrows nothing. Tanks from the north are 10 and 12, for 14 is
    // a tank from the south. Both roles together let everyone through, so only the south decides
    // in the third case.
    const std::pair<Ids, Ids> cases[] = {
        {{999}, {10, 11, 12, 13, 14, 15}},
        {{TANK, NORTH}, {10, 12}},
        {{TANK, MEDIC, SOUTH}, {13, 14, 15}},
        {{RIFLES}, {14}},
    };
    for (const auto& [layers, expected] : cases) {
        EXPECT_EQ(FilterSoldierHelper::Filter(soldiers.soldiersById.Keys(), layers, soldiers, items), expected);
    }
}

TEST_F(SoldierHelpersTest, SortsByAvailabilityThenPowerOrTokens)
{
    session.unlockableSoldierIds = {12};
    Progression(10).unlocked = true;
    Progression(11).unlocked = true;
    Progression(11).power = 500;
    SetTokens(13, 5);
    // The unlockable soldier 12 comes first, then the owned ones by power, 11 with 500 before 10.
    // Among the locked ones 13 leads with its five tokens, and 15 (Al) stands before 14 (Bo).
    EXPECT_EQ(Sorted(SoldierSorting::POWER), (Ids{12, 11, 10, 13, 15, 14}));

    // The start rank now costs 0 tokens, and the order must survive that: 13 still leads the
    // locked soldiers.
    soldiers.tiersById.At(0).tokens = {0, 0, 0};
    EXPECT_EQ(Sorted(SoldierSorting::POWER), (Ids{12, 11, 10, 13, 15, 14}));

    // Without a token id the five tokens of 13 can no longer be found, so it loses its lead and
    // falls behind 15 and 14.
    items.tokenIdsBySoldierId.Remove(13);
    EXPECT_EQ(Sorted(SoldierSorting::POWER), (Ids{12, 11, 10, 15, 14, 13}));
    EXPECT_GT(console.Take("Cannot count the tokens of soldier 13"), 0);
}

TEST_F(SoldierHelpersTest, SortsByWeaponWithWrappingKeys)
{
    Progression(10).selectedWeaponId = 2010;
    Progression(11).selectedWeaponId = 3011;
    // Soldiers 12 to 15, for whom no weapon was chosen here, come before those with a choice. Of
    // the two choices, 3011 is of tier 2 and goes before 2010 of tier 1.
    EXPECT_EQ(Sorted(SoldierSorting::WEAPON_RARITY), (Ids{12, 13, 14, 15, 11, 10}));
}

TEST_F(SoldierHelpersTest, SortsByGuildRankThenShardsThenName)
{
    Progression(12).guildRank = 1;
    Progression(13).guildRank = 2;
    Progression(14).guildRank = 0;
    // Guild rank 0 counts no more than an unset one: 14 stands among the unranked soldiers, who
    // follow by name as Al, Bo, eve and Fay.
    EXPECT_EQ(Sorted(SoldierSorting::GUILD_RANK), (Ids{13, 12, 15, 14, 11, 10}));

    GuildModel guild;
    guild.ownGuild = New<GuildConfig>();
    guild.ownGuild->war = New<GuildPvpWarConfig>();
    guild.ownGuild->war->shardCountBySoldierId.Add(10, 4);
    // Four shards lift 10 above the other unranked soldiers, but not above 12 and 13, since the
    // guild rank is compared first.
    EXPECT_EQ(Sorted(SoldierSorting::GUILD_RANK, &guild), (Ids{13, 12, 10, 15, 14, 11}));
}

TEST_F(SoldierHelpersTest, TheRosterHidesLockedSoldiersAndPutsDummiesFirst)
{
    AddSoldier(2, "Zed");
    for (const uint32_t id : {2, 10, 11, 12}) {
        Progression(id).unlocked = true;
    }
    int signalCount = 0;
    session.soldierIdsSorted.Bind({&session, [&] { ++signalCount; }});

    using namespace FilterSoldierHelper;
    UpdatePlayerSoldiersSorting(Ids{TANK}, Roster::PICK_TEAM, true, SoldierSorting::NAME, soldiers, player, session,
                                items, nullptr);
    // Soldier 14 is a tank too, but locked, and this call hides locked soldiers. The dummy 2 comes
    // first although "Zed" is last by name.
    EXPECT_EQ(session.pickTeamSortedSoldierIds, (Ids{2, 12, 10}));

    // The power order is read from this stored list and not worked out again, so the owned tank
    // 12, which is absent from it, is absent from the result as well.
    session.allSoldiersIdsSortByPower = {15, 14, 2, 10};
    UpdatePlayerSoldiersSorting(Ids{TANK}, Roster::COLLECTION, false, SoldierSorting::POWER, soldiers, player, session,
                                items, nullptr);
    // Locked soldiers may show this time, so 14 stays. The medic 15 is filtered out, and the dummy
    // moves ahead of 14.
    EXPECT_EQ(session.SortedSoldierIds(), (Ids{2, 14, 10}));
    EXPECT_EQ(GetSoldierCountByFilters({}, false, soldiers, items, session), 4);
    // One signal for each of the two updates.
    EXPECT_EQ(signalCount, 2);
}

/// The two comparisons of configurations, each run as a stable sort over the roster.
TEST_F(SoldierHelpersTest, ConfigurationsSortByDummiesFirstOrByEditorName)
{
    AddSoldier(2, "Zed");
    AddSoldier(1, "Ann");
    using Compare = std::function<int(const SoldierConfig&, const SoldierConfig&)>;
    const struct
    {
        Compare compare;
        Ids expected;
    } cases[] = {
        {FilterSoldierHelper::SortByDummiesFirst, {1, 2, 10, 11, 12, 13, 14, 15}},
        {[](auto& a, auto& b) { return FilterSoldierHelper::SortByEditorName(a, b, false); },
         {15, 1, 14, 13, 12, 11, 10, 2}},
        {[](auto& a, auto& b) { return FilterSoldierHelper::SortByEditorName(a, b, true); },
         {2, 10, 11, 12, 13, 14, 1, 15}},
    };
    for (const auto& [compare, expected] : cases) {
        std::vector<const SoldierConfig*> configs;
        for (const uint32_t id : soldiers.soldiersById.Keys()) {
            configs.push_back(&Config(id));
        }
        // Comparisons that return 0 leave soldiers in the order of the map, which holds only
        // because the sort is stable.
        std::ranges::stable_sort(configs, [&](auto* a, auto* b) { return compare(*a, *b) < 0; });
        Ids sorted;
        for (const SoldierConfig* config : configs) {
            sorted.push_back(config->id);
        }
        EXPECT_EQ(sorted, expected);
    }
    EXPECT_EQ(FilterSoldierHelper::SortByDummiesFirst(Config(10), Config(11)), 0);
}

TEST_F(SoldierHelpersTest, EachPairOfLoadoutAndSoldierHasOneInstance)
{
    using namespace SoldierLoadoutConfigHelper;
    BattlesConfigModel battles;
    // Loadout 3 names a weapon tier and no weapon, so the weapon id can be settled only once the
    // soldier is known. Loadout 4, used below, is never added.
    battles.soldierLoadoutsById.Add(3, New<SoldierLoadoutConfig>())->soldierProgression->selectedWeaponTier = 2;
    const Ref<BattleConfig> config = New<BattleConfig>(7);
    config->waves = {{3, 4}, {3, 3}};
    config->soldiers = {{10, 10}, {11, 10}};
    BattleModel battle;
    battle.SetCurrentConfig(config);

    // The waves are laid end to end, giving the pairs (3, 10), (4, 10), (3, 11) and (3, 10). The
    // unknown loadout keeps its place as a null, so positions still match the configuration, and
    // the repeated pair shares one object.
    const Loadouts all = GetAllSoldierLoadouts(battle, soldiers, battles, items);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_FALSE(all[1]);
    EXPECT_EQ(all[0], all[3]);
    // The loadout's id fills the upper 32 bits and the soldier's the lower ones, so different
    // pairs cannot collide.
    EXPECT_EQ(all[2]->id, (int64_t(3) << 32) + 11);
    // Tier 2 of soldier 11 is the weapon 11 + 3000.
    EXPECT_EQ(all[2]->soldierProgression->selectedWeaponId, 3011u);

    // The battle has waves 0 and 1, so 2 is the first index past the end.
    EXPECT_TRUE(GetWaveSoldierLoadout(2, battle, soldiers, battles, items).empty());
    EXPECT_EQ(console.Take("Can't found loadout on battle 7 for wave 2"), 1);

    ApplicationModel::SetMode(ApplicationMode::SANDBOX);
    EXPECT_TRUE(GetAllSoldierLoadouts(battle, soldiers, battles, items).empty());
}

TEST_F(SoldierHelpersTest, TheWeaponComesFromTheLoadoutTheTierOrThePlayersChoice)
{
    BattlesConfigModel battles;
    battles.soldierLoadoutsById.Add(3, New<SoldierLoadoutConfig>())->soldierProgression->selectedWeaponTier = 2;
    // Creates the instance for loadout 3 and soldier 10, whose tier 2 resolves to weapon 3010.
    SoldierLoadoutConfigHelper::GetOrCreateSoldierLoadout(3, 10, soldiers, battles, items);
    BattleConfig battle;
    battle.preselectedSoldierIds = {10};
    battle.preselectedLoadoutIds = {3};
    const auto weaponIn = [&](const BattleConfig* prepared) {
        return SoldierConfigHelper::GetWeaponIdForSoldier(player, prepared, items, battles, Config(10));
    };

    Progression(10).selectedWeaponId = 77;
    // The player's choice is ignored while the soldier is locked, and the weapon of tier 1 is
    // used.
    EXPECT_EQ(weaponIn(nullptr), 2010u);
    Progression(10).unlocked = true;
    EXPECT_EQ(weaponIn(nullptr), 77u);
    // A loadout that the battle sets for the soldier outranks even the choice of a player who owns
    // them.
    EXPECT_EQ(weaponIn(&battle), 3010u);
}

} // namespace

} // namespace Halberd
