// Layer names through the current runtime, which reads them from its content.
#include "Layers.h"

#include "Runtime.h"

namespace platform {

int Layers::NameToLayer(std::string_view name) {
    const Runtime* runtime = Runtime::Current();
    return runtime ? runtime->LayerNames().NameToLayer(name) : -1;
}

std::string Layers::LayerToName(int layer) {
    const Runtime* runtime = Runtime::Current();
    return runtime ? runtime->LayerNames().LayerToName(layer) : "";
}

bool Layers::HasNames() {
    const Runtime* runtime = Runtime::Current();
    return runtime && !runtime->LayerNames().Empty();
}

}  // namespace platform
