// Scene and prefab files to object trees: objects and components first, fields second, so a
// reference may name any object of the same file, or ("a/b") object "b" inside the prefab
// instance with id "a".
#include "SceneBuild.h"

#include <algorithm>
#include <unordered_map>

#include "Component.h"
#include "JsonReader.h"
#include "Layers.h"
#include "Log.h"
#include "Resources.h"
#include "SceneIncludes.h"

namespace platform {
namespace {

// Turns scene or prefab JSON into object trees in two passes that share one queue. BuildObject
// recurses through children and prefab instances, carries its surroundings along in a Site, and
// queues component fields; ApplyFields works the queue off once the tree stands. A scene takes
// Parse, then Step until it returns true, then Failed or TakeScene. Queue entries hold raw
// pointers into the JSON, the scopes and the tree, so all three have to stay in place until the
// queue is done. The first fault is kept in error_ and ends the build.
constexpr int kMaxDepth = 200;

const char* const kObjectKeys[] = {"id",     "name",      "tag",        "layer",
                                   "active", "transform", "components", "children"};
const char* const kPrefabKeys[] = {"prefab", "id",     "name",      "tag",
                                   "layer",  "active", "transform", "without"};
const char* const kComponentKeys[] = {"type", "enabled", "fields"};

template <std::size_t N>
bool KnownKey(const std::string& key, const char* const (&keys)[N]) {
    for (const char* k : keys) {
        if (key == k) return true;
    }
    return false;
}

// The member, or null; never the asserting operator[] of a const value.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A name and a whole number end in the same range check, 0 to kCount - 1. Other values, such as
// 2.5 or true, leave index at -1 and are reported. `layer` is written only on success.
std::string ReadLayer(const Json& value, int& layer) {
    int index = -1;
    if (value.is_string()) {
        index = Layers::NameToLayer(value.get<std::string>());
    } else if (value.is_number_integer()) {
        // Leaves index as it was for a number outside int.
        FieldContext ctx;
        FieldCodec<int>::FromJson(index, value, ctx);
    }
    if (index < 0 || index >= Layers::kCount) {
        // Names come from the content's layer file; say so when none was read.
        const bool noNames = value.is_string() && !Layers::HasNames();
        return "\"layer\": unknown layer " + value.dump() +
               (noNames ? " (no layer names were read from the content's layers.json)" : "");
    }
    layer = index;
    return {};
}

}  // namespace

// Each prefab instance gets a Scope of its own, so two instances of one prefab can hold the same
// ids without a clash.
struct SceneBuild::Scope : ReferenceResolver {
    std::unordered_map<std::string, SceneObject*> ids;
    // Scopes of the prefab instances that have an id in this one.
    std::unordered_map<std::string, Scope*> instances;

    SceneObject* ResolveObject(const Json& reference, std::string& error) override {
        if (!reference.is_object() || !reference.contains("ref") || !reference["ref"].is_string()) {
            error = "a reference must be {\"ref\": \"id\"} or null";
            return nullptr;
        }
        const std::string id = reference["ref"].get<std::string>();
        SceneObject* found = Find(id);
        if (!found) error = "dangling reference to id '" + id + "'";
        return found;
    }

    // An exact id wins; otherwise the text is cut at the first slash and the rest is looked up in
    // that instance. "a/b/c" goes to instance "a", then to its inner instance "b", then to id "c"
    // there.
    SceneObject* Find(const std::string& id) const {
        if (auto it = ids.find(id); it != ids.end()) return it->second;
        const std::size_t slash = id.find('/');
        if (slash == std::string::npos) return nullptr;
        auto instance = instances.find(id.substr(0, slash));
        return instance == instances.end() ? nullptr : instance->second->Find(id.substr(slash + 1));
    }
};

SceneBuild::SceneBuild(std::string sceneName, std::string label)
    : label_(std::move(label)), scene_(std::make_unique<Scene>(std::move(sceneName))) {}

// Defined here because destroying scopes_ needs Scope to be a complete type.
SceneBuild::~SceneBuild() = default;

void SceneBuild::Fail(const std::string& label, const std::string& path, const std::string& what) {
    if (!error_.empty()) return;
    error_ = label + ": " + (path.empty() ? "" : path + ": ") + what;
}

bool SceneBuild::Parse(const std::string& text) {
    std::string parseError;
    std::optional<Json> parsed = JsonReader::Parse(text, parseError);
    if (!parsed) {
        Fail(label_, "", "not valid JSON at " + parseError);
        return false;
    }
    // Queued fields point into this member, so it must not change once the structure is built.
    document_ = std::move(*parsed);
    if (!document_.is_object()) {
        Fail(label_, "", "a scene file holds a JSON object");
        return false;
    }
    for (auto it = document_.begin(); it != document_.end(); ++it) {
        if (it.key() != "objects" && it.key() != "environment") {
            Fail(label_, "", "unknown key '" + it.key() + "'");
            return false;
        }
    }
    if (document_.contains("objects") && !document_["objects"].is_array()) {
        Fail(label_, "", "\"objects\" must be an array");
        return false;
    }
    if (document_.contains("environment")) {
        if (!document_["environment"].is_object()) {
            Fail(label_, "", "\"environment\" must be an object");
            return false;
        }
        scene_->environment = document_["environment"];
    }
    return true;
}

// After the structure pass the value follows the queue: with 2 of 4 entries applied it is 0.3 +
// 0.6 * 2 / 4 = 0.6. An empty queue is answered first, as it would divide by zero.
float SceneBuild::Progress() const {
    if (done_) return 0.9f;
    if (!structureBuilt_) return 0.1f;
    if (pending_.empty()) return 0.9f;
    return 0.3f + 0.6f * static_cast<float>(nextPending_) / static_cast<float>(pending_.size());
}

bool SceneBuild::Step(int budget) {
    // A failed structure pass frees objects whose components the queue may still point at, so a
    // failed build must not reach ApplyFields.
    if (done_ || Failed()) return true;
    if (!structureBuilt_) {
        // The whole structure is built in this one call, whatever the budget; the budget counts
        // queue entries, one per component with "fields".
        structureBuilt_ = true;
        scopes_.push_back(std::make_unique<Scope>());
        const Site root{label_, "", *scopes_.back(), 0, nullptr};
        if (document_.contains("objects")) {
            const Json& objects = document_["objects"];
            for (std::size_t i = 0; i < objects.size(); ++i) {
                auto object = BuildObject(objects[i], root, "objects[" + std::to_string(i) + "]");
                if (!object) return true;
                scene_->AddRoot(std::move(object));
            }
        }
        // False even when nothing was queued; the next call finds the queue empty and sets done_.
        return false;
    }
    for (int done = 0; done < budget && nextPending_ < pending_.size(); ++done) {
        if (!ApplyFields(pending_[nextPending_++])) return true;
    }
    if (nextPending_ >= pending_.size()) {
        done_ = true;
        return true;
    }
    return false;
}

std::unique_ptr<SceneObject> SceneBuild::BuildObject(const Json& node, const Site& parent,
                                                     const std::string& place) {
    if (!node.is_object()) {
        Fail(parent.label, place, "an object entry must be a JSON object");
        return nullptr;
    }
    // Depth grows by one for each child level and each prefab step, so a prefab that contains
    // itself ends here too. Roots start at 0; 200 still passes and 201 fails.
    if (parent.depth > kMaxDepth) {
        Fail(parent.label, place, "objects nested too deeply");
        return nullptr;
    }
    const Json* name = Member(node, "name");
    if (name && !name->is_string()) {
        Fail(parent.label, place, "\"name\" must be a string");
        return nullptr;
    }
    // From here on messages use names: parent path "/Room" and name "Lamp" give "/Room/Lamp".
    const Site site{parent.label, parent.path + "/" + (name ? name->get<std::string>() : "Object"),
                    parent.scope, parent.depth, parent.without};
    const bool isPrefab = node.contains("prefab");
    std::string problem = CheckKeys(node, isPrefab);
    if (!problem.empty()) {
        Fail(site.label, site.path, problem);
        return nullptr;
    }
    // An instance comes back with the prefab's own values, and the steps below lay the entry's
    // name, tag, layer, active flag and transform over them. Run earlier, they would have no
    // object to write to.
    std::unique_ptr<SceneObject> object = isPrefab ? BuildPrefabInstance(node, parent, site)
                                                   : std::make_unique<SceneObject>("Object");
    if (!object) return nullptr;
    if (name) object->name = name->get<std::string>();
    // An instance's id goes into the enclosing file's scope; the prefab root's own id, if any, is
    // already in the inner scope and names the same object.
    problem = RegisterId(node, *object, site.scope);
    if (problem.empty()) problem = ReadHeader(node, *object);
    if (problem.empty()) problem = ReadTransform(node, object->transform);
    if (!problem.empty()) {
        Fail(site.label, site.path, problem);
        return nullptr;
    }
    // An instance takes the prefab's components and children as they are.
    if (isPrefab) return object;
    if (!AddComponents(node, *object, site) || !AddChildren(node, *object, site)) return nullptr;
    return object;
}

std::unique_ptr<SceneObject> SceneBuild::BuildPrefabInstance(const Json& node, const Site& parent,
                                                             const Site& site) {
    const Json& prefabPath = *Member(node, "prefab");
    if (!prefabPath.is_string()) {
        Fail(site.label, site.path, "\"prefab\" must be a resource path");
        return nullptr;
    }
    const std::string path = prefabPath.get<std::string>();
    std::string prefabError;
    const Json* prefab = Resources::Prefab(path, &prefabError);
    if (!prefab) {
        Fail(site.label, site.path, prefabError);
        return nullptr;
    }
    // The list of an enclosing instance carries on into this one, and a "without" here adds to it.
    const std::vector<std::string>* without = parent.without;
    if (const Json* list = Member(node, "without")) {
        without = ReadWithout(*list, parent.without, site);
        if (!without) return nullptr;
    }
    // Held by pointer so that the Scope references in Sites and queue entries survive growth of
    // the vector.
    scopes_.push_back(std::make_unique<Scope>());
    Scope& inner = *scopes_.back();
    // A non-string id is passed over here and left for RegisterId to report once the instance is
    // built.
    if (const Json* id = Member(node, "id"); id && id->is_string()) {
        site.scope.instances[id->get<std::string>()] = &inner;
    }
    const std::string label = "prefab '" + path + "'";
    // Takes parent.path because BuildObject appends the prefab root's name itself; site.path would
    // give one object two names in the path.
    return BuildObject(*prefab, Site{label, parent.path, inner, parent.depth + 1, without},
                       site.path);
}

const std::vector<std::string>* SceneBuild::ReadWithout(const Json& list,
                                                        const std::vector<std::string>* outer,
                                                        const Site& site) {
    auto types = std::make_unique<std::vector<std::string>>();
    // Works on a copy, so the instance's siblings still see the outer list. Outer ["A"] with list
    // ["B"] gives ["A", "B"].
    if (outer) *types = *outer;
    const bool isList = list.is_array();
    for (const Json& type : isList ? list : Json::array()) {
        const std::string name = type.is_string() ? type.get<std::string>() : "";
        if (!TypeRegistry::Instance().Find(name)) {
            Fail(site.label, site.path, "\"without\": unknown component type " + type.dump());
            return nullptr;
        }
        types->push_back(name);
    }
    if (!isList) {
        Fail(site.label, site.path, "\"without\" must be an array of component type names");
        return nullptr;
    }
    // The build owns the list; the pointer handed out stays good as withoutLists_ grows.
    withoutLists_.push_back(std::move(types));
    return withoutLists_.back().get();
}

std::string SceneBuild::CheckKeys(const Json& node, bool isPrefab) {
    for (auto it = node.begin(); it != node.end(); ++it) {
        bool known = isPrefab ? KnownKey(it.key(), kPrefabKeys) : KnownKey(it.key(), kObjectKeys);
        if (!known) return "unknown key '" + it.key() + "'";
    }
    return {};
}

std::string SceneBuild::RegisterId(const Json& node, SceneObject& object, Scope& scope) {
    const Json* id = Member(node, "id");
    if (!id) return {};
    if (!id->is_string()) return "\"id\" must be a string";
    // emplace leaves an existing entry alone and reports false, so the first object keeps the id
    // and the second one is the fault.
    if (!scope.ids.emplace(id->get<std::string>(), &object).second) {
        return "id '" + id->get<std::string>() + "' used twice";
    }
    return {};
}

// A missing key leaves the object's value as it is, which for an instance is the prefab's. On a
// fault the object may be partly changed, and BuildObject then discards it.
std::string SceneBuild::ReadHeader(const Json& node, SceneObject& object) {
    if (const Json* tag = Member(node, "tag")) {
        if (!tag->is_string()) return "\"tag\" must be a string";
        object.tag = tag->get<std::string>();
    }
    if (const Json* layer = Member(node, "layer")) {
        std::string problem = ReadLayer(*layer, object.layer);
        if (!problem.empty()) return problem;
    }
    if (const Json* active = Member(node, "active")) {
        if (!active->is_boolean()) return "\"active\" must be true or false";
        object.activeSelf_ = active->get<bool>();
    }
    return {};
}

// Each key sets its own part, so an instance that gives only "position" keeps the prefab's
// rotation and scale. "rotation" and "euler" both set the rotation; given both, the later one in
// the iteration wins.
std::string SceneBuild::ReadTransform(const Json& node, Transform& transform) {
    const Json* t = Member(node, "transform");
    if (!t) return {};
    if (!t->is_object()) return "\"transform\" must be an object";
    for (auto it = t->begin(); it != t->end(); ++it) {
        FieldContext ctx;
        bool ok = true;
        if (it.key() == "position") {
            ok = FieldCodec<Vec3>::FromJson(transform.localPosition, it.value(), ctx);
        } else if (it.key() == "rotation") {
            ok = FieldCodec<Quat>::FromJson(transform.localRotation, it.value(), ctx);
        } else if (it.key() == "euler") {
            Vec3 e;
            ok = FieldCodec<Vec3>::FromJson(e, it.value(), ctx);
            if (ok) transform.SetLocalEulerAngles(e);
        } else if (it.key() == "scale") {
            ok = FieldCodec<Vec3>::FromJson(transform.localScale, it.value(), ctx);
        } else {
            ctx.error = "unknown key";
            ok = false;
        }
        if (!ok) return "transform." + it.key() + ": " + ctx.error;
    }
    return {};
}

// Checks the entry before creating anything, so `component` stays null on a fault. What is inside
// "fields" is not looked at until ApplyField.
std::string SceneBuild::MakeComponent(const Json& entry, std::unique_ptr<Component>& component) {
    const Json* type = entry.is_object() ? Member(entry, "type") : nullptr;
    if (!type || !type->is_string()) return "a component needs a \"type\" name";
    const std::string typeName = type->get<std::string>();
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (!KnownKey(it.key(), kComponentKeys))
            return typeName + ": unknown key '" + it.key() + "'";
    }
    const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
    // A registered type with no create function counts as unknown too.
    if (!info || !info->create) return "unknown component type '" + typeName + "'";
    const Json* enabled = Member(entry, "enabled");
    if (enabled && !enabled->is_boolean()) return typeName + ".enabled must be true or false";
    const Json* fields = Member(entry, "fields");
    if (fields && !fields->is_object()) return typeName + ": \"fields\" must be an object";
    component = info->create();
    if (enabled) component->enabled_ = enabled->get<bool>();
    return {};
}

bool SceneBuild::AddComponents(const Json& node, SceneObject& object, const Site& site) {
    const Json* list = Member(node, "components");
    if (!list) return true;
    if (!list->is_array()) {
        Fail(site.label, site.path, "\"components\" must be an array");
        return false;
    }
    for (const Json& entry : *list) {
        // Comes before MakeComponent, so a dropped entry is neither checked nor created and its
        // fields never join the queue.
        if (Dropped(entry, site)) continue;
        std::unique_ptr<Component> component;
        std::string problem = MakeComponent(entry, component);
        if (!problem.empty()) {
            Fail(site.label, site.path, problem);
            return false;
        }
        // Fields wait until every object of the file exists, so references can name any.
        if (const Json* fields = Member(entry, "fields")) {
            // The raw component pointer stays good after the move below, which changes only the
            // owner. Path and label are copied because the Site ends with this recursion.
            pending_.push_back({component.get(), fields, site.path, site.label, &site.scope});
        }
        component->owner_ = &object;
        object.components_.push_back(std::move(component));
    }
    return true;
}

// An entry without a usable type name is not dropped, so MakeComponent gets to report it.
bool SceneBuild::Dropped(const Json& entry, const Site& site) {
    if (!site.without || !entry.is_object()) return false;
    const Json* type = Member(entry, "type");
    if (!type || !type->is_string()) return false;
    const std::string& name = type->get_ref<const std::string&>();
    return std::find(site.without->begin(), site.without->end(), name) != site.without->end();
}

bool SceneBuild::AddChildren(const Json& node, SceneObject& object, const Site& site) {
    const Json* children = Member(node, "children");
    if (!children) return true;
    if (!children->is_array()) {
        Fail(site.label, site.path, "\"children\" must be an array");
        return false;
    }
    // Children share the scope and the "without" list, so an id must be unique across the whole
    // file and the list reaches every level below.
    const Site childSite{site.label, site.path, site.scope, site.depth + 1, site.without};
    for (std::size_t i = 0; i < children->size(); ++i) {
        auto child = BuildObject((*children)[i], childSite,
                                 site.path + "/children[" + std::to_string(i) + "]");
        if (!child) return false;
        child->parent_ = &object;
        object.children_.push_back(std::move(child));
    }
    return true;
}

bool SceneBuild::ApplyFields(const PendingFields& p) {
    for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
        // Fields set before the failing one stay set.
        if (!ApplyField(p, it.key(), it.value())) return false;
    }
    return true;
}

bool SceneBuild::ApplyField(const PendingFields& p, const std::string& key, const Json& value) {
    const TypeInfo* type = p.component->Type();
    const std::string where = (type ? type->name : "?") + "." + key;
    const FieldInfo* field = type ? type->FindField(key) : nullptr;
    // A static field is refused with the same message as a name the type lacks.
    if (!field || field->isStatic) {
        Fail(p.label, p.objectPath, where + ": unknown field");
        return false;
    }
    FieldContext ctx;
    // This is the scope of the file the component was written in, so a reference inside a prefab
    // finds the ids of its own instance, not those of the enclosing scene.
    ctx.resolver = p.scope;
    const Json* decoded = &value;
    Json expanded;
    // Expansion rewrites in place and the queued JSON is const, so a value that holds an include
    // is copied first; others are decoded directly.
    if (SceneIncludes::Contains(value)) {
        expanded = value;
        if (!SceneIncludes::Expand(expanded, ctx.error)) {
            Fail(p.label, p.objectPath, where + ": " + ctx.error);
            return false;
        }
        decoded = &expanded;
    }
    bool ok = false;
    // Codecs come from every subsystem; one that reads carelessly must not end the game.
    try {
        // If this throws, ok is still false and the handler's message is reported below.
        ok = field->set(p.component, *decoded, ctx);
    } catch (const Json::exception& e) {
        ctx.error = e.what();
    }
    if (!ok) Fail(p.label, p.objectPath, where + ": " + ctx.error);
    return ok;
}

// Runs both passes in one call, without Parse or Step. The root is not added to the build's own
// scene, so it outlives the build. `error` is written only on failure.
std::unique_ptr<SceneObject> SceneBuild::BuildPrefab(const Json& prefab, const std::string& label,
                                                     std::string& error) {
    SceneBuild build("prefab", label);
    build.scopes_.push_back(std::make_unique<Scope>());
    std::unique_ptr<SceneObject> root =
        build.BuildObject(prefab, Site{label, "", *build.scopes_.back(), 0, nullptr}, "");
    if (root) {
        for (const auto& p : build.pending_) {
            if (!build.ApplyFields(p)) break;
        }
    }
    // A field fault leaves a complete tree in root; returning null frees it.
    if (build.Failed()) {
        error = build.Error();
        return nullptr;
    }
    return root;
}

}  // namespace platform
