// Making, filling and opening dialogs.
#include "MessageDialogCreator.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {
namespace {

// Makes a dialog from the template, fills in what the three forms share and stops game time; each
// ShowMessageDialog overload then adds its own button texts, data and callbacks. Open gives up
// before it touches the time scale when no dialog could be made, so a failed request leaves the
// game running. Widget references may be empty: the two small helpers skip them.
void SetText(const platform::Ref<platform::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void Show(const platform::Ref<platform::Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

}  // namespace

// Stays 0 until a dialog has been opened, a value that MessageDialog::Close reports as an error.
float MessageDialogCreator::originalTimeScale = 0.0f;

MessageDialog* MessageDialogCreator::CreateMessageDialog() {
    platform::Runtime* runtime = platform::Runtime::Current();
    if (!runtime) return nullptr;
    platform::SceneObject* made = runtime->Instantiate(kTemplate);
    if (!made) return nullptr;
    // The component may sit below the root of the template, so the children are searched too.
    if (auto* dialog = made->GetComponentInChildren<MessageDialog>(true)) return dialog;
    platform::Log::Error("the dialog template ", kTemplate, " holds no MessageDialog");
    // Without a MessageDialog nothing could close this copy, so it must not stay in the scene.
    runtime->Destroy(*made);
    return nullptr;
}

MessageDialog* MessageDialogCreator::Open(const std::string& title, const std::string& message,
                                          Buttons buttons) {
    MessageDialog* dialog = CreateMessageDialog();
    if (!dialog) return nullptr;
    SetText(dialog->textTitle, title);
    SetText(dialog->textMessage, message);
    // Every button is set either way, so the state saved in the template does not matter:
    // Buttons::ok hides both confirmation buttons and the close button and shows the OK one.
    Show(dialog->buttonConfirmationTrue, buttons == Buttons::confirmation);
    Show(dialog->buttonConfirmationFalse, buttons == Buttons::confirmation);
    Show(dialog->buttonOk, buttons == Buttons::ok);
    Show(dialog->buttonClose, buttons == Buttons::close);
    // Must be read before the scale is set to 0. From a scale of 1 this saves 1, stops the game,
    // and Close brings 1 back; in the other order Close would restore 0.
    originalTimeScale = platform::Time::TimeScale();
    platform::Time::SetTimeScale(0.0f);
    return dialog;
}

void MessageDialogCreator::ShowMessageDialog(const std::string& title, const std::string& message,
                                             const std::string& buttonConfirmationTrueText,
                                             const std::string& buttonConfirmationFalseText,
                                             OnConfirmationTrue onConfirmationTrue,
                                             OnConfirmationFalse onConfirmationFalse,
                                             MessageDialogData data) {
    MessageDialog* dialog = Open(title, message, Buttons::confirmation);
    // The callbacks are dropped uncalled in this case, so a caller must not count on getting an
    // answer.
    if (!dialog) return;
    SetText(dialog->textButtonConfirmationTrue, buttonConfirmationTrueText);
    SetText(dialog->textButtonConfirmationFalse, buttonConfirmationFalseText);
    // The parameters are taken by value and moved on, so the dialog owns its data and callbacks
    // after the caller has returned.
    dialog->data = std::move(data);
    dialog->onConfirmationTrue = std::move(onConfirmationTrue);
    dialog->onConfirmationFalse = std::move(onConfirmationFalse);
}

void MessageDialogCreator::ShowMessageDialog(const std::string& title, const std::string& message,
                                             const std::string& buttonOkText, OnClickOk onClickOk,
                                             MessageDialogData data) {
    MessageDialog* dialog = Open(title, message, Buttons::ok);
    if (!dialog) return;
    SetText(dialog->textButtonOk, buttonOkText);
    dialog->data = std::move(data);
    dialog->onClickOk = std::move(onClickOk);
}

void MessageDialogCreator::ShowMessageDialog(const std::string& title, const std::string& message,
                                             OnClickClose onClickClose) {
    MessageDialog* dialog = Open(title, message, Buttons::close);
    if (!dialog) return;
    // This form has no data to store, because OnClickClose takes no argument.
    dialog->onClickClose = std::move(onClickClose);
}

LONGHAUL_REGISTER_TYPE(MessageDialogCreator) {
    // The console opens the three forms without callbacks or data: the buttons just close.
    type.Static("originalTimeScale", &MessageDialogCreator::originalTimeScale)
        .StaticOperation(
            "ShowMessageDialog",
            +[](std::string title, std::string message, std::string yes, std::string no) {
                // The number of arguments picks the overload: seven here, five and three in the
                // forms below. Each {} passed for a callback is an empty function, which the
                // handlers test for and skip.
                MessageDialogCreator::ShowMessageDialog(title, message, yes, no, {}, {}, {});
            })
        .StaticOperation(
            "ShowMessageDialog",
            +[](std::string title, std::string message, std::string ok) {
                MessageDialogCreator::ShowMessageDialog(title, message, ok, {}, {});
            })
        .StaticOperation(
            "ShowMessageDialog",
            +[](std::string title, std::string message) {
                MessageDialogCreator::ShowMessageDialog(title, message, {});
            })
        .StaticOperation(
            "CreateMessageDialog", +[] {
                // Bypasses Open, so this dialog keeps the template's texts and buttons and game
                // time runs on.
                return platform::Ref<MessageDialog>(MessageDialogCreator::CreateMessageDialog());
            });
}

}  // namespace game
