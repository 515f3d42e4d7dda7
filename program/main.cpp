// WKT7ZR, the cloning program for the RD-T7ZR.
#include "app/App.h"
#include "app/QtPrinterDC.h"
#include "app/QuitOnSignal.h"
#include "app/SingleInstance.h"
#include "clone/ui/Accessibility.h"
#include "clone/ui/MessageBoxPrompt.h"
#include "clone/ui/SettingsProfile.h"
#include "docview/EditorRegistry.h"
#include "docview/Modal.h"
#include "model/StringTable.h"
#include "program/Editors.h"

#include <QApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    // A second start ends at once: no window, no message, no setting, no temporary file.
    CSingleInstance instance;
    const bool locked = instance.Acquire();
    if (!locked && instance.IsHeldElsewhere()) return 0;
    // Not a second start: without its lock the program cannot run, and says why (on the terminal
    // first, which is all there is when no display can be had).
    CPromptText problem;
    if (!locked) {
        problem.Text("WK-T7ZR cannot start: ").Append(instance.GetProblemText());
        std::fprintf(stderr, "%s\n", problem.Bytes().c_str());
    }

    QApplication application(argc, argv);
    if (!locked) {
        CMessageBoxPrompt(QString::fromStdString(LoadString(IDS_APP_TITLE)))
            .MessageBoxWithNames(problem, MB_OK | MB_ICONERROR);
        return 1;
    }
    InstallAccessibleInterfaces();
    QApplication::setOrganizationName(QStringLiteral("Vorn"));
    // No display name: Qt would append it to every window title ("Open — WK-T7ZR").
    QApplication::setApplicationName(QString::fromStdString(LoadString(IDS_APP_TITLE)));

    CQuitOnSignal quitOnSignal;
    CSettingsProfile profile;
    CMessageBoxPrompt prompt(QString::fromStdString(LoadString(IDS_APP_TITLE)));
    CQtModalRunner modal;
    CQtPrinterFactory printers;
    CEditorRegistry registry;
    RegisterEditors(registry);

    int result = 1;
    {
        CT7ZRApp app(AppServices{profile, prompt, modal, printers, registry});
        if (app.InitInstance(QApplication::arguments().mid(1))) result = QApplication::exec();
        app.ExitInstance();
    }
    profile.Sync();
    return result == 0 ? 0 : result;
}
