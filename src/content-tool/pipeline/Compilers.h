#pragma once

#include "content-tool/pipeline/Compiler.h"

#include <memory>

namespace ContentTool {

/// The compiler of each kind of source, by the end of its file name, as Global<Compilers>().
class Compilers
{
public:
    struct Entry
    {
        std::string suffix;
        std::unique_ptr<Compiler> compiler;
    };

    template <class T, class... Args>
    void Add(std::string suffix, Args&&... args)
    {
        _entries.push_back({std::move(suffix), std::make_unique<T>(std::forward<Args>(args)...)});
    }

    /// The entry with the longest suffix that fits, or null.
    const Entry* Find(std::string_view path) const;

private:
    std::vector<Entry> _entries;
};

} // namespace ContentTool
