#pragma once

#include "engine/ui/text/Text.h"

/// Writes and reads texts that a screen may lack.
namespace Halberd::TextExtension {

inline void SetText(Text* text, std::string_view value)
{
    if (text) {
        text->SetText(std::string(value));
    }
}

/// Empty without a text.
inline std::string GetText(const Text* text)
{
    return text ? text->GetText() : std::string();
}

} // namespace Halberd::TextExtension
