/*
 * Serves one moderation address: Post checks the method and address, reads the text from the JSON
 * body, and answers with a copy in which Redact has masked the forbidden words. The words are
 * lowered once, in the constructor, and each text is lowered before the search, so both sides
 * compare alike. Nothing changes after construction.
 */
#include "server/routes/ModerationRoutes.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "server/Refusals.h"
#include "server/http/Responses.h"

namespace GameServer {
namespace {

constexpr std::string_view ENVIRONMENTS[] = {"production", "test"};

// Five pieces are required, as in "test/v1/spaces/{space}/moderation". A query would cling to the
// last piece and so fail the comparison.
bool IsModeration(const std::vector<std::string>& parts, std::string_view spaceId)
{
    return parts.size() == 5 && Contains(ENVIRONMENTS, parts[0]) && parts[1] == "v1" && parts[2] == "spaces" &&
           parts[3] == spaceId && parts[4] == "moderation";
}

// Malformed JSON, a body that is no object and a "text" of another type all end in the same
// refusal.
std::string ReadText(const std::string& body)
{
    try {
        const Json request = Json::Parse(body);
        if (const Json* text = request.IsObject() ? request.Find("text") : nullptr; text && text->IsText()) {
            return text->AsText();
        }
    } catch (const FormatError&) {
        // Refused below, like any body without its text.
    }
    throw RequestError(BAD_REQUEST, "A moderation request needs a text");
}

/// ASCII only: the letters of other scripts are percent-encoded in a piece.
char ToLowerAscii(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

} // namespace

ModerationRoutes::ModerationRoutes(std::string spaceId, std::vector<std::string> forbiddenWords)
    : _spaceId(std::move(spaceId)), _forbiddenWords(std::move(forbiddenWords))
{
    for (std::string& word : _forbiddenWords) {
        std::ranges::transform(word, word.begin(), ToLowerAscii);
    }
}

HttpResponse ModerationRoutes::Post(const HttpMessage& request) const
{
    const std::vector<std::string> parts = Strings::Split(std::string_view(request.url).substr(PREFIX.size()), '/');
    if (request.method != HttpMethod::POST || !IsModeration(parts, _spaceId)) {
        throw RequestError(HttpCodes::NOT_FOUND, "No such service");
    }
    const std::string text = ReadText(request.body);
    const std::string redacted = Redact(text);
    // "status" is true when nothing was masked; "isError" stays false even for a masked text.
    return JsonResponse(
        Json::Members{{"status", redacted == text}, {"isError", false}, {"redactedText", redacted}, {"text", text}});
}

std::string ModerationRoutes::Redact(const std::string& text) const
{
    std::string lowered = text;
    std::ranges::transform(lowered, lowered.begin(), ToLowerAscii);
    std::string redacted = text;
    for (const std::string& word : _forbiddenWords) {
        // The search runs on the lowered copy, which is never masked, and advances by one, so
        // overlapping finds count: "aba" in "ababa" is found at 0 and 2, and all five letters are
        // masked. Equal lengths keep the positions valid in both strings.
        for (size_t at = lowered.find(word); !word.empty() && at != std::string::npos;
             at = lowered.find(word, at + 1)) {
            redacted.replace(at, word.size(), word.size(), '*');
        }
    }
    return redacted;
}

} // namespace GameServer
