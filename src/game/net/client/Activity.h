#pragma once

#include "base/json/Json.h"
#include "base/object/Delegate.h"

namespace Halberd {

/// The outcome of a request to the game server. `code` is NO_CODE unless a soft exception or a custom error gave one.
using NetworkCallback = Delegate<void(bool success, int code)>;

inline constexpr int NO_CODE = -1;

/// One named action of the game server.
struct Activity
{
    static constexpr const char* LOGIN = "login";

    /// The field by which an activity that the device keeps until it is answered names itself, the same at every
    /// sending: 32 hexadecimal digits.
    static constexpr const char* KEPT_ID = "requestId";

    std::string name;

    /// Sent in order, as text. A list becomes the fields "key[]", and an object the fields "key[member]".
    Json::Members parameters;

    /// What the answer is merged into, if anything.
    Ref<Object> model;

    /// Carried for the sender; the client does not read it.
    bool queue = false;
    NetworkCallback callback;
};

} // namespace Halberd
