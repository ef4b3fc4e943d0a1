#pragma once

#include "base/object/Global.h"
#include "base/object/Ref.h"
#include "base/types/TypeRegistry.h"

namespace Halberd {

/// Finds the logic of a tutorial trigger, action or condition type by its class's name: the type's name followed by
/// "Logic". The classes are those that RegisterTutorialTypes adds.
namespace TutorialLogicRegistry {

/// Null when no registered class of that name derives from Base.
template <class Base>
Ref<Base> Create(const std::string& typeName)
{
    const TypeInfo* type = Global<TypeRegistry>().Find(typeName + "Logic");
    if (!type || !type->IsA(TypeOf<Base>()) || !type->CanCreate()) {
        return nullptr;
    }
    return type->Create<Base>();
}

} // namespace TutorialLogicRegistry

} // namespace Halberd
