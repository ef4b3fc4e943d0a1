/*
 * Runs one build, from finding the sources to saving the ledger, while holding a lock on the
 * ledger file. Each source becomes a job that passes through the compiler's stages, and mistakes
 * from all of them gather in one set, which decides whether derived sources, checks and packing go
 * ahead. The old ledger is only read; the new one is filled along the way, and a file in the
 * output folder survives only if an entry in the new ledger lists it.
 */
#include "content-tool/pipeline/ContentBuild.h"

#include "base/files/FileLock.h"
#include "base/files/Files.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "content-tool/pipeline/BuildLedger.h"
#include "content-tool/pipeline/Compilers.h"
#include "engine/assets/AssetLibrary.h"

#include <fmt/format.h>

namespace ContentTool {
namespace {

namespace fs = std::filesystem;

int64_t LatestChange(const std::vector<fs::path>& files)
{
    // With no code files the result is the lowest value, so a stored ledger is never too old.
    int64_t latest = std::numeric_limits<int64_t>::min();
    for (const fs::path& file : files) {
        latest = std::max<int64_t>(latest, fs::last_write_time(file).time_since_epoch().count());
    }
    return latest;
}

class ContentBuild
{
public:
    ContentBuild(const BuildOptions& options, const fs::path& ledgerFile)
        : _outputFolder(options.outputFolder),
          _ledgerFile(ledgerFile),
          _tree(options.roots),
          _previous(BuildLedger::Load(ledgerFile, LatestChange(options.code))),
          _checksClasses(options.checksClasses),
          _ledger{.codeTime = _previous.codeTime}
    {
    }

    // The order matters: derived sources need the others' output on disk, and RemoveOrphans needs
    // a ledger that both compile steps have filled.
    BuildResult Run()
    {
        FindJobs();
        for (Job& job : _jobs) {
            if (!job.compiler.IsDerived()) {
                Compile(job);
            }
        }
        CompileDerived();
        RemoveOrphans();

        // A source that did not compile would only be reported again, as missing, by all that refer to it.
        if (_errors.IsEmpty()) {
            CheckAll();
        }
        // Stops at the first source that fails to pack, as the errors are looked at before each
        // one.
        for (size_t index = 0; index < _jobs.size() && _errors.IsEmpty(); ++index) {
            RunStage(_jobs[index], &Compiler::Pack);
        }
        // Saved after mistakes too, so that sources that did compile are not compiled again. Those
        // that failed have no entry, or keep their old one if derived.
        _ledger.Save(_ledgerFile);
        return {_compiled, {_errors.begin(), _errors.end()}};
    }

private:
    struct Job
    {
        // Owned by Global<Compilers>(), which has to keep it for the whole build.
        const Compiler& compiler;
        SourceFile source;
    };

    using Stage = void (Compiler::*)(SourceFile&) const;

    void FindJobs()
    {
        for (const std::string& path : _tree.Paths()) {
            if (const Compilers::Entry* entry = Global<Compilers>().Find(path)) {
                _jobs.push_back({*entry->compiler, SourceFile(_tree, path, entry->suffix, _outputFolder)});
            } else {
                // Counts as a mistake like any other: plain sources still compile, but derived
                // ones, checks and packing are left out.
                Report(path, "no compiler knows this kind of file");
            }
        }
    }

    void Compile(Job& job)
    {
        const std::string& path = job.source.Path();
        const BuildLedger::Entry* previous = _previous.entriesBySource.Find(path);
        if (previous && previous->IsUpToDate(_tree, _outputFolder)) {
            // The old entry has to be carried over, or RemoveOrphans would delete the outputs of a
            // source that was skipped.
            _ledger.entriesBySource.Add(path, *previous);
            return;
        }

        _compiled.push_back(path);
        RunStage(job, &Compiler::Compile);
        // A source that failed gets no entry. Its outputs, those of earlier builds included, are
        // then removed as orphans, and the next build tries it again.
        if (job.source.Errors().empty()) {
            _ledger.entriesBySource.Add(path, BuildLedger::Entry::Of(job.source, _tree));
        }
    }

    void CompileDerived()
    {
        // Fixed before the loop, so one derived source that fails does not keep the others from
        // compiling.
        const bool canCompile = _errors.IsEmpty();
        Global<AssetLibrary>().MountFolder(_outputFolder);
        for (Job& job : _jobs) {
            if (!job.compiler.IsDerived()) {
                continue;
            }
            if (canCompile) {
                RunStage(job, &Compiler::Compile);
            }
            const std::string& path = job.source.Path();
            if (canCompile && job.source.Errors().empty()) {
                _ledger.entriesBySource.Add(path, BuildLedger::Entry::Of(job.source, _tree));
            } else if (const BuildLedger::Entry* previous = _previous.entriesBySource.Find(path)) {
                // Keeps the old output from being removed as an orphan. The entry does not get the
                // source skipped next time, since derived sources are not tested for being up to
                // date.
                _ledger.entriesBySource.Add(path, *previous);
            }
        }
    }

    void RemoveOrphans()
    {
        OrderedMap<std::string, std::string> sourcesByOutput;
        for (const auto& [source, entry] : _ledger.entriesBySource) {
            for (const std::string& output : entry.outputs) {
                // The first source to claim an output keeps it, and the second is reported. The
                // file itself stays.
                if (!sourcesByOutput.TryAdd(output, source)) {
                    Report(source, fmt::format("'{}' is also made from '{}'", output, sourcesByOutput.At(output)));
                }
            }
        }
        for (const std::string& path : FolderSource(_outputFolder).Paths()) {
            if (!sourcesByOutput.Contains(path)) {
                fs::remove(_outputFolder / path);
            }
        }
    }

    /// Runs the compilers' checks, and then, where the program knows the classes, loads what is new as the game would.
    void CheckAll()
    {
        if (!_checksClasses) {
            for (Job& job : _jobs) {
                RunStage(job, &Compiler::Check);
            }
            return;
        }

        const auto assets = New<AssetCollection>(std::make_unique<FolderSource>(_outputFolder));
        Global<AssetLibrary>().Mount(assets);

        ConsoleCapture console(ConsoleCapture::Terminal::MUTE);
        std::vector<std::pair<std::string, std::string>> loggedErrors;
        for (Job& job : _jobs) {
            RunStage(job, &Compiler::Check);
            RunStage(job, &Compiler::CheckClasses);
            if (job.source.Errors().empty()) {
                // Lists only what this build wrote through the source, so a source that was up to
                // date has nothing to load here.
                for (const std::string& output : job.source.Outputs()) {
                    assets->Load(output, TypeOf<Asset>());
                }
            }
            // Taken once per job, so that each line is put down to the source whose checks or
            // loading logged it.
            for (const LogLine& line : console.Take()) {
                if (line.IsError()) {
                    loggedErrors.emplace_back(job.source.Path(), line.text);
                }
            }
        }

        // What a loader logs has no line, and mostly repeats a mistake that a check has found.
        if (_errors.IsEmpty()) {
            for (const auto& [source, text] : loggedErrors) {
                Report(source, text);
            }
        }
        if (!loggedErrors.empty()) {
            ForgetCompiled();
        }
    }

    /// Only what is new is loaded, so it has to stay new until it loads.
    void ForgetCompiled()
    {
        // Drops every plain source compiled in this build, not just those that logged an error.
        // Their files stay, as orphans were removed earlier; without an entry they are compiled,
        // and so loaded, again next time.
        for (const std::string& source : _compiled) {
            _ledger.entriesBySource.Remove(source);
        }
    }

    void RunStage(Job& job, Stage stage)
    {
        try {
            (job.compiler.*stage)(job.source);
        } catch (const ContentError& error) {
            job.source.Report(error);
        } catch (const std::exception& exception) {
            job.source.Report(ContentError(job.source.Location(), exception.what()));
        }
        // The source still holds its errors from earlier stages; the set drops the repeats.
        for (const std::string& error : job.source.Errors()) {
            _errors.Add(error);
        }
    }

    // For mistakes found outside a stage. It goes past the job, whose own Errors() stay as they
    // were.
    void Report(const std::string& source, std::string_view reason)
    {
        _errors.Add(ContentError({_tree.FileName(source)}, reason).what());
    }

    fs::path _outputFolder;
    fs::path _ledgerFile;
    // The jobs' sources refer to this tree, so it has to stay in place as long as they do.
    SourceTree _tree;
    BuildLedger _previous;
    bool _checksClasses;
    // Must stay below _previous, from which it takes its codeTime on construction.
    BuildLedger _ledger;
    std::vector<Job> _jobs;
    std::vector<std::string> _compiled;
    OrderedSet<std::string> _errors;
};

} // namespace

BuildResult BuildContent(const BuildOptions& options)
{
    // Beside the folder, "out.ledger" for "out", so RemoveOrphans does not come across it.
    const fs::path ledgerFile = fs::path(options.outputFolder).concat(".ledger");
    // Without a ledger no file here would have an owner, and RemoveOrphans would delete them all.
    // The build refuses before it touches anything.
    if (!fs::exists(ledgerFile) && !FolderSource(options.outputFolder).Paths().empty()) {
        throw FileError(fmt::format("'{}' holds files that are not compiled content", options.outputFolder.string()));
    }
    // Creates the file so that there is something to lock, and leaves an existing ledger as it is.
    Files::Append(ledgerFile, "");

    // Taken before ContentBuild loads the ledger, so a build that had to wait sees what the one
    // before it saved. It is held until Run has returned.
    const FileLock lock = FileLock::Wait(ledgerFile);
    return ContentBuild(options, ledgerFile).Run();
}

} // namespace ContentTool
