/*
 * Shortens text for error messages: 40 bytes stay whole, 41 become the first 40, dots and "(41
 * characters)".
 */
#include "app/excerpt.hpp"

namespace app {
namespace {

constexpr std::size_t kMaxQuoted = 40;

}  // namespace

std::string Quoted(std::string_view field) {
    if (field.size() <= kMaxQuoted) return "'" + std::string(field) + "'";
    return "'" + std::string(field.substr(0, kMaxQuoted)) + "...' (" +
           std::to_string(field.size()) + " characters)";
}

}  // namespace app
