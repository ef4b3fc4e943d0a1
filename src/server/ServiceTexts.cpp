#include "server/ServiceTexts.h"

#include "base/files/Files.h"
#include "base/json/Json.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationFiles.h"

#include <algorithm>

namespace GameServer {
namespace {

/// The text file of the game that holds what the parties that the server stands in for say.
constexpr char TEXTS_FILE[] = "UI/Generic";

} // namespace

ServiceTexts::ServiceTexts(std::filesystem::path contentFolder) : _contentFolder(std::move(contentFolder)) {}

std::string ServiceTexts::Get(std::string_view culture, std::string_view key, std::string_view english) const
{
    const std::scoped_lock lock(_mutex);
    for (const std::string_view name : {culture, CultureHelper::DEFAULT.name}) {
        const Texts* texts = TextsOf(name);
        if (const std::string* text = texts ? texts->Find(std::string(key)) : nullptr) {
            return *text;
        }
    }
    return std::string(english);
}

const ServiceTexts::Texts* ServiceTexts::TextsOf(std::string_view cultureName) const
{
    const auto& cultures = CultureHelper::AllCultures;
    const auto culture = std::ranges::find(cultures, cultureName, &CultureInfoEx::name);
    if (culture == cultures.end() || _contentFolder.empty()) {
        return nullptr;
    }
    const std::string name(culture->name);
    if (const Texts* kept = _texts.Find(name)) {
        return kept;
    }
    // Read whole before it is kept, so that a file that cannot be read is tried again rather than kept empty.
    Texts read;
    const std::filesystem::path file =
        (_contentFolder / LocalizationFiles::GetPath(TEXTS_FILE, *culture)).concat(".json");
    if (std::filesystem::exists(file)) {
        const Json texts = Json::Parse(Files::ReadText(file));
        for (const auto& [key, text] : texts.AsObject()) {
            if (text.IsText()) {
                read.Set(key, text.AsText());
            }
        }
    }
    _texts.Set(name, std::move(read));
    return _texts.Find(name);
}

} // namespace GameServer
