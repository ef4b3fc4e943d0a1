/*
 * Answers from the model's store or else binds the listener to its signal.
 */
#include "game/ui/previews/SoldierPreviewWait.h"

#include "game/data/previews/UISoldiersModel.h"

namespace Halberd {

bool WaitForSoldierPreview(UISoldiersModel& previews, uint32_t soldierId, const Signal<UISoldier&>::Listener& onReady)
{
    if (const Ref<UISoldier> preview = previews.GetSoldier(soldierId)) {
        onReady(*preview);
        return true;
    }
    previews.onSoldierPreviewReady.UnbindAll(onReady.Receiver());
    // Not filtered by soldierId, so onReady has to tell whose preview it receives.
    previews.onSoldierPreviewReady.Bind(onReady);
    return false;
}

} // namespace Halberd
