/*
 * Asks the attribution SDK for an invite link and passes the outcome to one stored callback.
 * GenerateLink stores the callback before it looks for the SDK, so a missing SDK ends in the same
 * failure path as an SDK error. Both outcomes log, empty the slot and then call. The error text
 * goes to the log alone: the caller gets false and no link.
 */
#include "game/online/analytics/AttributionLinkGenerator.h"

#include "engine/online/AttributionSdk.h"
#include "engine/scene/Scenes.h"
#include "game/online/analytics/Logger.h"

namespace Halberd {
namespace {

Logger& Log()
{
    return LoggerOf<AttributionLinkGenerator>();
}

} // namespace

void AttributionLinkGenerator::OnCreate()
{
    Owner().MoveToScene(Global<Scenes>().Persistent());
}

void AttributionLinkGenerator::GenerateLink(const OrderedMap<std::string, std::string>& customData, Callback callback)
{
    StoredCallback = std::move(callback);
    AttributionSdk* sdk = FindGlobal<AttributionSdk>();
    if (!sdk) {
        // Here the callback runs before GenerateLink returns.
        onInviteLinkGeneratedFailure("This platform has no attribution SDK");
        return;
    }
    sdk->GenerateInviteLink(customData, {this, [this](bool success, const std::string& linkOrError) {
                                             if (success) {
                                                 onInviteLinkGenerated(linkOrError);
                                             } else {
                                                 onInviteLinkGeneratedFailure(linkOrError);
                                             }
                                         }});
}

void AttributionLinkGenerator::onInviteLinkGenerated(const std::string& link)
{
    Log().Info("Generated the invitation link " + link);
    // The slot is emptied before the call, so a callback that asks for another link can store its
    // own without this one wiping it.
    const Callback callback = std::move(StoredCallback);
    StoredCallback = nullptr;
    if (callback) {
        callback(true, link);
    }
}

void AttributionLinkGenerator::onInviteLinkGeneratedFailure(const std::string& error)
{
    Log().Warn("The invitation link failed: " + error);
    const Callback callback = std::move(StoredCallback);
    StoredCallback = nullptr;
    if (callback) {
        callback(false, std::nullopt);
    }
}

} // namespace Halberd
