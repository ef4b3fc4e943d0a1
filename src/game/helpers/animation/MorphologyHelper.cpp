/*
 * Holds the speed table of the soldier builds and turns a build's name into its index.
 */
#include "game/helpers/animation/MorphologyHelper.h"

#include "base/containers/Lists.h"

namespace Halberd::MorphologyHelper {

const OrderedMap<std::string, std::array<float, 3>>& MorphologiesToSpeed()
{
    static const OrderedMap<std::string, std::array<float, 3>> TABLE{
        {MAN_STD, {3.5f, 1.4f, 6.5f}},
        {FEM_STD, {3.5f, 1.4f, 6.5f}},
        {MAN_HVY, {3.0f, 1.4f, 3.0f}},
    };
    return TABLE;
}

int GetIndex(std::string_view morphology)
{
    // A name that is not found gives a negative index, raised here to 0.
    return std::max(IndexOf(MORPHOLOGIES, morphology), 0);
}

} // namespace Halberd::MorphologyHelper
