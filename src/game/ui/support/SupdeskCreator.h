#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Halberd {

class SupdeskManager;

/// Makes the support-ticket page from its template, and shows it once its request is filled in.
class SupdeskCreator final : public Component
{
    DECLARE_TYPE(SupdeskCreator, Component);

public:
    static void Describe(TypeBuilder<SupdeskCreator>& type);

    /// A hidden page at the origin of the parent.
    SupdeskManager& Create(SceneObject& parent) const;

    /// The page then closes itself when the player leaves it.
    void Show(SupdeskManager& manager) const;

private:
    Ref<Template> _supdeskTemplate;
};

} // namespace Halberd
