#pragma once

#include "base/Namespaces.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
}

/// Describes animators for the log. States are given by the hashes of their full paths.
namespace Quillon::AnimatorExtension {

/// Every layer and every parameter.
std::string LogAnimator(const Animator* animator);

/// A negative layer stands for all layers, and no parameters for all parameters.
std::string LogAnimator(const Animator* animator, int selectedLayer,
                        const std::vector<std::string_view>& selectedParameters);

std::string LogLayer(const Animator& animator, int selectedLayer);
std::string LogParameter(const Animator& animator, const std::vector<std::string_view>& selectedParameters);

} // namespace Quillon::AnimatorExtension
