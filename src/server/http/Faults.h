#pragma once

#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

#include <limits>
#include <mutex>
#include <optional>

namespace GameServer {

/// A failure that the server is to stage.
struct Fault
{
    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    /// What the client gets in place of the answer. HttpListener::Handler has the outcomes, and Responses.h the bodies.
    HttpResponse response;

    /// Only requests whose path holds this text are struck.
    std::string path;
    int times = 1;

    /// The request is carried out all the same, and only its answer is lost.
    bool isCarriedOut = false;

    /// From then on the server answers nothing, to anyone, as if its process had died. What it saved stays.
    bool endsServer = false;
};

/// The failures still to come, in order. Any thread may use it.
class Faults
{
public:
    void Add(Fault fault);
    void Clear();

    /// The first fault that strikes this path, which is then used up once. With `party`, only a fault whose path
    /// begins with it strikes: an outside party's stand-in fails only when a play names it.
    std::optional<Fault> Take(std::string_view path, std::string_view party = {});

private:
    std::mutex _mutex;
    std::vector<Fault> _faults;
};

} // namespace GameServer
