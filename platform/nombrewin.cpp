#include "platform/nombrewin.h"

#include <cmath>

// Read by hand rather than by a regular expression: a few numbers are read at every start, and
// a pattern's compilation cost more than the whole of the rest of the settings' reading.
// Accepted: blanks, an optional sign, blanks, digits with one optional "." or "," (at least one
// digit on either side), an optional exponent ("e" or "E", an optional sign, digits), blanks.
std::optional<double> NombreWin::readNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto at = [&](qsizetype k) { return k < n ? text.at(k).unicode() : char16_t(0); };
    const auto blanks = [&] {
        while (at(i) == u' ' || (at(i) >= u'\t' && at(i) <= u'\r'))
            ++i;
    };
    const auto digits = [&](QString& out) {
        const qsizetype from = i;
        while (at(i) >= u'0' && at(i) <= u'9')
            out += QChar(at(i++));
        return i - from;
    };

    blanks();
    const bool negative = at(i) == u'-';
    if (at(i) == u'+' || at(i) == u'-') {
        ++i;
        blanks();
    }
    // One conversion of the whole mantissa and exponent, so that "0.15e1" is exactly 1.5.
    QString number;
    qsizetype count = digits(number);
    if (at(i) == u'.' || at(i) == u',') {
        ++i;
        number += QLatin1Char('.');
        count += digits(number);
    }
    if (count == 0)
        return std::nullopt;
    if (at(i) == u'e' || at(i) == u'E') {
        ++i;
        number += QLatin1Char('e');
        if (at(i) == u'+' || at(i) == u'-')
            number += QChar(at(i++));
        if (digits(number) == 0)
            return std::nullopt;
    }
    blanks();
    if (i != n)
        return std::nullopt;

    bool ok = false;
    double value = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    if (negative)
        value = -value;
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int16_t> NombreWin::toInt16(const QString& text) {
    const auto number = readNumber(text);
    if (!number)
        return std::nullopt;
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    const double rounded = std::nearbyint(*number);
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}
