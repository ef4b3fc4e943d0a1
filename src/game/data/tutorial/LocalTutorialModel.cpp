/*
 * Gives the field names under which the forced tutorial's gains are written and read back. The
 * snapshot derives from the model and adds the objective maps, so the two descriptions together
 * cover the whole record. The names are data: they mix upper and lower case and do not all match
 * their members, and changing one cuts the field off from records already kept on a device.
 */
#include "game/data/tutorial/LocalTutorialModel.h"

#include "game/data/player/PlayerLoadout.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/store/StoreOffer.h"

namespace Halberd {

void LocalTutorialModel::Describe(TypeBuilder<LocalTutorialModel>& type)
{
    type.Field("ActivatedSoldiers", &LocalTutorialModel::activatedSoldiers);
    type.Field("fullSoldierIds", &LocalTutorialModel::fullSoldierIds);
    type.Field("PlayerLoadouts", &LocalTutorialModel::playerLoadouts);
    type.Field("SoldierLoadouts", &LocalTutorialModel::soldierLoadouts);
    type.Field("OrderLoadouts", &LocalTutorialModel::orderLoadouts);
    type.Field("CurrentStoreOffer", &LocalTutorialModel::currentStoreOffer);
    type.Field("Offers", &LocalTutorialModel::offers);
    type.Field("purchasedOffers", &LocalTutorialModel::purchasedOffers);
    type.Field("gachaSequence", &LocalTutorialModel::gachaSequence);
    type.Field("oldPlayerXpAmount", &LocalTutorialModel::oldPlayerXpAmount);
    type.Field("oldPlayerLevel", &LocalTutorialModel::oldPlayerLevel);
    type.Field("playerXp", &LocalTutorialModel::playerXp);
    type.Field("playerLevel", &LocalTutorialModel::playerLevel);
    type.Field("recievedXpRecently", &LocalTutorialModel::recievedXpRecently);
    type.Field("battleRewards", &LocalTutorialModel::battleRewards);
    type.Field("playerRewards", &LocalTutorialModel::playerRewards);
    type.Field("itemIdToQuantity", &LocalTutorialModel::itemIdToQuantity);
}

// Lists only what the snapshot adds; a field of the base record belongs in
// LocalTutorialModel::Describe.
void LocalTutorialStateSnapshot::Describe(TypeBuilder<LocalTutorialStateSnapshot>& type)
{
    type.Field("missionIdToObjectives", &LocalTutorialStateSnapshot::missionIdToObjectives);
    type.Field("chapterIdToObjectivesCount", &LocalTutorialStateSnapshot::chapterIdToObjectivesCount);
}

} // namespace Halberd
