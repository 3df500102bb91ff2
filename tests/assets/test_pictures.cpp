// The small pictures built into the program: their sizes, and the capital marker,
// which is copied onto the map and so must match its pattern and never hold the
// colour that bounds the flood fills.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "assets/Pictures.h"

namespace {

const QRgb kBorder = qRgb(202, 232, 255);

QImage load(const char* name) {
    return QImage(QString(":/") + name);
}

bool holdsColour(const QImage& img, QRgb colour) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK)) return true;
    return false;
}

struct Size {
    const char* name;
    int width, height;
};

TEST(Pictures, HaveTheSizesTheScreensExpect) {
    // clang-format off
    const Size sizes[] = {
        {"regioes.png", 153, 105},   {"dados.png", 316, 92},       {"capi.png", 4, 4},
        {"track_pop.png", 17, 200},  {"track_area.png", 17, 200},  {"track_pib.png", 17, 200},
        {"mover.png", 20, 20},       {"seta_cima.png", 17, 15},    {"seta_baixo.png", 17, 15},
        {"menu.png", 18, 71},        {"somar.png", 127, 30},       {"clicavel.png", 127, 30},
        {"lock.png", 127, 30},       {"menufixo.png", 127, 30},    {"posicoes.png", 30, 30},
        {"urna.png", 30, 30},        {"edicao.png", 30, 30},       {"baixar.png", 30, 30},
        {"info.png", 30, 30},        {"sair.png", 30, 30},         {"titulo.png", 215, 32},
        {"voltar2.png", 30, 30},     {"abertura.png", 621, 600},   {"aprender.png", 30, 30},
        {"imprimir.png", 62, 30},    {"salvar.png", 62, 30},       {"voltar.png", 30, 30},
    };
    // clang-format on
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.name);
        const QImage img = load(s.name);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), s.width);
        EXPECT_EQ(img.height(), s.height);
    }
}

TEST(Pictures, CapitalMarkerIsAWhiteRingWithABlackCentreAndGreyCorners) {
    const QImage capi = load("capi.png");
    ASSERT_EQ(capi.size(), QSize(4, 4));
    const char* rows[] = {"GWWG", "WBBW", "WBBW", "GWWG"};
    QRgb grey = capi.pixel(0, 0) & RGB_MASK;
    // Light grey: neutral and well between the black centre and the white ring.
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qGreen(grey), qBlue(grey));
    EXPECT_GE(qRed(grey), 150);
    EXPECT_LE(qRed(grey), 230);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const char c = rows[y][x];
            const QRgb want = c == 'W'   ? qRgb(255, 255, 255)
                              : c == 'B' ? qRgb(0, 0, 0)
                                         : (grey | 0xFF000000u);
            EXPECT_EQ(capi.pixel(x, y) | 0xFF000000u, want) << x << "," << y;
            EXPECT_EQ(qAlpha(capi.pixel(x, y)), 255) << x << "," << y;
        }
}

TEST(Pictures, NothingPaintedOnTheMapHoldsTheBorderColour) {
    EXPECT_FALSE(holdsColour(load("capi.png"), kBorder));
}

TEST(Pictures, MoveHandleIsDrawnWithTransparency) {
    const QImage mover = load("mover.png");
    ASSERT_TRUE(mover.hasAlphaChannel());
    EXPECT_EQ(qAlpha(mover.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(mover.pixel(10, 10)), 255);
}

} // namespace

// The splash picture the program starts with is the committed PNG, pixel for
// pixel, whichever form the build embedded it in.
TEST(Pictures, TheSplashPictureAtStartUpIsTheCommittedOne) {
    const QImage start = assets::pictures::splash();
    const QImage png = QImage(QStringLiteral(":/abertura.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(start.convertToFormat(QImage::Format_RGB32), png);
}
