#pragma once

#include "base/math/Vector.h"
#include "base/types/Type.h"

namespace Quillon {

/// What one event does to pleasure, arousal and dominance. Each axis holds a force, a decrease and a time.
class Stimulus final : public Object
{
    DECLARE_TYPE(Stimulus, Object);

public:
    Vector3 p;
    Vector3 a;
    Vector3 d;

    static void Describe(TypeBuilder<Stimulus>& type);

    void SetP(float force, float decrease, float time) { p = {force, decrease, time}; }
    void SetA(float force, float decrease, float time) { a = {force, decrease, time}; }
    void SetD(float force, float decrease, float time) { d = {force, decrease, time}; }
    void Add(const Stimulus& other);
    void Reset();
};

} // namespace Quillon
