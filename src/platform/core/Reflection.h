// Reflection: per type its fields and callable operations, registered once. Scene loading,
// UI event bindings, messages by name, timers and the console all read this one registry.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Component.h"
#include "Json.h"
#include "Math.h"
#include "Ref.h"
#include "SceneObject.h"

namespace platform {

// Lets code that holds only names and JSON read, write and call C++ members. A registration macro
// runs a static initializer that adds a TypeInfo to the registry, and a TypeBuilder then fills it
// with closures over member pointers, variables and functions. Those closures take the instance as
// void* and leave conversion to FieldCodec, which the compiler picks from the value's type. Nested
// records go back through the registry at run time, so their types must be registered by the time
// a value is converted.
class Object;
class Component;
class SceneObject;

// Turns references named in data into objects: ids in a scene file, or object paths in the
// console. Returns null and fills `error` when the target is missing.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual SceneObject* ResolveObject(const Json& reference, std::string& error) = 0;
};

// Carried through one conversion, down into nested records and lists. With no resolver set,
// references are read as absolute object paths in the current runtime.
struct FieldContext {
    ReferenceResolver* resolver = nullptr;
    std::string error;  // first failure, naming the nested member
};

// One member or static variable with its type erased. For a static field the closures ignore
// `self`, so null may be passed; for others it must point at a live instance of the registering
// type.
struct FieldInfo {
    std::string name;
    bool isStatic = false;
    bool isReference = false;  // the value names another object (or a list of them)
    std::function<Json(const void* self)> get;
    // Returns false with ctx.error filled when the JSON does not fit the field's type.
    std::function<bool(void* self, const Json& value, FieldContext& ctx)> set;
    // For a reference field, the object it points at (or the element of a list).
    std::function<Object*(const void* self, int index)> target;
    // For a field holding a record (or an optional one), the record itself, so that the console
    // can run the record's operations in place; null while an optional one is empty. Whether
    // `recordType` is a registered record is looked up on use.
    std::type_index recordType = typeid(void);
    std::function<void*(void* self)> record;
};

// One callable with its type erased. As with fields, `self` is ignored when isStatic is set.
struct OperationInfo {
    std::string name;
    bool isStatic = false;
    // Counts the JSON arguments alone; the instance is not included. A call must bring exactly
    // this many, as C++ default arguments are lost through a function pointer.
    int arity = 0;
    // Args are a JSON array; the result is null for operations without one. Returns false
    // with `error` set when the arguments do not fit.
    std::function<bool(void* self, const Json& args, Json& result, std::string& error)> call;
};

// Enters the registry with its names and types set but its lists empty; the builder fills those in
// place, so pointers handed out earlier see the additions.
struct TypeInfo {
    std::string name;
    std::type_index baseType = typeid(void);  // resolved on use: registration order is free
    std::type_index type = typeid(void);
    bool isRecord = false;
    std::function<std::unique_ptr<Component>()> create;  // null for records and abstract types
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const TypeInfo* Base() const;
    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
    bool IsA(std::string_view typeName) const;
};

// Owns the TypeInfo entries and indexes them by name and by C++ type. Entries are not removed, so
// a pointer from Find stays good while the registry lives.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Returns the stored entry for the caller to fill. When the name is taken, that is the earlier
    // entry and `info` is dropped.
    TypeInfo& Add(TypeInfo info);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // The most derived registered type of a live object.
    const TypeInfo* TypeOf(const Object& object) const;
    // In registration order, which across source files depends on the order of static
    // initialization.
    std::vector<const TypeInfo*> All() const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// ---- value codecs -------------------------------------------------------------------

namespace detail {
// Reads a reference to an object or to one of its components. `pick` chooses what to take from the
// object when the reference does not name a component type itself. Null means failure, with
// ctx.error set.
Object* ResolveComponentOrObject(const Json& reference, FieldContext& ctx,
                                 std::string_view wantType,
                                 const std::function<Object*(SceneObject&)>& pick);
// Gives an object's path, or the owner's path, '#' and the type name for a component; a null
// target gives JSON null.
Json DescribeReference(const Object* target);
SceneObject* ObjectOf(Object* o);
}  // namespace detail

// Left undefined on purpose of the language rule that an incomplete type cannot be used: a field
// whose type has no codec, such as a raw pointer, fails to compile instead of failing at run time.
template <typename T, typename = void>
struct FieldCodec;

// These traits keep references, lists and optionals out of the catch-all record codec below.
// Without them, both that codec and the dedicated one would match and the choice would be
// ambiguous.
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <>
struct FieldCodec<bool> {
    static Json ToJson(bool v) { return v; }
    static bool FromJson(bool& out, const Json& j, FieldContext& ctx) {
        if (j.is_boolean()) {
            out = j.get<bool>();
            return true;
        }
        // Whole numbers count as flags: 0 is false, and 1 or -5 is true. A fractional literal such
        // as 1.0 is refused.
        if (j.is_number_integer()) {
            out = j.get<long long>() != 0;
            return true;
        }
        ctx.error = "expected true or false";
        return false;
    }
};

// bool is arithmetic too, but has its own codec above and is shut out here.
template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static Json ToJson(T v) { return v; }
    static bool FromJson(T& out, const Json& j, FieldContext& ctx) {
        if (!j.is_number()) {
            ctx.error = "expected a number";
            return false;
        }
        if constexpr (std::is_integral_v<T>) {
            // Compared as doubles first so that no value outside T is ever converted.
            double d = j.get<double>();
            // A float literal is fine if nothing follows the point: 3.0 is taken as 3, while 3.5
            // is refused.
            if (!j.is_number_integer() && d != std::floor(d)) {
                ctx.error = "expected a whole number";
                return false;
            }
            // For an unsigned 8-bit field the limits are 0 and 255, so -1 and 256 both stop here
            // instead of wrapping round.
            if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  d <= static_cast<double>(std::numeric_limits<T>::max()))) {
                ctx.error = "number out of range";
                return false;
            }
            // Integers are read again in their own signedness, because a double drops digits past
            // 2^53: 9007199254740993 would come back as 9007199254740992.
            if (j.is_number_unsigned()) {
                out = static_cast<T>(j.get<unsigned long long>());
            } else if (j.is_number_integer()) {
                out = static_cast<T>(j.get<long long>());
            } else {
                out = static_cast<T>(d);
            }
        } else {
            // A value past the type's range would arrive as infinity.
            double d = j.get<double>();
            // Written as a negated <= so that NaN, for which every ordered comparison is false, is
            // refused as well. For a float field 1e39 fails, the limit being about 3.4e38.
            if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) {
                ctx.error = "number out of range";
                return false;
            }
            out = static_cast<T>(d);
        }
        return true;
    }
};

// Enumerations are stored as integers.
template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static Json ToJson(T v) { return static_cast<long long>(v); }
    static bool FromJson(T& out, const Json& j, FieldContext& ctx) {
        if (!j.is_number_integer()) {
            ctx.error = "expected an enumeration value (integer)";
            return false;
        }
        std::underlying_type_t<T> value{};
        // Going through the underlying type applies its range check: 300 is refused for an
        // enumeration stored in 8 bits. A value in range is accepted whether or not an enumerator
        // has it.
        if (!FieldCodec<std::underlying_type_t<T>>::FromJson(value, j, ctx)) return false;
        out = static_cast<T>(value);
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static Json ToJson(const std::string& v) { return v; }
    static bool FromJson(std::string& out, const Json& j, FieldContext& ctx) {
        if (!j.is_string()) {
            ctx.error = "expected a string";
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
};

// Fills N consecutive floats. The vector and colour codecs pass the address of their first member,
// so those types must keep their floats adjacent and in the order the JSON lists them.
template <int N>
bool ReadFloats(float* out, const Json& j, FieldContext& ctx) {
    if (!j.is_array() || j.size() != N) {
        ctx.error = "expected an array of " + std::to_string(N) + " numbers";
        return false;
    }
    for (int i = 0; i < N; ++i) {
        // Stops at the first bad element, by which time the earlier ones are already in `out`.
        if (!FieldCodec<float>::FromJson(out[i], j[i], ctx)) return false;
    }
    return true;
}

template <>
struct FieldCodec<Vec2> {
    static Json ToJson(Vec2 v) { return Json::array({v.x, v.y}); }
    static bool FromJson(Vec2& out, const Json& j, FieldContext& ctx) {
        return ReadFloats<2>(&out.x, j, ctx);
    }
};
template <>
struct FieldCodec<Vec3> {
    static Json ToJson(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
    static bool FromJson(Vec3& out, const Json& j, FieldContext& ctx) {
        return ReadFloats<3>(&out.x, j, ctx);
    }
};
template <>
struct FieldCodec<Vec4> {
    static Json ToJson(Vec4 v) { return Json::array({v.x, v.y, v.z, v.w}); }
    static bool FromJson(Vec4& out, const Json& j, FieldContext& ctx) {
        return ReadFloats<4>(&out.x, j, ctx);
    }
};
// Quaternions as [x, y, z, w].
template <>
struct FieldCodec<Quat> {
    static Json ToJson(Quat q) { return Json::array({q.x, q.y, q.z, q.w}); }
    static bool FromJson(Quat& out, const Json& j, FieldContext& ctx) {
        // Read into a buffer first, since the constructor takes its arguments in another order
        // than the JSON.
        float f[4];
        if (!ReadFloats<4>(f, j, ctx)) return false;
        // w comes first here but last in the JSON: [0, 0, 0, 1] becomes Quat(1, 0, 0, 0), the
        // identity rotation.
        out = Quat(f[3], f[0], f[1], f[2]);
        return true;
    }
};
// Colours as [r, g, b, a] or [r, g, b].
template <>
struct FieldCodec<Color> {
    static Json ToJson(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }
    static bool FromJson(Color& out, const Json& j, FieldContext& ctx) {
        // Three numbers mean an opaque colour: [1, 0, 0] becomes {1, 0, 0, 1}. Lengths other than
        // three and four fall through and fail in ReadFloats.
        if (j.is_array() && j.size() == 3) {
            float f[3];
            if (!ReadFloats<3>(f, j, ctx)) return false;
            out = {f[0], f[1], f[2], 1.0f};
            return true;
        }
        return ReadFloats<4>(&out.r, j, ctx);
    }
};

// A reference whose target is gone reads as null through Get(), so it is written as JSON null, and
// null read back clears it. On failure `out` keeps its old target.
template <typename T>
struct FieldCodec<Ref<T>> {
    static Json ToJson(const Ref<T>& r) { return detail::DescribeReference(r.Get()); }
    static bool FromJson(Ref<T>& out, const Json& j, FieldContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        // The lambda serves references that name just an object: a Ref<SceneObject> takes the
        // object itself, and other types take the component of type T found on it.
        Object* o = detail::ResolveComponentOrObject(j, ctx, "", [](SceneObject& so) -> Object* {
            if constexpr (std::is_same_v<T, SceneObject>) {
                return &so;
            } else {
                return so.GetComponent<T>();
            }
        });
        if (!o) return false;
        // Needed because a "component" entry in the JSON is looked up by its name alone, without
        // regard to T.
        T* t = dynamic_cast<T*>(o);
        if (!t) {
            ctx.error = "reference names an object of another type";
            return false;
        }
        out = t;
        return true;
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static Json ToJson(const std::vector<T>& v) {
        Json a = Json::array();
        for (const T& e : v) a.push_back(FieldCodec<T>::ToJson(e));
        return a;
    }
    static bool FromJson(std::vector<T>& out, const Json& j, FieldContext& ctx) {
        if (!j.is_array()) {
            ctx.error = "expected an array";
            return false;
        }
        // Decoded into a separate list and moved over at the end, so a bad element leaves `out` as
        // it was. T must be default-constructible and cannot be bool, whose vector elements do not
        // bind to a bool reference.
        std::vector<T> result(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<T>::FromJson(result[i], j[i], ctx)) {
                // The index goes in front of the inner message: a string as third element of a
                // number list gives "[2]: expected a number".
                ctx.error = "[" + std::to_string(i) + "]: " + ctx.error;
                return false;
            }
        }
        out = std::move(result);
        return true;
    }
};

// An optional value reads as null while empty; null empties it.
template <typename T>
struct FieldCodec<std::optional<T>> {
    static Json ToJson(const std::optional<T>& v) {
        return v ? FieldCodec<T>::ToJson(*v) : Json(nullptr);
    }
    static bool FromJson(std::optional<T>& out, const Json& j, FieldContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        // Starts from a fresh value, not from the current contents: for an optional record, fields
        // absent from the JSON take their defaults instead of keeping what was there. A failure
        // leaves `out` untouched.
        T value{};
        if (!FieldCodec<T>::FromJson(value, j, ctx)) return false;
        out = std::move(value);
        return true;
    }
};

// Plain records registered with RegisterRecord: a JSON object of their fields.
Json RecordToJson(const TypeInfo& type, const void* self);
bool RecordFromJson(const TypeInfo& type, void* self, const Json& j, FieldContext& ctx);
const TypeInfo& RequireRecordType(std::type_index type);

// The catch-all for class types. Full specializations such as the one for Vec3 still win over it.
// An unregistered class compiles here and shows up as a logged error when a value is converted.
template <typename T>
struct FieldCodec<T,
                  std::enable_if_t<std::is_class_v<T> && !IsRef<T>::value && !IsVector<T>::value &&
                                   !IsOptional<T>::value && !std::is_same_v<T, std::string>>> {
    static Json ToJson(const T& v) { return RecordToJson(RequireRecordType(typeid(T)), &v); }
    static bool FromJson(T& out, const Json& j, FieldContext& ctx) {
        return RecordFromJson(RequireRecordType(typeid(T)), &out, j, ctx);
    }
};

// ---- builders ----------------------------------------------------------------------

namespace detail {

// The fresh context has no resolver, so a reference passed as an argument must be an absolute
// object path such as "/Yard/Truck".
template <typename Arg>
bool DecodeArg(std::decay_t<Arg>& out, const Json& j, std::string& error) {
    FieldContext ctx;
    if (!FieldCodec<std::decay_t<Arg>>::FromJson(out, j, ctx)) {
        error = ctx.error;
        return false;
    }
    return true;
}

// Args come as a tuple tag so that every pack is deduced.
template <typename R, typename... Args, typename F, std::size_t... I>
bool CallWithJson(F& f, const Json& args, Json& result, std::string& error, std::tuple<Args...>*,
                  std::index_sequence<I...>) {
    // Even an operation without arguments needs an empty array; null or a bare value is refused.
    if (!args.is_array() || args.size() != sizeof...(Args)) {
        error = "expected " + std::to_string(sizeof...(Args)) + " argument(s)";
        return false;
    }
    // Decayed copies give a `const std::string&` parameter a string to refer to until the call
    // returns. The types must be default-constructible.
    std::tuple<std::decay_t<Args>...> values;
    // The fold over && runs left to right and stops at the first failure, so `error` describes
    // that argument and the function is not called. With no arguments it is true.
    bool ok = (DecodeArg<Args>(std::get<I>(values), args[I], error) && ...);
    if (!ok) return false;
    if constexpr (std::is_void_v<R>) {
        // The values are passed as lvalues. A parameter taken by non-const reference changes the
        // copy in the tuple, and that change is lost.
        f(std::get<I>(values)...);
        result = nullptr;
    } else {
        result = FieldCodec<std::decay_t<R>>::ToJson(f(std::get<I>(values)...));
    }
    return true;
}

// What a field points at, without going through JSON. Types that are neither a Ref nor a list of
// them have no target.
template <typename T>
struct RefTarget {
    static Object* Of(const T&, int) { return nullptr; }
};
template <typename U>
struct RefTarget<Ref<U>> {
    static Object* Of(const Ref<U>& r, int) { return r.Get(); }
};
template <typename U>
struct RefTarget<std::vector<Ref<U>>> {
    static Object* Of(const std::vector<Ref<U>>& v, int i) {
        // An index past the end gives null, so a caller can walk the list by counting up, though
        // an empty reference inside it gives null too.
        return i >= 0 && i < static_cast<int>(v.size()) ? v[i].Get() : nullptr;
    }
};
// Where a field's value is a record the console can step into: any class value but the
// references, lists and strings, and the contents of an optional.
template <typename T>
struct RecordAccess {
    // Only a first sieve at compile time: Vec3 or Color pass it as well. Whether the type has
    // fields to step into is known once recordType is looked up in the registry.
    static constexpr bool kMaybe = std::is_class_v<T> && !IsRef<T>::value && !IsVector<T>::value &&
                                   !std::is_same_v<T, std::string>;
    static std::type_index Type() { return typeid(T); }
    static void* Of(T& v) { return &v; }
};
template <typename U>
struct RecordAccess<std::optional<U>> {
    static constexpr bool kMaybe = true;
    static std::type_index Type() { return typeid(U); }
    // Points into the optional itself, so the address is good until the optional is emptied or
    // assigned.
    static void* Of(std::optional<U>& v) { return v ? &*v : nullptr; }
};

template <typename T>
constexpr bool kIsReferenceField = IsRef<T>::value;
template <typename U>
constexpr bool kIsReferenceField<std::vector<Ref<U>>> = true;

}  // namespace detail

// Fills one registry entry with the members of T; its methods return the builder so that calls can
// be chained.
template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // A type has a single reflected base, and a second call replaces the first. Just the type
        // is stored, so the base may be registered later.
        info_.baseType = typeid(B);
        return *this;
    }

    // C is deduced apart from T because the address of an inherited member has the base's type:
    // &Truck::mass is a `float Body::*` when Body declares mass.
    template <typename C, typename V>
    TypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.isReference = detail::kIsReferenceField<V>;
        // The cast from void* adjusts nothing, so `self` must be the address of the T part of the
        // object, also when the field was found by climbing to a base.
        f.get = [member](const void* self) {
            return FieldCodec<V>::ToJson(static_cast<const T*>(self)->*member);
        };
        f.set = [member](void* self, const Json& j, FieldContext& ctx) {
            return FieldCodec<V>::FromJson(static_cast<T*>(self)->*member, j, ctx);
        };
        f.target = [member](const void* self, int index) {
            return detail::RefTarget<V>::Of(static_cast<const T*>(self)->*member, index);
        };
        // For other types `record` stays an empty function, which throws when called, so test it
        // first.
        if constexpr (detail::RecordAccess<V>::kMaybe) {
            f.recordType = detail::RecordAccess<V>::Type();
            f.record = [member](void* self) {
                return detail::RecordAccess<V>::Of(static_cast<T*>(self)->*member);
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // The closures keep the variable's address, so it must outlive their use, as a static member
    // or global does.
    template <typename V>
    TypeBuilder& Static(std::string name, V* variable) {
        FieldInfo f;
        f.name = std::move(name);
        f.isStatic = true;
        f.isReference = detail::kIsReferenceField<V>;
        f.get = [variable](const void*) { return FieldCodec<V>::ToJson(*variable); };
        f.set = [variable](void*, const Json& j, FieldContext& ctx) {
            return FieldCodec<V>::FromJson(*variable, j, ctx);
        };
        f.target = [variable](const void*, int index) {
            return detail::RefTarget<V>::Of(*variable, index);
        };
        if constexpr (detail::RecordAccess<V>::kMaybe) {
            f.recordType = detail::RecordAccess<V>::Type();
            f.record = [variable](void*) { return detail::RecordAccess<V>::Of(*variable); };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A member function with zero or more arguments that JSON can carry.
    template <typename C, typename R, typename... Args>
    TypeBuilder& Operation(std::string name, R (C::*method)(Args...)) {
        // The generic lambda hides the member pointer's type, leaving AddMember one path for
        // methods and plain functions. The explicit return type keeps a returned reference a
        // reference.
        return AddMember<R, Args...>(std::move(name), [method](void* self, auto&&... a) -> R {
            return (static_cast<T*>(self)->*method)(std::forward<decltype(a)>(a)...);
        });
    }
    // A separate overload, because a pointer to a const member function is a different type and
    // would not match the one above.
    template <typename C, typename R, typename... Args>
    TypeBuilder& Operation(std::string name, R (C::*method)(Args...) const) {
        return AddMember<R, Args...>(std::move(name), [method](void* self, auto&&... a) -> R {
            return (static_cast<const T*>(self)->*method)(std::forward<decltype(a)>(a)...);
        });
    }
    // A function of the instance, for an operation whose own signature JSON cannot carry
    // (a pointer handler's event, an overload, a result that may be missing).
    template <typename R, typename... Args>
    TypeBuilder& Operation(std::string name, R (*function)(T&, Args...)) {
        // The instance fills the leading T& and does not count as an argument: `void Set(Truck&,
        // int)` has arity 1 and is called with [5].
        return AddMember<R, Args...>(std::move(name), [function](void* self, auto&&... a) -> R {
            return function(*static_cast<T*>(self), std::forward<decltype(a)>(a)...);
        });
    }
    // A free or static function.
    template <typename R, typename... Args>
    TypeBuilder& StaticOperation(std::string name, R (*function)(Args...)) {
        OperationInfo op;
        op.name = std::move(name);
        op.isStatic = true;
        op.arity = sizeof...(Args);
        op.call = [function](void*, const Json& args, Json& result, std::string& error) {
            auto f = function;
            // The null tuple pointer is a type tag and is not dereferenced. R is given explicitly
            // while Args are deduced from the tag, which two packs in one template list would
            // otherwise prevent.
            return detail::CallWithJson<R>(f, args, result, error,
                                           static_cast<std::tuple<Args...>*>(nullptr),
                                           std::index_sequence_for<Args...>{});
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

private:
    // Shared end of the instance operations: stores a closure that decodes the JSON arguments and
    // hands them to `invoker` behind `self`.
    template <typename R, typename... Args, typename Invoker>
    TypeBuilder& AddMember(std::string name, Invoker invoker) {
        OperationInfo op;
        op.name = std::move(name);
        op.arity = sizeof...(Args);
        op.call = [invoker](void* self, const Json& args, Json& result, std::string& error) {
            // Ties `self` to this one call so that CallWithJson sees a function of the JSON
            // arguments alone. Capturing by reference is enough, as `bound` does not outlive the
            // call.
            auto bound = [&](auto&&... a) -> R {
                return invoker(self, std::forward<decltype(a)>(a)...);
            };
            return detail::CallWithJson<R>(bound, args, result, error,
                                           static_cast<std::tuple<Args...>*>(nullptr),
                                           std::index_sequence_for<Args...>{});
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

    TypeInfo& info_;
};

namespace detail {
// Adds the entry first and builds it afterwards, so the builder writes to the registry's own copy.
// The result is always true and exists to initialize the macro's static variable.
template <typename T>
bool RegisterType(const char* name, bool isRecord, void (*build)(TypeBuilder<T>&)) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.isRecord = isRecord;
    // Other types, including components without a default constructor, leave `create` empty, so it
    // must be tested before use.
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> &&
                  !std::is_abstract_v<T>) {
        info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    TypeInfo& added = TypeRegistry::Instance().Add(std::move(info));
    TypeBuilder<T> builder(added);
    build(builder);
    return true;
}
}  // namespace detail

}  // namespace platform

// Registers a component type and its reflected members; the block that follows receives a
// `TypeBuilder<Type>& type`:
//     LONGHAUL_REGISTER_TYPE(DashBoard) { type.Base<Behaviour>().Field("x", &DashBoard::x); }
#define LONGHAUL_REGISTER_TYPE(Type) LONGHAUL_REGISTER_IMPL(Type, false)
// The same for a plain record stored as a JSON object of its fields.
#define LONGHAUL_REGISTER_RECORD(Type) LONGHAUL_REGISTER_IMPL(Type, true)

// The build function is declared first because the static initializer takes its address before the
// body, which is the block written after the macro. DashBoard yields LonghaulBuild_DashBoard and
// the registered name "DashBoard". The name is pasted into identifiers, so Type must be a plain
// name without "::", used inside its namespace.
#define LONGHAUL_REGISTER_IMPL(Type, isRecord)                                          \
    static void LonghaulBuild_##Type(::platform::TypeBuilder<Type>& type);              \
    [[maybe_unused]] static const bool longhaulRegistered_##Type =                      \
        ::platform::detail::RegisterType<Type>(#Type, isRecord, &LonghaulBuild_##Type); \
    static void LonghaulBuild_##Type([[maybe_unused]] ::platform::TypeBuilder<Type>& type)
