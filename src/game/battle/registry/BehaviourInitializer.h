#pragma once

namespace Halberd {

/// Fills the catalogues by whose paths tree, archetype and state-machine files name their pieces: the AI framework's
/// stock ones, then the game's, which replace a stock piece published under the same path.
class BehaviourInitializer
{
public:
    /// Once per process, before any behaviour file is read; running it again publishes the same pieces anew.
    static void OnRuntimeMethodLoad();
};

} // namespace Halberd
