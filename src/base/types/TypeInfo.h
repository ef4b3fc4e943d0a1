#pragma once

#include "base/object/Ref.h"
#include "base/types/ValueType.h"

#include <any>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Base {

/// Small values of any type attached to a class or a field, at most one of each type.
class MarkList
{
public:
    void Add(std::any mark) { _marks.push_back(std::move(mark)); }

    template <class Mark>
    const Mark* Find() const
    {
        for (const std::any& mark : _marks) {
            if (const Mark* found = std::any_cast<Mark>(&mark)) {
                return found;
            }
        }
        return nullptr;
    }

private:
    std::vector<std::any> _marks;
};

/// One described member. Its `instance` is the Object* of a class derived from Object, and the address of any other.
class FieldInfo
{
public:
    /// Reaches a member that has logic of its own.
    struct Accessor
    {
        virtual ~Accessor() = default;
        virtual void View(const void* owner, ValueViewer view) const = 0;
        virtual void Edit(void* owner, ValueEditor edit) const = 0;
    };

    const std::string& Name() const { return _name; }
    const ValueType& Type() const { return *_type; }
    bool IsRequired() const { return _isRequired; }

    /// False for a member that only takes values. It is read from JSON, but neither written nor copied.
    bool IsReadable() const { return _isReadable; }

    void View(const void* instance, ValueViewer view) const;

    /// Hands `edit` the value in place, or for a property a copy that then goes to the setter.
    void Edit(void* instance, ValueEditor edit) const;

    template <class M>
    const M* FindMark() const
    {
        return _marks.Find<M>();
    }

    /// Content must give this field a value.
    FieldInfo& Required()
    {
        _isRequired = true;
        return *this;
    }

    FieldInfo& Mark(std::any mark)
    {
        _marks.Add(std::move(mark));
        return *this;
    }

private:
    friend class TypeBuilderBase;

    std::string _name;
    const ValueType* _type = nullptr;
    void* (*_toOwner)(const void* instance) = nullptr;
    std::ptrdiff_t _offset = 0;
    std::unique_ptr<Accessor> _accessor;
    MarkList _marks;
    bool _isRequired = false;
    bool _isReadable = true;
};

/// A method that content may call by name, such as the target of an animation event.
struct MethodInfo
{
    virtual ~MethodInfo() = default;

    /// A method without a parameter ignores the argument.
    virtual void Invoke(Object& target, const Json& argument) const = 0;

    std::string name;

    /// Null when the method takes nothing.
    const ScalarType* parameter = nullptr;
};

/// The descriptor of a class: its name, base, factory, marks, fields and methods. There is one per class, so
/// descriptors compare by address. See Type.h for how to describe a class.
class TypeInfo
{
public:
    using Factory = Ref<Object> (*)();

    TypeInfo(std::string_view qualifiedName, const TypeInfo* parent, Factory factory, void (*describe)(TypeInfo&));
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;
    ~TypeInfo();

    const std::string& Name() const { return _name; }
    const std::string& QualifiedName() const { return _qualifiedName; }
    const TypeInfo* Parent() const { return _parent; }

    /// True for the class itself and for each of its bases.
    bool IsA(const TypeInfo& other) const
    {
        return other._lineage.size() <= _lineage.size() && _lineage[other._lineage.size() - 1] == &other;
    }

    bool CanCreate() const { return _factory != nullptr; }

    /// Throws for an abstract class, one without a default constructor, and one that is not an Object.
    Ref<Object> Create() const;

    template <class T>
    Ref<T> Create() const
    {
        return &CastOrThrow<T>(*Create());
    }

    /// The inherited fields first, each class's in the order described.
    const std::vector<const FieldInfo*>& Fields() const { return _fields; }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    template <class M>
    const M* FindOwnMark() const
    {
        return _marks.Find<M>();
    }

    /// The class's own mark, or else that of its nearest base.
    template <class M>
    const M* FindMark() const
    {
        const M* mark = FindOwnMark<M>();
        return mark || !_parent ? mark : _parent->FindMark<M>();
    }

    bool operator==(const TypeInfo& other) const { return this == &other; }

private:
    friend class TypeBuilderBase;

    std::string _qualifiedName;
    std::string _name;
    const TypeInfo* _parent;
    Factory _factory;
    std::vector<const TypeInfo*> _lineage;
    std::deque<FieldInfo> _ownFields;
    std::vector<const FieldInfo*> _fields;
    std::vector<std::unique_ptr<MethodInfo>> _methods;
    MarkList _marks;
};

/// The untyped part of TypeBuilder.
class TypeBuilderBase
{
public:
    explicit TypeBuilderBase(TypeInfo& type) : _type(type) {}

    void Mark(std::any mark) { _type._marks.Add(std::move(mark)); }

protected:
    using ToOwner = void* (*)(const void* instance);

    FieldInfo& AddField(std::string_view name, const ValueType& type, ToOwner toOwner, std::ptrdiff_t offset);

    /// Both take ownership of what they are given.
    FieldInfo& AddProperty(std::string_view name, const ValueType& type, ToOwner toOwner, FieldInfo::Accessor* accessor,
                           bool isReadable);
    void AddMethod(std::string_view name, const ScalarType* parameter, MethodInfo* method);

private:
    TypeInfo& _type;
};

template <class T>
const TypeInfo& TypeOf();

} // namespace Base
