// Dear ImGui windows over the game's frame.
#include "DevOverlay.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <numeric>

#include "FieldText.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

// Draws the developer windows on top of the frame and edits live objects through them. Init must
// succeed before anything is shown; after that Draw is called per frame, records the frame time
// and, while visible, builds the object tree, the inspector and the command line. A click in the
// tree sets selected_, which the inspector reads, and component fields pass as text through
// FieldText in both directions. Commands go to onCommand by way of Submit, whose transcript is cut
// to this many entries.
constexpr std::size_t kTranscriptLines = 200;

}  // namespace

void DevOverlay::Submit(const std::string& line) {
    transcript_.push_back("> " + line);
    std::string reply = "(no console attached)";
    if (onCommand) {
        // A command that throws a standard exception is answered with its message, so a mistyped
        // line does not end the game.
        try {
            reply = onCommand(line);
        } catch (const std::exception& e) {
            reply = std::string("error: ") + e.what();
        }
    }
    transcript_.push_back(std::move(reply));
    while (transcript_.size() > kTranscriptLines) transcript_.pop_front();
}

DevOverlay::~DevOverlay() {
    // Init has already undone its own steps when it failed, so there is nothing to shut down.
    if (!ready_) return;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DevOverlay::Init(SDL_Window* window, SDL_GLContext context) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // No layout file in the player's working folder.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, context)) {
        Log::Warning("developer overlay: SDL side failed to start");
        ImGui::DestroyContext();
        return false;
    }
    // Each failure takes down what was started before it, in reverse order, and leaves ready_
    // false, which turns the other methods into no-ops or plain refusals.
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        Log::Warning("developer overlay: GL side failed to start");
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return false;
    }
    ready_ = true;
    return true;
}

void DevOverlay::ProcessEvent(const SDL_Event& event) {
    // A hidden overlay gets no events and, by the two methods below, claims no input from the
    // game.
    if (ready_ && visible_) ImGui_ImplSDL2_ProcessEvent(&event);
}

bool DevOverlay::WantsKeyboard() const {
    return ready_ && visible_ && ImGui::GetIO().WantCaptureKeyboard;
}

bool DevOverlay::WantsMouse() const {
    return ready_ && visible_ && ImGui::GetIO().WantCaptureMouse;
}

void DevOverlay::Draw(Runtime& runtime, float frameSeconds) {
    // A ring of the latest frame times, filled even while the overlay is hidden, so the plot has a
    // history when it opens. It also makes framesSeen_ at least 1 before DrawFrameTime divides by
    // it.
    frameTimes_[frameCursor_] = frameSeconds * 1000.0f;
    frameCursor_ = (frameCursor_ + 1) % frameTimes_.size();
    framesSeen_ = std::min(framesSeen_ + 1, frameTimes_.size());
    drawnVertices_ = 0;
    if (!ready_ || !visible_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    // On a screen 720 high this window ends at 10 + 480 = 490 and the command window starts at
    // 500. Both are placed on first use only, so the user may move them.
    ImGui::SetNextWindowSize(ImVec2(420, std::max(200.0f, screen.y - 240)), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Developer")) {
        DrawFrameTime(frameSeconds);
        if (ImGui::CollapsingHeader("Objects", ImGuiTreeNodeFlags_DefaultOpen)) DrawTree(runtime);
        if (ImGui::CollapsingHeader("Inspector", ImGuiTreeNodeFlags_DefaultOpen)) DrawInspector();
    }
    // ImGui wants End after each Begin, also when Begin returned false for a collapsed window.
    ImGui::End();
    // The command line runs along the bottom, clear of the inspector.
    ImGui::SetNextWindowPos(ImVec2(10, std::max(10.0f, screen.y - 220)), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(std::max(200.0f, screen.x - 20), 210), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Command")) DrawCommandLine();
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    drawnVertices_ = ImGui::GetDrawData()->TotalVtxCount;
}

void DevOverlay::DrawFrameTime(float frameSeconds) {
    // Slots not yet written would pull the mean toward zero.
    const auto seen = frameTimes_.begin() + static_cast<long>(framesSeen_);
    const float worst = *std::max_element(frameTimes_.begin(), seen);
    const float mean =
        std::accumulate(frameTimes_.begin(), seen, 0.0f) / static_cast<float>(framesSeen_);
    ImGui::Text("frame %.2f ms  (mean %.2f, worst %.2f)  %.0f fps", frameSeconds * 1000.0f, mean,
                worst, mean > 0 ? 1000.0f / mean : 0.0f);
    // The cursor stands on the oldest slot once the ring is full, so the plot runs from old to
    // new. Its scale reaches at least 20 ms, which keeps small jitter from looking like spikes.
    ImGui::PlotLines("##frames", frameTimes_.data(), static_cast<int>(frameTimes_.size()),
                     static_cast<int>(frameCursor_), nullptr, 0.0f, std::max(worst, 20.0f),
                     ImVec2(-1, 40));
}

void DevOverlay::DrawTree(Runtime& runtime) {
    ImGui::BeginChild("tree", ImVec2(0, 200), true);
    ImGui::TextDisabled("scene %s", runtime.ActiveSceneName().c_str());
    for (const auto& root : runtime.ActiveScene().Roots()) DrawNode(*root);
    ImGui::TextDisabled("kept across scenes");
    for (const auto& root : runtime.PersistentScene().Roots()) DrawNode(*root);
    ImGui::EndChild();
}

void DevOverlay::DrawNode(SceneObject& object) {
    if (object.IsPendingDestroy()) return;
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.ChildCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_ == &object) flags |= ImGuiTreeNodeFlags_Selected;
    if (!object.ActiveInHierarchy())
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // The object's address is the node's identity, so objects with the same name open and close
    // independently.
    const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name.c_str());
    if (!object.ActiveInHierarchy()) ImGui::PopStyleColor();
    // A click that opens or closes the node does not select it.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = &object;
    // TreePop belongs only to an open node, so a closed one returns before it.
    if (!open) return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) DrawNode(*object.Child(i));
    ImGui::TreePop();
}

void DevOverlay::DrawInspector() {
    SceneObject* object = selected_.Get();
    if (!object) {
        ImGui::TextDisabled("select an object above");
        return;
    }
    ImGui::Text("%s", object->Path().c_str());
    bool active = object->ActiveSelf();
    if (ImGui::Checkbox("active", &active)) object->SetActive(active);
    // Edits the vector in place through its first component, so x, y and z must lie next to each
    // other.
    ImGui::DragFloat3("position", &object->transform.localPosition.x, 0.1f);
    Vec3 euler = object->transform.LocalEulerAngles();
    // The angles are a converted copy and are written back only when dragged, so merely looking at
    // an object does not alter its rotation.
    if (ImGui::DragFloat3("rotation", &euler.x, 0.5f)) object->transform.SetLocalEulerAngles(euler);
    ImGui::DragFloat3("scale", &object->transform.localScale.x, 0.01f);
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        DrawComponent(*object->Components()[i], static_cast<int>(i));
    }
    if (!fieldError_.empty())
        ImGui::TextColored(ImVec4(1, 0.4f, 0.4f, 1), "%s", fieldError_.c_str());
}

void DevOverlay::DrawComponent(Component& component, int index) {
    const TypeInfo* type = TypeRegistry::Instance().TypeOf(component);
    // Two components of one type have the same titles and field names; the index keeps their
    // widgets apart.
    ImGui::PushID(index);
    const std::string title = type ? type->name : std::string("(unregistered component)");
    if (ImGui::TreeNodeEx(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
        // Lists the component's own fields first and then those of its base types. An unregistered
        // component has no type, so the loop does not run.
        for (const TypeInfo* t = type; t; t = t->Base()) {
            for (const FieldInfo& field : t->fields) {
                if (field.isStatic) continue;
                const std::string key =
                    std::to_string(reinterpret_cast<std::uintptr_t>(&component)) + "." + field.name;
                std::string& text = edits_[key];
                // The field being typed in keeps its text between frames; the others are refreshed
                // from the component, so they follow the running game.
                if (activeEdit_ != key) text = FieldText::Show(field, &component);
                if (ImGui::InputText(field.name.c_str(), &text,
                                     ImGuiInputTextFlags_EnterReturnsTrue)) {
                    std::string error;
                    // Applied on Enter only. A refused value leaves its message under the
                    // inspector until another field is applied successfully or fails in turn.
                    fieldError_ = FieldText::Apply(field, &component, text, error)
                                      ? ""
                                      : field.name + ": " + error;
                }
                // Asks about the input just drawn, so it must directly follow it. A field clears
                // activeEdit_ only if it holds its own key, or it would end the editing of
                // another.
                if (ImGui::IsItemActive()) {
                    activeEdit_ = key;
                } else if (activeEdit_ == key) {
                    activeEdit_.clear();
                }
            }
        }
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void DevOverlay::DrawCommandLine() {
    // The negative height leaves one row free below the transcript for the input.
    ImGui::BeginChild("transcript", ImVec2(0, -ImGui::GetFrameHeightWithSpacing()), true);
    for (const std::string& line : transcript_) ImGui::TextUnformatted(line.c_str());
    // Follows new lines only when already at the bottom, so scrolling up to read is not
    // interrupted.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
    ImGui::SetNextItemWidth(-1);
    if (ImGui::InputText("##command", &command_, ImGuiInputTextFlags_EnterReturnsTrue) &&
        !command_.empty()) {
        Submit(command_);
        command_.clear();
        // Enter takes the focus from the input; giving it back lets the next command be typed at
        // once.
        ImGui::SetKeyboardFocusHere(-1);
    }
}

}  // namespace platform
