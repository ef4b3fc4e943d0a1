/*
 * Finds the compiler for a path by its longest fitting suffix, so ".template.yaml" beats ".yaml".
 */
#include "content-tool/pipeline/Compilers.h"

namespace ContentTool {

const Compilers::Entry* Compilers::Find(std::string_view path) const
{
    const Entry* best = nullptr;
    for (const Entry& entry : _entries) {
        // Of equal suffixes, the first added wins.
        if (path.ends_with(entry.suffix) && (!best || entry.suffix.size() > best->suffix.size())) {
            best = &entry;
        }
    }
    return best;
}

} // namespace ContentTool
