/*
 * Checks what the session remembers between screens: the selected campaign, the sorted soldier
 * lists, gating buffs, newly won soldiers and the running upgrade ceremony. The fixture holds the
 * catalogues and the player's progress, and AddSoldier writes to all of them so that they agree on
 * a soldier. Sorting and buffs get these models as arguments, while the session keeps the results.
 */
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/effects/Buff.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "support/engine/EngineTest.h"
#include "support/framework/Journal.h"

namespace Halberd {
namespace {

using Ids = std::vector<uint32_t>;
using Testing::Journal;

class PlayerSessionTest : public Testing::EngineTest
{
protected:
    PlayerSessionTest() { soldiers.tiersById.Add(0, {.startRank = 2, .tokens = {0, 0, 20, 30}}); }

    /// A soldier with power is owned. Its token is its id + 1000.
    SoldierProgression& AddSoldier(uint32_t id, int power, int tokens)
    {
        SoldierConfig& config = *soldiers.soldiersById.Add(id, New<SoldierConfig>());
        config.id = id;
        items.tokenIdsBySoldierId.Add(id, id + 1000);
        player.itemStock.itemIdToQuantity.Add(id + 1000, tokens);

        SoldierProgression& soldier = *player.soldierIdToSoldierProgression.Add(id, New<SoldierProgression>());
        soldier.soldierId = id;
        soldier.unlocked = power > 0;
        soldier.power = power;
        soldier.selectedWeaponId = 2 * id;
        return soldier;
    }

    SoldiersConfigModel soldiers;
    ItemsConfigModel items;
    PlayerProgressionModel player;
    PlayerSessionModel session;
};

TEST_F(PlayerSessionTest, AnnouncesOnlyANewSelection)
{
    session.currentPveCampaignChanged.Bind([](uint32_t id) { Journal::Note(std::to_string(id)); });
    const auto campaign = New<CampaignConfig>();
    campaign->crcId = 7;
    const auto mission = New<MissionConfig>();

    // Setting the first campaign also selects it, so choosing it again is silent, as is clearing
    // the selection. Only the step from none to the campaign is announced.
    session.SetFirstCampaignMissionAndChapter(campaign, nullptr, mission);
    session.SetCurrentPveCampaignConfig(campaign);
    session.SetCurrentPveCampaignConfig(nullptr);
    EXPECT_EQ(Journal::Take(), "");
    session.SetCurrentPveCampaignConfig(campaign);
    EXPECT_EQ(Journal::Take(), "7");
    // A newly made session knows the first mission, so that value is shared between sessions.
    EXPECT_EQ(PlayerSessionModel().CurrentPveMissionConfig(), mission);
}

TEST_F(PlayerSessionTest, TheCollectionFollowsEachSortUntilItGetsAListOfItsOwn)
{
    AddSoldier(10, 100, 9);
    AddSoldier(11, 300, 2);
    AddSoldier(12, 0, 1);
    AddSoldier(13, 0, 20);
    session.unlockableSoldierIds = {13};

    session.InitSorting(player.soldierIdToSoldierProgression, soldiers, items, player);
    // Soldier 13 can be unlocked and leads, then come the owned ones by power, 300 before 100, and
    // the locked 12 is last.
    EXPECT_EQ(session.SortedSoldierIds(), (Ids{13, 11, 10, 12}));
    EXPECT_EQ(session.unlockedSoldiersIdsSortByPower, (Ids{11, 10}));
    EXPECT_EQ(session.allSoldiersIdsSortByWeaponRarity, (Ids{13, 12, 11, 10}));

    session.SortSoldierProgressionByAvailability(soldiers, items, player);
    // The owned soldiers now come first, and within each group the one with more tokens: 9 before
    // 2, then 20 before 1.
    EXPECT_EQ(session.SortedSoldierIds(), (Ids{10, 11, 13, 12}));

    // From here on the collection has a list of its own, which later sorts leave alone.
    session.SetSortedSoldierIds({12});
    session.SortSoldierProgression(soldiers, items, player);
    EXPECT_EQ(session.SortedSoldierIds(), Ids{12});
}

TEST_F(PlayerSessionTest, OnlyASoftStatGatingThatFitsGivesABuff)
{
    constexpr uint32_t HEALTH = 0x38323670;
    const SoldierProgression& soldier = AddSoldier(10, 100, 0);
    const GatingConfig fitting{
        .paramType = GatingParamType::LEVEL, .paramValue = 1, .bonusStatIndex = HEALTH, .bonusStatPercent = 25};
    std::vector gatings(4, fitting);
    // Three of the four copies are spoiled, each in one way: a hard gating, one that gives bonus
    // points, and one that asks for level 30. The untouched last one gives the single buff, its 25
    // percent stored as 0.25.
    gatings[0].type = GatingType::HARD;
    gatings[1].bonusPointsPercent = 10;
    gatings[2].paramValue = 30;

    OrderedMap<uint32_t, std::vector<Ref<Buff>>> buffs;
    session.AddGatingBuffsToSoldierBuffs(soldier, *soldiers.soldiersById.At(10), gatings, buffs);
    ASSERT_EQ(buffs.At(10).size(), 1u);
    EXPECT_EQ(buffs.At(10)[0]->StatIndex(), static_cast<int>(StatType::BS_HP));
    EXPECT_EQ(buffs.At(10)[0]->statPercentValue, 0.25f);
}

TEST_F(PlayerSessionTest, OnlyAFullTokenWinsASoldier)
{
    items.fulltokenIdsBySoldierId.Add(10, 2010);
    // Only 2010 is entered as a full token, so 1010 must add nothing to either list.
    session.FillSoldierData(1010, items);
    session.FillSoldierData(2010, items);
    EXPECT_EQ(session.fullSoldierIds, Ids{10});
    EXPECT_EQ(session.newUnlockableSoldierIds, Ids{10});
}

TEST_F(PlayerSessionTest, TheEndOfACeremonyTellsWhichItWas)
{
    session.soldierCeremonyEnded.Bind([](SoldierUpgradeType type, bool) { Journal::Note(EnumName(type)); });
    session.StartMotionSequence(SoldierUpgradeType::RANK, false);
    session.StopMotionSequence(true);
    // The first stop reports RANK and then resets the type, so a second stop still raises the
    // signal, but with NONE.
    session.StopMotionSequence(true);
    EXPECT_EQ(Journal::Take(), "RANK NONE");
}

} // namespace
} // namespace Halberd
