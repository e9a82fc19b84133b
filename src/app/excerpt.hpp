#pragma once

#include <string>
#include <string_view>

namespace app {

// A field of a bad command line or input line, as an error message quotes it: in single
// quotes, and cut to its first few characters when it is long (a whole line of a huge file
// must not end up in the log).
std::string Quoted(std::string_view field);

}  // namespace app
