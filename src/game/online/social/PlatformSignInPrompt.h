#pragma once

#include "base/signals/Signal.h"

namespace Halberd {

/// What the start-up sign-in prompt hears of the platform's sign-in popup, which the screens build: whether the
/// player went on to sign in or turned it down.
class PlatformSignInPrompt
{
public:
    virtual ~PlatformSignInPrompt() = default;

    Signal<> confirmed;
    Signal<> canceled;
};

} // namespace Halberd
