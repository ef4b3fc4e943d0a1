#pragma once

#include "base/types/Type.h"

namespace Vantor {

/// The base of the plain structs by which code asks a service for work:
///
///     struct LoadSceneCommand : Command
///     {
///         std::string sceneName;
///
///         bool operator==(const LoadSceneCommand&) const = default;
///     };
///
///     Dispatch(LoadSceneCommand{.sceneName = "Popup"});
///
/// The queue refuses a command equal to one that waits. A command with a member operator== compares by value, with
/// every command that inherits that same operator; any other compares by identity, so each dispatch of it runs.
///
/// A command goes to the handler of exactly its class. The instances of a template share one handler by naming their
/// common base: `using HandledAs = Base;`.
struct Command
{
    /// Only here to let a command default its own.
    bool operator==(const Command&) const = default;
};

/// Holds one command of any class. Its copies share that command, and so its identity.
class AnyCommand
{
public:
    AnyCommand() = default;

    template <std::derived_from<Command> T>
    AnyCommand(T command) : _held(New<Held<T>>(std::move(command), &T::operator==))
    {
    }

    /// The class whose handler gets the command.
    const TypeInfo& Type() const { return *_held->type; }

    /// Throws unless T is that class.
    template <std::derived_from<Command> T>
    T& As() const
    {
        return static_cast<T&>(Get(TypeOf<T>()));
    }

    explicit operator bool() const { return _held != nullptr; }
    bool operator==(const AnyCommand& other) const;
    size_t GetHashCode() const;

private:
    struct HeldBase : Object
    {
        Command* command = nullptr;
        const TypeInfo* type = nullptr;

        /// The class that declares the command's operator==, and that operator. Null when it compares by identity.
        const TypeInfo* comparedAs = nullptr;
        bool (*areEqual)(const Command&, const Command&) = nullptr;
    };

    template <class T>
    struct Held final : HeldBase
    {
        template <class Compared>
        Held(T&& heldValue, bool (Compared::*)(const Compared&) const) : value(std::move(heldValue))
        {
            command = &value;
            if constexpr (requires { typename T::HandledAs; }) {
                static_assert(std::is_base_of_v<typename T::HandledAs, T>);
                type = &TypeOf<typename T::HandledAs>();
            } else {
                type = &TypeOf<T>();
            }
            if constexpr (!std::is_same_v<Compared, Command>) {
                comparedAs = &TypeOf<Compared>();
                areEqual = [](const Command& a, const Command& b) {
                    return static_cast<const Compared&>(a) == static_cast<const Compared&>(b);
                };
            }
        }

        T value;
    };

    Command& Get(const TypeInfo& expected) const;

    Ref<HeldBase> _held;
};

} // namespace Vantor

template <>
struct std::hash<Vantor::AnyCommand>
{
    size_t operator()(const Vantor::AnyCommand& command) const { return command.GetHashCode(); }
};
