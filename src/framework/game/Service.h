#pragma once

#include "framework/core/GameAccessor.h"
#include "framework/data/DataHandlerStorage.h"

namespace Vantor {

/// Logic that lives for the whole run and works on commands. It names its handlers in its constructor, where the
/// models and the states exist already:
///
///     SceneService::SceneService()
///     {
///         BindCommand(&SceneService::OnLoadScene);
///     }
class Service : public VantorBase
{
    DECLARE_TYPE(Service, VantorBase);

public:
    void Reset() { OnReset(); }

protected:
    /// On a soft restart: drop whatever belongs to the run that ends.
    virtual void OnReset() {}

    /// Makes the method the one handler of its parameter's class.
    template <class Owner, class C>
    void BindCommand(void (Owner::*handler)(C&))
    {
        using CommandClass = std::remove_const_t<C>;
        const auto handle = [self = static_cast<Owner*>(this), handler](const AnyCommand& command) {
            (self->*handler)(command.As<CommandClass>());
        };
        AddCommandHandler(TypeOf<CommandClass>(), {this, handle});
    }

    /// Hands the method a fresh record whenever an answer of the server has a member under the record's data id.
    template <class Owner, class Record, class Request>
    void BindData(void (Owner::*handler)(Ref<Record>, Request*))
    {
        _dataHandlers.push_back(New<DataHandlerStorage>(static_cast<Owner*>(this), handler));
    }

private:
    friend class Services;

    using Handler = Delegate<void(const AnyCommand&)>;

    void AddCommandHandler(const TypeInfo& commandType, Handler handler);
    void BindHandlers();

    OrderedMap<const TypeInfo*, Handler> _commandHandlers;
    std::vector<Ref<DataHandlerStorage>> _dataHandlers;
};

/// A service that is also updated in every frame, in the order of creation and before any other listener.
class RuntimeService : public Service
{
    DECLARE_TYPE(RuntimeService, Service);

public:
    bool IsPaused() const { return _isPaused; }

protected:
    virtual void Update() = 0;

    void Pause() { _isPaused = true; }
    void Run() { _isPaused = false; }

private:
    friend class Services;

    bool _isPaused = false;
};

} // namespace Vantor
