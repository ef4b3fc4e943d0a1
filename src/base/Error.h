#pragma once

#include "base/Namespaces.h"

#include <stdexcept>
#include <string>

namespace Base {

/// The base of everything that the game throws. The engine catches at each callback, logs and goes on.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A caller passed a value that the operation does not accept.
class ArgumentError : public Error
{
public:
    using Error::Error;
};

/// The object is not in a state that allows the operation.
class InvalidOperationError : public Error
{
public:
    using Error::Error;
};

/// An empty reference was followed.
class NullError : public Error
{
public:
    using Error::Error;
};

/// A map lacks the key that was asked for.
class KeyNotFoundError : public Error
{
public:
    using Error::Error;
};

/// An index lies outside its list.
class IndexError : public Error
{
public:
    using Error::Error;
};

/// A value is not of the kind that was asked for.
class CastError : public Error
{
public:
    using Error::Error;
};

/// A text or a file is malformed.
class FormatError : public Error
{
public:
    using Error::Error;
};

/// A number does not fit the type it was converted to.
class OverflowError : public Error
{
public:
    using Error::Error;
};

/// A file could not be read or written.
class FileError : public Error
{
public:
    using Error::Error;
};

/// The work that was waited for has been cancelled.
class CancelledError : public Error
{
public:
    using Error::Error;
};

} // namespace Base
