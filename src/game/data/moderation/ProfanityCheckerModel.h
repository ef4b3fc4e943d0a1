#pragma once

#include "base/containers/OrderedMap.h"
#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"
#include "game/data/moderation/ProfanityCheckerResponse.h"

namespace Halberd {

/// One check in progress. A long text is sent in pieces, whose answers are folded into one.
class ProfanityCheckerRequest final : public Object
{
public:
    ProfanityCheckerRequest(Handle<Object> asker, const std::string& toCheck, bool isRedactionWanted);

    /// The text passes only if every piece does, and the check fails if that of any piece does.
    void UpdateResponse(const ProfanityCheckerResponse& piece);

    const Handle<Object> sender;
    const std::string currentText;
    const bool isRedactedTextRequired;

    /// What is still to be sent, percent-encoded.
    std::string currentTextChunck;

    /// Nothing until the first piece is answered.
    std::optional<ProfanityCheckerResponse> response;
};

/// The checks in progress on what players type for others to read: one at most for each sender and text.
class ProfanityCheckerModel final : public StateModel
{
    DECLARE_TYPE(ProfanityCheckerModel, StateModel);

public:
    /// A new check, or, with a warning, the one that is already in progress.
    Ref<ProfanityCheckerRequest> ProcessNewRequest(Handle<Object> sender, const std::string& toCheck,
                                                   bool isRedactedTextRequired);

    Ref<ProfanityCheckerRequest> FindRequest(Handle<Object> sender, std::string_view text) const;

    /// The check of the first sender that has one for this text.
    Ref<ProfanityCheckerRequest> SearchRequest(std::string_view text) const;

    /// False if the sender has no checks at all.
    bool RemoveRequest(Ref<ProfanityCheckerRequest> request);

    /// Ends the check and announces its response.
    void NotifyProfanityChecked(Ref<ProfanityCheckerRequest> request);

    void Reset() override { _profanityRequestsBySender.Clear(); }

    /// With the sender, by which each listener picks out its own results. It is null if the sender is gone.
    Signal<Object*, const ProfanityCheckerResponse&> profanityChecked;

private:
    using RequestsByText = OrderedMap<std::string, Ref<ProfanityCheckerRequest>>;

    OrderedMap<Handle<Object>, RequestsByText> _profanityRequestsBySender;
};

} // namespace Halberd
