/*
 * Turns the JSON text of an account into a User field by field, so that one bad field does not
 * lose the rest. The test account takes the same path, with its text coming from an Android side
 * setting.
 */
#include "platform/user.h"

#include <nlohmann/json.hpp>

#include "android/android_side.h"

namespace bm {
namespace {

// The type is checked before get, which throws on a mismatch. A gender of "1" in quotes leaves the
// field at 0, while a number such as 2.7 is accepted and cut to 2.
template <class T>
void Take(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) field = it->get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) field = it->get<bool>();
    } else {
        if (it->is_number()) field = it->get<T>();
    }
}

}  // namespace

std::optional<User> UserUtils::parseUser(const std::optional<std::string>& json) {
    if (!json || json->empty()) return std::nullopt;
    // With exceptions off, broken text comes back as a discarded value. Valid JSON that is no
    // object, such as [1], is refused too, but {} gives a User with every default.
    auto j = nlohmann::json::parse(*json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    User u;
    Take(j, "authType", u.authType);
    Take(j, "userId", u.userId);
    Take(j, "username", u.username);
    Take(j, "displayName", u.displayName);
    Take(j, "firstName", u.firstName);
    Take(j, "middleName", u.middleName);
    Take(j, "lastName", u.lastName);
    Take(j, "email", u.email);
    Take(j, "birthday", u.birthday);
    Take(j, "gender", u.gender);
    Take(j, "profileLink", u.profileLink);
    Take(j, "profilePhoto", u.profilePhoto);
    Take(j, "authCode", u.authCode);
    Take(j, "isValid", u.isValid);
    return u;
}

std::optional<User> UserUtils::GetTestUser() {
    return parseUser(android::AndroidSide::Setting("test_user"));
}

}  // namespace bm
