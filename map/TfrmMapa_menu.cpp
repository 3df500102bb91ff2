// The map screen: the side menu, its buttons, the keys, the help page and leaving.
#include <QApplication>
#include <QFrame>

#include "assets/Pictures.h"
#include "map/HelpFacts.h"
#include "map/TfrmMapa.h"
#include "platform/widgets/Background.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MenuButtons.h"
#include "reports/widgets/DataStateRead.h"
#include "reports/widgets/OpenReport.h"
#include "screens/TfrmInfo.h"

// Builds two menu panels: a narrow black strip with the menu picture, and the button panel. The
// button panel stays hidden until shown, with the M key for one.
void TfrmMapa::createMenu() {
    pnlMenu1 = new QFrame(this);
    pnlMenu1->setObjectName(QStringLiteral("pnlMenu1"));
    pnlMenu1->setGeometry(0, 0, 49, 445);
    pnlMenu1->setMouseTracking(true);
    setBackground(pnlMenu1, Qt::black);
    imgMenu = new ImageBox(pnlMenu1);
    imgMenu->setObjectName(QStringLiteral("imgMenu"));
    imgMenu->setGeometry(10, 100, 18, 71);
    imgMenu->setPicture(assets::pictures::load("menu.png", QSize(18, 71)));

    pnlMenu2 = new QFrame(this);
    pnlMenu2->setObjectName(QStringLiteral("pnlMenu2"));
    pnlMenu2->setGeometry(2, 4, 40, 429);
    pnlMenu2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlMenu2->setToolTip(QStringLiteral("Clique em uma das opções ou mova o mouse para fora"));
    setBackground(pnlMenu2, Qt::black);

    // The toggles' pictures are strips of their four states.
    const QSize strip(127, 30), push(30, 30);
    // Every menu button is a 31-pixel square at x 5; only the top changes.
    const auto at = [](int top) { return QRect(5, top, 31, 31); };
    // The four entries flagged true are toggles, whose pictures are 127-by-30 strips of states;
    // the rest are 30-by-30 push buttons.
    const MenuButton<TfrmMapa> buttons[] = {
        {&spdSomar, "spdSomar", at(7), "Somar ou Não Estados", "somar.png", strip, &TfrmMapa::spdSomarClick,
         true},
        {&spdClicavel, "spdClicavel", at(43), "Clicável ou Passar Sobre", "clicavel.png", strip,
         &TfrmMapa::spdClicavelClick, true},
        {&spdLock, "spdLock", at(78), "Mover Objetos na Tela", "lock.png", strip, &TfrmMapa::spdLockClick,
         true},
        {&spdMenuFixo, "spdMenuFixo", at(114), "Fixar o menu", "menufixo.png", strip,
         &TfrmMapa::spdMenuFixoClick, true},
        {&cmdPosicoesDefault, "cmdPosicoesDefault", at(154), "Posições originais", "posicoes.png", push,
         &TfrmMapa::cmdPosicoesDefaultClick},
        {&spdUrna, "spdUrna", at(198), "URNA - Guarde seus votos", "urna.png", push, &TfrmMapa::spdUrnaClick},
        {&cmdEdicao, "cmdEdicao", at(238), "Editar Dados", "edicao.png", push, &TfrmMapa::cmdEdicaoClick},
        {&spdBaixar, "spdBaixar", at(274), "Verificar Versão", "baixar.png", push, &TfrmMapa::spdBaixarClick},
        {&spdInfo, "spdInfo", at(309), "Informações", "info.png", push, &TfrmMapa::spdInfoClick},
        {&spdSair, "spdSair", at(345), "Sair", "sair.png", push, &TfrmMapa::spdSairClick},
        {&spdAprender, "spdAprender", at(381), "Aprender: perguntas sobre o mapa", "aprender.png", push,
         &TfrmMapa::spdAprenderClick},
    };
    makeMenuButtons(this, pnlMenu2, buttons);
    pnlMenu2->hide();
}

// Called by the menu's actions; the menu stays open only while pinned.
void TfrmMapa::menuCloseRule() {
    if (!m_menuPinned) pnlMenu2->hide();
}

void TfrmMapa::spdSomarClick() {
    m_sumMode = !m_sumMode;
    showModes();
    selectionReset();
}

void TfrmMapa::spdClicavelClick() {
    m_clickMode = !m_clickMode;
    showModes();
}

void TfrmMapa::spdLockClick() {
    layoutLockToggle();
}

// Only flips the flag; pressing M sets it from the menu's visibility instead.
void TfrmMapa::spdMenuFixoClick() {
    m_menuPinned = !m_menuPinned;
}

void TfrmMapa::cmdPosicoesDefaultClick() {
    defaultLayout();
}

// Writes and opens the help page.
void TfrmMapa::spdBaixarClick() {
    helpPage();
}

void TfrmMapa::spdSairClick() {
    leaveProgram();
}

// Hides the menu unless pinned, then shows the information dialog modally, if one exists.
void TfrmMapa::spdInfoClick() {
    menuCloseRule();
    if (m_frmInfo) m_frmInfo->exec();
}

// Returns true when the key was used. Learning mode takes every key first, then the map's own
// keys, then the shortcuts below.
bool TfrmMapa::FormKeyDown(int key, Qt::KeyboardModifiers mods) {
    // The learning mode has keys of its own: Esc leaves it, not the program.
    if (m_learning) return learnKey(key, mods);
    if (mapKey(key, mods)) return true;
    // Keypad digits have codes of their own on the original keyboard: they do nothing here.
    const bool keypad = mods.testFlag(Qt::KeypadModifier);
    // Keys 1 to 3 act as their toggle buttons' clicks and then flip the button.
    const struct {
        int key;
        void (TfrmMapa::*click)();
        ImageButton* button;
    } toggles[] = {{Qt::Key_1, &TfrmMapa::spdSomarClick, spdSomar},
                   {Qt::Key_2, &TfrmMapa::spdClicavelClick, spdClicavel},
                   {Qt::Key_3, &TfrmMapa::spdLockClick, spdLock}};
    for (const auto& t : toggles) {
        if (key != t.key) continue;
        if (keypad) return false;
        (this->*t.click)();
        // The click handler changes only the mode, so the button's pressed state is flipped here
        // to match it.
        t.button->setPressed(!t.button->isPressed());
        return true;
    }
    switch (key) {
    // Outside learning mode Esc leaves the program, saving the options.
    case Qt::Key_Escape:
        spdSairClick();
        return true;
    case Qt::Key_F1:
        if (spdInfo->isEnabled()) spdInfo->click();
        return true;
    case Qt::Key_4:
        if (keypad) return false;
        if (spdUrna->isEnabled()) spdUrna->click();
        return true;
    case Qt::Key_5:
        if (keypad) return false;
        spdBaixarClick();
        return true;
    case Qt::Key_6:
        if (keypad) return false;
        spdAprenderClick();
        return true;
    case Qt::Key_L:
        selectionReset();
        return true;
    // While the layout is unlocked: the map one step larger or smaller, or fitted.
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_0:
        // Only 0 on the keypad is refused; keypad plus and minus still resize the map.
        if (m_locked || (key == Qt::Key_0 && keypad)) return false;
        if (key == Qt::Key_Plus) cmdSetaCimaClick();
        if (key == Qt::Key_Minus) cmdSetaBaixoClick();
        if (key == Qt::Key_0) fitToWindow();
        return true;
    case Qt::Key_M:
        // Showing the menu with M also pins it, so menuCloseRule will not hide it; hiding it
        // unpins it.
        pnlMenu2->setVisible(!pnlMenu2->isVisible());
        m_menuPinned = pnlMenu2->isVisible();
        return true;
    default:
        return false;
    }
}

// The help page, written with the age of the data in use and this copy's folders.
void TfrmMapa::helpPage() {
    // Reads how old the data at dbPath is, then writes the page into the temporary folder and
    // opens it.
    const reports::DataState data = reports::readDataState(this, m_folders.dbPath);
    reports::writeAndOpenPage(this, reports::kHelpFile, reports::helpPage(map::help::facts(m_folders, data)),
                              m_folders.temp);
}

void TfrmMapa::leaveProgram() {
    // The options are saved first, then the window leaves maximised or minimised state before the
    // application quits.
    optionsSave();
    showNormal();
    QApplication::quit();
}
