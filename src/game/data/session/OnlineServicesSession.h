#pragma once

#include "base/types/Type.h"
#include "engine/online/OnlineServices.h"

#include <memory>

namespace Halberd {

enum class QorvservicesStatus
{
    NotInitialized = 0,
    Initialized = 1,
    Failed = 2
};
ENUM_NAMES(QorvservicesStatus, NotInitialized, Initialized, Failed)

/// How far the start of the maker's online services has come, and the facade that it made, as
/// Global<OnlineServicesSession>(). The online services' manager alone writes it; a model reads the session here.
struct OnlineServicesSession
{
    QorvservicesStatus status = QorvservicesStatus::NotInitialized;

    /// Null until a start has configured the services; a failed session leaves one without a session.
    std::unique_ptr<Facade> facade;
};

} // namespace Halberd
