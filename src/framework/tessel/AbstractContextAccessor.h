#pragma once

#include "framework/tessel/ClassTest.h"
#include "framework/tessel/IModel.h"

namespace Tessel {

class AbstractContext;

/// The context's lookups of models and services. Services, controllers and views have them through IContextAccessor;
/// any other code calls them by their full name.
class AbstractContextAccessor
{
public:
    /// The first T among the global models, then the current context's, then those of its own slaves. Empty if none.
    template <class T>
    static Handle<T> GetModel()
    {
        static_assert(std::is_base_of_v<IModel, T> || !std::is_base_of_v<Object, T>, "This is not a Tessel model");
        return Cast<T>(FindModel(&IsOfClass<T>));
    }

    /// The first T among the current context's services, then its slaves' at any depth. Empty if none.
    template <class T>
    static Handle<T> GetService()
    {
        return Cast<T>(FindService(&IsOfClass<T>));
    }

    /// The current context, whichever one the caller was bound into.
    static Handle<AbstractContext> Context();

private:
    static Object* FindModel(ClassTest isWanted);
    static Object* FindService(ClassTest isWanted);
};

} // namespace Tessel
