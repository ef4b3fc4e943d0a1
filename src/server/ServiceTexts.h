#pragma once

#include "base/containers/OrderedMap.h"
#include "server/Namespace.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace GameServer {

/// What the parties that the server stands in for say to the player, in the player's language, as real ones do: the
/// platform's store, the support page. Their words are kept with the game's own texts, by culture. A text that the
/// player's culture lacks is said in English, and one that the texts lack altogether as the stand-in's own English.
/// A culture's texts are read when something is first said in it, as each file holds the whole of the culture's
/// interface and a start would otherwise read every one. Any thread may ask.
class ServiceTexts
{
public:
    /// Knows no texts: everything is said in the stand-ins' own English.
    ServiceTexts() = default;

    /// The texts of the compiled content.
    explicit ServiceTexts(std::filesystem::path contentFolder);

    /// The text of the key in the culture named ("de-DE"), or in English, or else `english`.
    std::string Get(std::string_view culture, std::string_view key, std::string_view english) const;

private:
    using Texts = OrderedMap<std::string, std::string>;

    /// Those of a culture of the game, read at the first ask; none for a name that is no culture of the game. Called
    /// under the lock, and valid until the next call.
    const Texts* TextsOf(std::string_view culture) const;

    std::filesystem::path _contentFolder;
    mutable std::mutex _mutex;

    /// By culture, then by key.
    mutable OrderedMap<std::string, Texts> _texts;
};

} // namespace GameServer
