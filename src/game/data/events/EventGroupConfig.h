#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// The heading under which several events are listed.
struct EventGroupConfig
{
    static void Describe(TypeBuilder<EventGroupConfig>& type);

    std::string title;
    std::string image;
};

} // namespace Halberd
