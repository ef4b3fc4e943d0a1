#include "base/object/Object.h"

#include <algorithm>
#include <limits>

namespace Base {
namespace {

constexpr uint32_t FIRST_CAPACITY = 1024;

// The slot table is never freed, so that objects and handles may die in any order at exit.
uint32_t slotCount = 1;
uint32_t slotCapacity = 1;
uint32_t firstFreeSlot = 0;

} // namespace

constinit Object::Slot Object::_emptySlot = {};
constinit Object::Slot* Object::_slots = &_emptySlot;

Object::~Object()
{
    Expire();
}

void Object::Expire()
{
    if (std::exchange(_isExpired, true) || _id.slot == 0) {
        return;
    }
    _slots[_id.slot] = {nullptr, _id.generation + 1, firstFreeSlot};
    firstFreeSlot = _id.slot;
}

ObjectId Object::TakeSlot()
{
    if (firstFreeSlot == 0 && slotCount == slotCapacity) {
        slotCapacity = std::max(FIRST_CAPACITY, slotCapacity * 2);
        Slot* const old = std::exchange(_slots, new Slot[slotCapacity]());
        std::copy_n(old, slotCount, _slots);
        if (old != &_emptySlot) {
            delete[] old;
        }
    }

    const uint32_t index = firstFreeSlot != 0 ? firstFreeSlot : slotCount++;
    Slot& slot = _slots[index];
    firstFreeSlot = slot.nextFree;
    slot.object = this;
    _id = {index, slot.generation};
    return _id;
}

void Object::Delete()
{
    // The destructors may still call out: no handle may find the object, and no passing Ref may delete it again.
    Expire();
    _referenceCount = std::numeric_limits<uint32_t>::max() / 2;
    delete this;
}

void Detail::ThrowEmpty(std::string_view typeName)
{
    throw NullError("An empty or destroyed " + std::string(typeName) + " was used");
}

} // namespace Base
