#pragma once
// The whole cloning program in process, offscreen, on scripted services: what the tests of the program
// as a user meets it stand on. Its registry holds stand-ins until a test registers the editors.
#include "app/App.h"
#include "app/MainFrame.h"
#include "docview/EditorRegistry.h"
#include "tests/support/RecordingBeeper.h"
#include "tests/support/ScaledClock.h"
#include "tests/support/ShellRig.h"
#include "tests/support/StandIns.h"

#include <gtest/gtest.h>

#include <memory>

class CProgramRig {
public:
    CProgramRig() { RegisterStandIns(registry); }
    ~CProgramRig() { Stop(); }

    void Start(const QStringList& arguments = {}) {
        app = std::make_unique<CT7ZRApp>(
            AppServices{env.Profile(), prompt, modal, *printing, registry, nullptr, &beeper, &clock});
        ASSERT_TRUE(app->InitInstance(arguments));
    }
    void Stop() {
        if (!app) return;
        app->ExitInstance();
        app.reset();
    }
    CT7ZRMainFrame& Frame() { return *app->GetMainFrame(); }
    bool Run(int id) { return Frame().Router().Execute(id); }

    CTestEnvironment env;
    CScriptedPrompt prompt;
    CScriptedModal modal;
    CRecordedPrinters printers;
    // What the program prints on: the recording printers unless a test sets others before Start.
    IPrinterFactory* printing = &printers;
    CEditorRegistry registry;
    CRecordingBeeper beeper;
    CScaledClock clock{20};
    std::unique_ptr<CT7ZRApp> app;
};
