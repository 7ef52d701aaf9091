// Scene and prefab files to object trees: objects and components first, fields second, so a
// reference may name any object of the same file, or ("a/b") object "b" inside the prefab
// instance with id "a".
#include "SceneBuild.h"

#include <unordered_map>

#include "Component.h"
#include "Layers.h"
#include "Log.h"
#include "Resources.h"

namespace platform {
namespace {

constexpr int kMaxDepth = 200;
constexpr int kMaxIncludeDepth = 16;

const char* const kObjectKeys[] = {"id", "name", "tag", "layer", "active", "transform", "components", "children"};
const char* const kPrefabKeys[] = {"prefab", "id", "name", "tag", "layer", "active", "transform"};

template <std::size_t N>
bool KnownKey(const std::string& key, const char* const (&keys)[N]) {
    for (const char* k : keys) {
        if (key == k) return true;
    }
    return false;
}

// A field value {"include": "Some/Resource"} stands for that JSON resource, so generated data
// (a job list, say) can live in its own file; references inside resolve where it is included.
bool IsInclude(const Json& value) {
    return value.is_object() && value.size() == 1 && value.contains("include");
}

bool HasInclude(const Json& value) {
    if (IsInclude(value)) return true;
    if (!value.is_structured()) return false;
    for (const Json& element : value) {
        if (HasInclude(element)) return true;
    }
    return false;
}

bool ExpandIncludes(Json& value, int depth, std::string& error) {
    if (IsInclude(value)) {
        if (depth >= kMaxIncludeDepth) {
            error = "includes nested too deeply";
            return false;
        }
        if (!value["include"].is_string()) {
            error = "\"include\" must be a resource path";
            return false;
        }
        const std::string path = value["include"].get<std::string>();
        std::string loadError;
        const Json* included = Resources::Prefab(path, &loadError);
        if (!included) {
            error = "include: " + loadError;
            return false;
        }
        value = *included;
        return ExpandIncludes(value, depth + 1, error);
    }
    if (!value.is_structured()) return true;
    for (Json& element : value) {
        if (!ExpandIncludes(element, depth, error)) return false;
    }
    return true;
}

}  // namespace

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

SceneBuild::~SceneBuild() = default;

void SceneBuild::Fail(const std::string& label, const std::string& path, const std::string& what) {
    if (!error_.empty()) return;
    error_ = label + ": " + (path.empty() ? "" : path + ": ") + what;
}

bool SceneBuild::Parse(const std::string& text) {
    try {
        document_ = Json::parse(text);
    } catch (const Json::parse_error& e) {
        Fail(label_, "", std::string("syntax error: ") + e.what());
        return false;
    }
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

float SceneBuild::Progress() const {
    if (done_) return 0.9f;
    if (!structureBuilt_) return 0.1f;
    if (pending_.empty()) return 0.9f;
    return 0.3f + 0.6f * static_cast<float>(nextPending_) / static_cast<float>(pending_.size());
}

bool SceneBuild::Step(int budget) {
    if (done_ || Failed()) return true;
    if (!structureBuilt_) {
        structureBuilt_ = true;
        scopes_.push_back(std::make_unique<Scope>());
        Scope& scope = *scopes_.back();
        if (document_.contains("objects")) {
            for (const Json& node : document_["objects"]) {
                auto object = BuildObject(node, "", label_, scope, 0);
                if (!object) return true;
                scene_->AddRoot(std::move(object));
            }
        }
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

std::unique_ptr<SceneObject> SceneBuild::BuildObject(const Json& node, const std::string& parentPath,
                                                     const std::string& label, Scope& scope, int depth) {
    if (!node.is_object()) {
        Fail(label, parentPath, "an object entry must be a JSON object");
        return nullptr;
    }
    if (depth > kMaxDepth) {
        Fail(label, parentPath, "objects nested too deeply");
        return nullptr;
    }
    const bool isPrefab = node.contains("prefab");
    std::string name = node.value("name", std::string("Object"));
    if (node.contains("name") && !node["name"].is_string()) {
        Fail(label, parentPath, "\"name\" must be a string");
        return nullptr;
    }
    std::string path = parentPath + "/" + name;
    for (auto it = node.begin(); it != node.end(); ++it) {
        bool known = isPrefab ? KnownKey(it.key(), kPrefabKeys) : KnownKey(it.key(), kObjectKeys);
        if (!known) {
            Fail(label, path, "unknown key '" + it.key() + "'");
            return nullptr;
        }
    }

    std::unique_ptr<SceneObject> object;
    if (isPrefab) {
        if (!node["prefab"].is_string()) {
            Fail(label, path, "\"prefab\" must be a resource path");
            return nullptr;
        }
        std::string prefabPath = node["prefab"].get<std::string>();
        std::string prefabError;
        const Json* prefab = Resources::Prefab(prefabPath, &prefabError);
        if (!prefab) {
            Fail(label, path, prefabError);
            return nullptr;
        }
        scopes_.push_back(std::make_unique<Scope>());
        Scope& inner = *scopes_.back();
        if (node.contains("id") && node["id"].is_string()) {
            scope.instances[node["id"].get<std::string>()] = &inner;
        }
        object = BuildObject(*prefab, parentPath, "prefab '" + prefabPath + "'", inner, depth + 1);
        if (!object) return nullptr;
        if (node.contains("name")) object->name = name;
    } else {
        object = std::make_unique<SceneObject>(name);
    }

    if (node.contains("id")) {
        if (!node["id"].is_string()) {
            Fail(label, path, "\"id\" must be a string");
            return nullptr;
        }
        if (!scope.ids.emplace(node["id"].get<std::string>(), object.get()).second) {
            Fail(label, path, "id '" + node["id"].get<std::string>() + "' used twice");
            return nullptr;
        }
    }
    if (node.contains("tag")) {
        if (!node["tag"].is_string()) {
            Fail(label, path, "\"tag\" must be a string");
            return nullptr;
        }
        object->tag = node["tag"].get<std::string>();
    }
    if (node.contains("layer")) {
        const Json& l = node["layer"];
        int layer = l.is_string() ? Layers::NameToLayer(l.get<std::string>())
                                  : l.is_number_integer() ? l.get<int>() : -1;
        if (layer < 0 || layer >= Layers::kCount) {
            // Names come from the content's layer file; say so when none was read.
            const bool noNames = l.is_string() && !Layers::HasNames();
            Fail(label, path,
                 "\"layer\": unknown layer " + l.dump() +
                     (noNames ? " (no layer names were read from the content's layers.json)" : ""));
            return nullptr;
        }
        object->layer = layer;
    }
    if (node.contains("active")) {
        if (!node["active"].is_boolean()) {
            Fail(label, path, "\"active\" must be true or false");
            return nullptr;
        }
        object->activeSelf_ = node["active"].get<bool>();
    }
    if (node.contains("transform")) {
        const Json& t = node["transform"];
        if (!t.is_object()) {
            Fail(label, path, "\"transform\" must be an object");
            return nullptr;
        }
        FieldContext ctx;
        for (auto it = t.begin(); it != t.end(); ++it) {
            bool ok = true;
            if (it.key() == "position") {
                ok = FieldCodec<Vec3>::FromJson(object->transform.localPosition, it.value(), ctx);
            } else if (it.key() == "rotation") {
                ok = FieldCodec<Quat>::FromJson(object->transform.localRotation, it.value(), ctx);
            } else if (it.key() == "euler") {
                Vec3 e;
                ok = FieldCodec<Vec3>::FromJson(e, it.value(), ctx);
                if (ok) object->transform.SetLocalEulerAngles(e);
            } else if (it.key() == "scale") {
                ok = FieldCodec<Vec3>::FromJson(object->transform.localScale, it.value(), ctx);
            } else {
                ctx.error = "unknown key";
                ok = false;
            }
            if (!ok) {
                Fail(label, path, "transform." + it.key() + ": " + ctx.error);
                return nullptr;
            }
        }
    }
    if (isPrefab) return object;

    if (node.contains("components")) {
        const Json& list = node["components"];
        if (!list.is_array()) {
            Fail(label, path, "\"components\" must be an array");
            return nullptr;
        }
        for (const Json& c : list) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Fail(label, path, "a component needs a \"type\" name");
                return nullptr;
            }
            const std::string typeName = c["type"].get<std::string>();
            for (auto it = c.begin(); it != c.end(); ++it) {
                if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled") {
                    Fail(label, path, typeName + ": unknown key '" + it.key() + "'");
                    return nullptr;
                }
            }
            const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
            if (!type || !type->create) {
                Fail(label, path, "unknown component type '" + typeName + "'");
                return nullptr;
            }
            std::unique_ptr<Component> component = type->create();
            if (c.contains("enabled")) {
                if (!c["enabled"].is_boolean()) {
                    Fail(label, path, typeName + ".enabled must be true or false");
                    return nullptr;
                }
                component->enabled_ = c["enabled"].get<bool>();
            }
            if (c.contains("fields")) {
                if (!c["fields"].is_object()) {
                    Fail(label, path, typeName + ": \"fields\" must be an object");
                    return nullptr;
                }
                pending_.push_back({component.get(), &c["fields"], path, label, &scope});
            }
            component->owner_ = object.get();
            object->components_.push_back(std::move(component));
        }
    }
    if (node.contains("children")) {
        const Json& children = node["children"];
        if (!children.is_array()) {
            Fail(label, path, "\"children\" must be an array");
            return nullptr;
        }
        for (const Json& childNode : children) {
            auto child = BuildObject(childNode, path, label, scope, depth + 1);
            if (!child) return nullptr;
            child->parent_ = object.get();
            object->children_.push_back(std::move(child));
        }
    }
    return object;
}

bool SceneBuild::ApplyFields(const PendingFields& p) {
    const TypeInfo* type = p.component->Type();
    const std::string typeName = type ? type->name : "?";
    for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
        const FieldInfo* field = type ? type->FindField(it.key()) : nullptr;
        if (!field || field->isStatic) {
            Fail(p.label, p.objectPath, typeName + "." + it.key() + ": unknown field");
            return false;
        }
        FieldContext ctx;
        ctx.resolver = p.scope;
        const Json* value = &it.value();
        Json expanded;
        if (HasInclude(*value)) {
            expanded = *value;
            if (!ExpandIncludes(expanded, 0, ctx.error)) {
                Fail(p.label, p.objectPath, typeName + "." + it.key() + ": " + ctx.error);
                return false;
            }
            value = &expanded;
        }
        if (!field->set(p.component, *value, ctx)) {
            Fail(p.label, p.objectPath, typeName + "." + it.key() + ": " + ctx.error);
            return false;
        }
    }
    return true;
}

std::unique_ptr<SceneObject> SceneBuild::BuildPrefab(const Json& prefab, const std::string& label,
                                                     std::string& error) {
    SceneBuild build("prefab", label);
    build.scopes_.push_back(std::make_unique<Scope>());
    std::unique_ptr<SceneObject> root = build.BuildObject(prefab, "", label, *build.scopes_.back(), 0);
    if (root) {
        for (const auto& p : build.pending_) {
            if (!build.ApplyFields(p)) break;
        }
    }
    if (build.Failed()) {
        error = build.Error();
        return nullptr;
    }
    return root;
}

}  // namespace platform
