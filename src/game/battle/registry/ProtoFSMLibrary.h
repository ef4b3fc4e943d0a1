#pragma once

#include "ai/runtime/state-machines/AbstractFSMLoader.h"

namespace Halberd {

/// The game's state-machine pieces, published after the framework's under the paths by which files name them.
class ProtoFSMLibrary final : public Quillon::AbstractFSMLoader
{
public:
    void Load() override;
};

} // namespace Halberd
