// Which typed characters the database keeps: U+0000 to U+00FF without the
// control range U+0080 to U+009F.
#include <gtest/gtest.h>

#include "editor/Storable.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(Storable, TheFirstCharacterTheDatabaseCannotKeep) {
    const struct {
        const char* text; // UTF-8
        const char* bad;  // UTF-8, empty when all are kept
    } cases[] = {
        {"", ""},
        {"São Paulo", ""},
        {"Ñandú ÿ ¡", ""},                               // up to U+00FF
        {"\xC2\xA0nbsp", ""},                            // U+00A0, the first after the control range
        {"\xC2\x9F", "\xC2\x9F"},                        // U+009F, the last of the control range
        {"Łukasz", "Ł"},                                 // U+0141
        {"Café 5 €", "€"},                               // U+20AC, 0x80 in Windows-1252
        {"ok \xF0\x9F\x98\x80 e Ł", "\xF0\x9F\x98\x80"}, // beyond U+FFFF, whole
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor::firstUnstorable(QString::fromUtf8(c.text)), QString::fromUtf8(c.bad)) << c.text;
}

} // namespace
