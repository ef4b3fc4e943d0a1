#include "server/ServiceTexts.h"

#include "game/data/localization/CultureHelper.h"

namespace GameServer {

void ServiceTexts::Add(const std::string& culture, const Json& texts)
{
    OrderedMap<std::string, std::string>& kept = _texts.GetOrAdd(culture);
    for (const auto& [key, text] : texts.AsObject()) {
        if (text.IsText()) {
            kept.Set(key, text.AsText());
        }
    }
}

std::string ServiceTexts::Get(std::string_view culture, std::string_view key, std::string_view english) const
{
    for (const std::string_view name : {culture, CultureHelper::DEFAULT.name}) {
        const OrderedMap<std::string, std::string>* texts = _texts.Find(std::string(name));
        if (const std::string* text = texts ? texts->Find(std::string(key)) : nullptr) {
            return *text;
        }
    }
    return std::string(english);
}

} // namespace GameServer
