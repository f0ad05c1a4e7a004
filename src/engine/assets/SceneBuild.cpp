/*
 * Turns parsed scene and template files into objects in two phases. First the entries are walked:
 * objects and components are created, templates are expanded with their parameters, and field
 * values, shorthands and event bindings are queued. Finish then applies the queue, so a "$name"
 * may refer to an object written later in the file. Each file or template use has its own scope of
 * names, and a node that carries a scope keeps it wherever it is inserted. Mistakes go to the sink
 * if there is one and are thrown otherwise.
 */
#include "engine/assets/SceneBuild.h"

#include "base/Text.h"
#include "engine/scene/ComponentType.h"

#include <cctype>

namespace scene_build {

namespace {
// Limits how deeply templates may use one another, which also ends a template that uses itself.
constexpr int maxDepth = 24;
const char* const entryKeys[] = {"name", "use", "with", "active", "components", "children", "slot"};

bool IsEntryKey(std::string_view key) {
    for (auto k : entryKeys)
        if (key == k) return true;
    return false;
}
/// Control events are authored beside the components: onClick, onValueChanged ...
bool IsBindingKey(std::string_view key) {
    // "onClick" passes; "on" is too short and "once" has a lowercase third letter.
    return key.size() > 2 && key.starts_with("on") && std::isupper(static_cast<unsigned char>(key[2]));
}
bool StartsReference(std::string_view s) {
    // A letter or underscore must follow the dollar sign, so "$5" stays plain text.
    return s.size() > 1 && s[0] == '$' && (std::isalpha(static_cast<unsigned char>(s[1])) || s[1] == '_');
}
std::string ScalarText(const SceneNode& n) {
    return n.IsScalar() ? n.scalar : std::string();
}
/// Copies `node`, marking every part that has no scope yet as belonging to `scope`.
SceneNode Tagged(const SceneNode& node, int scope) {
    SceneNode copy = node;
    std::vector<SceneNode*> stack{&copy};
    while (!stack.empty()) {
        SceneNode* n = stack.back();
        stack.pop_back();
        // A part that already has a scope came from elsewhere, so it and everything below it keep
        // their own.
        if (n->scope >= 0) continue;
        n->scope = scope;
        for (auto& i : n->items)
            stack.push_back(&i);
        for (auto& [k, v] : n->members)
            stack.push_back(&v);
    }
    return copy;
}
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
/// Puts the text of scalar parameters in place of "$name" inside a longer text: "Shop.Buy($item)".
std::string SpliceParameters(const std::string& text, const std::map<std::string, SceneNode, std::less<>>& values) {
    if (text.find('$') == std::string::npos) return text;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        // Runs only from a dollar sign, to the end of the name after it. With item set to Sword,
        // "Shop.Buy($item)" becomes "Shop.Buy(Sword)".
        while (text[i] == '$' && end < text.size() && IsNameChar(text[end]))
            ++end;
        auto it = end > i + 1 ? values.find(std::string_view(text).substr(i + 1, end - i - 1)) : values.end();
        if (it != values.end() && it->second.IsScalar()) {
            out += it->second.scalar;
            i = end;
        } else {
            // A lone dollar sign, an unknown name or a parameter that is a list or map is copied
            // as it stands, one character at a time.
            out += text[i++];
        }
    }
    return out;
}
/// Whether a scalar of the template `body` outside its "params" names one of them: as the whole "$name" or inside
/// a longer text.
bool NamesParameter(const SceneNode& body, const SceneNode& params) {
    std::vector<const SceneNode*> stack;
    for (const auto& m : body.members)
        if (m.first != "params") stack.push_back(&m.second);
    while (!stack.empty()) {
        const SceneNode* n = stack.back();
        stack.pop_back();
        if (n->IsScalar()) {
            std::string_view text = n->scalar;
            // The whole text is tried first, because a parameter's name may hold characters that
            // the scan below would stop at.
            if (StartsReference(text) && params.Find(text.substr(1))) return true;
            for (auto at = text.find('$'); at != std::string_view::npos; at = text.find('$', at + 1)) {
                std::size_t end = at + 1;
                while (end < text.size() && IsNameChar(text[end]))
                    ++end;
                if (end > at + 1 && params.Find(text.substr(at + 1, end - at - 1))) return true;
            }
        }
        for (const auto& i : n->items)
            stack.push_back(&i);
        for (const auto& m : n->members)
            stack.push_back(&m.second);
    }
    return false;
}
std::vector<std::string> FieldNames(const Component& c) {
    // Writes the whole component just to learn its field names, which is costly; it is used only
    // for an error message.
    return c.GetComponentType().writeFields(c).Keys();
}
} // namespace

int Build::NewScope(std::string file) {
    scopes.push_back(Scope{std::move(file), {}});
    // Scopes are referred to by index, which a node can carry as a plain number; a negative one
    // means none.
    return static_cast<int>(scopes.size()) - 1;
}

void Build::Stop(int scope, int line, const std::string& reason) const {
    // Always throws, for mistakes after which the build can't go on.
    throw SceneError(scopes[scope].file, line, reason);
}

void Build::Report(int scope, int line, const std::string& reason) const {
    SceneError error(scopes[scope].file, line, reason);
    // With a sink this returns, so every caller must be able to carry on after reporting.
    if (!sink) throw error;
    sink->Mistake(error);
}

std::vector<Ref<Object>> Build::File(const std::filesystem::path& path, const Create& create) {
    auto root = LoadFile(path);
    // Queued steps point into the file's nodes, so the file must stay loaded until Finish has run.
    files.push_back(root);
    int scope = NewScope(DisplayName(path));
    std::vector<Ref<Object>> made;
    // All objects of a list share one scope and can refer to each other by name.
    if (root->IsList()) {
        for (const auto& item : root->items)
            made.push_back(Entry(item, scope, create, 0));
    } else if (root->IsMap()) {
        if (root->Find("params")) {
            // A file built directly has no user to give values, so its parameters take their
            // defaults.
            const SceneNode& body = Substitute(root, root->Find("params"), nullptr, scope, scope, path.string());
            made.push_back(Entry(body, scope, create, 0));
        } else {
            made.push_back(Entry(*root, scope, create, 0));
        }
    } else if (root->kind != SceneNode::Kind::Null) {
        // An empty file has a null root and yields no objects; a lone scalar ends here.
        Stop(scope, root->line, "a scene is a list of objects, and a template is one object");
    }
    return made;
}

Ref<Object> Build::Template(const std::filesystem::path& path, const SceneNode& with, const Create& create) {
    int scope = NewScope("code");
    // References into owned are held while nested templates add more to it, so its container must
    // not move its elements as it grows.
    owned.push_back(SceneNode{});
    SceneNode& entry = owned.back();
    entry.kind = SceneNode::Kind::Map;
    // Builds by hand the entry that a file would contain, so that templates made from code take
    // the same path.
    SceneNode use;
    use.kind = SceneNode::Kind::Scalar;
    use.scalar = path.string();
    entry.members.emplace_back("use", use);
    if (with.IsMap()) entry.members.emplace_back("with", with);
    return Entry(entry, scope, create, 0);
}

Ref<Object> Build::Entry(const SceneNode& node, int scope, const Create& create, int depth) {
    // An entry passed in as a parameter value belongs to the file that wrote it, not to the
    // template it now stands in.
    if (node.scope >= 0) scope = node.scope;
    if (!node.IsMap()) Stop(scope, node.line, "an object is a mapping of name, use, components, children ...");
    // "params" is let through because a template that names none of its parameters is built
    // without being copied, with that key still in it.
    for (const auto& [key, value] : node.members)
        if (!IsEntryKey(key) && !IsBindingKey(key) && !FindShorthand(key) && key != "params")
            Report(scope, value.line, "unknown key \"" + key + "\" of an object");

    Ref<Object> object;
    const SceneNode* name = node.Find("name");
    if (node.Find("use")) {
        object = Use(node, scope, create, depth);
        // The template's scope has already recorded the object under its own name, so a template
        // root called Panel, used here as Shop, is $Panel inside the template and $Shop in this
        // file.
        if (name) object->SetName(ScalarText(*name));
    } else {
        if (node.Find("with"))
            Report(scope, node.Find("with")->line, "\"with\" sets parameters of a template in \"use\"");
        object = create(name ? ScalarText(*name) : std::string("Object"));
    }
    // Holds a list for each name, so that Lookup can tell a duplicate from a unique name.
    scopes[scope].names[object->Name()].push_back(object);
    // Preparations run at once, before this entry's components are added, while the shorthands
    // themselves wait for Finish.
    for (const auto& key : ShorthandOrder())
        if (node.Find(key))
            if (auto* prepare = FindShorthandPreparation(key)) (*prepare)(*object);

    // Steps queued by a template in Use come before these, so values from the user of the template
    // are applied later and win.
    if (const SceneNode* components = node.Find("components")) Components(*components, object, scope);
    // Shorthands apply in their own order, whatever the order they are written in: anchors before sizes.
    for (const auto& key : ShorthandOrder())
        if (const SceneNode* value = node.Find(key))
            pending.push_back({Step::Shorthand, object, {}, key, value, scope});
    for (const auto& [key, value] : node.members)
        if (IsBindingKey(key)) pending.push_back({Step::Binding, object, {}, key, &value, scope});
    if (const SceneNode* active = node.Find("active")) {
        bool on = true;
        if (!active->IsScalar() || !(active->scalar == "true" || active->scalar == "false"))
            Report(scope, active->line, "\"active\" is true or false");
        else
            on = active->scalar == "true";
        activity.emplace_back(object, on);
    }
    if (const SceneNode* children = node.Find("children")) {
        if (!children->IsList()) Stop(scope, children->line, "\"children\" is a list of objects");
        // A template may name the object below it that takes the children of those who use it.
        Ref<Object> under = object;
        // Only an entry with "use" is redirected; a template's own children go directly below its
        // root.
        if (auto it = slots.find(object.TryGet()); it != slots.end() && node.Find("use")) under = it->second;
        Create child = [under](const std::string& n) { return Object::Create(n, under); };
        // The depth is passed on unchanged, since it counts templates within templates and not
        // levels of children.
        for (const auto& c : children->items)
            Entry(c, scope, child, depth);
    }
    // Comes after the children, because the object it names may be one of them.
    if (const SceneNode* slot = node.Find("slot")) {
        Ref<Object> target = slot->IsScalar() ? object->FindChild(slot->scalar) : Ref<Object>();
        if (!target) Stop(scope, slot->line, "\"slot\" names an object below this one, as Frame/Body");
        // A template that wraps another replaces the slot the inner one set, as both share the
        // same root object.
        slots[object.TryGet()] = target;
    }
    return object;
}

Ref<Object> Build::Use(const SceneNode& entry, int scope, const Create& create, int depth) {
    const SceneNode& use = *entry.Find("use");
    if (!use.IsScalar() || use.scalar.empty()) Stop(scope, use.line, "\"use\" names a template, as ui/kit/Panel");
    if (depth >= maxDepth) Stop(scope, use.line, "templates use each other too deeply (a template using itself?)");
    auto path = SceneLoader::ContentFolder() / (use.scalar + ".yaml");
    std::shared_ptr<const SceneNode> body;
    try {
        body = LoadFile(path);
    } catch (const SceneError&) {
        // A SceneError already names its file and line; any other failure is placed at the line of
        // "use".
        throw;
    } catch (const std::exception& e) {
        Stop(scope, use.line, e.what());
    }
    files.push_back(body);
    if (!body->IsMap()) Stop(scope, use.line, "the template " + use.scalar + " is not one object");
    const SceneNode* with = entry.Find("with");
    if (with && !with->IsMap()) Stop(scope, with->line, "\"with\" is a mapping of parameter values");
    // Each use gets a scope of its own, so two uses of one template don't clash over names.
    int inner = NewScope(DisplayName(path));
    const SceneNode& expanded = Substitute(body, body->Find("params"), with, scope, inner, use.scalar);
    return Entry(expanded, inner, create, depth + 1);
}

const SceneNode& Build::Substitute(const std::shared_ptr<const SceneNode>& file, const SceneNode* params,
                                   const SceneNode* with, int outer, int inner, const std::string& templateName) {
    const SceneNode& body = *file;
    if (params && !params->IsMap()) Stop(inner, params->line, "\"params\" is a mapping of names to default values");
    if (with)
        for (const auto& [key, value] : with->members)
            if (!params || !params->Find(key))
                Report(outer, value.line, "the template " + templateName + " has no parameter \"" + key + "\"");
    // A body that names none of its parameters builds as it stands: the build keeps its file.
    if (!params || params->members.empty() || !NamesParameter(body, *params)) return *file;
    // Values given by the user refer to the user's names, defaults to the template's own.
    std::map<std::string, SceneNode, std::less<>> values;
    if (params)
        for (const auto& [key, value] : params->members) {
            const SceneNode* given = with ? with->Find(key) : nullptr;
            // With a default of Blue and a given value of Red, Red is taken and tagged with the
            // user's scope; without a given value, Blue is taken with the template's.
            values[key] = given ? Tagged(*given, outer) : Tagged(value, inner);
        }
    // The loaded file is shared and constant, so values are put into a copy that the build keeps.
    owned.push_back(body);
    SceneNode& copy = owned.back();
    std::erase_if(copy.members, [](auto& m) { return m.first == "params"; });
    std::vector<SceneNode*> stack{&copy};
    while (!stack.empty()) {
        SceneNode* n = stack.back();
        stack.pop_back();
        if (n->IsScalar() && StartsReference(n->scalar)) {
            // A scalar that is nothing but "$name" is replaced by the whole node, so a parameter
            // can also supply a list or a map.
            auto it = values.find(std::string_view(n->scalar).substr(1));
            if (it != values.end()) {
                int line = n->line;
                *n = it->second;
                // Values made in code have no line, so messages point to the place where they were
                // inserted.
                if (n->line == 0) n->line = line;
                // The inserted value isn't searched again: a "$name" inside it means an object of
                // its own scope, not a parameter of this template.
                continue;
            }
        }
        if (n->IsScalar()) n->scalar = SpliceParameters(n->scalar, values);
        for (auto& i : n->items)
            stack.push_back(&i);
        for (auto& [k, v] : n->members)
            stack.push_back(&v);
    }
    return copy;
}

void Build::Components(const SceneNode& list, const Ref<Object>& object, int scope) {
    if (list.scope >= 0) scope = list.scope;
    if (!list.IsMap()) Stop(scope, list.line, "\"components\" maps component types to their fields");
    for (const auto& [typeName, fields] : list.members) {
        const ComponentType* type = FindComponentType(typeName);
        if (!type) {
            Report(scope, fields.line, "unknown component \"" + typeName + "\"");
            continue;
        }
        Ref<Component> component;
        // A component that is already there, for instance from the template, is reused, so the
        // user can change some of its fields without adding a second one. If there are several of
        // the type, the last is taken.
        for (auto& c : object->Components())
            if (&c->GetComponentType() == type) component = c;
        if (!component) {
            if (!type->create) {
                Report(scope, fields.line, typeName + " is abstract and can't be added");
                continue;
            }
            component = object->AddComponent(*type);
        }
        // A type with nothing after it is null: the component is added and no fields are queued.
        if (fields.kind != SceneNode::Kind::Null && !fields.IsMap())
            Report(scope, fields.line, typeName + " takes a mapping of its fields");
        else
            pending.push_back({Step::Fields, object, component, typeName, &fields, scope});
    }
}

// Must run after all entries have been made, since looking up names and finding children need the
// complete set of objects.
void Build::Finish() {
    // Reading fields may not add steps, so the list stays put while it is walked.
    for (const auto& p : pending) {
        switch (p.step) {
        case Step::Fields: ReadFields(p); break;
        case Step::Shorthand: ApplyShorthand(p); break;
        case Step::Binding: Bind(p); break;
        }
    }
    // Reported in a second pass, when fields, shorthands and bindings have all been applied.
    if (sink)
        for (const auto& p : pending)
            if (p.step == Step::Fields && p.component)
                sink->Built(*p.component, scopes[p.node->scope >= 0 ? p.node->scope : p.scope].file, p.node->line);
    // An entry queues its own state before those of its children, so going backwards sets the
    // children first.
    for (auto it = activity.rbegin(); it != activity.rend(); ++it)
        if (it->first) it->first->SetActive(it->second);
    for (auto& root : activateAtEnd) {
        bool said = false;
        // A root whose entry gave "active" itself keeps that answer; the others are switched on
        // here.
        for (auto& [o, on] : activity)
            said = said || o.SameAs(root);
        if (root && !said) root->SetActive(true);
    }
}

void Build::ReadFields(const Pending& p) {
    const SceneNode& node = *p.node;
    int scope = node.scope >= 0 ? node.scope : p.scope;
    if (!node.IsMap()) return;
    auto& type = p.component->GetComponentType();
    // Only the fields the node sets are written, each as it stood before any of them was read (a component with
    // many fields is costly to write whole): whether the type has it, and whether it is a list.
    enum class Written { Missing, Value, List };
    std::vector<Written> current;
    current.reserve(node.members.size());
    for (const auto& member : node.members) {
        // One result is stored for each member, even a missing one, so both lists share the same
        // index.
        auto written = type.writeField(*p.component, member.first);
        current.push_back(!written ? Written::Missing : written->IsArray() ? Written::List : Written::Value);
    }
    for (std::size_t i = 0; i < node.members.size(); ++i) {
        const auto& [field, value] = node.members[i];
        // A value filled in from a parameter may belong to another file than the fields around it,
        // and its names and errors follow that file.
        int valueScope = value.scope >= 0 ? value.scope : scope;
        if (current[i] == Written::Missing) {
            Report(valueScope, value.line,
                   std::string(type.name) + " has no field \"" + field +
                       "\" (it has: " + Join(FieldNames(*p.component), ", ") + ")");
            continue;
        }
        try {
            JsonValue json = ToJson(value, valueScope);
            // A single value stands for a list of one.
            if (current[i] == Written::List && !json.IsArray() && !json.IsNull()) {
                // For a list field, a lone Red becomes [Red]; a null is left as null and not
                // wrapped.
                auto list = JsonValue::Array();
                list.Add(std::move(json));
                json = std::move(list);
            }
            // Fields are read one at a time, so a failure is reported at its own line and the
            // remaining fields can still be read.
            JsonValue one = JsonValue::Object();
            one.Set(field, std::move(json));
            // ToJson writes an object reference as "$#" and an index into resolved; this turns it
            // back into the object while the field is read. Any other value, or an index out of
            // range, gives an empty reference.
            RefResolverScope resolver([this](const JsonValue& r) -> Ref<Object> {
                if (!r.IsString() || !r.AsString().starts_with("$#")) return {};
                std::size_t index = static_cast<std::size_t>(ParseInt(r.AsString().substr(2)));
                return index < resolved.size() ? resolved[index] : Ref<Object>();
            });
            type.readFields(*p.component, one);
        } catch (const SceneError&) {
            // Already carries its place, so it is passed on without being wrapped in a second
            // message.
            throw;
        } catch (const std::exception& e) {
            Report(valueScope, value.line, std::string(type.name) + "." + field + ": " + e.what());
        }
    }
}

void Build::ApplyShorthand(const Pending& p) {
    int scope = p.node->scope >= 0 ? p.node->scope : p.scope;
    try {
        (*FindShorthand(p.key))(*p.object, ToJson(*p.node, scope));
    } catch (const SceneError&) {
        throw;
    } catch (const std::exception& e) {
        // Other errors know nothing of the file, so the key and its line are added here.
        Report(scope, p.node->line, "\"" + p.key + "\": " + e.what());
    }
}

void Build::Bind(const Pending& p) {
    for (auto& c : p.object->Components()) {
        // The first component with a field of this name takes the event; later ones aren't tried.
        if (!c->GetComponentType().writeField(*c, p.key)) continue;
        SceneNode fields;
        fields.kind = SceneNode::Kind::Map;
        fields.line = p.node->line;
        // Wraps the value as a mapping with one field, so that ReadFields can treat it like any
        // other. The mapping is local, so it is read at once and not queued, as a queued step
        // holds only a pointer.
        fields.members.emplace_back(p.key, *p.node);
        ReadFields({Step::Fields, p.object, c, p.key, &fields, p.scope});
        return;
    }
    Report(p.node->scope >= 0 ? p.node->scope : p.scope, p.node->line,
           "no component of " + p.object->Name() + " has the event \"" + p.key + "\"");
}

JsonValue Build::ToJson(const SceneNode& node, int scope) {
    // Passed down to the parts below, which use it unless they carry a scope themselves.
    if (node.scope >= 0) scope = node.scope;
    switch (node.kind) {
    case SceneNode::Kind::Null: return JsonValue();
    case SceneNode::Kind::List: {
        auto a = JsonValue::Array();
        for (const auto& i : node.items)
            a.Add(ToJson(i, scope));
        return a;
    }
    case SceneNode::Kind::Map: {
        auto o = JsonValue::Object();
        for (const auto& [k, v] : node.members)
            o.Set(k, ToJson(v, scope));
        return o;
    }
    case SceneNode::Kind::Scalar: break;
    }
    const std::string& s = node.scalar;
    // A doubled dollar sign is the escape: "$$gold" gives the text "$gold".
    if (s.starts_with("$$")) return JsonValue(s.substr(1));
    if (StartsReference(s)) {
        // The name ends at the first dot or bracket, and the rest is kept. If Shop is the first
        // reference resolved, "$Shop.Open(3)" becomes "$#0.Open(3)".
        std::size_t end = s.find_first_of(".(");
        std::string path = s.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        Ref<Object> target = Lookup(path, scope, node.line);
        // Stored even when the lookup came back empty, so that the index written below always has
        // an entry.
        resolved.push_back(target);
        return JsonValue("$#" + ToText(static_cast<int>(resolved.size() - 1)) +
                         (end == std::string::npos ? std::string() : s.substr(end)));
    }
    // Quotes keep text as text, so a quoted 5 or true isn't converted. References were handled
    // above and work in quotes too.
    if (node.quoted) return JsonValue(s);
    if (s.empty() || s == "~" || s == "null") return JsonValue();
    if (s == "true" || s == "True") return JsonValue(true);
    if (s == "false" || s == "False") return JsonValue(false);
    std::int64_t i = 0;
    // Whole numbers are tried first, so 12 stays an integer, 1.5 becomes a double and anything
    // else remains text.
    if (TryParseInt64(s, i)) return JsonValue(i);
    double d = 0;
    if (TryParseDouble(s, d)) return JsonValue(d);
    return JsonValue(s);
}

Ref<Object> Build::Lookup(std::string_view path, int scope, int line) {
    // Only the first part is looked up by name in the scope; the rest is a path below that object.
    auto parts = Split(path, '/');
    auto& names = scopes[scope].names;
    auto it = names.find(parts[0]);
    if (it == names.end() || it->second.empty()) {
        Report(scope, line, "no object named \"" + parts[0] + "\" in this file");
        return {};
    }
    // An ambiguous name is a mistake rather than a silent choice of the first object.
    if (it->second.size() > 1) {
        Report(scope, line,
               ToText(static_cast<int>(it->second.size())) + " objects are named \"" + parts[0] +
                   "\" in this file; name one by a path from a uniquely named parent");
        return {};
    }
    Ref<Object> target = it->second.front();
    // Objects made inside a template aren't among this scope's names, but a path such as
    // Shop/Title reaches them through the template's root.
    if (parts.size() > 1) {
        std::string rest = Join(std::vector(parts.begin() + 1, parts.end()), "/");
        target = target->FindChild(rest);
        if (!target) Report(scope, line, "\"" + parts[0] + "\" has no child \"" + rest + "\"");
    }
    return target;
}

} // namespace scene_build
