/*
 * Holds each enabled keyword once, because switching one on first removes the entry it already
 * had.
 */
#include "engine/render/materials/PropertyId.h"

#include <algorithm>

namespace Engine {

void KeywordSet::Set(PropertyId keyword, bool isEnabled)
{
    std::erase(_enabled, keyword);
    if (isEnabled) {
        _enabled.push_back(keyword);
    }
}

bool KeywordSet::Contains(PropertyId keyword) const
{
    return std::ranges::find(_enabled, keyword) != _enabled.end();
}

} // namespace Engine
