#pragma once

#include "base/signals/Signal.h"

#include <cstdint>

namespace Halberd {

class UISoldier;
class UISoldiersModel;

/// Hands a soldier's preview to `onReady`: at once when the previews' model holds it already, which returns true;
/// otherwise on the model's next ready preview, `onReady` taking the place of whatever its receiver waited for, which
/// returns false so that the caller may ask for the preview. The receiver stops waiting in `onReady` itself.
bool WaitForSoldierPreview(UISoldiersModel& previews, uint32_t soldierId, const Signal<UISoldier&>::Listener& onReady);

} // namespace Halberd
