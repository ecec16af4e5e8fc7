// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/fuoco.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace torre {
namespace {

QPointer<QWidget> finestra_principale;

class custode : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Hide && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            riprendi_fuoco();
        return false;
    }
};

void attiva(QWidget* w) {
    if (w == nullptr || !w->isVisible() || w->isActiveWindow()) return;
    w->raise();
    w->activateWindow();
}

} // namespace

void custodisci_fuoco(QWidget* principale) {
    finestra_principale = principale;
    static custode* c = nullptr;
    if (c == nullptr) {
        c = new custode(qApp);
        qApp->installEventFilter(c);
    }
}

void riprendi_fuoco() {
    QTimer::singleShot(0, qApp, [] {
        // A popup still open (a menu, a completer) keeps the keyboard it has.
        if (QApplication::activePopupWidget() != nullptr) return;
        QWidget* sopra = QApplication::activeModalWidget();
        attiva(sopra != nullptr ? sopra : finestra_principale.data());
    });
}

} // namespace torre
