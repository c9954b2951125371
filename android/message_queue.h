#pragma once
// Messages from the Android side waiting for their frame. A message is never delivered in the
// frame it was queued in, so an answer can never run inside the call that caused it.

#include <deque>
#include <string>

namespace bm::android {

struct Message {
    std::string object;
    std::string method;
    std::string text;
    long notBeforeFrame = 0;
    double notBeforeRealtime = 0;
};

class MessageQueue {
public:
    void Push(Message message) { pending_.push_back(std::move(message)); }
    // Delivers every due message in queue order to the active scene object of its name.
    void DeliverDue();
    void Clear() { pending_.clear(); }
    size_t size() const { return pending_.size(); }

private:
    std::deque<Message> pending_;
};

}  // namespace bm::android
