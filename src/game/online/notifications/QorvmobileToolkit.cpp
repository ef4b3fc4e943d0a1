#include "game/online/notifications/QorvmobileToolkit.h"

#include "base/Error.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "engine/loop/Time.h"
#include "engine/online/QorvmobileToolkitPlugin.h"

namespace Halberd {
namespace {

int8_t Byte(QorvmobileToolkit::QorvservicesEnvironment env)
{
    return static_cast<int8_t>(env);
}

} // namespace

QorvmobileToolkit& QorvmobileToolkit::instance()
{
    return Global<QorvmobileToolkit>();
}

QorvmobileToolkit::QorvmobileToolkit() : QorvmobileToolkitClass(FindGlobal<QorvmobileToolkitPlugin>())
{
    if (!QorvmobileToolkitClass) {
        throw InvalidOperationError("This platform has no mobile toolkit");
    }
}

QorvmobileToolkit::~QorvmobileToolkit()
{
    if (_queryThread.joinable()) {
        _queryThread.join();
    }
}

std::optional<std::string> QorvmobileToolkit::qorvanaDeviceUniqueId()
{
    return Plugin().qorvanaDeviceUniqueId();
}

std::optional<std::string> QorvmobileToolkit::qorvanaUserAgent()
{
    return Plugin().qorvanaUserAgent();
}

std::optional<std::string> QorvmobileToolkit::network_country()
{
    return Plugin().network_country();
}

double QorvmobileToolkit::network_time()
{
    return Plugin().network_time();
}

std::optional<std::string> QorvmobileToolkit::qorvmobileAccessToken_get()
{
    return Plugin().qorvmobileAccessToken_get();
}

std::optional<std::string> QorvmobileToolkit::qorvmobileAccessToken_get(QorvservicesEnvironment env)
{
    return Plugin().qorvmobileAccessToken_get(Byte(env));
}

bool QorvmobileToolkit::qorvmobileAccessToken_save(const std::optional<std::string>& token)
{
    return Plugin().qorvmobileAccessToken_save(token);
}

bool QorvmobileToolkit::qorvmobileAccessToken_save(QorvservicesEnvironment env, const std::optional<std::string>& token)
{
    return Plugin().qorvmobileAccessToken_save(Byte(env), token);
}

void QorvmobileToolkit::qorvmobileAccessToken_delete()
{
    Plugin().qorvmobileAccessToken_delete();
}

void QorvmobileToolkit::qorvmobileAccessToken_delete(QorvservicesEnvironment env)
{
    Plugin().qorvmobileAccessToken_delete(Byte(env));
}

/// The flag is looked at once at the start and after each wait but the last, after which the routine ends whatever
/// the query has done.
Task<> QorvmobileToolkit::network_countryAndTime_init()
{
    // The last query ends first: it sets the flag as it ends, which must not pass for this query's end.
    if (_queryThread.joinable()) {
        _queryThread.join();
    }
    {
        const std::scoped_lock lock(_network_countryAndTime_mutex);
        _network_countryAndTime_init_done = false;
    }
    _queryThread = std::thread(&QorvmobileToolkit::_network_countryAndTime_init, this);
    for (int waitsLeft = COUNTRY_AND_TIME_WAITS; !IsQueryDone();) {
        --waitsLeft;
        co_await WaitRealSeconds(1);
        if (waitsLeft == 0) {
            co_return;
        }
    }
}

void QorvmobileToolkit::Dispose()
{
    if (_queryThread.joinable()) {
        _queryThread.join();
    }
    QorvmobileToolkitClass = nullptr;
}

/// A failure of the plug-in is written to the log and goes no further: the flag is set in any case.
void QorvmobileToolkit::_network_countryAndTime_init()
{
    try {
        if (std::optional<std::thread> query = QorvmobileToolkitClass->network_countryAndTime_init()) {
            query->join();
        }
    } catch (const std::exception& exception) {
        Console::Warning(std::string("The query of the network's country and time failed: ") + exception.what());
    }
    const std::scoped_lock lock(_network_countryAndTime_mutex);
    _network_countryAndTime_init_done = true;
}

bool QorvmobileToolkit::IsQueryDone()
{
    const std::scoped_lock lock(_network_countryAndTime_mutex);
    return _network_countryAndTime_init_done;
}

Engine::QorvmobileToolkitPlugin& QorvmobileToolkit::Plugin()
{
    if (!QorvmobileToolkitClass) {
        throw InvalidOperationError("The mobile toolkit has been disposed");
    }
    return *QorvmobileToolkitClass;
}

} // namespace Halberd
