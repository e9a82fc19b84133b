#pragma once

#include <string>

namespace backends {

// Opens the address in the user's browser through the system, never through a shell; false
// (logged) when it could not.
bool OpenUrlInBrowser(const std::string& url);

}  // namespace backends
