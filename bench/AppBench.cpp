// The window's waits: start-up to the idle main window (and the memory it then holds), opening a
// clone data file until every view is updated, and Print > All of a default image to PDF. Offscreen.
#include "FullBank.h"
#include "app/App.h"
#include "app/ListFrame.h"
#include "app/MainFrame.h"
#include "app/PrintManager.h"
#include "app/QtPrinterDC.h"
#include "clone/ui/SettingsProfile.h"
#include "docview/CommandIds.h"
#include "docview/EditorRegistry.h"
#include "docview/Modal.h"
#include "editors/ui/ListSheet.h"
#include "model/NodeAccess.h"
#include "program/Editors.h"
#include "tests/support/RecordingBeeper.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Every question answered with its first button; no dialog ever opens.
class QuietPrompt : public IPrompt {
public:
    int MessageBox(const std::string&, unsigned style) override {
        return (style & MB_BUTTONMASK) == MB_YESNO || (style & MB_BUTTONMASK) == MB_YESNOCANCEL ? IDYES
                                                                                                : IDOK;
    }
};
class QuietModal : public IModalRunner {
public:
    int RunDialog(QDialog&) override { return IDCANCEL; }
    QAction* RunMenu(QMenu&, const QPoint&) override { return nullptr; }
    QString GetOpenFileName(QWidget*) override { return {}; }
    QString GetSaveFileName(QWidget*, const QString&) override { return {}; }
};

// A private settings file and temporary folder, the program's services and its editors.
struct Program {
    Program() {
        ::setenv("TMPDIR", dir.path().toLocal8Bit().constData(), 1);
        RegisterEditors(registry);
    }
    std::unique_ptr<CT7ZRApp> Start() {
        auto app = std::make_unique<CT7ZRApp>(
            AppServices{profile, prompt, modal, printers, registry, nullptr, &beeper});
        app->InitInstance({QStringLiteral("-Embedding")});
        QCoreApplication::processEvents();
        return app;
    }
    QTemporaryDir dir;
    CSettingsProfile profile{dir.filePath("WK-T7ZR.ini")};
    QuietPrompt prompt;
    QuietModal modal;
    CQtPrinterFactory printers;
    CEditorRegistry registry;
    CRecordingBeeper beeper;
};

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// From the application object to the main window shown and every pending event handled.
void BM_StartUpToIdleWindow(benchmark::State& state) {
    Program program;
    long rss = 0;
    for (auto _ : state) {
        std::unique_ptr<CT7ZRApp> app = program.Start();
        state.PauseTiming();
        if (rss == 0) rss = ResidentKiB();
        app->ExitInstance();
        app.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rss_after_first_start_MiB"] = static_cast<double>(rss) / 1024.0;
}
BENCHMARK(BM_StartUpToIdleWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

// Opens two saved copies of the document in turn (so neither is the file already open), with drawn
// true also laying out and drawing the window after each.
void OpenInTurns(benchmark::State& state, Program& program, CT7ZRApp& app, bool drawn) {
    const std::string a = program.dir.filePath("a.KDT").toStdString(),
                      b = program.dir.filePath("b.KDT").toStdString();
    app.GetDocument()->OnSaveDocument(a);
    app.GetDocument()->OnSaveDocument(b);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        if (!app.OpenDocumentFile(flip ? a : b)) state.SkipWithError("open failed");
        if (drawn) QCoreApplication::processEvents();
    }
    app.ExitInstance();
}

// Open of a clone data file of the default image.
void BM_OpenFileUntilViewsUpdated(benchmark::State& state) {
    Program program;
    std::unique_ptr<CT7ZRApp> app = program.Start();
    OpenInTurns(state, program, *app, false);
}
BENCHMARK(BM_OpenFileUntilViewsUpdated)->Unit(benchmark::kMillisecond);

// Print > All of the default LMR image into a PDF file.
void BM_PrintAllToPdf(benchmark::State& state) {
    Program program;
    const QString pdf = program.dir.filePath("all.pdf");
    ::setenv(kPrintPdfVariable, pdf.toLocal8Bit().constData(), 1);
    std::unique_ptr<CT7ZRApp> app = program.Start();
    for (auto _ : state) app->GetMainFrame()->Router().Execute(ID_FILE_PRINT);
    ::unsetenv(kPrintPdfVariable);
    app->ExitInstance();
}
BENCHMARK(BM_PrintAllToPdf)->Unit(benchmark::kMillisecond);

// A full bank (bench/FullBank.h) shown in the LMR sheet.
CListSheet& ShowFullBank(CT7ZRApp& app) {
    FillFullBank(NodeAtPath(app.GetDocument()->GetRoot(), "Mch"));
    CT7ZRListFrame& list = *app.GetMainFrame()->GetListFrame();
    list.ShowView(kItemBank1LMR);
    return dynamic_cast<CListSheet&>(*list.GetActiveView());
}

// The window's pending work done as well, when drawn: the list laid out and drawn.
void Settle(bool drawn) {
    if (drawn) QCoreApplication::processEvents();
}

// Open of a clone data file whose bank 1 holds all 256 channels (bench/FullBank.h), shown in the LMR
// sheet, until every view is updated; with the argument 1 also laid out and drawn.
void BM_OpenFullBankFileUntilViewsUpdated(benchmark::State& state) {
    Program program;
    std::unique_ptr<CT7ZRApp> app = program.Start();
    ShowFullBank(*app);
    OpenInTurns(state, program, *app, state.range(0) == 1);
}
BENCHMARK(BM_OpenFullBankFileUntilViewsUpdated)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Showing a full bank of channels: rows rebuilt for the bank, every row loaded from the tree; with
// the argument 1 also drawn.
void BM_ShowFullChannelBank(benchmark::State& state) {
    const bool drawn = state.range(0) == 1;
    Program program;
    std::unique_ptr<CT7ZRApp> app = program.Start();
    CListSheet& sheet = ShowFullBank(*app);
    CT7ZRListFrame& list = *app->GetMainFrame()->GetListFrame();
    for (auto _ : state) {
        list.ShowView(kItemBank1LMR);
        Settle(drawn);
        benchmark::DoNotOptimize(sheet.GetCellText(255, 8));
    }
    app->ExitInstance();
}
BENCHMARK(BM_ShowFullChannelBank)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Delete (first argument 0) of the first channel of a full bank through its sheet, or Insert (1)
// before it, with the second argument 1 also drawn; the other command, untimed, puts the bank back.
void BM_DeleteInsertInFullChannelBank(benchmark::State& state) {
    const bool insert = state.range(0) == 1;
    const bool drawn = state.range(1) == 1;
    Program program;
    std::unique_ptr<CT7ZRApp> app = program.Start();
    CListSheet& sheet = ShowFullBank(*app);
    CCommandRouter& router = app->GetMainFrame()->Router();
    auto run = [&](int id) {
        sheet.SelectRow(0);
        router.Execute(id);
        Settle(drawn);
    };
    if (insert) run(ID_EDIT_DELETE);
    CNode& mch = NodeAtPath(app->GetDocument()->GetRoot(), "Mch");
    const int bank = GetChildInt(&mch, "BnkSet1");
    for (auto _ : state) {
        run(insert ? ID_EDIT_INSERT : ID_EDIT_DELETE);
        state.PauseTiming();
        if (GetChildInt(&mch, "BnkSet1") != bank + (insert ? 1 : -1)) state.SkipWithError("nothing moved");
        run(insert ? ID_EDIT_DELETE : ID_EDIT_INSERT);
        state.ResumeTiming();
    }
    app->ExitInstance();
}
BENCHMARK(BM_DeleteInsertInFullChannelBank)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// Print of a full bank of channels into a PDF file.
void BM_PrintFullChannelBankToPdf(benchmark::State& state) {
    Program program;
    std::unique_ptr<CT7ZRApp> app = program.Start();
    ShowFullBank(*app);
    const QString pdf = program.dir.filePath("bank.pdf");
    for (auto _ : state) {
        auto dc = CQtPrinterFactory::CreatePdfPrinter(pdf);
        CPrintManager(*dc, *app->GetMainFrame()->GetListFrame(), program.registry,
                      app->GetDocument()->GetRoot())
            .Print(kItemBank1LMR, 0);
    }
    app->ExitInstance();
}
BENCHMARK(BM_PrintFullChannelBankToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
