/*
 * Creates models by type and keeps them in a map keyed by their exact class, which serves lookup
 * and reset alike.
 */
#include "framework/game/Models.h"

#include "framework/data/DataStorage.h"
#include "framework/game/Game.h"

namespace Vantor {

void Models::CreateModels(const TypeList& types)
{
    for (const TypeInfo* type : types) {
        // Null entries in the list are skipped.
        if (type) {
            CreateModel(*type);
        }
    }
}

Object& Models::CreateModel(const TypeInfo& type)
{
    const Ref<IModel> model = type.Create<IModel>();
    // The model is constructed before this check, so a duplicate's constructor has already run
    // when the error is thrown.
    if (!_models.TryAdd(&type, model)) {
        throw ArgumentError("Model " + type.Name() + " has already been created");
    }
    if (auto* storage = Cast<DataStorage>(model)) {
        // Game declares data after models, so models may be created only once the game is fully
        // constructed.
        _game.data.BindDataStorage(storage);
    }
    return *model.GetObject();
}

Object* Models::Find(const TypeInfo& type) const
{
    const Ref<IModel>* model = _models.Find(&type);
    return model ? model->GetObject() : nullptr;
}

void Models::Reset()
{
    for (const Ref<IModel>& model : _models.Values()) {
        model->Reset();
    }
}

} // namespace Vantor
