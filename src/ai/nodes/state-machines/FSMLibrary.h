#pragma once

#include "ai/runtime/state-machines/AbstractFSMLoader.h"

namespace Quillon {

/// The stock connections, actions and flavours of state machines. Files rely on the paths as they are spelt.
class FSMLibrary final : public AbstractFSMLoader
{
public:
    void Load() override;

private:
    static void LoadFSMConnections();
    static void LoadFSMActions();
    static void LoadFSMFlavours();
};

} // namespace Quillon
