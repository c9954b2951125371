/*
 * Drives the message queue through AndroidSide and whole frames of the fixture, with a component
 * that notes each text along with the frame it arrived in. The tests look at the frame of
 * delivery, at a delay in real time and at a handler that throws. The notes are shared between
 * tests and emptied in SetUp, so each test sees only its own.
 */
#include "android/message_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "android/android_side.h"
#include "android/message_receiver.h"
#include "engine/core/time.h"
#include "platform/testing/game_fixture.h"

namespace bm::android {
namespace {

std::vector<std::string> got;

class Receiver : public Component, public MessageReceiver {
public:
    bool ReceiveAndroidMessage(std::string_view method, const std::string& text) override {
        if (method == "Throw") throw std::runtime_error("bad text " + text);
        // Returning false tells the queue that this component has no such handler.
        if (method != "Note") return false;
        got.push_back(text + "@" + std::to_string(Time::frameCount()));
        return true;
    }
    // Sends from inside a frame, as a Java call made by a component would.
    void Update() override {
        if (sendInUpdate) AndroidSide::SendMessage("Receiver", "Note", "from-update");
        // Dropping the flag makes it a single send; otherwise every later frame would queue
        // another note.
        sendInUpdate = false;
    }
    bool sendInUpdate = false;
};

class MessageQueueTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        got.clear();
        receiver = GameObject::Create("Receiver")->AddComponent<Receiver>();
        Step();
    }
    Receiver* receiver = nullptr;
};

TEST_F(MessageQueueTest, MessagesArriveOnALaterFrameThanTheOneThatSentThem) {
    long now = Time::frameCount();
    AndroidSide::SendMessage("Receiver", "Note", "a");
    // Frame 0 is already past, yet the message is not delivered at once: it comes at now + 1,
    // behind "a" in queue order.
    AndroidSide::SendMessageAtFrame("Receiver", "Note", "past", 0);
    EXPECT_TRUE(got.empty());
    Step();
    // Set after the first step, so Update sends during frame now + 2 and the note arrives at now +
    // 3.
    receiver->sendInUpdate = true;
    Step();
    Step();
    EXPECT_EQ(got, (std::vector<std::string>{"a@" + std::to_string(now + 1),
                                             "past@" + std::to_string(now + 1),
                                             "from-update@" + std::to_string(now + 3)}));
}

TEST_F(MessageQueueTest, RealTimeDelayWaitsWhatever) {
    // With scaled time standing still, only the unscaled clock can make the message due: 0.4 s
    // falls short of the 0.5 s delay, 0.6 s in total passes it.
    Time::SetTimeScale(0);
    AndroidSide::SendMessage("Receiver", "Note", "late", 0.5);
    StepSeconds(0.4f);
    EXPECT_TRUE(got.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(got.size(), 1u);
    Time::SetTimeScale(1);
}

TEST_F(MessageQueueTest, AFailingHandlerIsLoggedAndTheGameGoesOn) {
    AndroidSide::SendMessage("Receiver", "Throw", "x");
    // Due in the same step as the throwing message, so its arrival shows that delivery goes on
    // past the exception.
    AndroidSide::SendMessage("Receiver", "Note", "after");
    Step();
    EXPECT_TRUE(Logged("Receiver.Throw failed: bad text x"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].substr(0, 6), "after@");
}

}  // namespace
}  // namespace bm::android
