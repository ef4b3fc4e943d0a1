#pragma once

#include "base/object/Ref.h"

#include <string>
#include <vector>

namespace Quillon {

class BehaviourTree;
class FSMGraph;

/// The trees and state machines that an agent or an archetype starts with, under the keys by which rules name them.
class BehaviourBrain final : public Object
{
public:
    struct BtBehaviour
    {
        std::string btKey;
        Ref<BehaviourTree> tree;
        bool launchAtStart = false;
        std::string resourcePath;
    };

    struct FsmBehaviour
    {
        std::string fsmKey;
        Ref<FSMGraph> graph;
        bool launchAtStart = false;
        std::string resourcePath;
    };

    std::vector<FsmBehaviour> fsmBehaviours;
    std::vector<BtBehaviour> btBehaviours;

    /// Disposes what the entries name, for every agent that runs it. The entries stay.
    void Dispose();
};

} // namespace Quillon
