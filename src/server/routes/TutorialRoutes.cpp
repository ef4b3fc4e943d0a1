/*
 * Brings a player's record up to the state that the device reports after the forced tutorial. The
 * reported offers are paid for and their loot is given, then the reported soldiers are recruited,
 * and at last the record is marked. The mark lets all this run once per player, while every
 * request is answered with the description of the player as they now stand.
 */
#include "server/routes/TutorialRoutes.h"

#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "server/StoreCatalog.h"
#include "server/routes/AccountRoutes.h"
#include "server/routes/SoldierRoutes.h"

namespace GameServer {

void TutorialRoutes::Register(RouteTable& table)
{
    table.Activity(RouteHelper::TUTORIAL_COMPLETE, &TutorialRoutes::Complete);
}

Json TutorialRoutes::Complete()
{
    if (!_record.forcedTutorialComplete) {
        // Offers first: a starter's tokens pay for the recruit that follows on the device. The tutorial offers one
        // first recruit, so a report of more collects the first alone.
        bool isFirstRecruitTaken = false;
        for (const uint32_t reference : _form.Ids(RouteHelper::TUTORIAL_COLLECTED_OFFERS)) {
            const GachaRule* gacha = _rules.gachas.gachasByReference.Find(reference);
            const bool isFirstRecruit = gacha && gacha->category == StoreCategoryIdHelper::TAMBERLIN_ID;
            // Only first recruits are held to one: of recruit, recruit and another offer, the
            // second recruit is skipped and the other offer is still collected.
            if (!isFirstRecruit || !isFirstRecruitTaken) {
                CollectOffer(reference);
            }
            isFirstRecruitTaken = isFirstRecruitTaken || isFirstRecruit;
        }
        SoldierRoutes soldiers(_player, _form);
        for (const uint32_t soldierId : _form.Ids(RouteHelper::TUTORIAL_UNLOCKED_SOLDIERS)) {
            if (!_record.soldierIdToSoldierProgression.Contains(soldierId)) {
                soldiers.Recruit(soldierId);
            }
        }
        // Set last, so that an offer refused on the way does not mark the tutorial as complete.
        _record.forcedTutorialComplete = true;
    }
    return Json::Members{{"player", AccountRoutes(_player, _form).DescribePlayer()}};
}

// Gachas are searched before the store, so a reference that both know counts as a gacha, with its
// list of loot tables where a store offer has one.
void TutorialRoutes::CollectOffer(uint32_t reference)
{
    std::vector<uint32_t> lootTables;
    if (const GachaRule* gacha = _rules.gachas.gachasByReference.Find(reference)) {
        _player.Spend(gacha->currencyType, gacha->price);
        lootTables = gacha->drops;
    } else {
        const StoreOfferRule* offer = _rules.store.Find(reference);
        Require(offer != nullptr, RuleCode::UNKNOWN_REFERENCE, "There is no such offer");
        _player.Spend(offer->currency, offer->price);
        lootTables = {offer->lootTable};
    }
    for (const uint32_t lootTable : lootTables) {
        for (const auto& [itemId, quantity] : _rules.OpenTable(lootTable, false)) {
            _player.Give(itemId, quantity);
        }
    }
}

} // namespace GameServer
