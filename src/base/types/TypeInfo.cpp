/*
 * Builds class descriptors and reaches described members through them. The TypeInfo constructor
 * starts from the parent's lineage and fields, then runs the class's describe function, which adds
 * to the descriptor through TypeBuilderBase. Afterwards View and Edit turn an instance into its
 * owner's address and go through an accessor or a plain offset.
 */
#include "base/types/TypeInfo.h"

#include "base/types/Type.h"

#include <fmt/format.h>

namespace Base {
namespace {

/// "Halberd::Popup<Halberd::Offer>" gives "Popup<Halberd::Offer>".
std::string_view WithoutNamespace(std::string_view name)
{
    // The search runs backwards from the first '<', so separators inside template arguments are
    // not considered. Without a '<' it covers the whole name.
    const size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

} // namespace

void FieldInfo::View(const void* instance, ValueViewer view) const
{
    // The offset counts from the described class, whose address may differ from that of its Object
    // base, so the instance is converted first.
    const void* owner = _toOwner(instance);
    if (_accessor) {
        _accessor->View(owner, view);
    } else {
        view(static_cast<const std::byte*>(owner) + _offset);
    }
}

void FieldInfo::Edit(void* instance, ValueEditor edit) const
{
    void* owner = _toOwner(instance);
    if (_accessor) {
        _accessor->Edit(owner, edit);
    } else {
        edit(static_cast<std::byte*>(owner) + _offset);
    }
}

TypeInfo::TypeInfo(std::string_view qualifiedName, const TypeInfo* parent, Factory factory, void (*describe)(TypeInfo&))
    : _qualifiedName(qualifiedName), _name(WithoutNamespace(qualifiedName)), _parent(parent), _factory(factory)
{
    // The parent's entries go first, which puts each class in the lineage at its own depth; IsA
    // relies on that index.
    if (parent) {
        _lineage = parent->_lineage;
        _fields = parent->_fields;
    }
    _lineage.push_back(this);
    // Runs last, because AddField checks new names against the inherited fields as well.
    if (describe) {
        describe(*this);
    }
}

TypeInfo::~TypeInfo() = default;

Ref<Object> TypeInfo::Create() const
{
    if (!_factory) {
        throw InvalidOperationError(fmt::format("A {} cannot be created from its descriptor", _name));
    }
    return _factory();
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const
{
    for (const FieldInfo* field : _fields) {
        if (field->Name() == name) {
            return field;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const
{
    for (const std::unique_ptr<MethodInfo>& method : _methods) {
        if (method->name == name) {
            return method.get();
        }
    }
    // Methods are not copied from the parent, so a class's own method hides an inherited one of
    // the same name.
    return _parent ? _parent->FindMethod(name) : nullptr;
}

FieldInfo& TypeBuilderBase::AddField(std::string_view name, const ValueType& type, ToOwner toOwner,
                                     std::ptrdiff_t offset)
{
    if (_type.FindField(name)) {
        throw InvalidOperationError(fmt::format("{} describes the field '{}' twice", _type.Name(), name));
    }
    // A deque does not move its elements when it grows at the end, so the pointers in `_fields`,
    // also those copied into derived descriptors, stay valid.
    FieldInfo& field = _type._ownFields.emplace_back();
    field._name = name;
    field._type = &type;
    field._toOwner = toOwner;
    field._offset = offset;
    _type._fields.push_back(&field);
    return field;
}

FieldInfo& TypeBuilderBase::AddProperty(std::string_view name, const ValueType& type, ToOwner toOwner,
                                        FieldInfo::Accessor* accessor, bool isReadable)
{
    // Ownership is taken before AddField, which throws on a duplicate name and would otherwise
    // leak the accessor.
    std::unique_ptr<FieldInfo::Accessor> owned(accessor);
    FieldInfo& field = AddField(name, type, toOwner, 0);
    field._accessor = std::move(owned);
    field._isReadable = isReadable;
    return field;
}

void TypeBuilderBase::AddMethod(std::string_view name, const ScalarType* parameter, MethodInfo* method)
{
    _type._methods.emplace_back(method);
    method->name = name;
    method->parameter = parameter;
}

// The root of every described class is described here, where the descriptors are.
const TypeInfo& Object::GetType() const
{
    return TypeOf<Object>();
}

const std::string& Object::TypeName() const
{
    return GetType().Name();
}

} // namespace Base
