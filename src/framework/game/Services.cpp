/*
 * Creates the services, updates the runtime ones and resets them all. Runtime services are kept in
 * a list of their own, so the update, hooked to the lifecycle, never visits plain ones; All joins
 * both lists where the difference does not matter.
 */
#include "framework/game/Services.h"

#include "base/containers/Lists.h"
#include "framework/core/Lifecycle.h"
#include "framework/game/Service.h"

namespace Vantor {

Services::Services(Lifecycle& lifecycle)
{
    lifecycle.onUpdate.Add({this, &Services::Update});
}

void Services::CreateServices(const TypeList& types)
{
    for (const TypeInfo* type : types) {
        if (type) {
            CreateService(*type);
        }
    }
}

Service& Services::CreateService(const TypeInfo& type)
{
    // Compares the exact class, so a service does not block the creation of one derived from it.
    if (FindIndex(All(), [&](const Ref<Service>& service) { return service->GetType() == type; }) >= 0) {
        throw InvalidOperationError("Service " + type.Name() + " has already been created");
    }
    const Ref<Service> service = type.Create<Service>();
    // Must follow the constructor, which fills the handler lists. A service whose binding throws
    // is not added to either list.
    service->BindHandlers();

    if (auto* runtimeService = Cast<RuntimeService>(service)) {
        _runtimeServices.emplace_back(runtimeService);
    } else {
        _services.push_back(service);
    }
    return *service;
}

void Services::Reset()
{
    for (const Ref<Service>& service : All()) {
        service->Reset();
    }
}

void Services::Update()
{
    // Indexing with a fresh size check tolerates growth of the list: a runtime service created
    // during an update is reached in the same pass.
    for (size_t index = 0; index < _runtimeServices.size(); ++index) {
        if (RuntimeService& service = *_runtimeServices[index]; !service.IsPaused()) {
            service.Update();
        }
    }
}

std::vector<Ref<Service>> Services::All() const
{
    std::vector<Ref<Service>> services = _services;
    AddRange(services, _runtimeServices);
    return services;
}

} // namespace Vantor
