#pragma once

#include "framework/core/TypeList.h"

namespace Vantor {

class Lifecycle;
class RuntimeService;
class Service;

/// Owns the services. Nobody looks one up: they are reached through their commands.
class Services final : public Object
{
    DECLARE_TYPE(Services, Object);

public:
    explicit Services(Lifecycle& lifecycle);

    void CreateServices(const TypeList& types);

    /// Creates the service and binds its handlers. Throws when the class has a service already.
    Service& CreateService(const TypeInfo& type);

    template <class T>
    T& CreateService()
    {
        return static_cast<T&>(CreateService(TypeOf<T>()));
    }

    /// The plain services first, then the runtime ones, each in the order of creation.
    void Reset();

private:
    void Update();
    std::vector<Ref<Service>> All() const;

    std::vector<Ref<Service>> _services;
    std::vector<Ref<RuntimeService>> _runtimeServices;
};

} // namespace Vantor
