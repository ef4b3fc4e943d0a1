/*
 * Looks models up by a class test and tears the whole collection down.
 */
#include "framework/tessel/ModelCollection.h"

namespace Tessel {

Object* ModelCollection::Find(ClassTest isWanted) const
{
    return FindFirstOfClass(models, isWanted);
}

void ModelCollection::Dispose()
{
    // Walks a copy, so a Destroy that adds or removes models cannot invalidate the iteration.
    for (const Ref<IModel>& model : std::vector(models)) {
        model->Destroy();
    }
    models.clear();
}

} // namespace Tessel
