#include "game/flow/events/GuildEvents.h"

namespace Halberd {

namespace {

// These refusals need more explaining than a floating text can do, so the button is dropped in favour of the popup.
constexpr int LEAVE_REFUSED = 102;
constexpr int CREATION_REFUSED = 102;
constexpr int APPLICATION_REFUSED = 108;

} // namespace

void GuildNetworkEvent::OnSoftErrorCatched(int softErrorCode, const PlayerSessionModel& session)
{
    if (softErrorCode == LEAVE_REFUSED && id == LEAVE_GUILD) {
        _softErrorButtonTransform = nullptr;
    }
    Super::OnSoftErrorCatched(softErrorCode, session);
}

void GuildReferenceNetworkEvent::OnSoftErrorCatched(int softErrorCode, const PlayerSessionModel& session)
{
    if (softErrorCode == APPLICATION_REFUSED && id == APPLY_TO_GUILD) {
        _softErrorButtonTransform = nullptr;
    }
    Super::OnSoftErrorCatched(softErrorCode, session);
}

void CreateGuildNetworkEvent::OnSoftErrorCatched(int softErrorCode, const PlayerSessionModel& session)
{
    if (softErrorCode == CREATION_REFUSED) {
        _softErrorButtonTransform = nullptr;
    }
    Super::OnSoftErrorCatched(softErrorCode, session);
}

} // namespace Halberd
