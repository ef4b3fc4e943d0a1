/*
 * Checks what happens when a request to the game server is ended from outside instead of by its
 * answer. Posted activities wait in a queue, and each one's ending is noted in heard as name,
 * success and code. The loading overlay, read from the UI model, has to stay up while another
 * request follows and go away after the last.
 */
#include "game/net/protocol/TesselNetworkProtocol.h"
#include "game/data/session/UIModel.h"
#include "game/net/router/Network.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using Lines = std::vector<std::string>;

class TesselNetworkProtocolTest : public Testing::GameTest
{
protected:
    TesselNetworkProtocolTest() { LogIn(); }

    static TesselNetworkProtocol& Protocol()
    {
        // The protocol is found by its type among those bound to the network; throwing when it is
        // absent spares the callers a null check.
        for (const Ref<Vantor::Protocol>& protocol : Network::Instance().Protocols()) {
            if (auto* found = Cast<TesselNetworkProtocol>(protocol)) {
                return *found;
            }
        }
        throw InvalidOperationError("no game-server protocol is bound");
    }

    /// Notes how the activity ends in `heard`.
    void Post(const std::string& name)
    {
        const auto note = [this, name](bool success, int code) {
            heard.push_back(fmt::format("{} {} {}", name, success, code));
        };
        Network::Instance().Send(
            New<TesselPushActivityRequest>(Activity{.name = name}, NetworkCallback::Unowned(note)));
    }

    bool IsOverlayShown() { return Get<UIModel>().IsInGameLoadingDisplayed(); }

    Lines heard;
};

TEST_F(TesselNetworkProtocolTest, AFinishFromOutsideEndsTheRequestUnderWayAndTheQueueGoesOn)
{
    Protocol().TryFinishHandlingCurrentRequest(true);
    EXPECT_TRUE(heard.empty()) << "nothing is under way";

    http.Answer("{}");
    http.Answer("{}");
    Post("piece.craft");
    Post("piece.sell");
    // The code given here reaches the callback; where none is given, the note shows -1.
    Protocol().TryFinishHandlingCurrentRequest(true, 42);
    EXPECT_EQ(heard, Lines{"piece.craft true 42"});
    EXPECT_TRUE(IsOverlayShown()) << "for the next one";

    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[1], "piece.sell true -1") << "the first one's answer is not taken for the second's";
    EXPECT_EQ(http.sent.size(), 2u);
    EXPECT_FALSE(IsOverlayShown());

    Protocol().TryFinishHandlingCurrentRequest(false);
    RunFrames(2);
    EXPECT_EQ(heard.size(), 2u) << "each request ends once";
}

TEST_F(TesselNetworkProtocolTest, AFinishFromOutsideHidesTheOverlayOfTheLastRequest)
{
    // No answer is scripted, so after two frames the activity is still under way and its overlay
    // is up.
    Post("piece.craft");
    RunFrames(2);
    ASSERT_TRUE(IsOverlayShown());
    Protocol().TryFinishHandlingCurrentRequest(false);
    EXPECT_EQ(heard, Lines{"piece.craft false -1"});
    EXPECT_FALSE(IsOverlayShown());
}

} // namespace
} // namespace Halberd
