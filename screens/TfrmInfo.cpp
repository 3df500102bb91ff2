#include "screens/TfrmInfo.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "assets/Pictures.h"
#include "platform/Shell.h"
#include "platform/Site.h"
#include "platform/widgets/Background.h"
#include "platform/widgets/FormFont.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/ImageButton.h"
#include "reports/SourcesPage.h"
#include "reports/widgets/DataStateRead.h"
#include "reports/widgets/OpenReport.h"
#include "screens/InfoCanvas.h"
#include "screens/SplashEffect.h"

namespace {

// The link's font: the classic sans of 16 pixels, bold and underlined; where
// that face is missing, a semi-condensed one keeps the caption inside the label.
QFont linkFont() {
    QFont f = formFont(16, true);
    f.setUnderline(true);
    return f;
}

} // namespace

TfrmInfo::TfrmInfo(const platform::folders::Folders& folders, QWidget* parent)
    : QDialog(parent), m_folders(folders) {
    setObjectName(QStringLiteral("frmInfo"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(515, 404);
    setFocusPolicy(Qt::StrongFocus);
    setBackground(this, Qt::black);
    createControls();
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) move(s->geometry().topLeft() + screens::splash::centred(s->geometry().size(), size()));
}

void TfrmInfo::createControls() {
    panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("panel1"));
    panel1->setGeometry(0, 0, 513, 401);
    panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel1->setLineWidth(1);
    setBackground(panel1, Qt::black);
    panel1->setMouseTracking(true);
    panel1->installEventFilter(this);

    // The canvas keeps its own picture whatever the control's height.
    o3 = new ImageBox(panel1);
    o3->setObjectName(QStringLiteral("o3"));
    o3->setGeometry(2, 1, 507, 3200);
    o3->hide();

    o4 = new ImageBox(panel1);
    o4->setObjectName(QStringLiteral("o4"));
    o4->setGeometry(QRect(QPoint(2, 2), screens::info::kViewport));
    o4->setMouseTracking(true);
    o4->installEventFilter(this);

    lblVeluma = new QLabel(QStringLiteral("Abrir o site VELUMA"), panel1);
    lblVeluma->setObjectName(QStringLiteral("lblVeluma"));
    lblVeluma->setGeometry(176, 328, 177, 20);
    lblVeluma->setFont(linkFont());
    setBackground(lblVeluma, Qt::black);
    setTextColour(lblVeluma, QColor(242, 242, 242));
    lblVeluma->setCursor(Qt::PointingHandCursor);
    lblVeluma->setToolTip(QStringLiteral("Fontes dos dados"));
    // Moving over the link or the button does not count as moving over the panel.
    lblVeluma->setAttribute(Qt::WA_NoMousePropagation);
    lblVeluma->installEventFilter(this);
    lblVeluma->hide();

    cmdVoltar2 = new ImageButton(assets::pictures::load("voltar2.png", QSize(30, 30)), false, panel1);
    cmdVoltar2->setObjectName(QStringLiteral("cmdVoltar2"));
    cmdVoltar2->setGeometry(237, 358, 31, 31);
    cmdVoltar2->setHint(QStringLiteral("Fechar esta tela"));
    cmdVoltar2->setAttribute(Qt::WA_NoMousePropagation);
    connect(cmdVoltar2, &QAbstractButton::clicked, this, &TfrmInfo::cmdVoltar2Click);
}

const QImage& TfrmInfo::canvas() const {
    return o3->picture();
}

void TfrmInfo::lblVelumaClick() {
    // The page "Fontes dos dados", written by the program with the age of the data in use.
    reports::writeAndOpenPage(this, reports::kSourcesFile,
                              reports::sourcesPage(reports::readDataState(this, m_folders.dbPath)),
                              m_folders.temp);
}

void TfrmInfo::cmdVoltar2Click() {
    repaint();
    close();
}

// The canvas and the viewport's surface are made when the screen is first shown,
// so that a start-up that never shows the screen does not carry them.
void TfrmInfo::ensurePictures() {
    if (o3->picture().isNull()) o3->setPicture(screens::info::gradient());
    if (o4->picture().isNull()) {
        QImage viewport(screens::info::kViewport, QImage::Format_RGB32);
        viewport.fill(Qt::black);
        o4->setPicture(viewport);
    }
}
