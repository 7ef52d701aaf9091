// Walks a reference one accessor at a time: objects, components, reflected fields (through
// references into other objects), JSON members and operation calls.
#include "ReferencePath.h"

#include <cctype>

#include "platform/console/Console.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/settings/SettingsStore.h"

namespace platform {
namespace {

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// What the walk stands on.
struct Cursor {
    Cursor() {}  // not an aggregate: json_pointer's default constructor is explicit
    enum class Kind { Null, Object, Component, Value } kind = Kind::Null;
    SceneObject* object = nullptr;
    Component* component = nullptr;
    Json value;
    // Where a Value came from, so that an assignment can be written back.
    void* fieldOwner = nullptr;
    const FieldInfo* field = nullptr;
    Json::json_pointer pointer;
    std::string objectProperty;  // "active", "name", ... of `object`
};

Cursor FromObject(Object* o) {
    Cursor c;
    if (auto* so = dynamic_cast<SceneObject*>(o)) {
        c.kind = Cursor::Kind::Object;
        c.object = so;
    } else if (auto* comp = dynamic_cast<Component*>(o)) {
        c.kind = Cursor::Kind::Component;
        c.component = comp;
    }
    return c;
}

Json Describe(const Cursor& c) {
    switch (c.kind) {
        case Cursor::Kind::Null: return nullptr;
        case Cursor::Kind::Object: return c.object->Path();
        case Cursor::Kind::Component: return c.component->Owner().Path() + "#" + c.component->TypeName();
        case Cursor::Kind::Value: return c.value;
    }
    return nullptr;
}

// Splits "Name(ARGS)" arguments: the text between the brackets, as a JSON array.
bool ParseArgs(std::string_view text, std::size_t& pos, Json& args, std::string& error) {
    int depth = 0;
    bool inString = false;
    std::size_t start = pos + 1;
    for (std::size_t i = pos; i < text.size(); ++i) {
        char ch = text[i];
        if (inString) {
            if (ch == '\\') ++i;
            else if (ch == '"') inString = false;
            continue;
        }
        if (ch == '"') inString = true;
        else if (ch == '(' || ch == '[' || ch == '{') ++depth;
        else if (ch == ')' || ch == ']' || ch == '}') {
            if (--depth == 0) {
                std::string inner(text.substr(start, i - start));
                args = Json::parse("[" + inner + "]", nullptr, false);
                if (args.is_discarded()) {
                    error = "arguments are not JSON values: " + inner;
                    return false;
                }
                pos = i + 1;
                return true;
            }
        }
    }
    error = "unclosed '('";
    return false;
}

Json ObjectProperty(const SceneObject& o, std::string_view name, bool& known) {
    known = true;
    if (name == "active") return o.ActiveSelf();
    if (name == "activeInHierarchy") return o.ActiveInHierarchy();
    if (name == "name") return o.name;
    if (name == "tag") return o.tag;
    if (name == "layer") return o.layer;
    if (name == "childCount") return o.ChildCount();
    if (name == "position") return FieldCodec<Vec3>::ToJson(o.transform.Position());
    if (name == "localPosition") return FieldCodec<Vec3>::ToJson(o.transform.localPosition);
    if (name == "eulerAngles") return FieldCodec<Vec3>::ToJson(o.transform.EulerAngles());
    if (name == "localScale") return FieldCodec<Vec3>::ToJson(o.transform.localScale);
    known = false;
    return nullptr;
}

bool SetObjectProperty(SceneObject& o, std::string_view name, const Json& v, std::string& error) {
    FieldContext ctx;
    bool ok = true;
    if (name == "active" && v.is_boolean()) {
        o.SetActive(v.get<bool>());
    } else if (name == "name" && v.is_string()) {
        o.name = v.get<std::string>();
    } else if (name == "tag" && v.is_string()) {
        o.tag = v.get<std::string>();
    } else if (name == "position") {
        Vec3 p;
        ok = FieldCodec<Vec3>::FromJson(p, v, ctx);
        if (ok) o.transform.SetPosition(p);
    } else if (name == "localPosition") {
        ok = FieldCodec<Vec3>::FromJson(o.transform.localPosition, v, ctx);
    } else if (name == "eulerAngles") {
        Vec3 e;
        ok = FieldCodec<Vec3>::FromJson(e, v, ctx);
        if (ok) o.transform.SetEulerAngles(e);
    } else if (name == "localScale") {
        ok = FieldCodec<Vec3>::FromJson(o.transform.localScale, v, ctx);
    } else {
        error = "cannot set ." + std::string(name) + " to " + JsonText(v);
        return false;
    }
    if (!ok) error = "." + std::string(name) + ": " + ctx.error;
    return ok;
}

// Resolves object paths in values the console assigns to reference fields.
struct ConsoleResolver : ReferenceResolver {
    Runtime& rt;
    explicit ConsoleResolver(Runtime& r) : rt(r) {}
    SceneObject* ResolveObject(const Json& reference, std::string& error) override {
        std::string path = reference.is_string() ? reference.get<std::string>() : "";
        if (auto hash = path.find('#'); hash != std::string::npos) path.resize(hash);
        SceneObject* o = rt.FindByPath(path);
        if (!o) error = "no object at '" + path + "'";
        return o;
    }
};

}  // namespace

bool ReferencePath::Get(std::string_view ref, Json& out, std::string& error) {
    return Evaluate(ref, nullptr, out, error);
}

bool ReferencePath::Set(std::string_view ref, const Json& value, std::string& error) {
    Json ignored;
    return Evaluate(ref, &value, ignored, error);
}

bool ReferencePath::Evaluate(std::string_view ref, const Json* assign, Json& out, std::string& error) {
    if (ref.empty()) {
        error = "empty reference";
        return false;
    }
    if (auto it = named_.find(ref); it != named_.end()) {
        if (!assign) {
            out = it->second.get();
            return true;
        }
        if (!it->second.set) {
            error = std::string(ref) + " is read-only";
            return false;
        }
        return it->second.set(*assign, error);
    }
    if (ref.starts_with("pref:")) {
        std::string key(ref.substr(5));
        SettingsStore* store = runtime_.Settings();
        if (!store) {
            error = "no settings store";
            return false;
        }
        if (assign) {
            if (assign->is_number_integer()) store->SetInt(key, assign->get<int>());
            else if (assign->is_number()) store->SetFloat(key, assign->get<float>());
            else if (assign->is_string()) store->SetString(key, assign->get<std::string>());
            else if (assign->is_null()) store->DeleteKey(key);
            else {
                error = "a stored setting is a number or a string";
                return false;
            }
            return true;
        }
        auto found = store->Find(key);
        if (!found) out = nullptr;
        else std::visit([&](const auto& v) { out = v; }, *found);
        return true;
    }

    Cursor cur;
    std::size_t pos = 0;
    auto readName = [&](std::string_view stops) {
        std::size_t start = pos;
        while (pos < ref.size() && stops.find(ref[pos]) == std::string_view::npos) ++pos;
        return std::string(ref.substr(start, pos - start));
    };

    // ---- base
    if (ref[0] == '/') {
        cur = FromObject(runtime_.FindByPath(readName("#.[")));
    } else if (ref[0] == '@') {
        ++pos;
        cur = FromObject(runtime_.FindByName(readName("#.[")));
    } else if (ref[0] == '#') {
        ++pos;
        std::string typeName = readName(".[#");
        if (!TypeRegistry::Instance().Find(typeName)) {
            error = "unknown type '" + typeName + "'";
            return false;
        }
        cur = FromObject(runtime_.FindComponentByTypeName(typeName));
    } else {
        std::string typeName = readName(".");
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type || pos >= ref.size()) {
            error = "unknown reference '" + std::string(ref) + "'";
            return false;
        }
        ++pos;
        std::size_t nameStart = pos;
        while (pos < ref.size() && IsIdentChar(ref[pos])) ++pos;
        std::string member(ref.substr(nameStart, pos - nameStart));
        if (pos < ref.size() && ref[pos] == '(') {
            const OperationInfo* op = type->FindOperation(member);
            if (!op || !op->isStatic) {
                error = typeName + " has no static operation " + member;
                return false;
            }
            Json args;
            if (!ParseArgs(ref, pos, args, error)) return false;
            Json result;
            if (!op->call(nullptr, args, result, error)) {
                error = typeName + "." + member + ": " + error;
                return false;
            }
            cur.kind = Cursor::Kind::Value;
            cur.value = result;
        } else {
            const FieldInfo* f = type->FindField(member);
            if (!f || !f->isStatic) {
                error = typeName + " has no static field " + member;
                return false;
            }
            bool followsIn = pos < ref.size() && (ref[pos] == '.' || ref[pos] == '[');
            if (f->isReference && followsIn && ref[pos] == '.') {
                cur = FromObject(f->target(nullptr, 0));
            } else {
                cur.kind = Cursor::Kind::Value;
                cur.value = f->get(nullptr);
                cur.field = f;
            }
        }
    }

    // ---- accessors
    while (pos < ref.size() && cur.kind != Cursor::Kind::Null) {
        char ch = ref[pos];
        if (ch == '#') {
            ++pos;
            std::string typeName = readName(".[#");
            if (cur.kind != Cursor::Kind::Object) {
                error = "#" + typeName + " needs an object before it";
                return false;
            }
            if (!TypeRegistry::Instance().Find(typeName)) {
                error = "unknown type '" + typeName + "'";
                return false;
            }
            cur = FromObject(cur.object->GetComponentByTypeName(typeName));
        } else if (ch == '.') {
            ++pos;
            std::size_t nameStart = pos;
            while (pos < ref.size() && IsIdentChar(ref[pos])) ++pos;
            std::string member(ref.substr(nameStart, pos - nameStart));
            if (member.empty()) {
                error = "a name must follow '.'";
                return false;
            }
            bool isCall = pos < ref.size() && ref[pos] == '(';
            if (cur.kind == Cursor::Kind::Object) {
                if (isCall) {
                    error = "operations belong to components: add #Type before ." + member;
                    return false;
                }
                bool known = false;
                Json v = ObjectProperty(*cur.object, member, known);
                if (!known) {
                    error = "objects have no ." + member;
                    return false;
                }
                // `object` stays set so that an assignment reaches it.
                cur.objectProperty = member;
                cur.kind = Cursor::Kind::Value;
                cur.value = v;
            } else if (cur.kind == Cursor::Kind::Component) {
                Component* comp = cur.component;
                const TypeInfo* type = comp->Type();
                if (!type) {
                    error = "component has no reflected type";
                    return false;
                }
                if (isCall) {
                    const OperationInfo* op = type->FindOperation(member);
                    if (!op) {
                        error = type->name + " has no operation " + member;
                        return false;
                    }
                    Json args;
                    if (!ParseArgs(ref, pos, args, error)) return false;
                    Json result;
                    if (!op->call(op->isStatic ? nullptr : comp, args, result, error)) {
                        error = type->name + "." + member + ": " + error;
                        return false;
                    }
                    cur = Cursor{};
                    cur.kind = Cursor::Kind::Value;
                    cur.value = result;
                    continue;
                }
                if (member == "enabled") {
                    cur = Cursor{};
                    cur.kind = Cursor::Kind::Value;
                    cur.value = comp->Enabled();
                    cur.objectProperty = "enabled";
                    cur.component = comp;
                    continue;
                }
                const FieldInfo* f = type->FindField(member);
                if (!f) {
                    error = type->name + " has no field " + member;
                    return false;
                }
                bool more = pos < ref.size();
                void* self = f->isStatic ? nullptr : static_cast<void*>(comp);
                if (f->isReference && more && ref[pos] == '.') {
                    cur = FromObject(f->target(self, 0));
                } else if (f->isReference && more && ref[pos] == '[') {
                    std::size_t close = ref.find(']', pos);
                    if (close == std::string_view::npos) {
                        error = "unclosed '['";
                        return false;
                    }
                    int index = std::atoi(std::string(ref.substr(pos + 1, close - pos - 1)).c_str());
                    pos = close + 1;
                    if (pos < ref.size()) {
                        cur = FromObject(f->target(self, index));
                    } else {
                        cur = Cursor{};
                        cur.kind = Cursor::Kind::Value;
                        cur.value = f->get(self);
                        cur.fieldOwner = self;
                        cur.field = f;
                        cur.pointer = Json::json_pointer("/" + std::to_string(index));
                        cur.value = cur.value.is_array() && index >= 0 && index < static_cast<int>(cur.value.size())
                                        ? cur.value[index]
                                        : Json();
                    }
                } else {
                    cur = Cursor{};
                    cur.kind = Cursor::Kind::Value;
                    cur.value = f->get(self);
                    cur.fieldOwner = self;
                    cur.field = f;
                }
            } else {
                if (isCall) {
                    error = "cannot call ." + member + " on a value";
                    return false;
                }
                cur.pointer /= member;
                cur.value = cur.value.is_object() && cur.value.contains(member) ? cur.value[member] : Json();
            }
        } else if (ch == '[') {
            std::size_t close = ref.find(']', pos);
            if (close == std::string_view::npos) {
                error = "unclosed '['";
                return false;
            }
            std::string indexText(ref.substr(pos + 1, close - pos - 1));
            pos = close + 1;
            if (cur.kind != Cursor::Kind::Value) {
                error = "[" + indexText + "] needs a value before it";
                return false;
            }
            if (indexText.empty() || indexText.find_first_not_of("0123456789") != std::string::npos) {
                error = "index must be a number: [" + indexText + "]";
                return false;
            }
            std::size_t index = std::stoul(indexText);
            cur.pointer /= index;
            cur.value = cur.value.is_array() && index < cur.value.size() ? cur.value[index] : Json();
        } else {
            error = "unexpected '" + std::string(1, ch) + "' in reference";
            return false;
        }
    }

    if (!assign) {
        out = Describe(cur);
        return true;
    }
    // ---- assignment
    if (cur.kind == Cursor::Kind::Null) {
        error = "no such object: " + std::string(ref);
        return false;
    }
    if (cur.kind != Cursor::Kind::Value) {
        error = "cannot assign to an object or component";
        return false;
    }
    if (cur.objectProperty == "enabled" && cur.component) {
        if (!assign->is_boolean()) {
            error = ".enabled takes true or false";
            return false;
        }
        cur.component->SetEnabled(assign->get<bool>());
        return true;
    }
    if (!cur.objectProperty.empty() && cur.object) {
        return SetObjectProperty(*cur.object, cur.objectProperty, *assign, error);
    }
    if (!cur.field) {
        error = "not an assignable field";
        return false;
    }
    Json whole = cur.field->get(cur.fieldOwner);
    if (cur.pointer.empty()) {
        whole = *assign;
    } else {
        try {
            whole[cur.pointer] = *assign;
        } catch (const Json::exception& e) {
            error = std::string("cannot assign there: ") + e.what();
            return false;
        }
    }
    ConsoleResolver resolver(runtime_);
    FieldContext ctx{&resolver, {}};
    if (!cur.field->set(cur.fieldOwner, whole, ctx)) {
        error = cur.field->name + ": " + ctx.error;
        return false;
    }
    return true;
}

}  // namespace platform
