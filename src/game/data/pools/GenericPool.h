#pragma once

#include "game/data/pools/AbstractPoolObject.h"

namespace Halberd {

/// Hands out objects by a key, the one that was freed last first. It never shrinks.
template <class T>
class GenericPool final : public Object
{
public:
    /// A free object of that key, or else a new U, which the caller must set up to have that key.
    template <class U = T>
    Ref<U> InstanceOf(int typeHashCode, bool forceCreate)
    {
        if (!forceCreate && GetTypeFreeObjectsCount(typeHashCode) > 0) {
            // It leaves the list before its listeners run, as they may ask for another.
            std::vector<uint32_t>& freeIds = _typeToFreeObjectIds.At(typeHashCode);
            const Ref<U> reused = &CastOrThrow<U>(*_pool.At(freeIds.back()));
            freeIds.pop_back();
            reused->SetIsFree(false);
            return reused;
        }
        const auto created = New<U>();
        created->useStateChanged.Bind({this, &GenericPool::OnObjectUseStateChanged});
        _pool.Add(created->id, created);
        return created;
    }

    int GetTypeFreeObjectsCount(int typeHashCode) const
    {
        const std::vector<uint32_t>* freeIds = _typeToFreeObjectIds.Find(typeHashCode);
        return freeIds ? static_cast<int>(freeIds->size()) : 0;
    }

    void FreeAll()
    {
        for (const Ref<T>& object : _pool.Values()) {
            object->Free();
        }
    }

    /// Disposes every object. The pool stays usable.
    void Dispose()
    {
        for (const Ref<T>& object : _pool.Values()) {
            object->Dispose();
        }
        _pool.Clear();
        _typeToFreeObjectIds.Clear();
    }

private:
    void OnObjectUseStateChanged(AbstractPoolObject& object, bool isFree)
    {
        if (isFree) {
            _typeToFreeObjectIds.GetOrAdd(object.TypeHashCode()).push_back(object.id);
        }
    }

    OrderedMap<uint32_t, Ref<T>> _pool;
    OrderedMap<int, std::vector<uint32_t>> _typeToFreeObjectIds;
};

} // namespace Halberd
