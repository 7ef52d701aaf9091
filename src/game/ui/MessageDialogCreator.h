// Shows modal message dialogs made from the one dialog template: a question with two
// answers, a notice with an OK button, or a notice that can only be closed. An open dialog
// stops game time until it is answered.
#pragma once

#include <string>
#include <string_view>

#include "MessageDialog.h"

namespace game {

class MessageDialogCreator {
public:
    MessageDialogCreator() = delete;

    static constexpr std::string_view kTemplate = "MessageDialog/CanvasMessageDialog";

    // The time scale when the latest dialog opened; the one every dialog restores.
    static float originalTimeScale;

    static void ShowMessageDialog(const std::string& title, const std::string& message,
                                  const std::string& buttonConfirmationTrueText,
                                  const std::string& buttonConfirmationFalseText,
                                  OnConfirmationTrue onConfirmationTrue,
                                  OnConfirmationFalse onConfirmationFalse, MessageDialogData data);
    static void ShowMessageDialog(const std::string& title, const std::string& message,
                                  const std::string& buttonOkText, OnClickOk onClickOk,
                                  MessageDialogData data);
    static void ShowMessageDialog(const std::string& title, const std::string& message,
                                  OnClickClose onClickClose);

    // A new copy of the template in the current scene; null (logged) when it cannot be made.
    static MessageDialog* CreateMessageDialog();

private:
    enum class Buttons { confirmation, ok, close };
    // Creates the dialog with its texts and the form's buttons, and stops game time.
    static MessageDialog* Open(const std::string& title, const std::string& message,
                               Buttons buttons);
};

}  // namespace game
