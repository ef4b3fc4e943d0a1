/*
 * Describes, adds up and clears the three vectors of a stimulus.
 */
#include "ai/foundation/blackboard/Stimulus.h"

#include "base/types/MathCodecs.h"

namespace Quillon {

void Stimulus::Describe(TypeBuilder<Stimulus>& type)
{
    type.Field("p", &Stimulus::p);
    type.Field("a", &Stimulus::a);
    type.Field("d", &Stimulus::d);
}

// Decreases and times are summed like forces: {1, 2, 3} plus {4, 0, 1} gives {5, 2, 4}.
void Stimulus::Add(const Stimulus& other)
{
    p += other.p;
    a += other.a;
    d += other.d;
}

void Stimulus::Reset()
{
    p = Math::ZERO;
    a = Math::ZERO;
    d = Math::ZERO;
}

} // namespace Quillon
