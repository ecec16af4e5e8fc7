// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recent towers on "S&eleziona torre": once the program has opened or saved a tower, the
// button opens a menu whose first entry browses as before and whose others load one of the
// last ten towers directly.
#include <QObject>
#include <functional>
#include <string>

class QMenu;
class QPushButton;

namespace torre {

class torri_recenti_menu : public QObject {
  public:
    // `sfoglia` runs the button's own command; `carica` loads a tower file.
    torri_recenti_menu(QPushButton* pulsante, std::function<void()> sfoglia,
                       std::function<void(const std::string&)> carica);

    // Shows the list as it is now: no menu while it is empty.
    void aggiorna();

  private:
    void riempi();

    QPushButton* pulsante;
    QMenu* menu;
    std::function<void()> sfoglia;
    std::function<void(const std::string&)> carica;
};

} // namespace torre
