// An event list of a widget: bindings from scene data, called by operation name, and C++
// listeners added by code, all run in that order when the widget fires.
#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <vector>

#include "PointerEventData.h"
#include "UiBinding.h"
#include "platform/core/Reflection.h"

namespace platform {

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    std::vector<UiBinding> bindings;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    // Removes the code listeners; scene bindings stay.
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) const {
        if (!bindings.empty()) {
            const Json values = Json::array({FieldCodec<std::decay_t<Args>>::ToJson(args)...});
            for (const UiBinding& b : bindings) b.Invoke(values);
        }
        // A listener may add or remove listeners while it runs.
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& l : listeners) {
            try {
                l(args...);
            } catch (const std::exception& e) {
                UiBinding::LogListenerFault(e.what());
            }
        }
    }

private:
    std::vector<Listener> listeners_;
};

using UiAction = UiEvent<>;
using UiBoolEvent = UiEvent<bool>;
using UiFloatEvent = UiEvent<float>;
using UiPointerEvent = UiEvent<PointerEventData>;

template <typename Event>
struct UiEventCodec;
template <typename... Args>
struct UiEventCodec<UiEvent<Args...>> {
    static Json ToJson(const UiEvent<Args...>& e) { return UiBinding::ListToJson(e.bindings); }
    static bool FromJson(UiEvent<Args...>& out, const Json& j, FieldContext& ctx) {
        return UiBinding::ListFromJson(out.bindings, j, sizeof...(Args), ctx);
    }
};

// Full specialisations: a partial one would tie with the codec of plain records.
template <>
struct FieldCodec<UiAction> : UiEventCodec<UiAction> {};
template <>
struct FieldCodec<UiBoolEvent> : UiEventCodec<UiBoolEvent> {};
template <>
struct FieldCodec<UiFloatEvent> : UiEventCodec<UiFloatEvent> {};
template <>
struct FieldCodec<UiPointerEvent> : UiEventCodec<UiPointerEvent> {};

}  // namespace platform
