#pragma once

#include "base/types/Type.h"

#include <any>

namespace Vantor {

namespace HttpCodes {
inline constexpr int OK = 200;
inline constexpr int CUSTOM_ERROR = 400;
inline constexpr int ACCESS_DENIED = 403;
inline constexpr int NOT_FOUND = 404;
inline constexpr int MAINTENANCE = 503;
} // namespace HttpCodes

/// The keys of an error's user data. Each begins with the type of its value.
namespace ProtocolErrorKeys {
inline constexpr const char* INT_RESPONSE_CODE = "Vantor.Core.Net.ProtocolErrorKeys:INT_RESPONSE_CODE";
inline constexpr const char* STRING_ADDRESS = "Vantor.Core.Net.ProtocolErrorKeys:STRING_ADDRESS";
inline constexpr const char* STRING_HTTP_METHOD = "Vantor.Core.Net.ProtocolErrorKeys:STRING_HTTP_METHOD";
} // namespace ProtocolErrorKeys

/// How a request failed. Its class tells the kind of failure, and its user data the details.
class NetworkErrorEventArgs : public Object
{
    DECLARE_TYPE(NetworkErrorEventArgs, Object);

public:
    void SetUserdata(std::string key, std::any value) { _userdata.Set(std::move(key), std::move(value)); }

    /// Nothing unless the value is exactly a T.
    template <class T>
    std::optional<T> TryGetUserdata(std::string_view key) const
    {
        const T* value = std::any_cast<T>(_userdata.Find(key));
        return value ? std::optional(*value) : std::nullopt;
    }

private:
    OrderedMap<std::string, std::any> _userdata;
};

/// The transport failed, so there is no status.
class ConnectionErrorEventArgs : public NetworkErrorEventArgs
{
    DECLARE_TYPE(ConnectionErrorEventArgs, NetworkErrorEventArgs);
};

/// The destination cannot be reached.
class ConnectionLostEventArgs : public ConnectionErrorEventArgs
{
    DECLARE_TYPE(ConnectionLostEventArgs, ConnectionErrorEventArgs);
};

class RequestTimeoutEventArgs : public ConnectionErrorEventArgs
{
    DECLARE_TYPE(RequestTimeoutEventArgs, ConnectionErrorEventArgs);
};

/// An answer with an error status.
class ProtocolErrorEventArgs : public NetworkErrorEventArgs
{
    DECLARE_TYPE(ProtocolErrorEventArgs, NetworkErrorEventArgs);
};

/// An error of the game's own rules.
class CustomErrorEventArgs : public ProtocolErrorEventArgs
{
    DECLARE_TYPE(CustomErrorEventArgs, ProtocolErrorEventArgs);
};

class AccessDeniedErrorEventArgs : public ProtocolErrorEventArgs
{
    DECLARE_TYPE(AccessDeniedErrorEventArgs, ProtocolErrorEventArgs);
};

class NotFoundErrorEventArgs : public ProtocolErrorEventArgs
{
    DECLARE_TYPE(NotFoundErrorEventArgs, ProtocolErrorEventArgs);
};

class MaintenanceErrorEventArgs : public ProtocolErrorEventArgs
{
    DECLARE_TYPE(MaintenanceErrorEventArgs, ProtocolErrorEventArgs);
};

/// The error of the class that fits a transport's error text.
Ref<ConnectionErrorEventArgs> CreateConnectionError(std::string_view transportError);

/// The error of the class that fits an answer's status.
Ref<ProtocolErrorEventArgs> CreateProtocolError(int status);

} // namespace Vantor
