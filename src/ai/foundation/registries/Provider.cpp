/*
 * Keeps the entries of a registry in two separate maps, by name and by id, and announces each
 * registration once the entry can be found.
 */
#include "ai/foundation/registries/Provider.h"

#include "base/containers/Lists.h"
#include "base/containers/OrderedSet.h"

namespace Quillon {

IProvider::IProvider()
{
    Global<ProviderManager>().providers.emplace_back(this);
}

void IProvider::Clear()
{
    std::vector<Ref<Object>> entries = _behaviourIdToData.Values();
    AddRange(entries, _behaviourNameToData.Values());

    // One object may be registered under both a name and an id, say "boss" and 7, and is then
    // listed twice. Tracking addresses makes the second Add fail, so it is disposed once.
    OrderedSet<Object*> disposed;
    for (const Ref<Object>& entry : entries) {
        if (entry && disposed.Add(entry.Get())) {
            DisposeEntry(*entry);
        }
    }
    _behaviourIdToData.Clear();
    _behaviourNameToData.Clear();
    eltAdded.Dispose();
}

void IProvider::Store(std::string key, Ref<Object> entry)
{
    _behaviourNameToData.Set(key, std::move(entry));
    eltAdded.Execute(key, NO_ID);
}

void IProvider::Store(int id, Ref<Object> entry)
{
    _behaviourIdToData.Set(id, std::move(entry));
    eltAdded.Execute({}, id);
}

Object* IProvider::Find(std::string_view key) const
{
    return _behaviourNameToData.GetOr(key, nullptr).Get();
}

Object* IProvider::Find(int id) const
{
    return _behaviourIdToData.GetOr(id, nullptr).Get();
}

} // namespace Quillon
