// The type registry, record codecs and reference resolution.
#include "Reflection.h"

#include "Behaviour.h"
#include "Log.h"
#include "Runtime.h"
#include "SceneObject.h"

namespace platform {

// Answers lookups in the type registry, copies records to and from JSON through their registered
// fields, and turns references in JSON into live objects and back into paths. Lookups by name
// start at the given type and climb through Base(), which finds the parent in the registry, so an
// unregistered parent ends the climb just as a root type does. The record functions depend on that
// same climb.
const TypeInfo* TypeInfo::Base() const {
    if (baseType == typeid(void)) return nullptr;
    return TypeRegistry::Instance().Find(baseType);
}

// The nearest type wins, so a derived field hides a base field of the same name. The pointer
// reaches into that type's vector and holds only until another field is added to it.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->Base()) {
        for (const FieldInfo& f : t->fields) {
            if (f.name == field) return &f;
        }
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    for (const TypeInfo* t = this; t; t = t->Base()) {
        for (const OperationInfo& op : t->operations) {
            if (op.name == operation) return &op;
        }
    }
    return nullptr;
}

bool TypeInfo::IsA(std::string_view typeName) const {
    for (const TypeInfo* t = this; t; t = t->Base()) {
        if (t->name == typeName) return true;
    }
    return false;
}

// Built on first use, because registrations run from static initializers in several source files,
// whose relative order is not fixed.
TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    if (auto it = byName_.find(info.name); it != byName_.end()) {
        Log::Error("type ", info.name, " registered twice");
        return *it->second;
    }
    // Held by pointer so that the address stays put while the list grows; both maps and the
    // caller's builder keep it.
    types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
    TypeInfo* t = types_.back().get();
    byName_[t->name] = t;
    byType_.emplace(t->type, t);
    return *t;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// typeid sees the object's dynamic type and the match is exact: an unregistered derived type gives
// null even when its base is registered.
const TypeInfo* TypeRegistry::TypeOf(const Object& object) const { return Find(typeid(object)); }

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

Json RecordToJson(const TypeInfo& type, const void* self) {
    Json out = Json::object();
    std::vector<const TypeInfo*> chain;
    // Root type first, so a derived field of the same name overwrites the base's value, in step
    // with FindField.
    for (const TypeInfo* t = &type; t; t = t->Base()) chain.insert(chain.begin(), t);
    for (const TypeInfo* t : chain) {
        for (const FieldInfo& f : t->fields) {
            if (!f.isStatic) out[f.name] = f.get(self);
        }
    }
    return out;
}

// Keys are applied one at a time: absent fields keep their value, and those set before a failure
// stay set.
bool RecordFromJson(const TypeInfo& type, void* self, const Json& j, FieldContext& ctx) {
    if (!j.is_object()) {
        ctx.error = "expected an object of " + type.name + " fields";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* f = type.FindField(it.key());
        if (!f || f->isStatic) {
            ctx.error = "." + it.key() + ": unknown field of " + type.name;
            return false;
        }
        if (!f->set(self, it.value(), ctx)) {
            // Each level puts its own key in front: a bad `size` inside `box` reads ".box: .size:
            // expected a number".
            ctx.error = "." + it.key() + ": " + ctx.error;
            return false;
        }
    }
    return true;
}

const TypeInfo& RequireRecordType(std::type_index type) {
    const TypeInfo* t = TypeRegistry::Instance().Find(type);
    if (!t) {
        // A field of an unregistered record type is a programming fault, caught at start-up.
        static TypeInfo unknown{"(unregistered record)"};
        Log::Error("record type ", type.name(), " is not registered");
        // This shared type has no fields, so such a record writes as {} and refuses any key on
        // reading.
        return unknown;
    }
    return *t;
}

namespace detail {

Object* ResolveComponentOrObject(const Json& reference, FieldContext& ctx, std::string_view,
                                 const std::function<Object*(SceneObject&)>& pick) {
    SceneObject* object = nullptr;
    if (ctx.resolver) {
        object = ctx.resolver->ResolveObject(reference, ctx.error);
    } else {
        // Without a file's ids (operation arguments), a reference is an absolute object path.
        const Json& path =
            reference.is_object() && reference.contains("ref") ? reference["ref"] : reference;
        std::string text = path.is_string() ? path.get<std::string>() : "";
        // DescribeReference writes a component as "/Yard/Truck#Engine"; the cut leaves
        // "/Yard/Truck", and pick then chooses the component by the field's type.
        if (auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
        Runtime* rt = Runtime::Current();
        object = rt && !text.empty() && text[0] == '/' ? rt->FindByPath(text) : nullptr;
        if (!object) ctx.error = "no object at '" + text + "'";
    }
    if (!object) return nullptr;
    // A component named outright bypasses pick, so it may be of another type than the field's; the
    // Ref codec checks that afterwards.
    if (reference.is_object() && reference.contains("component")) {
        const Json& type = reference["component"];
        if (!type.is_string()) {
            ctx.error = "\"component\" must name a type";
            return nullptr;
        }
        Component* c = object->GetComponentByTypeName(type.get<std::string>());
        if (!c) {
            ctx.error = "object " + object->Path() + " has no " + type.get<std::string>();
            return nullptr;
        }
        return c;
    }
    Object* picked = pick(*object);
    if (!picked) ctx.error = "object " + object->Path() + " has no component of the field's type";
    return picked;
}

Json DescribeReference(const Object* target) {
    if (!target) return nullptr;
    if (auto* o = dynamic_cast<const SceneObject*>(target)) return o->Path();
    if (auto* c = dynamic_cast<const Component*>(target))
        return c->Owner().Path() + "#" + c->TypeName();
    return nullptr;
}

SceneObject* ObjectOf(Object* o) {
    if (auto* so = dynamic_cast<SceneObject*>(o)) return so;
    if (auto* c = dynamic_cast<Component*>(o)) return c->OwnerPtr();
    return nullptr;
}

}  // namespace detail

LONGHAUL_REGISTER_TYPE(Component) {}
LONGHAUL_REGISTER_TYPE(Behaviour) { type.Base<Component>(); }

}  // namespace platform
