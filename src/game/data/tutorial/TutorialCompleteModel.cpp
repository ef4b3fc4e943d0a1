/*
 * Describes the synchronised answer with its player and adverts; `refused` has no field here, so
 * the answer's data does not set it.
 */
#include "game/data/tutorial/TutorialCompleteModel.h"

#include "game/data/SyncMarks.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/PromptOffer.h"

namespace Halberd {

void TutorialCompleteModel::Describe(TypeBuilder<TutorialCompleteModel>& type)
{
    type.Mark(SyncProperty());
    type.Field("player", &Self::player);
    type.Field("adHocAdvert", &Self::adHocAdvert);
}

} // namespace Halberd
