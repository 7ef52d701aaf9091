// Send and broadcast by operation name: who receives, which arity is called, and a walk
// that survives receivers destroying, deactivating or adding what comes after them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace platform::test {

// Sends operations by name through a small tree of listeners and compares who heard them, in which
// order. Each Listener method appends to the shared Heard list, and Ping then runs an optional
// reaction, which lets a case change the tree while a broadcast is on its way. Registration ties
// the names "Ping" and "Take" to the methods. The fixture builds the tree afresh and keeps
// pointers to the four listeners expected to hear a broadcast.
class Listener : public Behaviour {
public:
    std::string label;
    std::function<void()> onPing;  // what this receiver does to the others

    void Ping() {
        Heard().push_back(label + ":Ping");
        // Runs after the line is noted, so a receiver is listed as having heard the call whatever
        // its reaction does.
        if (onPing) onPing();
    }
    void Take(int value) { Heard().push_back(label + ":Take " + std::to_string(value)); }

    static std::vector<std::string>& Heard() {
        static std::vector<std::string> heard;
        return heard;
    }
};

LONGHAUL_REGISTER_TYPE(Listener) {
    type.Base<Behaviour>().Operation("Ping", &Listener::Ping).Operation("Take", &Listener::Take);
}

namespace {

using Lines = std::vector<std::string>;

// root
// ├── a            (a second, disabled Listener "a-off")
// │   └── g
// ├── off          inactive
// │   └── off-g
// └── b
// Public so that the cases' reactions can reach the tree.
class MessageTest : public ::testing::Test {
public:
    // Also called by a case for each of its passes, so it has to reset everything: the heard list,
    // the scene and all four pointers into it.
    void SetUp() override {
        Listener::Heard().clear();
        runtime.NewScene("Messages");
        root = &Make("root", nullptr);
        a = &Make("a", &root->Owner());
        // Sits on the same object as "a", so its silence shows that the enabled flag of each
        // component counts, not just the state of the object.
        Add(a->Owner(), "a-off").SetEnabled(false);
        g = &Make("g", &a->Owner());
        SceneObject& off = Make("off", &root->Owner()).Owner();
        Make("off-g", &off);
        // Switched off only after its child exists, so both listeners were created on active
        // objects and are left out because of their present state.
        off.SetActive(false);
        b = &Make("b", &root->Owner());
    }
    // A listener on a new object under `parent`.
    Listener& Make(const std::string& label, SceneObject* parent) {
        return Add(runtime.CreateObject(label, parent), label);
    }
    static Listener& Add(SceneObject& o, const std::string& label) {
        Listener& l = o.AddComponent<Listener>();
        l.label = label;
        return l;
    }

    Runtime runtime;
    Listener* root = nullptr;
    Listener* a = nullptr;
    Listener* g = nullptr;
    Listener* b = nullptr;
};

TEST_F(MessageTest, BroadcastCallsTheMatchingArityOnActiveEnabledBehavioursDepthFirst) {
    struct Case {
        const char* operation;
        Json argument;
        Lines heard;
    };
    // A null Json means no argument. A receiver needs both the right count and a fitting type:
    // Ping with 5, Take with nothing and Take with "five" all reach nobody.
    const Case cases[] = {
        {"Ping", Json(), {"root:Ping", "a:Ping", "g:Ping", "b:Ping"}},
        {"Take", 5, {"root:Take 5", "a:Take 5", "g:Take 5", "b:Take 5"}},
        {"Ping", 5, {}},
        {"Take", Json(), {}},
        {"Take", "five", {}},
        {"Missing", Json(), {}},
    };
    for (const Case& c : cases) {
        Listener::Heard().clear();
        bool any = root->Owner().BroadcastMessage(c.operation, c.argument);
        EXPECT_EQ(Listener::Heard(), c.heard) << c.operation << " " << c.argument.dump();
        // The return value tells whether anyone received the call, so it must be false exactly
        // when the expected list is empty.
        EXPECT_EQ(any, !c.heard.empty()) << c.operation << " " << c.argument.dump();
    }
}

TEST_F(MessageTest, SendMessageStaysOnItsOwnObject) {
    EXPECT_TRUE(a->SendMessage("Ping"));
    EXPECT_TRUE(a->SendMessage("Take", 7));
    EXPECT_FALSE(a->SendMessage("Take"));
    // Neither "a-off" on the same object nor "g" below it appears, and the Take without an
    // argument left no line.
    EXPECT_EQ(Listener::Heard(), (Lines{"a:Ping", "a:Take 7"}));
}

TEST_F(MessageTest, AReceiverChangingTheTreeDoesNotDerailTheWalk) {
    struct Case {
        const char* what;
        // Runs inside a's Ping, when root and "a" have been called and "g" and "b" are still to
        // come.
        std::function<void(MessageTest&)> onPingOfA;
        Lines heard;
    };
    // In the first case b's component is only due to go at the end of the frame, yet it is already
    // passed over by the running broadcast.
    const Case cases[] = {
        {"destroys b at end of frame",
         [](MessageTest& t) { t.runtime.Destroy(*t.b); },
         {"root:Ping", "a:Ping", "g:Ping"}},
        {"frees b's object now",
         [](MessageTest& t) {
             t.runtime.Destroy(t.b->Owner());
             // Frees the object while the broadcast is still running, so the walk must not touch a
             // pointer to it that it took earlier.
             t.runtime.FlushDestroys();
         },
         {"root:Ping", "a:Ping", "g:Ping"}},
        {"frees its own child now",
         [](MessageTest& t) {
             t.runtime.Destroy(t.g->Owner());
             t.runtime.FlushDestroys();
         },
         {"root:Ping", "a:Ping", "b:Ping"}},
        {"deactivates b",
         [](MessageTest& t) { t.b->Owner().SetActive(false); },
         {"root:Ping", "a:Ping", "g:Ping"}},
        {"disables g",
         [](MessageTest& t) { t.g->SetEnabled(false); },
         {"root:Ping", "a:Ping", "b:Ping"}},
        // Enough new components and children to move the lists being walked.
        {"adds to root and to itself",
         [](MessageTest& t) {
             // None of the added listeners appears in the expected list: a component or child that
             // joins during a broadcast does not hear it.
             for (int i = 0; i < 64; ++i) {
                 Add(t.root->Owner(), "new");
                 Add(t.a->Owner().CreateChild("new-child"), "new-child");
             }
         },
         {"root:Ping", "a:Ping", "g:Ping", "b:Ping"}},
    };
    for (const Case& c : cases) {
        // Each reaction damages the tree, so every pass needs a new one. It also has to come
        // before the next line, which uses the new "a".
        SetUp();
        // Captures the case and the fixture by reference; that holds because the broadcast calling
        // it ends within this pass.
        a->onPing = [&] { c.onPingOfA(*this); };
        EXPECT_TRUE(root->Owner().BroadcastMessage("Ping"));
        EXPECT_EQ(Listener::Heard(), c.heard) << c.what;
    }
}

}  // namespace
}  // namespace platform::test
