#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"

#include <array>

/// The builds that soldiers come in.
namespace Halberd::MorphologyHelper {

inline constexpr char MAN_STD[] = "ManStd";
inline constexpr char FEM_STD[] = "FemStd";
inline constexpr char MAN_HVY[] = "ManHvy";
inline constexpr std::array<std::string_view, 3> MORPHOLOGIES{MAN_STD, FEM_STD, MAN_HVY};

/// The three speeds of each morphology, in metres a second.
const OrderedMap<std::string, std::array<float, 3>>& MorphologiesToSpeed();

/// An unknown morphology counts as the first.
int GetIndex(std::string_view morphology);

} // namespace Halberd::MorphologyHelper
