#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The popups of the platform's sign-in and of the choice between two linked accounts.
void RegisterSocialTypes(TypeRegistry& types);

} // namespace Halberd
