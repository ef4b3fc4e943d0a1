#pragma once

#include "game/battle/fx/FloatingText.h"
#include "game/data/battle/DamageType.h"

#include <vector>

namespace Halberd {

/// The idle texts of one damage type, shared by every soldier of a battle. A text goes back to the stack named after
/// its object, so that any soldier's canvas can take it up again.
class FloatingTextStack final : public Object
{
    DECLARE_TYPE(FloatingTextStack, Object);

public:
    /// Registers an empty stack under each damage type's name, in place of whatever was there.
    static void RegisterAll();

    /// Forgets every idle text of every damage type.
    static void ClearAll();

    /// Empty when no stack has that name.
    static Ref<FloatingTextStack> Of(std::string_view damageTypeName);

    void Push(Ref<FloatingText> text) { _texts.push_back(std::move(text)); }

    /// Empty when the stack is.
    Ref<FloatingText> Pop();

    int Count() const { return static_cast<int>(_texts.size()); }
    void Dispose() { _texts.clear(); }

private:
    std::vector<Ref<FloatingText>> _texts;
};

} // namespace Halberd
