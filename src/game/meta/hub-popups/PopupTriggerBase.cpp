/*
 * Decides whether a popup is due: player level first, then the trigger's own conditions.
 */
#include "game/meta/hub-popups/PopupTriggerBase.h"

#include "game/data/player/PlayerProgressionModel.h"

namespace Halberd {

bool PopupTriggerBase::IsRequiredForNow()
{
    return progressionModel->playerLevel >= targetUserLevelToShow() && IsReadyByExtraConditions();
}

} // namespace Halberd
