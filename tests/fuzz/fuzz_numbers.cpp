// The number parsers on any text, in the Brazilian and the American format: a value
// or the parsing error, nothing else; a key read from a damaged row is "0" or the
// integer written back; a finite number formats and parses back within 15 digits.
#include <QLocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "storage/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    QLocale::setDefault(data[0] & 1 ? QLocale(QLocale::English, QLocale::UnitedStates)
                                    : QLocale(QLocale::Portuguese, QLocale::Brazil));
    const std::string in(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const double v = storage::numbers::parse(in);
        if (std::isfinite(v)) {
            const double back = storage::numbers::parse(storage::numbers::general(v));
            if (std::fabs(back - v) > std::fabs(v) * 1e-14) std::abort();
            (void)storage::numbers::grouped(v, 2);
        }
    } catch (const storage::numbers::ParseError&) {
    }
    const std::string key = storage::numbers::keyText(in);
    if (key != "0") {
        const long long n = storage::numbers::parseInt(in);
        if (key != std::to_string(n)) std::abort();
    }
    return 0;
}
