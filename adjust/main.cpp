// WKT7ZRADJ: the RD-T7ZR adjust utility.
#include "adjust/ui/AdjustSession.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto session = CAdjustSession::Start();
    if (!session) return 0;
    return app.exec();
}
