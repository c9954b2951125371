#pragma once
// Opens a link with the desktop's own opener: xdg-open, or the program named by BM_URL_OPENER.
// The link goes to it as one argument, never through a shell, and only mailto:, https: and
// http: links are handed on; the opener runs on its own and is reaped when it ends.

#include <string>

namespace bm::android {

// Whether the link is of a kind the game hands on, with nothing in it that a terminal would
// act on.
bool IsOpenableUrl(const std::string& url);

// False, with the reason in error, when the link is refused or no opener could be started.
bool OpenUrl(const std::string& url, std::string* error = nullptr);

}  // namespace bm::android
