#pragma once

#include "engine/ui/text/Text.h"

namespace Testing {

using namespace Engine;

/// A text as a game shows it, with the variants that other languages would put in its place.
class VariedText final : public Text
{
    DECLARE_TYPE(VariedText, Text);

public:
    std::vector<TextVariant> Variants() override { return variants; }

    std::vector<TextVariant> variants;
};

} // namespace Testing
