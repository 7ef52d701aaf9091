// Depth-first walk of the active scene and the persistent scene.
#include "SceneWalk.h"

#include "platform/core/Runtime.h"

namespace platform {
namespace {

void Visit(SceneObject& o, const std::function<void(SceneObject&)>& visit) {
    if (!o.ActiveSelf() || o.IsPendingDestroy()) return;
    visit(o);
    for (const auto& child : o.Children()) Visit(*child, visit);
}

}  // namespace

void SceneWalk::ActiveObjects(const std::function<void(SceneObject&)>& visit) {
    Runtime* rt = Runtime::Current();
    if (!rt) return;
    for (Scene* scene : {&rt->ActiveScene(), &rt->PersistentScene()}) {
        for (const auto& root : scene->Roots()) Visit(*root, visit);
    }
}

}  // namespace platform
