#pragma once
// Implemented by the scene components that the Android side sends named messages to (one text
// argument each), the way it reaches them by object name and method name.

#include <string>
#include <string_view>

namespace bm::android {

class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    // False when this receiver has no handler of that name.
    virtual bool ReceiveAndroidMessage(std::string_view method, const std::string& text) = 0;
};

}  // namespace bm::android
