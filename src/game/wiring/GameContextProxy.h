#pragma once

#include "framework/tessel/AbstractContextProxy.h"

namespace Halberd {

/// Creates the game's context, which lasts from the start-up to the next soft restart.
class GameContextProxy final : public Tessel::AbstractContextProxy
{
    DECLARE_TYPE(GameContextProxy, AbstractContextProxy);

private:
    Ref<Tessel::AbstractContext> CreateContext() override;
};

} // namespace Halberd
