#include "units/Units.h"

namespace units {

namespace {

// Slot order is also the row order of the editor grid. Row 28 is the Marajó point of slot 5.
// clang-format off
constexpr std::array<Fixed, kPoints + 1> kFixed{{
    {0, 0, 0, 0, ""},         // index 0 unused
    {13, 1, 110, 64, "AM"},
    {14, 1, 104, 16, "RR"},
    {12, 1, 40, 128, "AC"},
    {11, 1, 88, 128, "RO"},
    {15, 1, 218, 58, "PA"},
    {16, 1, 192, 40, "AP"},
    {17, 1, 224, 128, "TO"},
    {51, 3, 160, 176, "MT"},
    {50, 3, 160, 200, "MS"},
    {52, 3, 210, 180, "GO"},
    {21, 2, 252, 65, "MA"},
    {22, 2, 269, 90, "PI"},
    {23, 2, 304, 80, "CE"},
    {24, 2, 320, 91, "RN"},
    {25, 2, 328, 104, "PB"},
    {26, 2, 326, 117, "PE"},
    {27, 2, 321, 128, "AL"},
    {28, 2, 313, 135, "SE"},
    {29, 2, 295, 152, "BA"},
    {31, 4, 256, 200, "MG"},
    {35, 4, 224, 232, "SP"},
    {32, 4, 280, 208, "ES"},
    {33, 4, 255, 230, "RJ"},
    {41, 5, 212, 253, "PR"},
    {42, 5, 207, 271, "SC"},
    {43, 5, 191, 295, "RS"},
    {53, 3, 218, 169, "DF"},
    {0, 0, 206, 48, ""},      // Marajó (slot 5)
}};
// clang-format on

} // namespace

const std::array<Fixed, kPoints + 1>& fixed() {
    return kFixed;
}

std::string cityKey(const std::string& cityCode) {
    return cityCode.size() > 2 ? cityCode.substr(2, 5) : std::string();
}

} // namespace units
