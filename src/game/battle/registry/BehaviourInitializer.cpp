/*
 * Loads six libraries through temporaries, each gone at the end of its statement, so what they
 * publish must be held outside them.
 */
#include "game/battle/registry/BehaviourInitializer.h"

#include "ai/nodes/state-machines/FSMLibrary.h"
#include "ai/nodes/trees/BTLibrary.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/battle/registry/ProtoFSMLibrary.h"
#include "game/battle/registry/ProtoSymbolLibrary.h"
#include "game/battle/registry/ProtoWatcherLibrary.h"

namespace Halberd {

void BehaviourInitializer::OnRuntimeMethodLoad()
{
    Quillon::BTLibrary().Load();
    ProtoBehaviourNodeLibrary().Load();
    ProtoWatcherLibrary().Load();
    Quillon::FSMLibrary().Load();
    // Has to follow the stock state machines, or theirs would win on a shared path.
    ProtoFSMLibrary().Load();
    ProtoSymbolLibrary().Load();
}

} // namespace Halberd
