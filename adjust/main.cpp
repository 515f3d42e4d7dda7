// WKT7ZRADJ: the RD-T7ZR adjust utility.
#include "adjust/ui/AdjustSession.h"

#include <QApplication>

// The session is held here until exec returns, so its lock, window and timers outlast the event
// loop.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    auto session = CAdjustSession::Start({}, &status);
    if (!session) return status;
    return app.exec();
}
