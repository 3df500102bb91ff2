#include "units/Units.h"

namespace units {

namespace {

// Slot order is also the row order of the editor grid.
constexpr std::array<Fixed, kSlots + 1> kFixed{{
    {0, 0, ""}, // index 0 unused
    {13, 1, "AM"}, {14, 1, "RR"}, {12, 1, "AC"}, {11, 1, "RO"}, {15, 1, "PA"}, {16, 1, "AP"}, {17, 1, "TO"},
    {51, 3, "MT"}, {50, 3, "MS"}, {52, 3, "GO"}, {21, 2, "MA"}, {22, 2, "PI"}, {23, 2, "CE"}, {24, 2, "RN"},
    {25, 2, "PB"}, {26, 2, "PE"}, {27, 2, "AL"}, {28, 2, "SE"}, {29, 2, "BA"}, {31, 4, "MG"}, {35, 4, "SP"},
    {32, 4, "ES"}, {33, 4, "RJ"}, {41, 5, "PR"}, {42, 5, "SC"}, {43, 5, "RS"}, {53, 3, "DF"},
}};

} // namespace

const std::array<Fixed, kSlots + 1>& fixed() {
    return kFixed;
}

std::string cityKey(const std::string& cityCode) {
    return cityCode.size() > 2 ? cityCode.substr(2, 5) : std::string();
}

} // namespace units
