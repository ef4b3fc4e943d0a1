#pragma once

#include "base/Namespaces.h"
#include "base/object/Delegate.h"
#include "engine/ui/text/TextReadings.h"

#include <optional>
#include <string>

namespace Halberd {

// What the generic dialogs are opened with. The texts are localized already.

struct InfoPopupContext
{
    ReadableText title;
    ReadableText description;

    /// When absent the template's title stays; an empty one hides it.
    std::optional<ReadableText> confirmButtonTitle;
};

struct YesPopupContext : InfoPopupContext
{
    Action confirmedCallback;
};

struct YesNoPopupContext : YesPopupContext
{
    std::optional<ReadableText> cancelButtonTitle;
    Action cancelCallback;
};

struct YesNoWithFeedbackPopupContext : YesNoPopupContext
{
    /// An extra line, hidden when it is empty.
    ReadableText feedback;
};

struct ExternalUrlPopupContext : InfoPopupContext
{
    std::string url;
};

} // namespace Halberd
