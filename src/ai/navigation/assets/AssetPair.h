#pragma once

#include "base/Namespaces.h"
#include "base/json/Json.h"
#include "base/math/Vector.h"

#include <span>

// Navigation supports, logic layers and occluders each come as two files: a JSON header and a payload of
// little-endian 32-bit numbers or of bytes. These are the means to read and write them.
namespace Quillon {

/// The three numbers of a header's list that begin at `3 * index`. Throws IndexError if the list is shorter.
Vector3 VectorAt(std::span<const float> numbers, int index = 0);
Json ToJsonList(Vector3 vector);

/// Reads a payload from its start. Reading past its end, or a float that is not finite, throws FormatError.
class PayloadReader
{
public:
    explicit PayloadReader(std::string_view payload) : _rest(payload) {}

    bool IsAtEnd() const { return _rest.empty(); }

    int ReadInt();
    float ReadFloat();
    Vector3 ReadVector();

private:
    std::string_view _rest;
};

class PayloadWriter
{
public:
    void Write(int value);
    void Write(float value);
    void Write(Vector3 vector);

    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

} // namespace Quillon
