#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Bytes as text (RFC 4648 base64, with padding), so a file of text can carry save files.
namespace parents {

std::string ToBase64(std::span<const std::uint8_t> bytes);
// Strict: only the alphabet, padding only at the end and the length a multiple of four;
// anything else gives nothing.
std::optional<std::vector<std::uint8_t>> FromBase64(const std::string& text);

}  // namespace parents
