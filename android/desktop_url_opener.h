#pragma once
// Opens a web page the game asks for in the desktop's browser, through its URL opener
// (xdg-open, or the program named by BM_URL_OPENER). The address goes to the opener as one
// argument, never through a shell, and only http and https addresses are opened.

#include <string>

namespace bm::android {

// Whether the text is an http or https address with nothing in it that an opener could read
// as an option or a second argument.
bool IsOpenableUrl(const std::string& url);

// Starts the opener without waiting for it; false, with a log line, when the address is refused
// or the opener cannot be started.
bool OpenUrlOnDesktop(const std::string& url);

}  // namespace bm::android
