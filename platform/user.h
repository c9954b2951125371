#pragma once
// The signed-in account as the Android side describes it, and its reading from JSON.

#include <optional>
#include <string>

namespace bm {

struct User {
    int authType = 0;
    std::string userId;
    std::string username;
    std::string displayName;
    std::string firstName;
    std::string middleName;
    std::string lastName;
    std::string email;
    std::string birthday;
    int gender = 0;
    std::string profileLink;
    std::string profilePhoto;
    std::string authCode;
    bool isValid = false;
};

class UserUtils {
public:
    // Fields by name; unknown keys are ignored and missing ones keep their defaults. Nothing for
    // a missing, empty or malformed text.
    static std::optional<User> parseUser(const std::optional<std::string>& json);
    // The fixed test account, read from the Android side's settings ("test_user"); its access
    // token lives there, never in the code or a log. Nothing when the setting is absent.
    static std::optional<User> GetTestUser();
};

}  // namespace bm
