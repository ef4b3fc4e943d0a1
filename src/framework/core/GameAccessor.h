#pragma once

#include "base/tasks/Task.h"
#include "framework/commands/Command.h"
#include "framework/core/IModel.h"

namespace Vantor {

class IAssets;
class IDeprecatedAssets;
class IBundles;
class Lifecycle;
class PopupManager;
class Routiner;
class StateController;

template <class T>
class StateMachine;

using ApplicationStateMachine = StateMachine<StateController>;

/// The short ways to Game's parts, inherited by services, states, popups and views. Any other code may inherit them
/// too, or call them by their full name. They are defined beside Game, in framework/game/, whose parts they reach: the
/// parts themselves include this.
class GameAccessor
{
public:
    /// The model of exactly this class. Empty when the application mode has none.
    template <class T>
    static Handle<T> GetModel()
    {
        static_assert(std::is_base_of_v<IModel, T>, "This is not a core model; a Tessel one has its own lookup");
        return static_cast<T*>(FindModel(TypeOf<T>()));
    }

    /// The application state of exactly this class, or empty.
    template <class T>
    static Handle<T> GetState()
    {
        return static_cast<T*>(FindState(TypeOf<T>()));
    }

    /// Queues the command for the next late update, unless an equal one is waiting.
    static void Dispatch(AnyCommand command);

    /// Has the command handled at once.
    static void Execute(const AnyCommand& command);

    /// Queues the command at once, and gives a task that lasts until the next frame.
    static Task<> DispatchAsync(AnyCommand command);

    static ApplicationStateMachine& StateMachine();
    static Vantor::Lifecycle& Lifecycle();
    static Vantor::Routiner& Routiner();
    static PopupManager& Popup();

    /// Each throws when the application has not supplied the part.
    static IAssets& Assets();
    static IDeprecatedAssets& AssetsLoader();
    static IBundles& Bundles();

private:
    static Object* FindModel(const TypeInfo& type);
    static Object* FindState(const TypeInfo& type);
};

/// The base of the core framework's objects that reach Game: services, start-up jobs, strategies.
class VantorBase : public Object, public GameAccessor
{
    DECLARE_TYPE(VantorBase, Object);
};

} // namespace Vantor
