#pragma once

#include "engine/scene/SceneObject.h"

namespace Halberd::SoldierPreviewHelper {

/// A copy of the template under a name of its own, to stand in while a soldier's model loads. Null without a template.
SceneObject* GetPlaceholderSoldier(const SceneObject* placeholderTemplate, std::string_view requester);

} // namespace Halberd::SoldierPreviewHelper
