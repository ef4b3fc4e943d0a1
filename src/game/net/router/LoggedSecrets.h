#pragma once

#include "engine/web/HttpMessages.h"

#include <string>
#include <string_view>

namespace Halberd {

/// What the network log and the error dumps write of a request or an answer. A secret goes by its field's name,
/// whatever its case, wherever it sits: a header, a form field, or a member of a JSON answer at any depth.
namespace LoggedSecrets {

/// The value written in place of a secret.
inline constexpr std::string_view MASK = "***";

bool IsSecret(std::string_view fieldName);

/// One "name: value" line a field, each secret masked.
std::string Dump(const HttpFields& fields);

/// A JSON body with every secret member's value masked. A body that names no secret stays as it came; one that names
/// a secret but is not JSON is left out whole.
std::string Mask(std::string_view body);

} // namespace LoggedSecrets

} // namespace Halberd
