/*
 * Builds the object tree of a scene, template or model by applying YAML files on top of each
 * other. ApplyFile sets up a file's variables and calls Apply, which first applies the template
 * named by "use" and then the body's own members, so that the user's values override the
 * template's. New and existing children go through Apply again and may use templates too. The
 * stack of open paths tells which file is being applied, stops a template from containing itself,
 * and shows whether a model is used inside another.
 */
#include "content-tool/scenes/ObjectExpander.h"

#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"

#include <algorithm>
#include <fmt/format.h>

namespace ContentTool {
namespace {

constexpr std::string_view USE_KEY = "use";
constexpr std::string_view PARAMETERS_KEY = "params";
constexpr std::string_view WITHOUT_KEY = "without";
constexpr std::string_view NEW_CHILD_PREFIX = "/";
constexpr std::string_view EXISTING_CHILD_PREFIX = "./";

bool IsComponentKey(std::string_view key)
{
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

template <class T>
T* FindByKey(std::vector<T>& list, std::string_view key)
{
    // The result points into the list and is lost when the list grows or shrinks.
    const auto found = std::ranges::find(list, key, &T::key);
    return found == list.end() ? nullptr : &*found;
}

/// Follows a path such as "./Panel/Label".
AuthoredObject& Descend(AuthoredObject& object, std::string_view path, const YamlNode& asker)
{
    AuthoredObject* current = &object;
    // "./Panel/Label" splits into ".", "Panel" and "Label"; the "." stays at the object itself.
    for (const std::string& step : Strings::Split(path, '/')) {
        AuthoredObject* next = step == "." ? current : FindByKey(current->children, step);
        if (!next) {
            asker.Fail(fmt::format("'{}' has no child '{}'", current->key, step));
        }
        current = next;
    }
    return *current;
}

/// `item` is a component's class, or the path of a child.
void Remove(AuthoredObject& object, const YamlNode& item)
{
    const std::string& name = item.Text();
    if (name.starts_with(EXISTING_CHILD_PREFIX)) {
        // The key is copied, because erasing moves the children about while it is still being
        // compared.
        const std::string key = Descend(object, name, item).key;
        // For "./Panel/Label" the parent is "./Panel"; for "./Label" it is ".", the object itself.
        AuthoredObject& parent = Descend(object, name.substr(0, name.rfind('/')), item);
        std::erase_if(parent.children, [&](const AuthoredObject& child) { return child.key == key; });
    } else if (std::erase_if(object.components, [&](const YamlNode& listed) { return listed.key == name; }) == 0) {
        item.Fail(fmt::format("'{}' has no component '{}'", object.key, name));
    }
}

void ApplyComponent(AuthoredObject& object, const YamlNode& fields)
{
    const YamlNode component{
        .kind = YamlNode::Kind::MAP, .key = fields.key, .location = fields.location, .children = fields.Members()};
    // A class named again changes the component that is there and keeps its other fields. A second
    // component of the class needs a key of its own, such as one ending in "#2".
    if (YamlNode* existing = FindByKey(object.components, component.key)) {
        existing->Merge(component);
    } else {
        object.components.push_back(component);
    }
}

/// The numbers of "0..8", both ends included.
std::vector<int> ParseRange(std::string_view range, const YamlNode& asker)
{
    const std::vector<std::string> ends = Strings::Split(range, "..");
    const auto first = Numbers::TryParse<int16_t>(ends.front());
    const auto last = Numbers::TryParse<int16_t>(ends.back());
    // Reading the ends as int16_t bounds the list and keeps the loop's int from overflowing.
    // "0..8" gives nine numbers, and "3..1" gives none.
    if (ends.size() != 2 || !first || !last) {
        asker.Fail(fmt::format("'{{{}}}' is no range such as {{0..8}}", range));
    }

    std::vector<int> numbers;
    for (int number = *first; number <= *last; ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

} // namespace

AuthoredObject ObjectExpander::Expand()
{
    AuthoredObject root{.key = _source.Name()};
    // Nobody uses the outermost file, so the empty node leaves its parameters at their defaults.
    ApplyFile(root, _source.Path(), YamlNode(), Variables(_source.Theme()));
    return root;
}

void ObjectExpander::ApplyFile(AuthoredObject& object, const std::string& path, const YamlNode& user,
                               const Variables& userVariables)
{
    const YamlNode& body = _source.RawYaml(path);
    // Starts from the theme alone: a file sees its user's variables only through its parameters.
    Variables variables(_source.Theme());
    if (const YamlNode* parameters = body.Find(PARAMETERS_KEY)) {
        for (const YamlNode& parameter : parameters->Members()) {
            const YamlNode* given = user.Find(parameter.key);
            // A given value is resolved in the user's terms. A default is resolved in the file's
            // own, and so can refer to parameters declared above it.
            variables.Set(parameter.key, given ? userVariables.Resolve(*given) : variables.Resolve(parameter));
        }
    }

    _openPaths.push_back(path);
    Apply(object, body, variables);
    _openPaths.pop_back();

    // Asked after the path is popped, or the model would find itself open and never count as
    // finished. A model being compiled is assembled once, with the shapes of the models it uses
    // already in its tree.
    if (IsFinishedModel(path)) {
        _meshes = AssembleModel(object, path);
    }
}

void ObjectExpander::Apply(AuthoredObject& object, const YamlNode& body, const Variables& variables)
{
    const YamlNode* parameters = body.Find(USE_KEY) ? ApplyTemplate(object, body, variables) : nullptr;
    // Compared by address, so RawYaml has to return the same node for a path each time. Elsewhere
    // than at the root, "params" is an ordinary member.
    const bool isRootOfFile = &body == &_source.RawYaml(_openPaths.back());
    // Set after the template was applied, so that the object is located where it is used and not
    // in the template.
    object.fields.location = body.location;

    for (const YamlNode& member : body.Members()) {
        // An argument has already reached the template as a parameter and must not become a field
        // of the object as well.
        const bool isArgument = parameters && parameters->Find(member.key);
        const bool isDeclaration = isRootOfFile && member.key == PARAMETERS_KEY;
        if (member.key != USE_KEY && !isArgument && !isDeclaration) {
            ApplyMember(object, member, variables);
        }
    }
}

const YamlNode* ObjectExpander::ApplyTemplate(AuthoredObject& object, const YamlNode& body, const Variables& variables)
{
    const std::string path = FindTemplate(variables.Resolve(body.At(USE_KEY)));
    const YamlNode& root = _source.RawYaml(path);
    // RebaseReferences looks the file up here to find the object at which a leading slash starts.
    object.templateFiles.push_back(root.location.file);
    ApplyFile(object, path, body, variables);
    // A finished model gives null, so values that its user sets under a parameter's name are
    // applied as ordinary members too.
    return IsFinishedModel(path) ? nullptr : root.Find(PARAMETERS_KEY);
}

void ObjectExpander::ApplyMember(AuthoredObject& object, const YamlNode& member, const Variables& variables)
{
    // Members take effect in the order written, so a child must be added before "./" changes it or
    // "without" removes it. Children are passed on unresolved, as AddChildren may yet set "index"
    // for them.
    if (member.key.starts_with(NEW_CHILD_PREFIX)) {
        AddChildren(object, member, variables);
    } else if (member.key.starts_with(EXISTING_CHILD_PREFIX)) {
        Apply(Descend(object, member.key, member), member, variables);
    } else if (IsComponentKey(member.key)) {
        ApplyComponent(object, variables.Resolve(member));
    } else if (member.key == WITHOUT_KEY) {
        const YamlNode items = variables.Resolve(member);
        for (const YamlNode& item : items.Items()) {
            Remove(object, item);
        }
    } else if (YamlNode* field = object.fields.Find(member.key)) {
        *field = variables.Resolve(member);
    } else {
        object.fields.children.push_back(variables.Resolve(member));
    }
}

void ObjectExpander::AddChildren(AuthoredObject& parent, const YamlNode& body, const Variables& variables)
{
    const std::string key = body.key.substr(NEW_CHILD_PREFIX.size());
    const size_t open = key.find('{');
    // Without a '{' the search starts at npos and finds nothing, so one test covers both braces.
    const size_t close = key.find('}', open);
    if (close == std::string::npos) {
        AddChild(parent, key, body, variables);
        return;
    }

    // A copy, so that "index" is not seen by the members that follow. "/Post{0..2}Left" adds
    // Post0Left, Post1Left and Post2Left.
    Variables numbered = variables;
    for (const int index : ParseRange(key.substr(open + 1, close - open - 1), body)) {
        const std::string number = std::to_string(index);
        numbered.Set("index", {.location = body.location, .text = number});
        AddChild(parent, key.substr(0, open) + number + key.substr(close + 1), body, numbered);
    }
}

void ObjectExpander::AddChild(AuthoredObject& parent, std::string key, const YamlNode& body, const Variables& variables)
{
    // Paths are split at slashes, and a colon has a meaning of its own in references.
    if (key.empty() || key.find_first_of("/:") != std::string::npos) {
        body.Fail(fmt::format("'{}' is no name for an object", key));
    }
    if (FindByKey(parent.children, key)) {
        body.Fail(fmt::format("'{0}' has a child '{1}' already; './{1}' changes it", parent.key, key));
    }
    // The reference stays valid because Apply changes only the new child and what is below it, not
    // the parent's list.
    Apply(parent.children.emplace_back(AuthoredObject{.key = std::move(key)}), body, variables);
}

bool ObjectExpander::IsFinishedModel(const std::string& path) const
{
    const auto isModel = [](const std::string& file) { return file.ends_with(MODEL_SUFFIX); };
    return isModel(path) && std::ranges::none_of(_openPaths, isModel);
}

std::string ObjectExpander::FindTemplate(const YamlNode& name)
{
    for (const char* suffix : {PART_SUFFIX, TEMPLATE_SUFFIX, MODEL_SUFFIX}) {
        const std::string path = name.Text() + suffix;
        // Must come before the file is opened again, or the expansion would never end.
        if (Contains(_openPaths, path)) {
            name.Fail(fmt::format("'{}' contains itself", name.text));
        }
        if (_source.Exists(path)) {
            return path;
        }
    }
    // Fail throws, so nothing needs to be returned here.
    name.Fail(fmt::format("there is no template or part '{}'", name.text));
}

} // namespace ContentTool
