#pragma once

#include "engine/ui/text/Text.h"

/// Writes and reads texts that a screen may lack.
namespace Halberd::TextExtension {

inline void SetText(Text* text, ReadableText value)
{
    if (text) {
        text->SetText(std::move(value));
    }
}

/// Empty without a text.
inline std::string GetText(const Text* text)
{
    return text ? text->GetText() : std::string();
}

} // namespace Halberd::TextExtension
