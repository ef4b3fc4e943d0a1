#pragma once

#include "base/object/Handle.h"
#include "base/types/Type.h"

namespace Halberd {

class SocialModel;

/// The platform's game service: Play Games in a build for Android, Game Center otherwise.
namespace SocialStrategyPickHelper {

const TypeInfo& GetSocialModelType();
const TypeInfo& GetSocialServiceType();

/// The registered model of the chosen type.
Handle<SocialModel> GetSocialModel();

} // namespace SocialStrategyPickHelper
} // namespace Halberd
