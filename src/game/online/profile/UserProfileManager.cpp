/*
 * Registers the device at the profile service, sends and reads mailbox messages over HTTP, and
 * holds the player's identity. Init stores the service URL and product id, which the mail routines
 * read too, so it has to come before them. Register fills in the federated id and the access token
 * and tells its outcome through _initStatus, while the mail routines answer through callbacks. The
 * player's name is kept in Preferences and not in a member.
 */
#include "game/online/profile/UserProfileManager.h"

#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "base/text/Encodings.h"
#include "base/types/JsonReader.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/web/WebRequest.h"
#include "framework/core/Routiner.h"
#include "game/online/profile/JsonUtilityHelper.h"
#include "game/online/profile/MeridianRequest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Names already stored on devices are found by this key, so a changed key would make them read as
// missing.
constexpr char PLAYER_NAME_KEY[] = "PlayerName";

/// An answer this short holds no message: the service gives "{}" for one that is gone.
constexpr size_t LONGEST_EMPTY_ANSWER = 3;

std::optional<DeviceRegisterJsonRoot> ReadRegistration(const std::string& answer)
{
    // Text that cannot be parsed becomes none, so that Register treats it in the same branch as an
    // answer without a device.
    try {
        return JsonReader().Read<DeviceRegisterJsonRoot>(Json::Parse(answer));
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

/// Free text goes into the query percent-encoded, so that it cannot add a field of its own.
std::optional<std::string> Encoded(const std::optional<std::string>& text)
{
    // None stays none instead of turning into an empty text. A plain string passed in becomes a
    // filled optional, and so comes back filled.
    return text ? std::optional(PercentEncoding::Encode(*text)) : std::nullopt;
}

} // namespace

UserProfileManager& UserProfileManager::Instance()
{
    return Global<UserProfileManager>();
}

void UserProfileManager::SetFederatedId(const std::string& federatedId)
{
    if (federatedId == _federatedId) {
        return;
    }
    // Logged before the assignment below, while the member still holds the old id.
    LiveLogger::Log(
        fmt::format("[UserProfileManager] Federated id changed from '{}' to '{}'", _federatedId, federatedId));
    _federatedId = federatedId;
}

std::string UserProfileManager::PlayerName() const
{
    return Global<Preferences>().GetString(PLAYER_NAME_KEY);
}

void UserProfileManager::SetPlayerName(const std::optional<std::string>& name)
{
    Preferences& preferences = Global<Preferences>();
    if (name) {
        preferences.SetString(PLAYER_NAME_KEY, *name);
    } else {
        preferences.DeleteKey(PLAYER_NAME_KEY);
    }
    preferences.Save();
}

void UserProfileManager::Init(std::string userProfileURL, std::string productId)
{
    _userProfileURL = std::move(userProfileURL);
    _meridianProductID = std::move(productId);
    // Set before the routine starts, so that the outcome written by Register is the later of the
    // two.
    _initStatus = InitStatus::INIT_IN_PROGRESS;
    RoutineManager::StartRoutine(Register());
}

/// A plain request, so that no token goes with it: the registration is what hands one out.
Task<> UserProfileManager::Register()
{
    UserProfileManager& self = Instance();
    // The product id is encoded by hand because this URL is put together directly, without
    // AddField: an id "a&b" must not end its field at the "&".
    const std::string url = self._userProfileURL +
                            "?action=register&productid=" + PercentEncoding::Encode(self._meridianProductID) +
                            "&deviceuid=&gcm_regid=gcm_regid";
    const auto request = New<WebRequest>(HttpMethod::GET, url);
    request->Send();
    co_await WaitUntil([request] { return request->IsDone(); }, "the registration at the profile service");

    // Failures are tested in order: the request itself, then an answer without a device, then a
    // refusal named in the device. Each sets INIT_FAILED and leaves before the id and the token
    // are touched, so values from an earlier registration stay.
    if (const std::string error = MeridianRequest::ErrorTextOf(*request); !error.empty()) {
        self._initStatus = InitStatus::INIT_FAILED;
        LiveLogger::Log("[UserProfileManager] Registration failed: " + error);
        co_return;
    }
    const std::optional<DeviceRegisterJsonRoot> answer = ReadRegistration(request->Response().body);
    if (!answer || !answer->device) {
        self._initStatus = InitStatus::INIT_FAILED;
        LiveLogger::Log("[UserProfileManager] Registration failed: the answer holds no device");
        co_return;
    }
    const DeviceRegisterJsonDevice& device = *answer->device;
    // An error that is present but empty counts as no error.
    if (device.error && !device.error->empty()) {
        self._initStatus = InitStatus::INIT_FAILED;
        LiveLogger::Log(fmt::format("[UserProfileManager] Registration refused: {} ({})", *device.error,
                                    device.reason.value_or("")));
        co_return;
    }
    // A field that the answer lacks keeps its former value, and the registration still succeeds.
    // The id is assigned directly, so SetFederatedId's change message is not logged here.
    if (device.federatedId) {
        self._federatedId = *device.federatedId;
    }
    if (device.accessToken) {
        self.accessToken = *device.accessToken;
    }
    LiveLogger::Log("[UserProfileManager] Registered as " + self._federatedId);
    // Set last, so that whoever sees INIT_SUCCESS finds the id and the token from the answer
    // already in place.
    self._initStatus = InitStatus::INIT_SUCCESS;
}

void UserProfileManager::MailboxSend(OnMeridianMailSended callback, const std::vector<std::string>& participantIds,
                                     const std::string& message, std::optional<std::string> portal,
                                     std::optional<int> expiry, std::optional<std::string> title, bool autodestruct)
{
    if (participantIds.empty()) {
        return;
    }
    std::string destinations;
    // The separator goes in only once there is text before it: "a", "b" and "c" give "a|b|c", and
    // a single id stands alone.
    for (const std::string& participant : participantIds) {
        destinations += (destinations.empty() ? "" : "|") + participant;
    }
    RoutineManager::StartRoutine(SendMail(std::move(callback), std::move(destinations), message, std::move(portal),
                                          expiry, std::move(title), autodestruct));
}

// The parameters are taken by value because the routine can outlive the MailboxSend call; the
// message, a reference there, is copied for it. The callback must hold a function, since calling
// an empty std::function throws std::bad_function_call.
Task<> UserProfileManager::SendMail(OnMeridianMailSended callback, std::string destinations, std::string message,
                                    std::optional<std::string> portal, std::optional<int> expiry,
                                    std::optional<std::string> title, bool autodestruct)
{
    const UserProfileManager& self = Instance();
    const auto request = New<MeridianRequest>(self._userProfileURL, "GET");
    request->AddField("action", "send_message");
    request->AddField("productid", Encoded(self._meridianProductID));
    // The list is encoded as a whole, separators included.
    request->AddField("destinations", Encoded(destinations));
    request->AddField("message", Encoded(message));
    if (portal) {
        request->AddField("portal", Encoded(portal));
    }
    if (expiry) {
        request->AddField("expiry", std::to_string(*expiry));
    }
    if (title) {
        request->AddField("title", Encoded(title));
    }
    // The field is sent only to switch self-deletion off; when it is on, the request does not
    // mention it.
    if (!autodestruct) {
        request->AddField("autodestruct", "0");
    }
    co_await request->Send();
    if (const std::string error = request->ErrorText(); !error.empty()) {
        LiveLogger::Log("[UserProfileManager] Sending a mail failed: " + error);
        callback(error);
        co_return;
    }
    callback(std::nullopt);
}

void UserProfileManager::MailboxGet(OnMeridianMailGet callback, std::optional<std::string> portal)
{
    RoutineManager::StartRoutine(GetMail(std::move(callback), std::move(portal)));
}

// Makes one request for the list and then one for each entry, waiting for each before the next:
// five entries take six requests. The callback runs once, after the last of them or when the
// listing fails.
Task<> UserProfileManager::GetMail(OnMeridianMailGet callback, std::optional<std::string> portal)
{
    const UserProfileManager& self = Instance();
    const auto listing = New<MeridianRequest>(self._userProfileURL, "GET");
    listing->AddField("action", "get_messagebox");
    listing->AddField("productid", Encoded(self._meridianProductID));
    if (portal) {
        listing->AddField("portal", Encoded(portal));
    }
    co_await listing->Send();
    // A failed listing is the one failure that the callback hears of as an error; trouble with a
    // single message only drops that message.
    if (const std::string error = listing->ErrorText(); !error.empty()) {
        LiveLogger::Log("[UserProfileManager] Listing the mailbox failed: " + error);
        callback(std::nullopt, error);
        co_return;
    }
    // A list that cannot be read is logged and then treated as an empty one, so the callback
    // receives none for both the messages and the error.
    const std::vector<MailboxGetJson> entries =
        JsonUtilityHelper::FromJsonArray<MailboxGetJson>(listing->AnswerText(), JsonUtilityHelper::Unreadable::LOG)
            .value_or(std::vector<MailboxGetJson>());

    std::vector<MailboxReadJson> messages;
    for (const MailboxGetJson& entry : entries) {
        const auto reading = New<MeridianRequest>(self._userProfileURL, "GET");
        reading->AddField("action", "read_message");
        reading->AddField("messageid", Encoded(entry.messageId));
        co_await reading->Send();
        if (const std::string error = reading->ErrorText(); !error.empty()) {
            LiveLogger::Log("[UserProfileManager] Reading a mail failed: " + error);
            continue;
        }
        // "{}" has two characters, so it still counts as empty with one more, such as a line
        // break, behind it.
        if (reading->AnswerText().size() <= LONGEST_EMPTY_ANSWER) {
            continue;
        }
        try {
            messages.push_back(JsonReader().Read<MailboxReadJson>(Json::Parse(reading->AnswerText())));
        } catch (const FormatError& failure) {
            // The loop goes on after this, so one malformed message does not cost the player the
            // others.
            JsonUtilityHelper::TellUnreadable(reading->AnswerText(), failure);
        }
    }
    // Both arguments are none when the mailbox is empty and also when no entry gave a message, so
    // a caller cannot tell these apart.
    callback(messages.empty() ? std::nullopt : std::optional(std::move(messages)), std::nullopt);
}

} // namespace Halberd
