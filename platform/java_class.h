#pragma once
// A bound Java class of the Android side, through which its static methods are called by name.
// Binding fails, and the handle stays absent, when there is no Android side or no such class.

#include <optional>
#include <string>

#include "android/java_types.h"

namespace bm {

class JavaClass {
public:
    static std::optional<JavaClass> Bind(const std::string& className);

    const std::string& name() const { return name_; }
    android::JavaValue CallStatic(const std::string& method, const android::JavaArgs& args,
                                  android::JavaType result) const;

private:
    explicit JavaClass(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

// A handle that may be absent, with the class name it was meant to bind (for the call log).
struct JavaTarget {
    const std::optional<JavaClass>& handle;
    const char* className;
};

// Calls through a handle that may be absent: the answer, or the fallback when the class is not
// bound (or the answer is a Java null). Either way the call lands in the Android side's call log.
bool AskBool(const JavaTarget& target, const char* method, const android::JavaArgs& args,
             bool fallback);
int AskInt(const JavaTarget& target, const char* method, const android::JavaArgs& args,
           int fallback);
std::int64_t AskLong(const JavaTarget& target, const char* method, const android::JavaArgs& args,
                     std::int64_t fallback);
std::optional<std::string> AskText(const JavaTarget& target, const char* method,
                                   const android::JavaArgs& args,
                                   std::optional<std::string> fallback);
void Tell(const JavaTarget& target, const char* method, const android::JavaArgs& args);

}  // namespace bm
