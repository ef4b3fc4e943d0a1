#pragma once

#include "base/types/Type.h"

#include <optional>
#include <string>

namespace Halberd {

/// What every answer of the chat and game-session service may carry: a missing member reads as none.
struct IMeridianJsonResponse
{
    /// Describes the two members in the descriptor of a record that derives from this.
    template <class Answer>
    static void DescribeError(TypeBuilder<Answer>& type)
    {
        type.Field("error", &Answer::error);
        type.Field("reason", &Answer::reason);
    }

    std::optional<std::string> error;
    std::optional<std::string> reason;
};

} // namespace Halberd
