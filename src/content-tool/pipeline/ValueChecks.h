#pragma once

#include "base/object/Delegate.h"
#include "base/object/Global.h"
#include "base/types/Type.h"

namespace ContentTool {

using namespace Engine;

/// What the content check asks of a field's value beyond its being readable, by type, as Global<ValueChecks>().
class ValueChecks
{
public:
    /// `check` sees every T in a scene, template or asset, may load assets, and throws to refuse the value.
    template <class T>
    void Add(void (*check)(const T& value))
    {
        const auto untyped = [check](const void* value) { check(*static_cast<const T*>(value)); };
        _checks.Add(&ValueTypeOf<T>(), Check::Unowned(untyped));
    }

    void Run(const ScalarType& type, const void* value) const
    {
        if (const Check* check = _checks.Find(&type)) {
            (*check)(value);
        }
    }

private:
    using Check = Delegate<void(const void*)>;

    OrderedMap<const ScalarType*, Check> _checks;
};

/// One of the game's own readers, which also runs the value checks.
template <class Reader>
class Checking final : public Reader
{
    void ReadScalar(const ScalarType& type, void* value, const Json& json) override
    {
        Reader::ReadScalar(type, value, json);
        Global<ValueChecks>().Run(type, value);
    }
};

} // namespace ContentTool
