#include "core/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace core {

double TextValue(std::string_view text)
{
    // Collect the leading number with blanks and tabs dropped, then convert it in one go so
    // the result is the correctly rounded double of the digits typed.
    std::string number;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    auto isDigit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };

    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number += text[i];
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (;;) {
        skipBlanks();
        if (isDigit(i)) {
            number += text[i++];
            digits = true;
        } else if (!point && i < text.size() && text[i] == '.') {
            number += '.';
            point = true;
            ++i;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    skipBlanks();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        std::string exponent = "e";
        while (k < text.size() && (text[k] == ' ' || text[k] == '\t'))
            ++k;
        if (k < text.size() && (text[k] == '+' || text[k] == '-'))
            exponent += text[k++];
        bool expDigits = false;
        for (;;) {
            while (k < text.size() && (text[k] == ' ' || text[k] == '\t'))
                ++k;
            if (!isDigit(k))
                break;
            exponent += text[k++];
            expDigits = true;
        }
        if (expDigits)
            number += exponent;
    }
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        throw std::overflow_error("Переполнение: число " + number + " слишком велико.");
    return value;
}

} // namespace core
