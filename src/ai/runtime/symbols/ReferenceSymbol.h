#pragma once

#include "base/object/Ref.h"

#include <string>
#include <vector>

namespace Quillon {

/// The balancing values of one behaviour function: a row of the soldiers' ability table.
class ReferenceSymbol final : public Object
{
public:
    struct Reference
    {
        std::string name;
        float value = 0.0f;
    };

    std::string functionId;
    std::string btPath;
    std::vector<Reference> references;
    std::string currentReferenceName;

    /// The same row, with no current reference.
    Ref<ReferenceSymbol> Clone() const;
    std::string ToString() const;
};

namespace ReferenceSymbolParser {

inline constexpr const char* REFERENCE_SYMBOL_JSONPATH = "JSON/Data/Soldier_Abilities";

/// Refills Provider<ReferenceSymbol> from the ability table. A faulty row is logged and skipped.
void Parse();

} // namespace ReferenceSymbolParser

} // namespace Quillon
