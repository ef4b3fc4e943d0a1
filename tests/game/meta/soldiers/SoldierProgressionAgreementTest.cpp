/*
 * Takes one soldier through training, rank, weapon and gear upgrades and then recruits another,
 * comparing the client's player with the server's record after the steps. Arrange edits the player
 * on the server alone, so Sync has to follow before the client can spend what was given. Network
 * events go through Run, which waits for their success or failure. Commands have no such ending,
 * and time is run for them instead. ExpectAgreement then compares item quantities and the
 * soldiers' descriptions.
 */
#include "base/containers/Lists.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/data/training/TrainingSolution.h"
#include "game/flow/commands/TrainingCommands.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/meta/crafting/GearCraftingCommands.h"
#include "server/Rules.h"
#include "support/game/Roster.h"
#include "support/game/ServedGameTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using namespace ItemIdHelper;

/// The soldier's screens change the player only through the controllers, which then change the client as the server
/// has changed itself. Here the real local server answers, and after each step the two must agree.
class SoldierProgressionAgreementTest : public Testing::ServedGameTest
{
protected:
    SoldierProgressionAgreementTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        Connect();
    }

    uint32_t Item(std::string_view reference) const { return ServerRules().items.itemIdsByReference.At(reference); }

    /// Logs in again, so that the client holds what the server holds, and only that.
    void Sync()
    {
        player.soldierIdToSoldierProgression.Clear();
        Connect();
        Testing::FillRoster(player, session);
    }

    void Run(const Ref<NetworkEvent>& event)
    {
        std::string ending;
        // The handlers write to a local variable, so the wait below must see one of them called
        // before this method returns.
        event->success = Action::Unowned([&] { ending = "ok"; });
        event->failed = Action::Unowned([&] { ending = "failed"; });
        DispatchTessel(nullptr, event);
        ASSERT_TRUE(RunUntil([&] { return !ending.empty(); }));
        EXPECT_EQ(ending, "ok");
    }

    // The fields that have to agree, as one string, so that a mismatch prints the soldier's whole
    // state on both sides. A new field that matters to the comparison has to be added here.
    static std::string Describe(const SoldierProgression& soldier)
    {
        return fmt::format("unlocked {} rank {} level {} xp {} gear {}/{} weapon {}", soldier.unlocked, soldier.rank,
                           soldier.soldierLevel, soldier.xp, soldier.gearLevel, soldier.slotEquipped,
                           soldier.selectedWeaponId);
    }

    void ExpectAgreement()
    {
        const GameServer::PlayerRecord saved = Saved();
        // Goes through the client's items. One that the client still lists with 0 agrees with a
        // server that has no entry for it.
        for (const auto& [itemId, quantity] : player.itemStock.itemIdToQuantity) {
            EXPECT_EQ(quantity, saved.itemIdToQuantity.GetOr(itemId, 0)) << "item " << itemId;
        }
        // Goes through the server's soldiers, so each soldier saved there must also exist on the
        // client.
        for (const auto& [soldierId, soldier] : saved.soldierIdToSoldierProgression) {
            EXPECT_EQ(Describe(*player.soldierIdToSoldierProgression.At(soldierId)), Describe(*soldier))
                << "soldier " << soldierId;
        }
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    // Taken from the server's rules, since fields are initialised before the constructor's body
    // loads the client's configuration.
    const uint32_t soldierId = ServerRules().startingSoldierIdsByCell.Values().front();
};

TEST_F(SoldierProgressionAgreementTest, TrainingRankUpCraftingAndRecruitmentLeaveClientAndServerAgreeing)
{
    const ItemsConfigModel& items = ServerRules().items;
    const std::vector<uint32_t>& weapons = items.orderedWeaponIdsBySoldierId.At(soldierId);
    // The order matters: a piece's index is also the slot that it is assigned to below.
    const std::array pieces = {"VEST_1", "SIGHT_1", "PLATE_1", "KIT_1"};
    uint32_t recruitId = 0;
    for (const auto& [id, token] : items.tokenIdsBySoldierId) {
        // Takes the first soldier that has tokens and weapons but is not yet in the player's
        // record. The 0 means that none has been found so far.
        if (recruitId == 0 && !Saved().soldierIdToSoldierProgression.Contains(id) &&
            items.orderedWeaponIdsBySoldierId.Contains(id)) {
            recruitId = id;
        }
    }
    Arrange([&](GameServer::Player& edited) {
        edited.record.playerLevel = 6;
        edited.Give(CASH, 20000);
        edited.Give(TRAINING_TOKEN_01, 20);
        edited.Give(TRAINING_TOKEN_02, 6);
        edited.Give(items.tokenIdsBySoldierId.At(soldierId), 200);
        edited.Give(items.tokenIdsBySoldierId.At(recruitId), 200);
        // Exactly the cost of the second weapon, which is unlocked further down.
        for (const auto& [materialId, cost] : items.GetWeapon(weapons.at(1)).materialCostByMaterialId) {
            edited.Give(materialId, cost);
        }
        for (const char* piece : pieces) {
            edited.Give(Item(piece), 1);
        }
    });
    Sync();
    ExpectAgreement();

    // The plan uses the materials that the player holds, up to the player's level.
    GameAccessor::Dispatch(UpdateSoldierTrainingInfoCommand{.SoldierId = soldierId, .CheckCurrency = true});
    // The command returns no plan. It is read from the training model after the frames have run.
    RunFrames(2);
    const int level = Get<SoldierTrainingModel>().soldierTrainingSolutionById.At(soldierId)->stopLevel;
    // The plan has to rise above the current level, or the training step would have nothing to
    // compare.
    ASSERT_GT(level, player.soldierIdToSoldierProgression.At(soldierId)->soldierLevel);
    Run(New<SoldierTrainingNetworkEvent>(SoldierTrainingNetworkEvent::TRAIN_SOLDIER, soldierId, level));
    ExpectAgreement();

    Run(New<SoldierNetworkEvent>(SoldierNetworkEvent::UPGRADE_SOLDIER_RANK, soldierId));
    ExpectAgreement();

    // The weapon at index 1 is the one whose materials were given above. Equipping the one at
    // index 0 afterwards also tests a change of the selected weapon.
    Run(New<SoldierWeaponNetworkEvent>(SoldierWeaponNetworkEvent::UNLOCK_WEAPON, soldierId, weapons.at(1)));
    Run(New<SoldierWeaponNetworkEvent>(SoldierWeaponNetworkEvent::EQUIP_WEAPON, soldierId, weapons.at(0)));
    ExpectAgreement();

    for (uint32_t slot = 0; slot < pieces.size(); ++slot) {
        AssignGearPieceCommand assign;
        assign.SoldierId = soldierId;
        assign.SlotId = slot;
        GameAccessor::Dispatch(assign);
        // Time for the server's answer, as the command offers no handler to wait on. The four
        // slots must be filled before the gear level is raised.
        RunSeconds(0.5);
    }
    Run(New<SoldierNetworkEvent>(SoldierNetworkEvent::UPGRADE_GEAR_LEVEL, soldierId));
    ExpectAgreement();

    // A piece of the next grade, crafted from its parts straight into its slot.
    const ItemRecipeConfig& recipe = ServerRules().gears.itemRecipesById.At(Item("VEST_2"));
    // Parts and quantities are parallel lists, matched by index. The player gets just what one
    // piece takes, and not the piece itself.
    Arrange([&](GameServer::Player& edited) {
        for (size_t part = 0; part < recipe.recipeParts.size(); ++part) {
            edited.Give(recipe.recipeParts.at(part), recipe.recipeQuantities.at(part));
        }
    });
    // The parts exist only on the server until this login, and the craft starts from what the
    // client holds.
    Sync();
    CraftGearPieceCommand craft;
    craft.SoldierId = soldierId;
    craft.SlotId = 0;
    GameAccessor::Dispatch(craft);
    RunSeconds(0.5);
    // Only slot 0 is filled: raising the gear level has emptied the four slots, and the crafted
    // piece went into the first without being assigned separately.
    EXPECT_EQ(player.soldierIdToSoldierProgression.At(soldierId)->slotEquipped, 1);
    ExpectAgreement();

    Run(New<SoldierNetworkEvent>(SoldierNetworkEvent::UNLOCK_SOLDIER, recruitId));
    ExpectAgreement();
    // The session keeps its own list of unlocked soldiers beside the player's progression, so the
    // recruit has to be in both.
    EXPECT_TRUE(Contains(session.unlockedSoldiers, player.soldierIdToSoldierProgression.At(recruitId)));

    // What the client worked out is what the next login brings.
    const std::string before = Describe(*player.soldierIdToSoldierProgression.At(soldierId));
    Sync();
    EXPECT_EQ(Describe(*player.soldierIdToSoldierProgression.At(soldierId)), before);
    ExpectAgreement();
}

} // namespace
} // namespace Halberd
