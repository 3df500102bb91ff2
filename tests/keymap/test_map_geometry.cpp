// The map's geometry: the reference points in key-map pixels, scaled from their
// base frame, against the unit table written out by hand.
#include <gtest/gtest.h>

#include <QPoint>
#include <array>

#include "keymap/MapGeometry.h"

namespace {

// clang-format off
// X and Y of points 1..28 as the unit table lists them (index 0 unused).
const std::array<QPoint, 29> kTable{{
    {0, 0},
    {211, 128}, {201, 43},  {88, 240},  {173, 240}, {401, 117}, // AM RR AC RO PA
    {356, 85},  {412, 240}, {299, 325}, {299, 367}, {387, 332}, // AP TO MT MS GO
    {461, 129}, {491, 173}, {553, 156}, {581, 175}, {595, 198}, // MA PI CE RN PB
    {591, 221}, {582, 240}, {568, 253}, {537, 282}, {468, 367}, // PE AL SE BA MG
    {412, 423}, {510, 381}, {466, 420}, {391, 460}, {382, 492}, // SP ES RJ PR SC
    {354, 534}, {401, 312}, {380, 99},                          // RS DF, Marajó
}};
// clang-format on

TEST(MapGeometry, EveryReferencePointIsWhereTheUnitTableHasIt) {
    for (int n = 1; n <= keymap::kPoints; ++n)
        EXPECT_EQ(keymap::referencePoint(n), kTable[std::size_t(n)]) << "point " << n;
}

TEST(MapGeometry, BasePointsScaleToThePictureAndMoveBy18And15) {
    EXPECT_EQ(keymap::basePoint(keymap::kMarajo), QPoint(206, 48));
    EXPECT_EQ(keymap::fromBaseFrame({206, 48}), QPoint(380, 99));
    EXPECT_EQ(keymap::fromBaseFrame({110, 64}), QPoint(211, 128));
    // The frame's corners: (0, 0) only moves, (360, 341) lands on (633 + 18, 600 + 15).
    EXPECT_EQ(keymap::fromBaseFrame({0, 0}), QPoint(18, 15));
    EXPECT_EQ(keymap::fromBaseFrame({360, 341}), QPoint(651, 615));
}

} // namespace
