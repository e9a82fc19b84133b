#pragma once

#include <string>

namespace parents {

// Whether the text is a plain web address the game may hand to a browser: "https://" or
// "http://" and a host, at most 2000 characters, with no spaces, control characters, quotes,
// backslashes or angle brackets that could break out of wherever it is passed.
bool IsWebAddress(const std::string& text);

}  // namespace parents
