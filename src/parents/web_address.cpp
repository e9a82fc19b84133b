#include "parents/web_address.hpp"

#include <algorithm>

namespace parents {

bool IsWebAddress(const std::string& text) {
    constexpr std::size_t kMaxLength = 2000;
    if (text.size() > kMaxLength) return false;
    std::string rest;
    for (const char* scheme : {"https://", "http://"})
        if (text.rfind(scheme, 0) == 0) rest = text.substr(std::string(scheme).size());
    // A host must follow: not empty, not a path, not a user name trick.
    if (rest.empty() || rest.front() == '/' || rest.front() == '.' || rest.front() == '@' ||
        rest.front() == ':')
        return false;
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '<' ||
               c == '>' || c == '`';
    });
}

}  // namespace parents
