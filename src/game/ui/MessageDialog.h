// The behaviour on a shown message dialog: its widgets, the caller's callbacks, the button
// handlers and the close that gives game time back.
#pragma once

#include <any>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

// Whatever the caller wants handed back to its callback; empty when it gave none.
using MessageDialogData = std::any;
using OnConfirmationTrue = std::function<void(const MessageDialogData& data)>;
using OnConfirmationFalse = std::function<void()>;
using OnClickOk = std::function<void(const MessageDialogData& data)>;
using OnClickClose = std::function<void()>;

class MessageDialog : public platform::Behaviour {
public:
    // The dialog object goes this long (real time) after the press that closed it.
    static constexpr double kRemoveDelaySeconds = 0.1;

    platform::Ref<platform::Button> buttonConfirmationTrue;
    platform::Ref<platform::Button> buttonConfirmationFalse;
    platform::Ref<platform::Button> buttonClose;
    platform::Ref<platform::Button> buttonOk;
    platform::Ref<platform::Text> textButtonConfirmationTrue;
    platform::Ref<platform::Text> textButtonConfirmationFalse;
    platform::Ref<platform::Text> textButtonOk;
    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Text> textMessage;
    MessageDialogData data;
    OnConfirmationTrue onConfirmationTrue;
    OnConfirmationFalse onConfirmationFalse;
    OnClickOk onClickOk;
    OnClickClose onClickClose;

    // Each runs its own callback, if any, then Close; presses after the first are ignored.
    void OnButtonConfirmationTrue();
    void OnButtonConfirmationFalse();
    void OnButtonOkClicked();
    void OnButtonCloseClicked();
    // Restores the time scale saved when the dialog opened and removes the dialog.
    void Close();

    bool WantsFrameHooks() const override { return false; }

private:
    // True for the first press only.
    bool TakePress();
    platform::Routine RemoveLater();

    bool answered_ = false;
};

}  // namespace game
