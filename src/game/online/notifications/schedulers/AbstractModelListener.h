#pragma once

#include "base/types/Type.h"

#include <vector>

namespace Halberd {

/// Watches some models for as long as it is bound to them. It may be bound again after it was unbound.
class AbstractModelListener : public Object
{
    DECLARE_TYPE(AbstractModelListener, Object);

public:
    bool IsInitialized() const { return _initializationCompleted; }

    /// Does nothing while it is bound.
    void BindModel(std::vector<Handle<Object>> models);
    void UnbindModel();

    /// Unbinds and binds again to the same models, which runs whatever binding runs. Does nothing while unbound.
    void Rebind();
    void Dispose();

protected:
    /// The model of exactly this class among those it was last bound to, or null.
    template <class T>
    T* GetModel() const
    {
        return static_cast<T*>(FindModel(TypeOf<T>()));
    }

    virtual void OnBindModel() {}
    virtual void OnUnbindModel() {}
    virtual void OnDispose() {}

private:
    Object* FindModel(const TypeInfo& type) const;

    std::vector<Handle<Object>> _models;
    bool _initializationCompleted = false;
};

} // namespace Halberd
