#pragma once

#include "base/types/Enum.h"
#include "base/types/Type.h"

namespace Quillon {

/// The value of a symbol that holds a member of one of the game's enumerations. Files name a registered prototype by
/// its key, and give the index.
class AbstractEnumSymbol : public Object
{
    DECLARE_TYPE(AbstractEnumSymbol, Object);

public:
    std::string enumKey;
    /// -1 for no value.
    int currentIndexEnum = -1;

    /// A new symbol of the same class, with no value.
    virtual Ref<AbstractEnumSymbol> Clone() const { return GetType().Create<AbstractEnumSymbol>(); }

    /// The names by which sources may write the values. Null when they have none.
    virtual const EnumTable* Names() const { return nullptr; }

    virtual int DisplayEnum(int index) = 0;
    virtual std::string KeyFromIndex(int index) const = 0;
};

} // namespace Quillon
