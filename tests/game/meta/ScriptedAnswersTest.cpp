/*
 * Lets derived tests script server answers by outcome, wait for requests to end and read back what
 * was sent.
 */
#include "game/meta/ScriptedAnswersTest.h"

#include <fmt/format.h>

namespace Testing {

namespace {

constexpr std::string_view SERVER = "https://host/api/";

} // namespace

ScriptedAnswersTest::ScriptedAnswersTest()
{
    // A soft error shows its popup.
    UseEmptyScenesWithPopups();
    LogIn();
}

// The response is pasted in as raw JSON, so it must be valid by itself; a failure ignores it and
// the code.
void ScriptedAnswersTest::Answer(Outcome outcome, std::string_view response, int softErrorCode)
{
    switch (outcome) {
    case Outcome::SUCCESS:
        http.Answer(fmt::format(R"({{"response": {}}})", response));
        break;
    case Outcome::SOFT_ERROR:
        http.Answer(fmt::format(R"({{"softException": true, "code": {}, "response": {}}})", softErrorCode, response));
        break;
    case Outcome::FAILURE:
        http.Answer("{}", 500);
        break;
    }
}

void ScriptedAnswersTest::AwaitEnded(size_t count)
{
    // A failed assertion leaves only this helper, so the calling test carries on.
    ASSERT_TRUE(RunUntil([&] { return ended.size() >= count; }));
}

std::string ScriptedAnswersTest::SentPath(size_t index) const
{
    std::string url = http.sent.at(index).url;
    return url.starts_with(SERVER) ? url.substr(SERVER.size()) : url;
}

std::string ScriptedAnswersTest::SentForm(size_t index) const
{
    std::string form;
    for (const auto& [key, value] : http.sent.at(index).form) {
        // The timestamp varies between runs; without it, a=1, timestamp=5, b=2 gives "a=1&b=2".
        if (key != "timestamp") {
            form += (form.empty() ? "" : "&") + key + "=" + value;
        }
    }
    return form;
}

} // namespace Testing
