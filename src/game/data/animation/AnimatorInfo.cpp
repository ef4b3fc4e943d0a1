/*
 * Reads the state paths and state hashes of an animator from JSON and finds a path by its hash.
 * The parser strips the object around each group, leaving two nested lists whose places
 * correspond. The lookup relies on that match.
 */
#include "game/data/animation/AnimatorInfo.h"

#include "base/containers/Lists.h"
#include "framework/data/ConvertingReader.h"

namespace Halberd {

namespace {

/// The file wraps each group in an object.
template <class T>
struct Group
{
    static void Describe(TypeBuilder<Group>& type) { type.Field("array", &Group::array); }

    std::vector<T> array;
};

struct AnimatorInfoRoot
{
    static void Describe(TypeBuilder<AnimatorInfoRoot>& type)
    {
        type.Field("fullNamePaths", &AnimatorInfoRoot::paths);
        type.Field("fullPathHashs", &AnimatorInfoRoot::hashes);
    }

    std::vector<Group<std::string>> paths;
    std::vector<Group<int>> hashes;
};

template <class T>
std::vector<std::vector<T>> Unwrap(const std::vector<Group<T>>& groups)
{
    std::vector<std::vector<T>> lists;
    for (const Group<T>& group : groups) {
        lists.push_back(group.array);
    }
    return lists;
}

} // namespace

std::string AnimatorInfo::GetNameFromHash(int hash) const
{
    for (size_t group = 0; group < fullPathHashs.size(); ++group) {
        // IndexOf gives a negative place when the group lacks the hash, and the search moves on to
        // the next group.
        if (const int index = IndexOf(fullPathHashs[group], hash); index >= 0) {
            return At(At(fullNamePaths, group), index);
        }
    }
    return "Unknow_Animation_Name";
}

AnimatorInfo AnimatorInfoParser::Parse(std::string_view text)
{
    // Empty text is not valid JSON, so it is answered before the JSON parser sees it.
    if (text.empty()) {
        return {};
    }
    const auto root = ConvertingReader().Read<AnimatorInfoRoot>(Json::Parse(text));
    return {Unwrap(root.paths), Unwrap(root.hashes)};
}

} // namespace Halberd
