#pragma once

#include "base/tasks/Task.h"
#include "framework/game/Service.h"
#include "game/online/moderation/ProfanityCheckerCommands.h"

namespace Engine {
class WebRequest;
}

namespace Halberd {

class ProfanityCheckerModel;
class ProfanityCheckerRequest;
struct ResponseInfo;

/// Has what players type for others to read checked by the online services' moderation, a piece of the text at a
/// time, and announces each verdict through ProfanityCheckerModel::profanityChecked. A check that cannot be made ends
/// with an error verdict, never without one.
class ProfanityCheckerService final : public Service
{
    DECLARE_TYPE(ProfanityCheckerService, Service);

public:
    /// Passes every text unchecked.
    static constexpr bool IS_PROFANITY_CHECK_DISABLED = false;

    /// Of the percent-encoded text, in one request.
    static constexpr size_t MAX_CHARS = 120;

    /// Seconds, for a whole request and to connect.
    static constexpr float RESPONSE_TIMEOUT = 30;

    ProfanityCheckerService();

    /// The moderation address for one piece: the online services, the game's space, and whether a redacted copy is
    /// wanted.
    static std::string ModerationUrl(bool isRedactedTextRequired);

private:
    void OnProfanityCheck(const RequestProfanityCheckCommand& command);
    Task<> Check(Ref<ProfanityCheckerRequest> check, bool allowSoftError);
    Ref<WebRequest> CreateRequest(const ProfanityCheckerRequest& check, const std::string& piece) const;
    void ReportFailure(WebRequest& request) const;
    void RaiseSoftError(const ResponseInfo& info) const;

    /// An error verdict, even if earlier pieces were answered.
    void Fail(const Ref<ProfanityCheckerRequest>& check) const;

    Handle<ProfanityCheckerModel> _profanityCheckerModel;
};

} // namespace Halberd
