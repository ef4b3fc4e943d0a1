#pragma once

#include "base/containers/OrderedMap.h"
#include "base/object/Global.h"
#include "base/signals/Signal.h"

namespace Quillon {

namespace ProviderHelper {

/// The id under which the game registers its library of text assets.
inline constexpr int AI_PROVIDER_ID = 0;

} // namespace ProviderHelper

/// The untyped part of Provider.
class IProvider : public Object
{
public:
    /// What eltAdded carries as the id of an entry that was registered by name.
    static constexpr int NO_ID = -1;

    /// Raised after each registration, with the name and NO_ID, or with an empty name and the id.
    Signal<const std::string&, int> eltAdded;

    bool Contains(std::string_view key) const { return _behaviourNameToData.Contains(key); }
    bool Contains(int id) const { return _behaviourIdToData.Contains(id); }
    void Remove(std::string_view key) { _behaviourNameToData.Remove(key); }
    void Remove(int id) { _behaviourIdToData.Remove(id); }
    std::vector<std::string> GetKeys() const { return _behaviourNameToData.Keys(); }

    /// Disposes each entry once, forgets them all and drops the listeners of eltAdded.
    void Clear();

protected:
    IProvider();

    void Store(std::string key, Ref<Object> entry);
    void Store(int id, Ref<Object> entry);
    Object* Find(std::string_view key) const;
    Object* Find(int id) const;
    virtual void DisposeEntry(Object& entry) = 0;

private:
    OrderedMap<std::string, Ref<Object>> _behaviourNameToData;
    OrderedMap<int, Ref<Object>> _behaviourIdToData;
};

/// Every registry of the process, the newest last.
struct ProviderManager
{
    std::vector<Handle<IProvider>> providers;
};

/// The process-wide registry of one kind of prototype or loaded asset: `Provider<BehaviourTree>::Instance()`.
template <class T>
class Provider final : public IProvider
{
public:
    static Provider& Instance() { return Global<Provider>(); }

    /// Replaces an earlier entry of that name or id.
    void Register(std::string key, const Ref<T>& data) { Store(std::move(key), data.GetObject()); }
    void Register(int id, const Ref<T>& data) { Store(id, data.GetObject()); }

    /// Empty when there is no such entry.
    Ref<T> Get(std::string_view key) const { return Cast<T>(Find(key)); }
    Ref<T> Get(int id) const { return Cast<T>(Find(id)); }

private:
    void DisposeEntry(Object& entry) override
    {
        if constexpr (requires(T& typed) { typed.Dispose(); }) {
            CastOrThrow<T>(entry).Dispose();
        }
    }
};

/// Gives a plain value an identity, so that it can be shared or registered.
template <class T>
struct Wrapper final : Object
{
    Wrapper() = default;
    explicit Wrapper(T value) : content(std::move(value)) {}

    T content{};
};

} // namespace Quillon
