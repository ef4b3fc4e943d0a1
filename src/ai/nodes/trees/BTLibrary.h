#pragma once

#include "ai/runtime/trees/AbstractBTLoader.h"

namespace Quillon {

/// The stock actions and decorators of behaviour trees. Files rely on the paths as they are spelt.
class BTLibrary final : public AbstractBTLoader
{
public:
    void Load() override;

private:
    static void LoadAgentActions();
    static void LoadAgentSetActions();
    static void LoadStructureActions();
    static void LoadModuleActions();
    static void LoadSymbolActions();
    static void LoadMathActions();
    static void LoadDecorators();
};

} // namespace Quillon
