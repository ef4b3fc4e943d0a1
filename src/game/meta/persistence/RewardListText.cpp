/*
 * Turns reward maps into one line of text and back, so that they fit in a single string
 * preference. The separators nest, with '=' inside an entry, ';' after it and ':' after a list.
 * Ids and quantities are integers, so none of these needs escaping.
 */
#include "game/meta/persistence/RewardListText.h"

#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "engine/logging/LiveLogger.h"

namespace Halberd::RewardListText {

std::string Write(const OrderedMap<uint32_t, int>& rewards)
{
    std::string text;
    for (const auto& [itemId, quantity] : rewards) {
        text += std::to_string(itemId) + "=" + std::to_string(quantity) + ";";
    }
    return text;
}

std::string Write(const std::vector<RewardList>& lists)
{
    std::string text;
    for (const RewardList& list : lists) {
        text += Write(list.rewards) + ":";
    }
    return text;
}

OrderedMap<uint32_t, int> ReadRewards(std::string_view text)
{
    OrderedMap<uint32_t, int> rewards;
    for (const std::string& entry : Strings::Split(text, ';', Strings::EmptyPieces::DROP)) {
        // An entry such as "11=5=2" splits into three parts and is dropped whole, without guessing
        // a quantity.
        const std::vector<std::string> parts = Strings::Split(entry, '=');
        const auto itemId = parts.size() == 2 ? Numbers::TryParse<uint32_t>(parts[0]) : std::nullopt;
        const auto quantity = parts.size() == 2 ? Numbers::TryParse<int>(parts[1]) : std::nullopt;
        if (!itemId || !quantity) {
            LiveLogger::LogWarning("A saved reward cannot be read: " + entry);
            continue;
        }
        rewards.Set(*itemId, *quantity);
    }
    return rewards;
}

std::vector<RewardList> ReadLists(std::string_view text)
{
    std::vector<RewardList> lists;
    // Lists without rewards are lost: "11=5;::33=2;:" was written from three lists and is read
    // back as two.
    for (const std::string& list : Strings::Split(text, ':', Strings::EmptyPieces::DROP)) {
        lists.push_back({.rewards = ReadRewards(list)});
    }
    return lists;
}

} // namespace Halberd::RewardListText
