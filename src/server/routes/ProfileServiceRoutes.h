#pragma once

#include "base/time/DateTime.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

#include <functional>

namespace GameServer {

class Form;
class PlayerStore;

/// The maker's profile service, as far as this server stands in for it. A device registers for a product and is
/// given a federated id and an access token, and its push token is kept; the mailbox then carries messages between
/// the federated ids of the product, each request opened by an access token. Every request is a GET whose query names
/// the "action". Records are kept in the players' file, access tokens as hashes only. Any thread may call it.
class ProfileServiceRoutes
{
public:
    static constexpr std::string_view PREFIX = "/profile/";

    /// Bytes of a message, and of any other text of a request.
    static constexpr size_t MAX_MESSAGE_BYTES = 4096;
    static constexpr size_t MAX_TEXT_BYTES = 256;

    /// The most recipients of one message.
    static constexpr size_t MAX_DESTINATIONS = 50;

    /// The longest that a message may be kept, in seconds: a year.
    static constexpr int64_t MAX_EXPIRY_SECONDS = 365 * 24 * 3600;

    /// The messages kept for one mailbox of one sender, of every sender, and for all mailboxes. Past the first a
    /// message is refused whole. Past the others the sender that has the most in the mailbox, or in the service, loses
    /// its oldest there for one that has fewer, and a sender that has as many as any other is refused. Messages that
    /// have expired count for none. A message that was read and kept, as its sender asked, gives way first in each,
    /// the oldest first, so that a box that is full of them takes new messages.
    static constexpr int64_t MOST_MESSAGES_OF_ONE_SENDER = 100;
    static constexpr int64_t MOST_MESSAGES_OF_ONE_MAILBOX = 1000;
    static constexpr int64_t MOST_MESSAGES = 10'000;

    /// The devices registered in all. Past them the oldest device that has made no request with its token since it
    /// registered gives way to a new one, with its mailbox; while every one has, a new device is refused, with the
    /// service's own error, and every device registered keeps its id and registers again with its token.
    static constexpr int64_t MOST_DEVICES = 10'000;

    /// A device as registered, without its access token.
    struct Device
    {
        std::string federatedId;
        std::string deviceUid;
        std::string pushToken;
    };

    /// `productId` is the only product served.
    ProfileServiceRoutes(PlayerStore& store, std::string productId, std::function<DateTime()> utcNow);

    /// The url keeps its query. Throws a RequestError for another address, a malformed request or a token that opens
    /// nothing.
    HttpResponse Serve(const HttpMessage& request);

    /// In the order registered.
    std::vector<Device> Devices() const;

private:
    /// Inside the request's transaction.
    HttpResponse Answer(const Form& query);
    HttpResponse Register(const Form& query);
    HttpResponse SendMessage(const std::string& sender, const Form& query);

    /// Makes room for a message of the sender to the recipient, or throws a RequestError.
    void MakeRoom(const std::string& sender, const std::string& recipient);
    void ForgetOldestUnusedDevice();
    HttpResponse ListMessages(const std::string& recipient, const Form& query);
    HttpResponse ReadMessage(const std::string& recipient, const Form& query);

    /// The federated id that the query's access token was given to, whose device is used from now on.
    std::string Authorize(const Form& query);
    void RequireProduct(const Form& query) const;

    PlayerStore& _store;
    std::string _productId;
    std::function<DateTime()> _utcNow;
};

} // namespace GameServer
