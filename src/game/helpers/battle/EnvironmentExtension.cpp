/*
 * Keeps services for AI worlds in one program-wide list, searched from front to back by world and
 * class. Add clears stale and replaced entries before it appends, which keeps at most one entry
 * for each pair of world and class.
 */
#include "game/helpers/battle/EnvironmentExtension.h"

#include "ai/runtime/world/Environment.h"
#include "base/object/Global.h"

#include <algorithm>

namespace Halberd {
namespace {

struct WorldService
{
    Handle<Quillon::Environment> world;
    const TypeInfo* type = nullptr;
    Ref<Object> service;
};

std::vector<WorldService>& Services()
{
    return Global<std::vector<WorldService>>();
}

} // namespace

void EnvironmentExtension::Add(Quillon::Environment& world, const TypeInfo& type, Ref<Object> service)
{
    std::vector<WorldService>& services = Services();
    std::erase_if(services, [&](const WorldService& entry) {
        // The empty handle is tested first, because IsDisposed is called through it.
        return !entry.world || entry.world->IsDisposed() || (entry.world.Get() == &world && entry.type == &type);
    });
    services.push_back({.world = &world, .type = &type, .service = std::move(service)});
}

Object* EnvironmentExtension::Find(const Quillon::Environment& world, const TypeInfo& type)
{
    for (const WorldService& entry : Services()) {
        // Classes are compared by the address of their TypeInfo, so a service added as a derived
        // class is not found under its base.
        if (entry.world.Get() == &world && entry.type == &type) {
            return entry.service.Get();
        }
    }
    return nullptr;
}

} // namespace Halberd
