/*
 * Checks how one text check gathers its partial answers and how its result gets back to whoever
 * asked. A request is fed piece by piece through UpdateResponse, and the model holds it by sender
 * and text until NotifyProfanityChecked reports it through the signal the fixture listens to.
 */
#include "game/data/moderation/ProfanityCheckerModel.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Testing::EngineTest;

class ProfanityCheckerModelTest : public EngineTest
{
protected:
    ProfanityCheckerModelTest()
    {
        model->profanityChecked.Bind(
            {model.Get(), [this](Object* sender, const ProfanityCheckerResponse&) { notified.push_back(sender); }});
    }

    Ref<ProfanityCheckerModel> model = New<ProfanityCheckerModel>();
    Ref<Object> chat = New<ProfanityCheckerModel>();
    Ref<Object> popup = New<ProfanityCheckerModel>();
    std::vector<Object*> notified;
};

TEST_F(ProfanityCheckerModelTest, OneBadPieceDecidesTheWholeCheck)
{
    const auto request = model->ProcessNewRequest(chat, "é b", true);
    EXPECT_EQ(request->currentTextChunck, "%C3%A9%20b");

    // Texts join in order of arrival, and one refused piece settles the status: the third answer's
    // true does not undo the second's false.
    request->UpdateResponse({.status = true, .redactedText = "one "});
    request->UpdateResponse({.status = false, .redactedText = "*** "});
    request->UpdateResponse({.status = true, .redactedText = "three"});
    EXPECT_EQ(request->response->redactedText, "one *** three");
    EXPECT_FALSE(request->response->status || request->response->isError);

    request->UpdateResponse({.isError = true});
    EXPECT_TRUE(request->response->isError) << "a network failure must not read as a refused text";
}

TEST_F(ProfanityCheckerModelTest, EachSenderHasOneCheckOfATextAndHearsOfItOnce)
{
    const auto first = model->ProcessNewRequest(chat, "hello", false);
    const auto second = model->ProcessNewRequest(popup, "hello", false);
    EXPECT_TRUE(model->ProcessNewRequest(chat, "hello", false) == first);
    EXPECT_EQ(console.Take("already managed profanity check request for string hello"), 1);
    EXPECT_TRUE(model->SearchRequest("hello") == first);

    // The first call reports chat and drops the request, so the second adds nothing to notified
    // and the search moves on to popup's request.
    model->NotifyProfanityChecked(first);
    model->NotifyProfanityChecked(first);
    EXPECT_TRUE(model->SearchRequest("hello") == second);

    // The request does not keep its sender alive: with popup released, the listener is handed
    // null.
    popup = nullptr;
    model->NotifyProfanityChecked(second);
    EXPECT_EQ(notified, (std::vector<Object*>{chat.Get(), nullptr}));
    EXPECT_FALSE(model->SearchRequest("hello"));
}

} // namespace
} // namespace Halberd
