#pragma once

#include "base/containers/OrderedSet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillon {

/// What a look for a tag's id found (Parangon::FindTagId, Parangon::GetTagId), and when: tags are numbered only as
/// agents first meet them and never again, so a tag without an id is looked for again only once more have been, and
/// one with an id only in another registry. A lookup is kept for one tag name.
struct TagIdLookup
{
    int id = -1;
    /// How many tags had been numbered, in which of the process's registries (they are made anew with its globals).
    int numbered = -1;
    uint64_t registry = 0;
};

/// The tags that an agent carries, by name in the order they came and by id, so that a rule asks after a tag with
/// one test of a bit. The caller numbers each tag (Parangon::GetTagId) and keeps the two sides in step.
class TagCloud
{
public:
    bool Contains(std::string_view name) const { return _names.Contains(name); }

    bool ContainsId(int id) const
    {
        const auto word = static_cast<size_t>(id) / BITS_PER_WORD;
        return id >= 0 && word < _ids.size() && (_ids[word] & BitOf(id)) != 0;
    }

    /// Both say whether the cloud has changed.
    bool Add(std::string_view name, int id);
    bool Remove(std::string_view name, int id);

    void Clear();

    auto begin() const { return _names.begin(); }
    auto end() const { return _names.end(); }

private:
    static constexpr size_t BITS_PER_WORD = 64;

    static uint64_t BitOf(int id) { return uint64_t{1} << (static_cast<size_t>(id) % BITS_PER_WORD); }

    OrderedSet<std::string> _names;
    /// A bit for each id that the cloud holds.
    std::vector<uint64_t> _ids;
};

} // namespace Quillon
