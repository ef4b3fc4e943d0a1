#pragma once

#include "game/flow/events/NetworkEvent.h"
#include "support/game/GameTest.h"

namespace Testing {

/// The game's controllers against answers that each test chooses. Every request ends in an outcome.
class ScriptedAnswersTest : public GameTest
{
protected:
    enum class Outcome
    {
        SUCCESS,
        SOFT_ERROR,
        FAILURE,
    };

    static constexpr Outcome ALL_OUTCOMES[] = {Outcome::SUCCESS, Outcome::SOFT_ERROR, Outcome::FAILURE};

    ScriptedAnswersTest();

    /// Queues the answer that ends as the outcome says: `response` is the answer's "response" on success.
    void Answer(Outcome outcome, std::string_view response = "{}", int softErrorCode = 5);

    /// Creates the event, notes "ok" or "failed" when it ends, and runs its controllers.
    template <class E, class... Args>
    void Request(Args&&... args)
    {
        Request(New<E>(std::forward<Args>(args)...));
    }

    void Request(const Ref<NetworkEvent>& event)
    {
        event->success = Action::Unowned([this] { ended.push_back("ok"); });
        event->failed = Action::Unowned([this] { ended.push_back("failed"); });
        DispatchTessel(nullptr, event);
    }

    /// Runs until that many requests have ended.
    void AwaitEnded(size_t count = 1);

    /// "ok" or "failed", as the outcome should end a request.
    static std::string Ending(Outcome outcome) { return outcome == Outcome::SUCCESS ? "ok" : "failed"; }

    /// The path after the server's address, and the form without its time stamp.
    std::string SentPath(size_t index = 0) const;
    std::string SentForm(size_t index = 0) const;

    std::vector<std::string> ended;
};

} // namespace Testing
