#pragma once

#include "game/net/router/NetworkErrors.h"

namespace Vantor {

/// The base of everything that is sent through Network.
class Request : public Object
{
    DECLARE_TYPE(Request, Object);

public:
    Request();

    /// Counts the requests of the run from 0, for the log.
    uint32_t Number() const { return _number; }

    bool IsConnectionError() const { return connectionErrorData != nullptr; }
    bool IsProtocolError() const { return protocolErrorData != nullptr; }

    /// `rawData` is the protocol's own: the body of an HTTP answer, the code of a soft error, or null.
    void InvokeCallback(bool success, const Json& rawData = {}) { OnCallback(success, rawData); }

    virtual std::string ToString() const { return TypeName(); }

    /// The router announces either of these once the request has finished.
    Ref<ConnectionErrorEventArgs> connectionErrorData;
    Ref<ProtocolErrorEventArgs> protocolErrorData;

protected:
    virtual void OnCallback(bool success, const Json& rawData) {}

    // Both hand the answer to the data layer, as coming from this request.
    void SyncJSONData(std::string_view jsonText);
    void SyncFinalObject(Ref<Object> finalObject);

private:
    uint32_t _number;
};

} // namespace Vantor
