/*
 * Feeds raw request bytes to a fresh IncomingRequest in each case and checks the state that Add
 * returns: INCOMPLETE asks for more, WHOLE lets Message be read, and REFUSED comes with a status
 * in RefusalStatus. The cases cover how the bytes are split, a missing length, repeated lengths
 * and a head without end. No sockets are involved, so each split is exact.
 */
#include "server/http/IncomingRequest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace GameServer {
namespace {

constexpr std::string_view POST = "POST /api/player/activity/mission%2Eplay?x=%41 HTTP/1.1\r\n"
                                  "Host: 127.0.0.1\r\n"
                                  "Signature:  abc= \r\n"
                                  "Expect: 100-continue\r\n"
                                  "Content-Length: 7\r\n"
                                  "\r\n";

TEST(IncomingRequestTest, ARequestIsWholeWhenItsBodyIsInWhateverBlocksItCame)
{
    for (const size_t blockSize : {size_t(1), size_t(5), POST.size(), POST.size() + 7}) {
        SCOPED_TRACE(blockSize);
        // A second request follows the body, so a block may run past the end of the first: the
        // seven bytes of Content-Length must bound the body.
        const std::string bytes = std::string(POST) + "a=1&b=2" + "GET / HTTP/1.1\r\n\r\n";
        IncomingRequest request;
        IncomingRequest::State state = IncomingRequest::State::INCOMPLETE;
        bool wasContinueAsked = false;
        for (size_t start = 0; start < bytes.size() && state == IncomingRequest::State::INCOMPLETE;
             start += blockSize) {
            state = request.Add(std::string_view(bytes).substr(start, blockSize));
            // Asked after each block, and kept once true, since the head may end in any of them.
            wasContinueAsked |= request.TakeContinueRequest();
        }
        ASSERT_EQ(state, IncomingRequest::State::WHOLE);
        // Only a client whose head came apart from its body is still waiting to hear that it may go on.
        EXPECT_EQ(wasContinueAsked, POST.size() % blockSize == 0);
        const HttpMessage& message = request.Message();
        EXPECT_EQ(message.method, HttpMethod::POST);
        // The path's %2E is decoded to a dot, while the query's %41 stays as it was sent.
        EXPECT_EQ(message.url, "/api/player/activity/mission.play?x=%41");
        EXPECT_EQ(message.body, "a=1&b=2");
        ASSERT_EQ(message.headers.size(), 4u);
        EXPECT_EQ(*FindHeader(message.headers, "signature"), "abc=");
    }
}

TEST(IncomingRequestTest, AGetWithoutALengthHasNoBody)
{
    IncomingRequest request;
    EXPECT_EQ(request.Add("GET /packs/a HTTP/1.0\r\n\r\n"), IncomingRequest::State::WHOLE);
    EXPECT_EQ(request.Message().method, HttpMethod::GET);
    EXPECT_TRUE(request.Message().body.empty());
}

TEST(IncomingRequestTest, ALengthToldAgainIsOneLengthAndTwoThatDifferAreRefused)
{
    struct Case
    {
        std::string_view lengths;
        IncomingRequest::State state;
    };
    // The body sent is nine bytes, enough for either length, so a conflict cannot pass for a body
    // still on its way. A length of 4 takes "guid" and leaves "=1234".
    const Case cases[] = {
        {"Content-Length: 4\r\nContent-Length: 4\r\n", IncomingRequest::State::WHOLE},
        {"Content-Length: 4, 4\r\n", IncomingRequest::State::WHOLE},
        {"content-length: 4\r\nHost: x\r\nCONTENT-LENGTH: 4\r\n", IncomingRequest::State::WHOLE},
        {"Content-Length: 4\r\nContent-Length: 9\r\n", IncomingRequest::State::REFUSED},
        {"Content-Length: 9\r\nContent-Length: 4\r\n", IncomingRequest::State::REFUSED},
        {"Content-Length: 4, 9\r\n", IncomingRequest::State::REFUSED},
        {"Content-Length: 4,\r\n", IncomingRequest::State::REFUSED},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.lengths);
        IncomingRequest request;
        const std::string bytes = fmt::format("POST /api/login HTTP/1.1\r\n{}\r\nguid=1234", test.lengths);
        ASSERT_EQ(request.Add(bytes), test.state);
        if (test.state == IncomingRequest::State::WHOLE) {
            EXPECT_EQ(request.Message().body, "guid");
        } else {
            EXPECT_EQ(request.RefusalStatus(), 400);
        }
    }
}

TEST(IncomingRequestTest, AHeadThatNeverEndsIsRefusedOnceItIsTooLong)
{
    IncomingRequest request;
    // Without a line break the head can never end, so only the size bound stops the loop below.
    const std::string line(1000, 'a');
    IncomingRequest::State state = IncomingRequest::State::INCOMPLETE;
    size_t sent = 0;
    while (state == IncomingRequest::State::INCOMPLETE) {
        state = request.Add(line);
        sent += line.size();
    }
    EXPECT_EQ(state, IncomingRequest::State::REFUSED);
    EXPECT_EQ(request.RefusalStatus(), 431);
    // Refusal may come no later than the block that crosses the bound, hence one line of slack.
    EXPECT_LE(sent, IncomingRequest::MAX_HEAD_BYTES + line.size());
}

} // namespace
} // namespace GameServer
