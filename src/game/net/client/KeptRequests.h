#pragma once

#include "game/net/client/Activity.h"

#include <vector>

namespace Halberd {

/// The activities that the device keeps in its preferences until the server has answered them: the results of
/// battles, which the device alone knows until then. A server that dies before its answer, or a game that is closed,
/// loses none of them, since each is sent again at the next start under the same id.
namespace KeptRequests {

/// "RA1_QMVR_Unanswered_Activities": a JSON list of {"name", "parameters"}.
inline constexpr const char* PREFERENCE_KEY = "RA1_QMVR_Unanswered_Activities";

/// Whether the loss of such an activity would lose the player's progress.
bool IsKept(std::string_view name);

/// Gives the activity its id among its parameters and keeps it, on disk at once, before it is sent.
void Keep(Activity& activity);

/// The server has answered the one of this id.
void Forget(std::string_view id);

/// Those still unanswered, in the order they were kept, without model or callback.
std::vector<Activity> All();

} // namespace KeptRequests

} // namespace Halberd
