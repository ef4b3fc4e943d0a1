/*
 * Gives tests a message bus of their own and a small notification server on it. PrivateBus starts
 * a dbus-daemon, reads its address from a pipe and makes it this process's session bus until told
 * otherwise. RecordingNotificationServer runs Serve on its own thread, which alone touches the
 * D-Bus connection: it answers calls, records them and sends queued clicks as signals. Tests
 * exchange data with that thread through lists guarded by a mutex, and two flags mark its start
 * and its end.
 */
#include "platform/notifications/PrivateBus.h"

#include "support/Eventually.h"

#include <csignal>
#include <cstdio>
#include <dbus/dbus.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Testing {
namespace {

constexpr const char* INTERFACE = "org.freedesktop.Notifications";
constexpr const char* OBJECT_PATH = "/org/freedesktop/Notifications";
// The longest a quiet bus holds up one round of Serve, and so about how long a click or the end of
// the server waits to be noticed.
constexpr int READ_MILLISECONDS = 10;

// Reads a byte at a time so that nothing after the line is consumed. The newline is left out; at
// the end of the input or on an error it returns what it has so far.
std::string ReadLine(int fd)
{
    std::string line;
    char next = 0;
    while (read(fd, &next, 1) == 1 && next != '\n') {
        line += next;
    }
    return line;
}

// The value's type is known only to fill, so the two must be passed as a matching pair. The
// connection keeps its own reference to a message it sends, hence the release here.
void Reply(DBusConnection* connection, DBusMessage* call, void (*fill)(DBusMessageIter&, const void*),
           const void* value)
{
    DBusMessage* reply = dbus_message_new_method_return(call);
    DBusMessageIter iter;
    dbus_message_iter_init_append(reply, &iter);
    fill(iter, value);
    dbus_connection_send(connection, reply, nullptr);
    dbus_message_unref(reply);
}

void AppendServerInformation(DBusMessageIter& iter, const void*)
{
    // The name, vendor, version and protocol version, in the order the call's reply requires. For
    // a string D-Bus takes the address of the pointer, not the pointer itself.
    for (const char* text : {"Recorder", "Halberd tests", "1.0", "1.2"}) {
        dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &text);
    }
}

void AppendCapabilities(DBusMessageIter& iter, const void*)
{
    DBusMessageIter list;
    // "s" is the type of the elements. The list must be closed before the reply is complete.
    dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "s", &list);
    for (const char* capability : {"actions", "body"}) {
        dbus_message_iter_append_basic(&list, DBUS_TYPE_STRING, &capability);
    }
    dbus_message_iter_close_container(&iter, &list);
}

// The id must point to a uint32_t, which D-Bus reads as four bytes.
void AppendId(DBusMessageIter& iter, const void* id)
{
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_UINT32, id);
}

void AppendNothing(DBusMessageIter&, const void*) {}

// The iterator must stand at a string. The text belongs to the message, so it is returned as a
// copy that stays valid once the message is released.
std::string NextText(DBusMessageIter& iter)
{
    const char* text = "";
    dbus_message_iter_get_basic(&iter, &text);
    dbus_message_iter_next(&iter);
    return text;
}

RecordingNotificationServer::Shown ReadNotify(DBusMessage* call, uint32_t id)
{
    // Notify(s app_name, u replaces_id, s app_icon, s summary, s body, as actions, a{sv} hints, i expire_timeout)
    RecordingNotificationServer::Shown shown{.id = id};
    DBusMessageIter iter;
    dbus_message_iter_init(call, &iter);
    NextText(iter);
    // The replaced id is a number, so it is stepped over directly; NextText would read it as a
    // string.
    dbus_message_iter_next(&iter);
    NextText(iter);
    shown.summary = NextText(iter);
    shown.body = NextText(iter);
    DBusMessageIter actions;
    dbus_message_iter_recurse(&iter, &actions);
    // Keys and labels alternate in one flat list, such as "default", "Open". At its end the type
    // is no longer a string, which also covers an empty list.
    while (dbus_message_iter_get_arg_type(&actions) == DBUS_TYPE_STRING) {
        shown.actions.push_back(NextText(actions));
    }
    return shown;
}

} // namespace

PrivateBus::PrivateBus()
{
    int out[2];
    if (pipe(out) != 0) {
        throw std::runtime_error("No pipe for the message bus");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The daemon prints its address on its standard output, which this leads into the pipe.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char program[] = "dbus-daemon";
    char session[] = "--session";
    char noFork[] = "--nofork";
    char printAddress[] = "--print-address";
    // Without forking, the process started here is the daemon itself, so _daemon is the right one
    // to signal and wait for in the destructor.
    char* arguments[] = {program, session, noFork, printAddress, nullptr};
    const int failure = posix_spawnp(&_daemon, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the writing end has to go before the read below: otherwise a daemon
    // that ended without a line would leave ReadLine waiting for ever.
    close(out[1]);
    if (failure != 0) {
        close(out[0]);
        throw std::runtime_error("dbus-daemon cannot be started");
    }
    _address = ReadLine(out[0]);
    close(out[0]);
    setenv("DBUS_SESSION_BUS_ADDRESS", _address.c_str(), 1);
}

PrivateBus::~PrivateBus()
{
    kill(_daemon, SIGTERM);
    // Collects the ended child, which would otherwise remain as a zombie, and returns only once
    // the bus is gone.
    waitpid(_daemon, nullptr, 0);
}

RecordingNotificationServer::RecordingNotificationServer(const std::string& busAddress)
    : _thread([this, busAddress] { Serve(busAddress); })
{
    // A server that never serves shows in the tests that ask it what it was shown.
    Eventually([this] { return _isServing.load(); });
}

RecordingNotificationServer::~RecordingNotificationServer()
{
    // Serve checks this flag once a round. The thread uses this object's members, so it must be
    // joined before they are destroyed.
    _isEnding = true;
    _thread.join();
}

std::vector<RecordingNotificationServer::Shown> RecordingNotificationServer::ShownNotifications() const
{
    const std::scoped_lock lock(_mutex);
    return _shown;
}

std::vector<uint32_t> RecordingNotificationServer::Closed() const
{
    const std::scoped_lock lock(_mutex);
    return _closed;
}

// Only queues the click; Serve sends the signal in its next round, so a caller has to wait for the
// effect.
void RecordingNotificationServer::Click(uint32_t id)
{
    const std::scoped_lock lock(_mutex);
    _clicks.push_back(id);
}

void RecordingNotificationServer::Serve(const std::string& busAddress)
{
    DBusError error;
    dbus_error_init(&error);
    // A private connection is not shared with other users of D-Bus in this process, so it must be
    // closed explicitly before its last reference is dropped.
    DBusConnection* connection = dbus_connection_open_private(busAddress.c_str(), &error);
    if (!connection || !dbus_bus_register(connection, &error)) {
        dbus_error_free(&error);
        // _isServing stays false, so the constructor's wait runs out.
        return;
    }
    dbus_bus_request_name(connection, INTERFACE, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
    dbus_error_free(&error);
    _isServing = true;

    uint32_t lastId = 0;
    while (!_isEnding) {
        dbus_connection_read_write(connection, READ_MILLISECONDS);
        // One read can bring in several messages, so the queue is emptied before the next wait.
        while (DBusMessage* message = dbus_connection_pop_message(connection)) {
            if (dbus_message_is_method_call(message, INTERFACE, "GetServerInformation")) {
                Reply(connection, message, AppendServerInformation, nullptr);
            } else if (dbus_message_is_method_call(message, INTERFACE, "GetCapabilities")) {
                Reply(connection, message, AppendCapabilities, nullptr);
            } else if (dbus_message_is_method_call(message, INTERFACE, "Notify")) {
                // Counts from 1, since the notification protocol does not allow 0 as an id.
                const uint32_t id = ++lastId;
                {
                    const std::scoped_lock lock(_mutex);
                    _shown.push_back(ReadNotify(message, id));
                }
                Reply(connection, message, AppendId, &id);
            } else if (dbus_message_is_method_call(message, INTERFACE, "CloseNotification")) {
                uint32_t id = 0;
                dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                {
                    const std::scoped_lock lock(_mutex);
                    _closed.push_back(id);
                }
                Reply(connection, message, AppendNothing, nullptr);
            }
            dbus_message_unref(message);
        }
        std::vector<uint32_t> clicks;
        {
            const std::scoped_lock lock(_mutex);
            // Takes the whole queue at once, so the lock is not held while the signals are sent
            // and no click is sent twice.
            clicks.swap(_clicks);
        }
        for (uint32_t id : clicks) {
            DBusMessage* signal = dbus_message_new_signal(OBJECT_PATH, INTERFACE, "ActionInvoked");
            // The key of the action that a click on the notification itself stands for, the same
            // "default" the display registers.
            const char* action = "default";
            dbus_message_append_args(signal, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action, DBUS_TYPE_INVALID);
            dbus_connection_send(connection, signal, nullptr);
            dbus_message_unref(signal);
        }
        dbus_connection_flush(connection);
    }
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

} // namespace Testing
