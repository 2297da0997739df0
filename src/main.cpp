// Rastel: an Italian fishing card game for one player against three.

#include <QApplication>
#include <random>

#include "ui/FrmRastel.h"
#include "ui/GameDriver.h"

int main(int argc, char* argv[]) {
    // The menu is part of the table's window, whose fixed size counts it: it is never
    // handed over to a desktop's global menu bar.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rastel"));

    rastel::ui::RealClock clock;
    rastel::RandomCardSource cards(std::random_device{}());
    rastel::ui::QtMessageBoxes boxes;
    rastel::ui::GameDriver driver(clock, cards, boxes);
    rastel::ui::FrmRastel table(driver);

    QObject::connect(&driver, &rastel::ui::GameDriver::programEnded, &app, [] {
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
    });
    table.show();
    return QApplication::exec();
}
