#pragma once

#include <string>

namespace backends {

// The versions of the SDL libraries the program runs with, for --version and bug reports.
std::string SdlVersions();

}  // namespace backends
