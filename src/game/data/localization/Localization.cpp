/*
 * Expands a compact list of key names into a set, and gives the text of a key that is only known
 * at run time. KEY_LIST folds families of names into brackets; ReadNames splits it into entries,
 * and AddNames unfolds each of them with the help of ReadChoices. FindKey checks a name against
 * the finished set, but getting a text does not consult it.
 */
#include "game/data/localization/Localization.h"

#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/localization/TextRecipe.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

/// The values of what stands between two brackets, with its ranges spelt out.
std::vector<std::string> ReadChoices(std::string_view bracket)
{
    std::vector<std::string> choices;
    for (const std::string& choice : Strings::Split(bracket, ',')) {
        const std::vector<std::string> ends = Strings::Split(choice, "..");
        if (ends.size() == 1) {
            choices.push_back(choice);
            continue;
        }
        const int last = Numbers::Parse<int>(ends[1]);
        // Both ends are included, and a range whose first end is the larger gives nothing.
        for (int number = Numbers::Parse<int>(ends[0]); number <= last; ++number) {
            // Pads with zeros to the width of the first end: "08..10" gives 08, 09 and 10, while
            // "8..10" gives 8, 9 and 10.
            choices.push_back(fmt::format("{:0{}}", number, ends[0].size()));
        }
    }
    return choices;
}

// Unfolds the first bracket and calls itself for those that follow, so several brackets give every
// combination: "A[1,2]_[X,Y]" adds A1_X, A1_Y, A2_X and A2_Y. The set absorbs names that come up
// twice.
void AddNames(const std::string& entry, OrderedSet<std::string>& names)
{
    const std::size_t open = entry.find('[');
    // Without an opening bracket, open is npos and this search finds nothing either, so the one
    // check below covers both cases.
    const std::size_t close = entry.find(']', open);
    if (close == std::string::npos) {
        names.Add(entry);
        return;
    }
    for (const std::string& choice : ReadChoices(entry.substr(open + 1, close - open - 1))) {
        AddNames(entry.substr(0, open) + choice + entry.substr(close + 1), names);
    }
}

OrderedSet<std::string> ReadNames(std::string_view list)
{
    // An entry broken after a comma is joined again first, since the line break would otherwise
    // become a space and split it in two. This needs exactly four spaces of indent on the
    // continued line.
    const std::string oneLine = Strings::Replace(Strings::Replace(list, ",\n    ", ","), "\n", " ");
    OrderedSet<std::string> names;
    for (const std::string& entry : Strings::Split(oneLine, ' ', Strings::EmptyPieces::DROP)) {
        AddNames(entry, names);
    }
    return names;
}

} // namespace

std::string Localization::Get(std::string_view key, bool toUpper)
{
    return GetReadable(key, toUpper).text;
}

Engine::ReadableText Localization::GetReadable(std::string_view key, bool toUpper)
{
    if (!LocalizationModel::Find()) {
        return {"NO_LOCALIZATION_MODEL", nullptr};
    }
    if (key.empty()) {
        return {"UNKNOWN_LOCALIZATION", nullptr};
    }
    return TextRecipe::Make({.key = std::string(key), .toUpper = toUpper, .isMultiline = true});
}

std::optional<LocalizationKey> Localization::FindKey(std::string_view name)
{
    if (!AllKeys().Contains(name)) {
        return std::nullopt;
    }
    return LocalizationKey(std::string(name));
}

const OrderedSet<std::string>& Localization::AllKeys()
{
    // The list is expanded once, on the first call, and the reference stays valid from then on.
    static const OrderedSet<std::string> NAMES = ReadNames(KEY_LIST);
    return NAMES;
}

} // namespace Halberd
