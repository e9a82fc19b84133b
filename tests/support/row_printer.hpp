#pragma once

#include <ostream>
#include <string>

namespace support {
// Rows of the case tables print as their names; a test file takes it in with
// `using support::PrintTo;` beside its rows, where the test framework looks for it.
template <class Row>
requires requires(const Row& row) {
    std::string(row.name);
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}
}  // namespace support
