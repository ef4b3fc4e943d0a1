#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedSet.h"
#include "engine/ui/text/TextReadings.h"
#include "game/data/localization/LocalizationKey.h"

#include <optional>

namespace Halberd {

/// The registry of the keys that code may name, and the way to a text whose key is only known at run time.
class Localization
{
public:
    /// The current text, with escaped line breaks turned into real ones. Any key will do, registered or not.
    static std::string Get(std::string_view key, bool toUpper = false);
    /// The same, with the recipe that makes it in other languages, for a text to be set from.
    static Engine::ReadableText GetReadable(std::string_view key, bool toUpper = false);

    /// Nothing unless the registry has exactly this name.
    static std::optional<LocalizationKey> FindKey(std::string_view name);
    static const OrderedSet<std::string>& AllKeys();

private:
    static const std::string_view KEY_LIST;
};

} // namespace Halberd
