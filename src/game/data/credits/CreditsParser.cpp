/*
 * Reads the credits JSON into private line types and appends one person per line to the caller's
 * list, in file order. Appending starts only after the whole read has succeeded, which is what
 * keeps the list unchanged on failure.
 */
#include "game/data/credits/CreditsParser.h"

#include "framework/data/ConvertingReader.h"

namespace Halberd::CreditsParser {
namespace {

struct CreditsLine
{
    static void Describe(TypeBuilder<CreditsLine>& type)
    {
        type.Field("Entity", &CreditsLine::entity);
        type.Field("Team", &CreditsLine::team);
        type.Field("JobTitle", &CreditsLine::jobTitle);
        type.Field("FirstName", &CreditsLine::firstName);
        type.Field("LastName", &CreditsLine::lastName);
    }

    std::string entity;
    std::string team;
    std::string jobTitle;
    std::string firstName;
    std::string lastName;
};

struct CreditsObject
{
    static void Describe(TypeBuilder<CreditsObject>& type) { type.Field("Credits", &CreditsObject::lines); }

    std::vector<CreditsLine> lines;
};

} // namespace

bool TryParse(std::string_view json, std::vector<CreditsData>& credits)
{
    CreditsObject file;
    try {
        const Json document = Json::Parse(json);
        // Text such as "[]" or "5" is valid JSON and parses without an error, so the kind of the
        // root needs its own check.
        if (!document.IsObject()) {
            return false;
        }
        ConvertingReader().Read(file, document);
    } catch (const Error&) {
        // Covers both a text that does not parse and an Error thrown while the fields are read.
        return false;
    }

    for (const CreditsLine& line : file.lines) {
        credits.push_back({line.entity, line.team, line.jobTitle, line.firstName + " " + line.lastName});
    }
    return true;
}

} // namespace Halberd::CreditsParser
