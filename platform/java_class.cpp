/*
 * Forwards calls by name to static Java methods and turns the loosely typed answers into C++
 * values. Bind checks that the class exists and keeps just its name, which CallStatic passes along
 * with each call. The Ask functions share one template that handles an absent class and an answer
 * of the wrong type; Tell is the variant without an answer.
 */
#include "platform/java_class.h"

#include "android/android_side.h"

namespace bm {

using android::AndroidSide;
using android::JavaArgs;
using android::JavaType;
using android::JavaValue;

std::optional<JavaClass> JavaClass::Bind(const std::string& className) {
    if (!AndroidSide::FindClass(className)) return std::nullopt;
    return JavaClass(className);
}

JavaValue JavaClass::CallStatic(const std::string& method, const JavaArgs& args,
                                JavaType result) const {
    return AndroidSide::CallStatic(name_, method, args, result);
}

namespace {

// Shared by the typed functions below; T must be the type that the requested JavaType arrives as
// in the variant.
template <class T>
T Ask(const JavaTarget& target, const char* method, const JavaArgs& args, JavaType type,
      T fallback) {
    const char* className = target.className;
    if (!target.handle) {
        // Chosen at compile time: an optional text has to be unwrapped before it can be logged,
        // while a bool or a number converts directly. The log receives the fallback as the answer,
        // just as the caller does.
        if constexpr (std::is_same_v<T, std::optional<std::string>>)
            AndroidSide::LogUnboundCall(className, method, args,
                                        fallback ? JavaValue(*fallback) : JavaValue());
        else
            AndroidSide::LogUnboundCall(className, method, args, JavaValue(fallback));
        return fallback;
    }
    JavaValue v = target.handle->CallStatic(method, args, type);
    if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        // A bound call without a text answer gives an empty optional, even if the caller passed a
        // fallback.
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        return std::nullopt;
    } else {
        // The held type must match exactly: an int answer to AskLong is not widened, and the
        // fallback is returned.
        if (auto* x = std::get_if<T>(&v)) return *x;
        return fallback;
    }
}

}  // namespace

bool AskBool(const JavaTarget& t, const char* m, const JavaArgs& a, bool fallback) {
    return Ask<bool>(t, m, a, JavaType::Bool, fallback);
}
int AskInt(const JavaTarget& t, const char* m, const JavaArgs& a, int fallback) {
    return Ask<int>(t, m, a, JavaType::Int, fallback);
}
std::int64_t AskLong(const JavaTarget& t, const char* m, const JavaArgs& a, std::int64_t fallback) {
    return Ask<std::int64_t>(t, m, a, JavaType::Long, fallback);
}
std::optional<std::string> AskText(const JavaTarget& t, const char* m, const JavaArgs& a,
                                   std::optional<std::string> fallback) {
    return Ask<std::optional<std::string>>(t, m, a, JavaType::String, std::move(fallback));
}
void Tell(const JavaTarget& t, const char* m, const JavaArgs& a) {
    if (!t.handle) {
        AndroidSide::LogUnboundCall(t.className, m, a, JavaValue());
        return;
    }
    // The result is dropped, so the caller cannot tell from here whether the method did its work.
    t.handle->CallStatic(m, a, JavaType::Void);
}

}  // namespace bm
