/*
 * Compiles the game's tables and texts in one pass, and later checks the compiled files against
 * rules that other code has registered globally. Compiling fills the global text catalogue,
 * compiles the tables with it, bakes further files out of the results and writes them all. The
 * class check reads those written files back, so it needs the output of a compile, and traces each
 * problem to the place in the sources where it was written.
 */
#include "content-tool/game/GameDataCompiler.h"

#include "base/files/Files.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "content-tool/game/DataFileChecks.h"
#include "content-tool/game/SoundEventChecks.h"
#include "content-tool/game/tables/TableBaking.h"
#include "content-tool/game/tables/Workbook.h"
#include "content-tool/game/texts/TextCatalogue.h"
#include "game/helpers/paths/ConfigHelper.h"

namespace ContentTool {
namespace {

namespace ConfigHelper = Halberd::ConfigHelper;

std::vector<std::string> ListSources(SourceFile& source, const YamlNode& folder, std::string_view suffix)
{
    std::vector<std::string> paths = source.List(folder.Text());
    std::erase_if(paths, [&](const std::string& path) { return !path.ends_with(suffix); });
    return paths;
}

void AddTables(SourceFile& source, const YamlNode& folder, Workbook& workbook)
{
    for (const std::string& path : ListSources(source, folder, TABLES_SUFFIX)) {
        // The workbook knows a source by its path without the suffix; Locate puts the suffix back
        // on to name the file.
        workbook.AddSource(path.substr(0, path.rfind(TABLES_SUFFIX)), source.RawYaml(path));
    }
}

TableBaking::Files CompileTables(SourceFile& source, const YamlNode& folder, TextCatalogue& texts)
{
    Workbook workbook;
    AddTables(source, folder, workbook);
    return workbook.Compile(texts);
}

/// Where a problem of a compiled file was written: its cell, its row, or else the top of the file's table source.
SourceLocation Locate(SourceFile& source, Workbook& workbook, const std::string& path, const DataFileProblem& problem)
{
    if (const SourceLocation* written = workbook.FindWritten(problem.sheet, problem.row, problem.column)) {
        return *written;
    }
    return source.Location(path + TABLES_SUFFIX, 1);
}

void Bake(SourceFile& source, TableBaking::Files& files)
{
    // The importers log a bad row and go on.
    ConsoleCapture console(ConsoleCapture::Terminal::MUTE);
    // Baked files join the set that they are made from, so they are written out with the rest, and
    // the battles are baked from a set that already holds the soldiers. A set without the source
    // table skips that bake.
    if (files.Contains(ConfigHelper::SOLDIER_INFO_RESOURCES_PATH)) {
        files.Add(ConfigHelper::SOLDIER_CONFIG_RESOURCES_PATH, TableBaking::BakeSoldiers(files));
    }
    if (files.Contains(ConfigHelper::BATTLE_DATA_RESOURCES_PATH)) {
        files.Add(ConfigHelper::BATTLE_CONFIG_RESOURCES_PATH, TableBaking::BakeBattles(files));
    }
    for (const LogLine& line : console.Take()) {
        if (line.IsError()) {
            // A log line carries no cell, so the error is placed at this compiler's own source.
            // Reporting inside the loop lets one run show all the logged errors.
            source.Report(ContentError(source.Location(), line.text));
        }
    }
}

std::string ReadCompiled(SourceFile& source, const std::string& path)
{
    return Base::Files::ReadText(source.OutputFolder() / (path + ConfigHelper::JSON_EXTENSION));
}

} // namespace

void GameDataCompiler::Compile(SourceFile& source) const
{
    const YamlNode folders = source.Yaml();
    folders.AllowOnly({"tables", "texts", "sameInEveryLanguage", "refusedWords"});

    // The catalogue is global because the check of text keys looks there too. It is emptied first,
    // so that keys of an earlier compile do not linger, and the name stays a reference to the
    // global object.
    TextCatalogue& texts = Global<TextCatalogue>() = {};
    for (const std::string& path : ListSources(source, folders.At("texts"), TEXTS_SUFFIX)) {
        texts.AddSource(source.RawYaml(path));
    }
    // The text sources are in the catalogue before the tables are compiled with it, and its own
    // checks and output wait until both are done.
    TableBaking::Files files = CompileTables(source, folders.At("tables"), texts);
    Bake(source, files);

    for (const auto& [path, json] : files) {
        source.WriteAt(path + ConfigHelper::JSON_EXTENSION, json.ToText());
    }
    texts.CheckTranslated(source, folders.MembersOf("sameInEveryLanguage"));
    texts.CheckRefusedWords(source, folders.MembersOf("refusedWords"));
    texts.Write(source);
}

/// The tables are read again only to find what a check refuses, which is rare.
void GameDataCompiler::CheckClasses(SourceFile& source) const
{
    std::optional<Workbook> workbook;
    const auto report = [&](const std::string& path, const std::vector<DataFileProblem>& problems) {
        for (const DataFileProblem& problem : problems) {
            // The first problem fills the workbook and later ones reuse it, whichever file they
            // come from. The tables are added but not compiled, since only the written places are
            // wanted.
            if (!workbook) {
                AddTables(source, source.Yaml().At("tables"), workbook.emplace());
            }
            source.Report(ContentError(Locate(source, *workbook, path, problem), problem.reason));
        }
    };
    for (const auto& [path, check] : Global<DataFileChecks>().All()) {
        report(path, check(ReadCompiled(source, path)));
    }

    const SoundEventChecks& sounds = Global<SoundEventChecks>();
    // Leaves before the banks are loaded when no column or named event was registered.
    if (sounds.IsEmpty()) {
        return;
    }
    // The banks are read once, and the same set serves both the table columns and the events named
    // in code.
    const Base::OrderedSet<std::string> events = sounds.BankEvents(source);
    for (const auto& [path, columns] : sounds.Columns()) {
        report(path, SoundEventChecks::FindMissing(columns, ReadCompiled(source, path), events));
    }
    for (const SoundEventChecks::Named& named : sounds.AllNamed()) {
        if (!events.Contains(named.event)) {
            // An event named in code brings its own file and line, so it needs no workbook.
            source.Report(ContentError(named.where, SoundEventChecks::Refusal(named.event)));
        }
    }
}

} // namespace ContentTool
