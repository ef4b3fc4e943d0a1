#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// The application's own popups and the small widgets of its shell: consent, downloads, names, ratings, errors and
/// loading.
void RegisterSystemScreenTypes(TypeRegistry& types);

} // namespace Halberd
