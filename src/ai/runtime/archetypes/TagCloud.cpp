/*
 * Keeps each tag both as a name in an ordered set and as a bit under its id, where the name set
 * decides whether anything changes.
 */
#include "ai/runtime/archetypes/TagCloud.h"

namespace Quillon {

bool TagCloud::Add(std::string_view name, int id)
{
    if (!_names.Add(std::string(name))) {
        return false;
    }
    // Id 70 falls in word 1 at bit 6, so an empty vector grows to two words.
    const size_t word = static_cast<size_t>(id) / BITS_PER_WORD;
    if (word >= _ids.size()) {
        _ids.resize(word + 1);
    }
    _ids[word] |= BitOf(id);
    return true;
}

bool TagCloud::Remove(std::string_view name, int id)
{
    if (!_names.Remove(name)) {
        return false;
    }
    _ids[static_cast<size_t>(id) / BITS_PER_WORD] &= ~BitOf(id);
    return true;
}

void TagCloud::Clear()
{
    _names.Clear();
    _ids.clear();
}

} // namespace Quillon
