/*
 * Runs the server through a shell pipe and controls it by signals. The constructor blocks while it
 * reads the output in a fixed order: the process id, the start lines, then the greeting with the
 * address.
 */
#include "support/server/ServerProcess.h"

#include "support/TestPaths.h"

#include <fmt/format.h>

#include <csignal>

namespace Testing {

ServerProcess::ServerProcess(const std::filesystem::path& profile, std::string_view launcher)
{
    // Each command execs the next, so that the shell's own id is the program's.
    const std::string command = fmt::format("echo $$; exec {} '{}' --port 0 --profile '{}' 2>&1", launcher,
                                            BuildPath("bin/halberd-server").string(), profile.string());
    _output = popen(command.c_str(), "r");
    _id = std::stoi(ReadLine());
    std::string greeting = ReadLine();
    // ReadLine gives an empty text both for a blank line and at the end, so feof tells a program
    // that ended early.
    for (; !greeting.starts_with("Serving at") && !feof(_output); greeting = ReadLine()) {
        startLines.push_back(greeting);
    }
    url = greeting.substr(greeting.rfind(' ') + 1);
}

ServerProcess::~ServerProcess()
{
    // Before pclose, which waits for the program to end; SIGKILL also ends a stopped one.
    Kill();
    pclose(_output);
}

void ServerProcess::Kill() const
{
    kill(_id, SIGKILL);
}

void ServerProcess::Stop() const
{
    kill(_id, SIGSTOP);
}

std::filesystem::path ServerProcess::Seen(const std::filesystem::path& path) const
{
    return std::filesystem::path(fmt::format("/proc/{}/root", _id)) / std::filesystem::absolute(path).relative_path();
}

std::string ServerProcess::ReadLine()
{
    std::string line;
    for (int byte = fgetc(_output); byte != EOF && byte != '\n'; byte = fgetc(_output)) {
        line += static_cast<char>(byte);
    }
    return line;
}

} // namespace Testing
