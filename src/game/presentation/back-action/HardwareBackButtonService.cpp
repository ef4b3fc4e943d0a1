/*
 * Polls the Escape key on each update and dispatches a BackActionCommand for a press, leaving its
 * meaning to the command's handler. On an iOS device the update is not subscribed at all.
 */
#include "game/presentation/back-action/HardwareBackButtonService.h"

#include "base/object/Global.h"
#include "engine/input/Input.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/core/Lifecycle.h"
#include "game/presentation/back-action/BackActionCommand.h"

namespace Halberd {

HardwareBackButtonService::HardwareBackButtonService()
{
    if (!Global<SharedSymbols>().IS_ON_IOS_DEVICE) {
        Lifecycle().onUpdate.Add({this, &HardwareBackButtonService::OnUpdate});
    }
}

void HardwareBackButtonService::OnUpdate()
{
    if (Global<Input>().WasPressed(Key::ESCAPE)) {
        Dispatch(BackActionCommand());
    }
}

} // namespace Halberd
