#pragma once

#include <QByteArray>

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Nimbra::Testing {

/// Literal bytes: pairs of hex digits, blanks anywhere, and text in single quotes, as in `Hex("0003 'Ann' 01")`.
inline QByteArray Hex(std::string_view text) {
    QByteArray digits;
    bool quoted = false;
    for (const char character : text) {
        if (character == '\'')
            quoted = !quoted;
        else if (quoted)
            digits += QByteArray(1, character).toHex();
        else if (std::isxdigit(static_cast<unsigned char>(character)) != 0)
            digits += character;
        else if (character != ' ')
            throw std::invalid_argument("Not a hex digit in: " + std::string(text));
    }
    if (quoted || digits.size() % 2 != 0)
        throw std::invalid_argument("An open quote or half a byte in: " + std::string(text));
    return QByteArray::fromHex(digits);
}

} // namespace Nimbra::Testing
