#pragma once

#include "game/helpers/network/RouteHelper.h"
#include "server/Refusals.h"
#include "server/http/Form.h"
#include "server/players/Player.h"

#include <functional>

namespace GameServer {

/// The base of a group of a player's routes. One is made for each request. A route changes the player as it goes and
/// returns the answer's "response", if it has one; if it throws, the changes are dropped.
class Routes
{
public:
    Routes(Player& player, const Form& form)
        : _player(player), _record(player.record), _rules(player.rules), _form(form)
    {
    }

protected:
    uint32_t Reference() const { return _form.Get<uint32_t>(RouteHelper::REFERENCE); }

    Player& _player;
    PlayerRecord& _record;
    const Rules& _rules;
    const Form& _form;
};

/// The routes of a player who has logged in.
class RouteTable
{
public:
    using Route = std::function<Json(Player&, const Form&)>;

    /// The field in which a pull finds the end of its path.
    static constexpr const char* IDENTIFIER = "identifier";

    template <class Group, class Result>
    void Activity(std::string name, Result (Group::*route)())
    {
        activities.Add(std::move(name), Bind(route));
    }

    /// A path that ends in a slash is followed by an identifier.
    template <class Group>
    void Pull(std::string path, Json (Group::*route)())
    {
        pulls.Add(std::move(path), Bind(route));
    }

    /// For a group that needs more than the player and the form.
    void Activity(std::string name, Route route) { activities.Add(std::move(name), std::move(route)); }
    void Pull(std::string path, Route route) { pulls.Add(std::move(path), std::move(route)); }

    OrderedMap<std::string, Route> activities;
    OrderedMap<std::string, Route> pulls;

private:
    template <class Group, class Result>
    static Route Bind(Result (Group::*route)())
    {
        return [route](Player& player, const Form& form) -> Json {
            Group group(player, form);
            if constexpr (std::is_void_v<Result>) {
                (group.*route)();
                return Json::Members();
            } else {
                return (group.*route)();
            }
        };
    }
};

} // namespace GameServer
