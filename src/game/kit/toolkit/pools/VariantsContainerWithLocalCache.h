#pragma once

#include "base/containers/Lists.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"

namespace Halberd {

/// Shows one of several templates of a widget, each made when it is first asked for.
template <class T>
class VariantsContainerWithLocalCache : public Component
{
    DECLARE_TYPE(VariantsContainerWithLocalCache, Component);

public:
    static void Describe(TypeBuilder<VariantsContainerWithLocalCache>& type)
    {
        type.Field("widgetTemplates", &Self::_widgetTemplates);
    }

    void SetVariant(int index)
    {
        T& widget = GetWidget(index);
        if (_currentWidget == &widget) {
            return;
        }
        if (_currentWidget) {
            _currentWidget->Owner().SetActive(false);
        }
        _currentWidget = &widget;
        PrepareWidgetBeforeActivate();
        widget.Owner().SetActive(true);
    }

    T& GetWidget(int index)
    {
        _localCache.resize(_widgetTemplates.size());
        if (!At(_localCache, index)) {
            _localCache[index] = &Instantiate(*_widgetTemplates[index], &Owner()).template RequireComponent<T>();
        }
        return *_localCache[index];
    }

protected:
    /// Fills `_currentWidget`.
    virtual void PrepareWidgetBeforeActivate() = 0;

    Handle<T> _currentWidget;

private:
    std::vector<Ref<Template>> _widgetTemplates;
    std::vector<Handle<T>> _localCache;
};

} // namespace Halberd
