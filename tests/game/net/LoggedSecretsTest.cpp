/*
 * Checks how request and response texts are masked before they are logged, both as whole bodies
 * and as lists of fields. Secrets are found by the name of the member or field, so the tables pair
 * an input with the exact text expected.
 */
#include "game/net/router/LoggedSecrets.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

TEST(LoggedSecretsTest, MasksSecretMembersAtAnyDepthAndLeavesTheRest)
{
    struct Case
    {
        std::string body;
        std::string logged;
    };
    // A JSON body that mentions a secret's name is written anew without spacing, even if nothing
    // in it gets masked. A secret's whole value is replaced, be it a number or an object. Text
    // that is not JSON but names a secret is reduced to its length, here 43 bytes.
    const Case cases[] = {
        // Nothing secret: the body is written as it came, spacing and all.
        {R"({"guild": {"name": "Iron Tide", "level": 3}})", R"({"guild": {"name": "Iron Tide", "level": 3}})"},
        {R"({"ownGuild": {"chat": {"qorvmobiAccessToken": "abc", "cluster": "c"}}, "token": 5})",
         R"({"ownGuild":{"chat":{"qorvmobiAccessToken":"***","cluster":"c"}},"token":"***"})"},
        {R"([{"idToken": "abc"}, {"players": [{"GUID": {"nested": "abc"}}]}])",
         R"([{"idToken":"***"},{"players":[{"GUID":"***"}]}])"},
        // A secret's name only as a value, or inside a longer name, hides nothing.
        {R"({"item": "token", "TOKEN_Okoro": 3, "tokenRequestDate": 4})",
         R"({"item":"token","TOKEN_Okoro":3,"tokenRequestDate":4})"},
        {"qorvmobi_access_token=abc&bucket=ChatBucket", "(43 bytes that name a secret, not shown)"},
        {"<html>Bad gateway</html>", "<html>Bad gateway</html>"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(LoggedSecrets::Mask(test.body), test.logged) << test.body;
    }
}

TEST(LoggedSecretsTest, DumpsFieldsWithTheSecretOnesMasked)
{
    const HttpFields fields = {{"Authorization", "abc"}, {"qorvmobi_access_token", "abc"}, {"bucket", "ChatBucket"}};
    EXPECT_EQ(LoggedSecrets::Dump(fields), "Authorization: *** \nqorvmobi_access_token: *** \nbucket: ChatBucket \n");
}

} // namespace
} // namespace Halberd
