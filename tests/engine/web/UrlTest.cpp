/*
 * Checks how Url resolves a reference against a base address, and which hosts it takes for this
 * machine.
 */
#include "engine/web/Url.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Url, ResolvesReferences)
{
    // The base's last segment "d" survives only under an empty reference or a bare query, and its
    // "?q" only under the empty one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"g", "http://a/b/c/g"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d?y"},
        {"", "http://a/b/c/d?q"},
        {"g/x:y#s", "http://a/b/c/g/x:y#s"},
        {"..", "http://a/b/"},
        {"../../../g/.", "http://a/g/"},
        {"https://z/./y", "https://z/y"},
    };
    for (const auto& [reference, expected] : cases) {
        EXPECT_EQ(Url::Resolve("http://a/b/c/d?q", reference), expected);
    }
    EXPECT_EQ(Url::Resolve("http://a", "login"), "http://a/login");
    EXPECT_ANY_THROW(Url::Resolve("a/b", "c"));
}

TEST(Url, OnlyThisMachineIsLoopback)
{
    for (const char* text : {"http://127.0.0.1:80/", "http://LocalHost", "http://[::1]:80/x"}) {
        EXPECT_TRUE(Url::Parse(text).IsLoopback()) << text;
    }
    // Here 127 only begins a name, localhost is the user before the "@", and the last text has no
    // scheme.
    for (const char* text : {"http://127.example.org/", "http://localhost@example.org/", "localhost"}) {
        EXPECT_FALSE(Url::Parse(text).IsLoopback()) << text;
    }
}

} // namespace
} // namespace Engine
