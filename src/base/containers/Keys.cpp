/*
 * Builds the messages for failed map look-ups and insertions, from keys already turned into text.
 */
#include "base/containers/Keys.h"

#include "base/Error.h"

namespace Base {

void ThrowKeyNotFound(const std::string& key)
{
    throw KeyNotFoundError("The key '" + key + "' is not in the map");
}

void ThrowDuplicateKey(const std::string& key)
{
    throw ArgumentError("The key '" + key + "' is already in the map");
}

} // namespace Base
