/*
 * Hands out group ids from one shared counter, which the constructors and GetNextGroupId both
 * advance.
 */
#include "ai/foundation/editor/Nodable.h"

#include "base/object/Global.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

struct GroupIds
{
    int nextGroupId = 0;
};

} // namespace

NodableContainer::NodableContainer() : NodableContainer(Global<GroupIds>().nextGroupId) {}

NodableContainer::NodableContainer(int id) : NodableContainer(fmt::format("Group [{}]", id), id) {}

NodableContainer::NodableContainer(std::string groupTitle, int id) : groupId(id), title(std::move(groupTitle))
{
    int& next = Global<GroupIds>().nextGroupId;
    // Id 7 moves a counter at 3 to 8, while id 2 leaves it at 3; it never steps back here.
    next = std::max(next, Math::WrappingAdd(id, 1));
}

int NodableContainer::GetNextGroupId()
{
    return ++Global<GroupIds>().nextGroupId;
}

} // namespace Quillon
