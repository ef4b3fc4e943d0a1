/*
 * Finds the sound events that tables name but no bank holds. The events of the banks are gathered
 * into a set without their prefix, the form in which the cells write them, and the cells of a
 * compiled file are then compared with that set. Refusals put the prefix back for the reader.
 */
#include "content-tool/game/SoundEventChecks.h"

#include "base/object/Global.h"
#include "content-tool/pipeline/SourceFile.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/SoundBank.h"

#include <fmt/format.h>

namespace ContentTool {
namespace {

using namespace Engine;

constexpr std::string_view EVENT_PREFIX = "event:/";
constexpr std::string_view BANK_SUFFIX = ".bank.yaml";

} // namespace

OrderedSet<std::string> SoundEventChecks::BankEvents(SourceFile& source) const
{
    OrderedSet<std::string> events;
    for (const std::string& path : source.List(bankFolder)) {
        if (!path.ends_with(BANK_SUFFIX)) {
            continue;
        }
        // The listing gives sources, while the library loads by asset path:
        // "AudioBanks/Mobile/Music.bank.yaml" is loaded as "AudioBanks/Mobile/Music".
        const std::string asset = path.substr(0, path.size() - BANK_SUFFIX.size());
        const Ref<SoundBank> bank =
            SoundBank::FromFile(Cast<TextAsset>(Global<AssetLibrary>().Load(asset, TypeOf<TextAsset>())));
        for (const auto& [event, sound] : bank->events) {
            // Cuts by length without comparing, so it relies on the bank's events starting with
            // the prefix: "event:/Music/Intro" becomes "Music/Intro".
            events.Add(event.substr(EVENT_PREFIX.size()));
        }
    }
    return events;
}

std::vector<DataFileProblem> SoundEventChecks::FindMissing(const std::vector<Column>& columns, std::string_view text,
                                                           const OrderedSet<std::string>& events)
{
    const Json file = Json::Parse(text);
    std::vector<DataFileProblem> problems;
    for (const Column& column : columns) {
        const Json* rows = file.Find(column.sheet);
        // A sheet that the file lacks counts as having no cells to check, not as a problem.
        if (!rows) {
            continue;
        }
        for (size_t row = 0; row < rows->AsArray().size(); ++row) {
            const Json& cells = rows->AsArray()[row];
            const Json* cell = cells.Find(column.column);
            // The filter sees the whole row, and is asked only once the cell is known to hold
            // text. An unset filter lets the cell through.
            if (!cell || cell->AsText().empty() || (column.namesEvent && !column.namesEvent(cells))) {
                continue;
            }
            if (!events.Contains(cell->AsText())) {
                // The row is the index in the compiled array, counted from 0, which is what the
                // search for its written place expects.
                problems.push_back(
                    {.sheet = column.sheet, .row = row, .column = column.column, .reason = Refusal(cell->AsText())});
            }
        }
    }
    return problems;
}

std::string SoundEventChecks::Refusal(std::string_view event)
{
    return fmt::format("No sound bank has the event '{}{}'", EVENT_PREFIX, event);
}

} // namespace ContentTool
