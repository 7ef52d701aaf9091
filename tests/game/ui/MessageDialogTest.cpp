// Message dialogs from the real template: which buttons each form shows, callbacks and their
// data, the stopped clock and its return, nested dialogs, and removal after the answer.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "FlowFixture.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/MessageDialogCreator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

namespace game::test {
namespace {

// Dialogs share this root path, so a press by path is only unambiguous while a single dialog is
// open.
constexpr const char* kDialog = "/CanvasMessageDialog";
// Compared as a whole with the last log line in the nested test, so a change of wording in the
// dialog must be made here too.
constexpr const char* kZeroScaleError = "Original time scale can not be '0'.";

class MessageDialogTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        runtime.NewScene("Dialogs");
    }
    // The dialog shown last (new dialogs are the last roots of the scene).
    MessageDialog* Latest() {
        MessageDialog* found = nullptr;
        for (const auto& root : runtime.ActiveScene().Roots()) {
            // A destroyed object stays among the roots until the destroys are flushed, so without
            // this check an answered dialog could be returned. The loop runs to the end on
            // purpose, since the last match is the newest.
            if (root->IsPendingDestroy()) continue;
            if (auto* d = root->GetComponent<MessageDialog>()) found = d;
        }
        return found;
    }
    int OpenDialogs() {
        return static_cast<int>(runtime.FindObjectsOfType<MessageDialog>().size());
    }
    // A missing reference counts as not shown. The check uses the whole hierarchy, so a button
    // under a switched-off parent is not shown either.
    static bool Shown(const platform::Ref<platform::Button>& button) {
        return button && button->Owner().ActiveInHierarchy();
    }
    bool Press(const std::string& button) {
        std::string path(kDialog);
        path += "/Panel/";
        path += button;
        return Click(path);
    }
};

TEST_F(MessageDialogTest, EachFormShowsOnlyItsButtonsWithTheGivenTexts) {
    struct Case {
        const char* form;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*show)();
        bool confirmation, ok, close;
    };
    // The form is picked by the overload. Two button texts with two callbacks give the
    // confirmation, one button text gives the information form, and a callback alone gives the
    // closable one. Each row expects the buttons of the other forms to be hidden.
    const Case cases[] = {
        {"confirmation",
         [] {
             MessageDialogCreator::ShowMessageDialog("Title", "Message", "Sure", "Never", nullptr,
                                                     nullptr, {});
         },
         true, false, false},
        {"information",
         [] { MessageDialogCreator::ShowMessageDialog("Title", "Message", "Fine", nullptr, {}); },
         false, true, false},
        {"closable", [] { MessageDialogCreator::ShowMessageDialog("Title", "Message", nullptr); },
         false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        c.show();
        MessageDialog* dialog = Latest();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textTitle->text, "Title");
        EXPECT_EQ(dialog->textMessage->text, "Message");
        EXPECT_EQ(Shown(dialog->buttonConfirmationTrue), c.confirmation);
        EXPECT_EQ(Shown(dialog->buttonConfirmationFalse), c.confirmation);
        EXPECT_EQ(Shown(dialog->buttonOk), c.ok);
        EXPECT_EQ(Shown(dialog->buttonClose), c.close);
        if (c.confirmation) {
            EXPECT_EQ(dialog->textButtonConfirmationTrue->text, "Sure");
            EXPECT_EQ(dialog->textButtonConfirmationFalse->text, "Never");
        }
        if (c.ok) {
            EXPECT_EQ(dialog->textButtonOk->text, "Fine");
        }
        // These dialogs are never answered, so they do not remove themselves. The flush makes the
        // removal happen now, and the next round starts without this dialog.
        runtime.Destroy(dialog->Owner());
        runtime.FlushDestroys();
    }
}

TEST_F(MessageDialogTest, EachButtonRunsOnlyItsOwnCallbackWithTheCallersData) {
    int trueCalls = 0;
    int falseCalls = 0;
    std::any seen;
    // Opens a new dialog on each call with the same counters, so the totals carry over from one
    // answer to the next.
    auto confirm = [&] {
        MessageDialogCreator::ShowMessageDialog(
            "", "Replace?", "YES", "NO",
            [&](const MessageDialogData& data) {
                ++trueCalls;
                // Assigning one std::any to another copies the value it holds and does not wrap
                // it, which is why the type check below sees std::string.
                seen = data;
            },
            [&] { ++falseCalls; }, std::string("slot 3"));
    };

    confirm();
    ASSERT_TRUE(Press("ButtonConfirmationTrue"));
    EXPECT_EQ(trueCalls, 1);
    EXPECT_EQ(falseCalls, 0);
    ASSERT_EQ(seen.type(), typeid(std::string));
    EXPECT_EQ(std::any_cast<std::string>(seen), "slot 3");
    // Ten frames are 0.167 s, longer than the tenth of a second an answered dialog stays. The next
    // press by path then meets only the new dialog.
    Frames(10);

    confirm();
    // The count of the true callback must stay at 1 from the first dialog, while the false
    // callback, which receives no data, goes to 1.
    ASSERT_TRUE(Press("ButtonConfirmationFalse"));
    EXPECT_EQ(trueCalls, 1);
    EXPECT_EQ(falseCalls, 1);
    Frames(10);

    int okCalls = 0;
    // The data can be of any type. The int 250 must come back as an int, since any_cast throws
    // when the type differs.
    MessageDialogCreator::ShowMessageDialog(
        "", "Reward", "OK",
        [&](const MessageDialogData& data) {
            ++okCalls;
            seen = data;
        },
        250);
    ASSERT_TRUE(Press("ButtonOk"));
    EXPECT_EQ(okCalls, 1);
    EXPECT_EQ(std::any_cast<int>(seen), 250);
    Frames(10);

    int closeCalls = 0;
    // The closing callback takes no arguments, so this form has no data to hand back.
    MessageDialogCreator::ShowMessageDialog("", "Not here", [&] { ++closeCalls; });
    ASSERT_TRUE(Press("ButtonClose"));
    EXPECT_EQ(closeCalls, 1);
}

TEST_F(MessageDialogTest, AnOpenDialogStopsTimeAndItsAnswerRestoresTheSavedScale) {
    struct Case {
        const char* callback;
        float setByCallback;  // negative: leaves the scale alone
        const char* button;
    };
    // The callback tries to leave the scale at 0 or at 2, or there is no callback for the pressed
    // button. The scale must be 1.2 after each of them, which holds only if the saved value is
    // restored after the callback has run.
    const Case cases[] = {
        {"pauses", 0.0f, "ButtonConfirmationTrue"},
        {"speeds up", 2.0f, "ButtonConfirmationTrue"},
        {"none", -1.0f, "ButtonConfirmationFalse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callback);
        platform::Time::SetTimeScale(1.2f);
        auto set = [&](const MessageDialogData&) {
            if (c.setByCallback >= 0) platform::Time::SetTimeScale(c.setByCallback);
        };
        MessageDialogCreator::ShowMessageDialog("", "Leave?", "YES", "NO", set, nullptr, {});
        EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
        // The saved scale is a static value shared by the dialogs, not one kept per dialog. The
        // nested test below depends on this.
        EXPECT_FLOAT_EQ(MessageDialogCreator::originalTimeScale, 1.2f);
        const double gameTime = platform::Time::GameTime();
        Frames(30);
        // An exact comparison is right here: at scale 0 the 30 frames add nothing at all to game
        // time.
        EXPECT_EQ(platform::Time::GameTime(), gameTime);

        ASSERT_TRUE(Press(c.button));
        EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.2f);
        Frames(10);
        EXPECT_EQ(OpenDialogs(), 0);
    }
    // The error concerns a saved scale of 0. The row whose callback sets 0 must not cause it,
    // because the scale saved when that dialog opened was 1.2.
    EXPECT_FALSE(platform::Log::Contains(kZeroScaleError));
}

TEST_F(MessageDialogTest, ANestedDialogSavesZeroSoBothCloseToAStoppedClockWithTheError) {
    bool resumed = false;
    MessageDialogCreator::ShowMessageDialog("", "First", "YES", "NO", nullptr, nullptr, {});
    // The clock is already stopped when this dialog opens, so it saves 0 over the scale that the
    // first one had saved. From here on the earlier scale is lost to both.
    MessageDialogCreator::ShowMessageDialog("", "Second", "OK",
                                            [&](const MessageDialogData&) {
                                                platform::Time::SetTimeScale(1.2f);
                                                resumed = true;
                                            },
                                            {});
    EXPECT_EQ(MessageDialogCreator::originalTimeScale, 0.0f);

    // Called directly and not pressed by path, because both dialogs are open under the same path.
    Latest()->OnButtonOkClicked();
    EXPECT_TRUE(resumed);
    // The callback did set 1.2, but the restore comes after it and writes the saved 0 over it.
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    EXPECT_EQ(platform::Log::Lines().back().text, kZeroScaleError);
    // Cleared so that the check at the end finds the error of the first dialog and not this one.
    platform::Log::Clear();
    // Gone even though game time stands still.
    Frames(10);
    // Only the second dialog has gone, so the press by path below can reach the first.
    ASSERT_EQ(OpenDialogs(), 1);

    ASSERT_TRUE(Press("ButtonConfirmationFalse"));
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(platform::Log::Contains(kZeroScaleError));
}

TEST_F(MessageDialogTest, TheDialogGoesATenthOfASecondAfterItsFirstAnswerAndTakesNoOther) {
    int calls = 0;
    MessageDialogCreator::ShowMessageDialog(
        "", "Leave?", "YES", "NO", [&](const MessageDialogData&) { ++calls; }, nullptr, {});
    MessageDialog* dialog = Latest();
    ASSERT_TRUE(Press("ButtonConfirmationTrue"));
    // The dialog object still exists during its last tenth of a second, so late calls can reach it
    // and must be ignored. The pointer would dangle after the frames below.
    dialog->OnButtonConfirmationTrue();
    dialog->OnButtonConfirmationFalse();
    EXPECT_EQ(calls, 1);

    Frames(5);  // 0.083 s
    EXPECT_EQ(OpenDialogs(), 1);
    // Seven frames in all are 0.117 s, just past the limit, while the five before were just short
    // of it.
    Frames(2);
    EXPECT_EQ(OpenDialogs(), 0);
}

TEST_F(MessageDialogTest, TheDialogIsDrawnAndPressedAboveABlackScreen) {
    // An opaque, enabled fader image is the state after a finished fade to black, when a dialog
    // with a lower sorting order would be hidden behind it.
    Fader().imageFader->SetEnabled(true);
    Fader().imageFader->color = {0, 0, 0, 1};
    bool answered = false;
    MessageDialogCreator::ShowMessageDialog("", "Leave?", "YES", "NO", nullptr,
                                            [&] { answered = true; }, {});

    const auto* dialogCanvas = Latest()->Owner().GetComponent<platform::Canvas>();
    const auto* faderCanvas = Fader().Owner().GetComponent<platform::Canvas>();
    ASSERT_TRUE(dialogCanvas && faderCanvas);
    EXPECT_GT(dialogCanvas->sortingOrder, faderCanvas->sortingOrder);
    EXPECT_TRUE(Press("ButtonConfirmationFalse"));
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace game::test
