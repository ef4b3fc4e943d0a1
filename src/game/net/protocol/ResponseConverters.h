#pragma once

#include "base/json/Json.h"
#include "base/object/Object.h"

namespace Halberd {

inline constexpr const char* RESPONSE_DATA_BINDING_ID = "response";

/// Reshapes an answer for the model that it is meant for: the result has a "response", and beside it a member for each
/// storage of the data layer that is fed from within that. A member that the server sent itself is left as it is.
Json ConvertToMultiModelFormat(Json document, const Object& model, bool hasRequest);

} // namespace Halberd
