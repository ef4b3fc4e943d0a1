#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// The moderation service's verdict on a text.
struct ProfanityCheckerResponse
{
    static void Describe(TypeBuilder<ProfanityCheckerResponse>& type)
    {
        type.Field("status", &ProfanityCheckerResponse::status);
        type.Field("isError", &ProfanityCheckerResponse::isError);
        type.Field("redactedText", &ProfanityCheckerResponse::redactedText);
        type.Field("text", &ProfanityCheckerResponse::text);
    }

    /// The text passes.
    bool status = false;

    /// The check could not be made.
    bool isError = false;

    /// With the offending words masked.
    std::string redactedText;

    /// What was checked.
    std::string text;
};

} // namespace Halberd
