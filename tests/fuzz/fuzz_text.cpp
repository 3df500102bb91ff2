// The text helpers on any bytes: UTF-8 decoding never yields a zero byte, encoding
// then decoding gives the text back (for text without zero bytes, which decoding
// turns into 0xFF), splitting and joining again gives the text back, trimming
// leaves nothing of codes 0 to 32 at either end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "storage/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string in(reinterpret_cast<const char*>(data), size);

    const std::string decoded = storage::text::utf8Decode(in);
    if (decoded.find('\0') != std::string::npos) std::abort();
    if (in.find('\0') == std::string::npos && storage::text::utf8Decode(storage::text::utf8Encode(in)) != in)
        std::abort();

    const char sep = size ? static_cast<char>(data[0]) : '|';
    const auto fields = storage::text::split(in, sep);
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) joined += sep;
        joined += fields[i];
    }
    if (joined != in) std::abort();

    const std::string t = storage::text::trim(in);
    if (!t.empty() &&
        (static_cast<unsigned char>(t.front()) <= 32 || static_cast<unsigned char>(t.back()) <= 32))
        std::abort();
    (void)storage::text::fromWidget(storage::text::toWidget(in));
    return 0;
}
