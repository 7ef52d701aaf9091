// One step of a reference at a time, from the object, component or value the walk stands on.
#include "platform/console/ReferenceWalker.h"

#include <vector>

#include "platform/console/ObjectProperties.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

using Kind = ReferenceCursor::Kind;
using StepKind = ReferenceStep::Kind;

// A null pointer fails both casts and leaves the cursor in its default state, so lookups can pass
// their result on without testing it.
ReferenceCursor FromObject(Object* o) {
    ReferenceCursor c;
    if (auto* so = dynamic_cast<SceneObject*>(o)) {
        c.kind = Kind::Object;
        c.object = so;
    } else if (auto* comp = dynamic_cast<Component*>(o)) {
        c.kind = Kind::Component;
        c.component = comp;
    }
    return c;
}

// Starts from a fresh cursor, which drops the field, owner, pointer and record of the earlier
// position. Callers that need any of these set them afterwards.
ReferenceCursor FromValue(Json value) {
    ReferenceCursor c;
    c.kind = Kind::Value;
    c.value = std::move(value);
    return c;
}

// Both pointers are cleared together; code that finds a record relies on its type being there too.
void ForgetRecord(ReferenceCursor& cur) {
    cur.record = nullptr;
    cur.recordType = nullptr;
}

// The live record a field holds, when the field's type is a registered record and one is there.
void PointAtRecord(ReferenceCursor& cur, const FieldInfo& field, void* owner) {
    // Cleared first, so each early return leaves no record. The owner may be the cursor's own
    // record, which works because it was passed by value before this call.
    ForgetRecord(cur);
    if (!field.record) return;
    const TypeInfo* type = TypeRegistry::Instance().Find(field.recordType);
    if (!type || !type->isRecord) return;
    cur.record = field.record(owner);
    // The type is kept only beside a record that is really there.
    cur.recordType = cur.record ? type : nullptr;
}

// Operations of that name on the type and its bases, those taking as many arguments as given
// first: overloads are told apart by their count, then by which arguments fit.
std::vector<const OperationInfo*> Overloads(const TypeInfo& type, std::string_view name,
                                            std::size_t argc, bool staticOnly) {
    // Walks from the type up through its bases, so within each list the derived type's operations
    // come first. With two arguments given and overloads of arity 1 and 2, the arity 2 one is
    // tried first.
    std::vector<const OperationInfo*> fitting, others;
    for (const TypeInfo* t = &type; t; t = t->Base()) {
        for (const OperationInfo& op : t->operations) {
            if (op.name != name || (staticOnly && !op.isStatic)) continue;
            (static_cast<std::size_t>(op.arity) == argc ? fitting : others).push_back(&op);
        }
    }
    // Operations with another count stay in the list, so a wrong number of arguments is answered
    // by an operation's own error and not by "has no operation".
    fitting.insert(fitting.end(), others.begin(), others.end());
    return fitting;
}

// Follows a parsed reference for one walk. Start places the cursor, then Run sends each step to
// the handler for what the cursor stands on, and the handler replaces or refines it. `at_` is the
// current step; Start and IntoField may also move it when they use up more than one. Returning
// false means the reference is wrong, while something absent from the game gives a Null cursor and
// counts as success.
class Walker {
public:
    Walker(Runtime& runtime, const ParsedReference& ref, std::string_view text, std::string& error)
        : runtime_(runtime), ref_(ref), text_(text), error_(error) {}

    bool Run(ReferenceCursor& cur) {
        if (!Start(cur)) return false;
        // A Null cursor ends the walk early with success, and the steps left over are not checked.
        for (; at_ < ref_.steps.size() && cur.kind != Kind::Null; ++at_) {
            const ReferenceStep& step = ref_.steps[at_];
            bool ok = cur.kind == Kind::Object      ? OnObject(cur, step)
                      : cur.kind == Kind::Component ? OnComponent(cur, step)
                                                    : OnValue(cur, step);
            if (!ok) return false;
        }
        return true;
    }

private:
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // Separates a type nobody registered, which is an error, from a registered type with no
    // instance found, which reads as null.
    bool KnownType(const std::string& typeName) {
        if (TypeRegistry::Instance().Find(typeName)) return true;
        return Fail("unknown type '" + typeName + "'");
    }

    // Looks ahead without running past the end; After(0) is the current step.
    const ReferenceStep* After(std::size_t steps) const {
        return at_ + steps < ref_.steps.size() ? &ref_.steps[at_ + steps] : nullptr;
    }

    bool Start(ReferenceCursor& cur) {
        switch (ref_.start) {
            case ParsedReference::Start::Path:
                cur = FromObject(runtime_.FindByPath(ref_.name));
                return true;
            case ParsedReference::Start::Name:
                cur = FromObject(runtime_.FindByName(ref_.name));
                return true;
            case ParsedReference::Start::Type:
                if (!KnownType(ref_.name)) return false;
                cur = FromObject(FindComponentAnywhere(runtime_, ref_.name));
                return true;
            case ParsedReference::Start::Static: break;
        }
        const TypeInfo* type = TypeRegistry::Instance().Find(ref_.name);
        const ReferenceStep* first = After(0);
        // A type name alone has no value, so a static or unrecognised start needs a member or call
        // right behind it.
        if (!type || !first || (first->kind != StepKind::Member && first->kind != StepKind::Call)) {
            return Fail("unknown reference '" + std::string(text_) + "'");
        }
        bool ok = true;
        if (first->kind == StepKind::Call) {
            // Only static operations are collected, which is why a null self can be passed to Call
            // below.
            auto overloads = Overloads(*type, first->name, first->args.size(), true);
            if (overloads.empty())
                return Fail(type->name + " has no static operation " + first->name);
            ok = Call(cur, overloads, nullptr, type->name, first->args);
        } else {
            const FieldInfo* field = type->FindField(first->name);
            if (!field || !field->isStatic)
                return Fail(type->name + " has no static field " + first->name);
            IntoField(cur, *field, nullptr);
        }
        // The first step was handled here and must not reach Run's loop. If IntoField already took
        // an index, this adds to it: for `T.list[1].name` the loop begins at `.name`.
        ++at_;
        return ok;
    }

    bool OnObject(ReferenceCursor& cur, const ReferenceStep& step) {
        switch (step.kind) {
            case StepKind::Component:
                if (!KnownType(step.name)) return false;
                // An object without that component gives a Null cursor, not an error.
                cur = FromObject(cur.object->GetComponentByTypeName(step.name));
                return true;
            case StepKind::Member: {
                bool known = false;
                Json value = ReadObjectProperty(*cur.object, step.name, known);
                if (!known) return Fail("objects have no ." + step.name);
                // `object` stays set so that an assignment reaches it.
                cur.kind = Kind::Value;
                cur.value = std::move(value);
                // AssignAtCursor needs this name together with the object to write the property.
                cur.objectProperty = step.name;
                return true;
            }
            case StepKind::Call:
                return Fail("operations belong to components: add #Type before ." + step.name);
            case StepKind::Index: break;
        }
        return Fail("[" + std::to_string(step.index) + "] needs a value before it");
    }

    bool OnComponent(ReferenceCursor& cur, const ReferenceStep& step) {
        // Copied out because the cursor is overwritten below while the component is still needed.
        Component* component = cur.component;
        const TypeInfo* type = component->Type();
        switch (step.kind) {
            case StepKind::Component: return Fail("#" + step.name + " needs an object before it");
            case StepKind::Index:
                return Fail("[" + std::to_string(step.index) + "] needs a value before it");
            case StepKind::Call: {
                if (!type) return Fail("component has no reflected type");
                auto overloads = Overloads(*type, step.name, step.args.size(), false);
                if (overloads.empty()) return Fail(type->name + " has no operation " + step.name);
                return Call(cur, overloads, component, type->name, step.args);
            }
            case StepKind::Member: break;
        }
        if (!type) return Fail("component has no reflected type");
        // Handled before the reflected fields, so a field called "enabled" would not be reached.
        // The name and component set here are what AssignAtCursor looks for.
        if (step.name == "enabled") {
            cur = FromValue(component->Enabled());
            cur.objectProperty = "enabled";
            cur.component = component;
            return true;
        }
        const FieldInfo* field = type->FindField(step.name);
        if (!field) return Fail(type->name + " has no field " + step.name);
        // A static field has no owner. Otherwise the address passed is that of the Component base,
        // so accessors have to cast back from Component.
        IntoField(cur, *field, field->isStatic ? nullptr : static_cast<void*>(component));
        return true;
    }

    bool OnValue(ReferenceCursor& cur, const ReferenceStep& step) {
        switch (step.kind) {
            case StepKind::Component: return Fail("#" + step.name + " needs an object before it");
            case StepKind::Call: {
                // A call needs the live record, as it runs on that and not on the Json copy in the
                // cursor.
                if (!cur.record) return Fail("cannot call ." + step.name + " on a value");
                const TypeInfo& type = *cur.recordType;
                auto overloads = Overloads(type, step.name, step.args.size(), false);
                if (overloads.empty()) return Fail(type.name + " has no operation " + step.name);
                return Call(cur, overloads, cur.record, type.name, step.args);
            }
            case StepKind::Member: {
                // The pointer records the way down from the field, even through members that are
                // not there: after `.items[2].x` it is "/2/x". AssignAtCursor uses it to patch the
                // field's whole value.
                cur.pointer /= step.name;
                // A missing member reads as null. The conditional yields a separate Json, so the
                // old value can be overwritten by a part of itself.
                cur.value = cur.value.is_object() && cur.value.contains(step.name)
                                ? cur.value[step.name]
                                : Json();
                const FieldInfo* member =
                    cur.recordType ? cur.recordType->FindField(step.name) : nullptr;
                // The record follows along only through non-static reflected fields; any other
                // member leaves plain Json, on which later calls are refused.
                if (member && !member->isStatic) PointAtRecord(cur, *member, cur.record);
                else ForgetRecord(cur);
                return true;
            }
            case StepKind::Index: break;
        }
        cur.pointer /= step.index;
        // For [10,20,30], index 2 gives 30 and index 3 gives null.
        cur.value =
            cur.value.is_array() && step.index < cur.value.size() ? cur.value[step.index] : Json();
        // No live record is tracked for an element, so an operation cannot be called directly on
        // one.
        ForgetRecord(cur);
        return true;
    }

    // Stands on a field's value, or walks on into the object a reference field points at when
    // the reference goes on beyond it.
    void IntoField(ReferenceCursor& cur, const FieldInfo& field, void* owner) {
        const ReferenceStep* next = After(1);
        // A component, member or call step cannot apply to the stored reference itself, so the
        // walk moves to its target. An unset reference gives a Null cursor and ends the walk.
        if (field.isReference && next && next->kind != StepKind::Index) {
            cur = FromObject(field.target(owner, 0));
            return;
        }
        // In `.targets[1].name` the index picks the target and is consumed here; Run then
        // continues at `.name`. When the index is the last step, as in `.targets[1]`, this is
        // skipped and OnValue indexes the field's value, so the cursor keeps the field and the
        // element can be assigned.
        if (field.isReference && next && next->kind == StepKind::Index && After(2)) {
            ++at_;
            cur = FromObject(field.target(owner, static_cast<int>(next->index)));
            return;
        }
        // FromValue gives a new cursor, so the owner, field and record have to be set after it.
        cur = FromValue(field.get(owner));
        cur.fieldOwner = owner;
        cur.field = &field;
        PointAtRecord(cur, field, owner);
    }

    // Runs the first overload the arguments fit; the error is the first overload's.
    bool Call(ReferenceCursor& cur, const std::vector<const OperationInfo*>& overloads, void* self,
              const std::string& typeName, const Json& args) {
        // `overloads` must not be empty, as its front is used in the failure message. Overloads
        // puts matching argument counts first, so the first error comes from the closest
        // candidate.
        std::string firstError;
        for (const OperationInfo* op : overloads) {
            // Result and error are fresh for each attempt, so a failed overload leaves nothing
            // behind for the next.
            Json result;
            std::string error;
            if (op->call(op->isStatic ? nullptr : self, args, result, error)) {
                // No field is attached to the result, so it can be read and stepped into but not
                // assigned.
                cur = FromValue(std::move(result));
                return true;
            }
            if (firstError.empty()) firstError = error;
        }
        return Fail(typeName + "." + overloads.front()->name + ": " + firstError);
    }

    Runtime& runtime_;
    const ParsedReference& ref_;
    std::string_view text_;
    std::string& error_;
    std::size_t at_ = 0;
};

}  // namespace

// Searches objects active in the hierarchy first and inactive ones in a second pass, so an
// inactive object's component is returned only if no active object has one.
Component* FindComponentAnywhere(const Runtime& runtime, std::string_view typeName) {
    Component* found = nullptr;
    for (bool active : {true, false}) {
        runtime.ForEachLiveObject([&](SceneObject& o) {
            // The callback cannot stop the iteration; testing `found` keeps the first match from
            // being replaced.
            if (!found && o.ActiveInHierarchy() == active)
                found = o.GetComponentByTypeName(typeName);
        });
        if (found) break;
    }
    return found;
}

// Resets the cursor so nothing from an earlier walk remains. `text` serves error messages; the
// steps come from `ref`.
bool WalkReference(Runtime& runtime, const ParsedReference& ref, std::string_view text,
                   ReferenceCursor& out, std::string& error) {
    out = ReferenceCursor{};
    return Walker(runtime, ref, text, error).Run(out);
}

// Objects and components are described by path, as in "/Root/Lamp" or "/Root/Lamp#Light", so the
// result has the form of a reference.
Json DescribeCursor(const ReferenceCursor& cursor) {
    switch (cursor.kind) {
        case Kind::Null: return nullptr;
        case Kind::Object: return cursor.object->Path();
        case Kind::Component:
            return cursor.component->Owner().Path() + "#" + cursor.component->TypeName();
        case Kind::Value: return cursor.value;
    }
    return nullptr;
}

}  // namespace platform
