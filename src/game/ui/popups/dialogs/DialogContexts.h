#pragma once

#include "base/Namespaces.h"
#include "base/object/Delegate.h"

#include <optional>
#include <string>

namespace Halberd {

// What the generic dialogs are opened with. The texts are localized already.

struct InfoPopupContext
{
    std::string title;
    std::string description;

    /// When absent the template's title stays; an empty one hides it.
    std::optional<std::string> confirmButtonTitle;
};

struct YesPopupContext : InfoPopupContext
{
    Action confirmedCallback;
};

struct YesNoPopupContext : YesPopupContext
{
    std::optional<std::string> cancelButtonTitle;
    Action cancelCallback;
};

struct YesNoWithFeedbackPopupContext : YesNoPopupContext
{
    /// An extra line, hidden when it is empty.
    std::string feedback;
};

struct ExternalUrlPopupContext : InfoPopupContext
{
    std::string url;
};

} // namespace Halberd
