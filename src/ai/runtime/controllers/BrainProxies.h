#pragma once

#include "base/Namespaces.h"
#include "base/types/Type.h"

// The files that an agent thinks with, by path. The lists of a record are parallel, and an empty path is skipped.
namespace Quillon {

class BehaviourBrain;

struct BehaviourTreeProxy
{
    std::vector<std::string> bt;
    /// The name under which each tree runs.
    std::vector<std::string> key;
    std::vector<bool> launchAtStart;

    static void Describe(TypeBuilder<BehaviourTreeProxy>& type);

    /// Reads the files that have not been read yet.
    Ref<BehaviourBrain> CreateBrain() const;
};

struct FSMProxy
{
    std::vector<std::string> fsm;
    std::vector<std::string> key;
    std::vector<bool> launchAtStart;

    static void Describe(TypeBuilder<FSMProxy>& type);

    Ref<BehaviourBrain> CreateBrain() const;
};

struct ArchetypeProxy
{
    std::string archetype;

    static void Describe(TypeBuilder<ArchetypeProxy>& type);
};

} // namespace Quillon
