#pragma once

#include "framework/core/IModel.h"
#include "framework/core/TypeList.h"

namespace Vantor {

class Game;

/// The one model of each class. A model is not found through its base.
class Models
{
public:
    explicit Models(Game& game) : _game(game) {}

    void CreateModels(const TypeList& types);

    /// Also binds a model that is a DataStorage. Throws when the class has a model already.
    Object& CreateModel(const TypeInfo& type);

    template <std::derived_from<IModel> T>
    T& CreateModel()
    {
        return static_cast<T&>(CreateModel(TypeOf<T>()));
    }

    template <std::derived_from<IModel> T>
    Handle<T> GetModel() const
    {
        return static_cast<T*>(Find(TypeOf<T>()));
    }

    Object* Find(const TypeInfo& type) const;

    /// Resets the models in the order of their creation.
    void Reset();

private:
    Game& _game;
    OrderedMap<const TypeInfo*, Ref<IModel>> _models;
};

} // namespace Vantor
