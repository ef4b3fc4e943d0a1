#pragma once

#include "framework/tessel/ClassTest.h"
#include "framework/tessel/IModel.h"

namespace Tessel {

/// Models in the order in which they were added. A lookup takes the first that is of the class or derives from it.
class ModelCollection
{
public:
    /// When the collection has a T already, resets that one instead.
    template <std::derived_from<IModel> T>
    void AddModel()
    {
        if (const Handle<T> existing = GetModel<T>()) {
            existing->Reset();
        } else {
            models.push_back(New<T>());
        }
    }

    template <class T>
    Handle<T> GetModel() const
    {
        return Cast<T>(Find(&IsOfClass<T>));
    }

    Object* Find(ClassTest isWanted) const;

    /// Destroys the models in order and lets go of them.
    void Dispose();

    std::vector<Ref<IModel>> models;
};

} // namespace Tessel
