/*
 * Checks names against a list and words the failure with the nearest known name. DescribeUnknown
 * does not test whether the name is known, so it is for use after a failed lookup, as in
 * RequireKnown.
 */
#include "content-tool/ai/KnownNames.h"

#include "base/containers/Lists.h"

#include <fmt/format.h>
#include <numeric>

namespace ContentTool {

namespace {

// Keeps one row of the Levenshtein table: row[i] is the distance from the letters of `a` read so
// far to the first i letters of `b`. Swapped letters cost 2, as in 'Wiat' and 'Wait'.
int EditDistance(std::string_view a, std::string_view b)
{
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        int diagonal = row[0]++;
        for (size_t index = 1; index < row.size(); ++index) {
            const int replacing = diagonal + (letter == b[index - 1] ? 0 : 1);
            diagonal = std::exchange(row[index], std::min({replacing, row[index] + 1, row[index - 1] + 1}));
        }
    }
    return row.back();
}

} // namespace

std::string DescribeUnknown(std::string_view kind, std::string_view name, const std::vector<std::string>& knownNames)
{
    std::string suggestion;
    // Four letters give 4 / 3 + 2 = 3, so at most two edits are tolerated. On a tie the earlier
    // name stays.
    int shortest = Count(name) / 3 + 2;
    for (const std::string& known : knownNames) {
        const bool lacksOnlyFolders = known.ends_with(fmt::format("/{}", name));
        if (const int distance = lacksOnlyFolders ? 0 : EditDistance(name, known); distance < shortest) {
            shortest = distance;
            suggestion = fmt::format(". Did you mean '{}'?", known);
        }
    }
    return fmt::format("There is no {} '{}'{}", kind, name, suggestion);
}

void RequireKnown(const YamlNode& node, std::string_view kind, std::string_view name,
                  const std::vector<std::string>& knownNames)
{
    if (!Contains(knownNames, name)) {
        node.Fail(DescribeUnknown(kind, name, knownNames));
    }
}

} // namespace ContentTool
