// The map screen: showing the vote-list screen.
#include "map/TfrmMapa.h"
#include "votes/TfrmUrna.h"

void TfrmMapa::spdUrnaClick() {
    menuCloseRule();
    if (m_frmUrna) m_frmUrna->exec();
}
