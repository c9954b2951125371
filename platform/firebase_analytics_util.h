#pragma once
// Named analytics events with a JSON parameter text, handed to the Android side.

#include <string>

#include "platform/platform_utils.h"

namespace bm {

class FirebaseAnalyticsUtil {
public:
    static void SendEvent(const std::string& eventName, const std::string& paramsJson) {
        PlatformUtils::ReportEventByFireBase(eventName, paramsJson);
    }
    // Without parameters: the parameter text is empty.
    static void SendEvent(const std::string& eventName) {
        PlatformUtils::ReportEventByFireBase(eventName, std::string());
    }
};

}  // namespace bm
