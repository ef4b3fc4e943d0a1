#pragma once

#include "base/containers/OrderedMap.h"
#include "base/json/Json.h"
#include "server/Namespace.h"

#include <string>
#include <string_view>

namespace GameServer {

/// What the parties that the server stands in for say to the player, in the player's language, as real ones do: the
/// platform's store, the support page. Their words are kept with the game's own texts, by culture. A text that the
/// player's culture lacks is said in English, and one that the texts lack altogether as the stand-in's own English.
class ServiceTexts
{
public:
    /// The texts of a culture ("de-DE"), as a text file of the game holds them; whatever is no text is passed over.
    void Add(const std::string& culture, const Json& texts);

    /// The text of the key in the culture named, or in English, or else `english`.
    std::string Get(std::string_view culture, std::string_view key, std::string_view english) const;

private:
    /// By culture, then by key.
    OrderedMap<std::string, OrderedMap<std::string, std::string>> _texts;
};

} // namespace GameServer
