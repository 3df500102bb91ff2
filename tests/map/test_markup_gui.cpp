// Texts from a database someone sent, shown exactly as stored: markup in a name, a
// party or a figure is never drawn as a picture, a link or a font. Each text is read
// back from the widget that shows it, character for character.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

#include "tests/map/MapFixture.h"
#include "tests/support/ModalAnswerer.h"

using maptest::Screen;
using testsupport::ModalAnswerer;

namespace {

constexpr int kAC = 3;

// Names with markup, set on Acre (code 12), its capital, its governor and their party.
const char* const kImg = "<img src=\"/usr/share/icons/hicolor/48x48/apps/x.png\">Acre";
const char* const kLink = "<a href=\"https://exemplo.invalid/\">Clique aqui</a>";
const char* const kFont = "<font color=red size=6>Rio Branco</font>";
const char* const kBold = "<b>PTA</b>";
const char* const kPartyName = "<img src=x> &amp; <i>Partido</i>";

std::string sqlText(const char* text) {
    std::string out = "'";
    for (const char* p = text; *p; ++p)
        out += *p == '\'' ? std::string("''") : std::string(1, *p);
    return out + "'";
}

TEST(Markup, TheDataPanelShowsNamesAndPartiesAsStored) {
    Screen s(
        "update ESTADO set nome=" + sqlText(kImg) +
        " where codigo_estado=12;"
        "delete from CIDADE where codigo_estado=12;"
        "insert into CIDADE (codigo,nome,codigo_estado,importancia) values (1200401," +
        sqlText(kFont) +
        ",12,'C');"
        "delete from PARTIDO where codigo=901;"
        "insert into PARTIDO (codigo,sigla,nome) values (901," +
        sqlText(kBold) + "," + sqlText(kPartyName) +
        ");"
        "delete from POLITICO where codigo_estado=12 or (codigo_cargo=3 and codigo_cidade=401);"
        "insert into POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) values"
        "  (9001," +
        sqlText(kLink) + ",901,2,12,NULL);");
    s.pickSlot(kAC);
    ASSERT_TRUE(s.boxes.shown().empty());
    TfrmMapa& f = *s.frm;
    struct Shown {
        QLabel* label;
        QString text;
    };
    const Shown shown[] = {
        {f.lblEstad, QString::fromUtf8(kImg) + "-AC"},
        {f.lblCapita, QString::fromUtf8(kFont)},
        {f.lblGovernador, QString::fromUtf8(kLink)},
        {f.lblPartidoGov, QString::fromUtf8(kBold)},
    };
    for (const Shown& l : shown) {
        EXPECT_EQ(l.label->text(), l.text) << l.label->objectName().toStdString();
        EXPECT_EQ(l.label->textFormat(), Qt::PlainText) << l.label->objectName().toStdString();
    }
    EXPECT_EQ(maptest::toolTipText(f.lblPartidoGov), QString::fromUtf8(kPartyName));
}

// A figures file whose PIB field holds a link: the import's refusal quotes the field
// as plain text, so there is nothing to click.
TEST(Markup, AnErrorBoxQuotingAFieldShowsItAsPlainText) {
    Screen s;
    QDir(QString::fromStdString(s.db.folder())).mkpath(QStringLiteral("Outros"));
    QFile csv(QString::fromStdString(s.db.folder() + "Outros/Estados_dados_atualizados.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(QByteArray("SP|x|x|") + kLink + "|100|248\r\n");
    csv.close();
    platform::msgbox::ShowForReal real;
    ModalAnswerer answers;
    Qt::TextFormat format = Qt::AutoText;
    QString labelText;
    answers.inspect = [&](QWidget& box) {
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            format = label->textFormat();
            labelText = label->text();
        }
    };
    answers.press(QStringLiteral("OK"));
    QTest::mouseDClick(s.frm->imgTitulo, Qt::LeftButton);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen()[0].text.contains(QString::fromUtf8(kLink)))
        << answers.seen()[0].text.toStdString();
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(labelText, answers.seen()[0].text);
}

// A name longer than the panel shows is cut with "…": the label never lays out a
// text of any length a file may hold.
TEST(Markup, ALongNameIsCutToEightyCharacters) {
    Screen s("update ESTADO set nome=printf('%.*c', 5000, 'N') where codigo_estado=12;");
    s.pickSlot(kAC);
    ASSERT_TRUE(s.boxes.shown().empty());
    EXPECT_EQ(s.frm->lblEstad->text(), QString(79, u'N') + QChar(0x2026) + "-AC");
}

} // namespace
