#pragma once

#include "framework/tessel/AbstractContextProxy.h"

namespace Halberd {

/// Creates the context of the sandbox's scenes: a battle without hub, server, tutorial or tracking.
class StandaloneContextProxy final : public Tessel::AbstractContextProxy
{
    DECLARE_TYPE(StandaloneContextProxy, AbstractContextProxy);

private:
    Ref<Tessel::AbstractContext> CreateContext() override;
};

} // namespace Halberd
