#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace Testing {

/// The server's own program, on a port of its choosing, until it is killed or this goes out of scope.
class ServerProcess
{
public:
    /// `launcher`, when given, is a command that runs the program and its arguments that follow it, such as one that
    /// gives the program a disk of its own.
    explicit ServerProcess(const std::filesystem::path& profile, std::string_view launcher = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    void Kill() const;

    /// Stops it where it is, without a chance to finish anything: what it is sent meanwhile waits for it unread.
    void Stop() const;

    /// `path` as the program sees it, through its own mounts: a disk of its own is not the test's.
    std::filesystem::path Seen(const std::filesystem::path& path) const;

    std::string url;

    /// What it wrote before it served.
    std::vector<std::string> startLines;

private:
    std::string ReadLine();

    FILE* _output;
    pid_t _id;
};

} // namespace Testing
