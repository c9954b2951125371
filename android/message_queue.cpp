#include "android/message_queue.h"

#include <exception>
#include <vector>

#include "android/message_receiver.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/utf8.h"

namespace bm::android {
namespace {

void Deliver(Message m) {
    // A Java string is always Unicode: whatever arrives otherwise is mended before any handler,
    // log or trace writes it out again.
    if (!IsValidUtf8(m.object) || !IsValidUtf8(m.method) || !IsValidUtf8(m.text)) {
        Log::Warning("android side: message " + EscapeBytes(m.object) + "." +
                     EscapeBytes(m.method) +
                     " is not UTF-8; broken bytes replaced: " + EscapeBytes(m.text.substr(0, 64)));
        m.object = ValidUtf8(m.object);
        m.method = ValidUtf8(m.method);
        m.text = ValidUtf8(m.text);
    }
    GameObject* target = GameObject::Find(m.object);
    if (!target) {
        Log::Warning("android side: message " + m.method + " for missing object \"" + m.object +
                     "\" dropped");
        return;
    }
    // A handler may add components to the object: take the receivers first.
    std::vector<Weak<Component>> receivers;
    for (auto& c : target->components())
        if (dynamic_cast<MessageReceiver*>(c.get())) receivers.emplace_back(c.get());
    bool handled = false;
    for (auto& weak : receivers) {
        Component* c = weak.Get();
        auto* receiver = dynamic_cast<MessageReceiver*>(c);
        if (!receiver) continue;
        // A message comes from outside the game: whatever it holds, it must not take it down.
        try {
            handled = receiver->ReceiveAndroidMessage(m.method, m.text) || handled;
        } catch (const std::exception& e) {
            handled = true;
            Log::Error("android side: message " + m.object + "." + m.method +
                       " failed: " + e.what());
        }
    }
    if (!handled)
        Log::Warning("android side: \"" + m.object + "\" has no handler " + m.method +
                     "; message dropped");
}

}  // namespace

void MessageQueue::DeliverDue() {
    std::vector<Message> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (Time::frameCount() >= it->notBeforeFrame &&
            Time::unscaledTime() + 1e-9 >= it->notBeforeRealtime) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Handlers may queue more; those wait for a later frame.
    for (auto& m : due) Deliver(std::move(m));
}

}  // namespace bm::android
