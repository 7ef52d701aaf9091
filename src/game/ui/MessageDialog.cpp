// Dialog answers: callback first, then the time scale back and the dialog gone.
#include "MessageDialog.h"

#include "MessageDialogCreator.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace game {

// Lets a dialog be answered once and then takes it down. Each handler claims the press through
// TakePress, runs its callback and ends in Close, which hands the time scale back and starts the
// delayed removal. The scale comes from a static of MessageDialogCreator, not from the dialog
// itself.
bool MessageDialog::TakePress() {
    if (answered_) return false;
    answered_ = true;
    return true;
}

void MessageDialog::OnButtonConfirmationTrue() {
    // The claim is made before the callback runs, so a callback that leads back into a handler
    // finds the dialog answered.
    if (!TakePress()) return;
    if (onConfirmationTrue) onConfirmationTrue(data);
    Close();
}

void MessageDialog::OnButtonConfirmationFalse() {
    if (!TakePress()) return;
    if (onConfirmationFalse) onConfirmationFalse();
    Close();
}

void MessageDialog::OnButtonOkClicked() {
    if (!TakePress()) return;
    // The callback gets a reference to the dialog's own data, so it must copy whatever it needs
    // after the dialog is gone.
    if (onClickOk) onClickOk(data);
    Close();
}

void MessageDialog::OnButtonCloseClicked() {
    if (!TakePress()) return;
    if (onClickClose) onClickClose();
    Close();
}

void MessageDialog::Close() {
    // Close is also a registered operation and can run without a press; setting the flag here
    // makes the buttons ignore presses during the 0.1 s before removal.
    answered_ = true;
    const float saved = MessageDialogCreator::originalTimeScale;
    if (saved == 0.0f) platform::Log::Error("Original time scale can not be '0'.");
    platform::Time::SetTimeScale(saved);
    StartRoutine(RemoveLater());
}

// Real time: the restored scale may be 0, and game time would then never get there.
platform::Routine MessageDialog::RemoveLater() {
    co_await platform::WaitForRealSeconds(kRemoveDelaySeconds);
    if (platform::Runtime* runtime = platform::Runtime::Current()) runtime->Destroy(Owner());
}

// The callbacks and the data are not registered; ShowMessageDialog assigns them in code once the
// dialog exists.
LONGHAUL_REGISTER_TYPE(MessageDialog) {
    type.Base<platform::Behaviour>()
        .Field("buttonConfirmationTrue", &MessageDialog::buttonConfirmationTrue)
        .Field("buttonConfirmationFalse", &MessageDialog::buttonConfirmationFalse)
        .Field("buttonClose", &MessageDialog::buttonClose)
        .Field("buttonOk", &MessageDialog::buttonOk)
        .Field("textButtonConfirmationTrue", &MessageDialog::textButtonConfirmationTrue)
        .Field("textButtonConfirmationFalse", &MessageDialog::textButtonConfirmationFalse)
        .Field("textButtonOk", &MessageDialog::textButtonOk)
        .Field("textTitle", &MessageDialog::textTitle)
        .Field("textMessage", &MessageDialog::textMessage)
        .Operation("OnButtonConfirmationTrue", &MessageDialog::OnButtonConfirmationTrue)
        .Operation("OnButtonConfirmationFalse", &MessageDialog::OnButtonConfirmationFalse)
        .Operation("OnButtonOkClicked", &MessageDialog::OnButtonOkClicked)
        .Operation("OnButtonCloseClicked", &MessageDialog::OnButtonCloseClicked)
        .Operation("Close", &MessageDialog::Close);
}

}  // namespace game
