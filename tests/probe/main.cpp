/*
 * Sets up Qt, the transfer commands and the probe, checks the arguments, then runs a script file
 * or standard input and turns the outcome into the exit status.
 */
#include "Probe.h"
#include "TransferCommands.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    // The transfers show their real progress dialog; the probe never needs a display for it.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    CProbeTransfers transfers;
    // Built after transfers and so destroyed before it, because the hub holds pointers into
    // transfers.
    CProbe probe(transfers.CreateHub());
    RegisterModelCommands(probe);
    RegisterAdjustCommands(probe);
    transfers.Register(probe);

    const char* script = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            probe.PrintHelp(std::cout);
            return 0;
        }
        // A lone "-" is not an option; it means standard input.
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::cerr << "t7zr-probe: unknown option " << argv[i] << " (see --help)\n";
            return 2;
        }
        if (script) {
            std::cerr << "t7zr-probe: one script at most (see --help)\n";
            return 2;
        }
        script = argv[i];
    }

    int failed = 0;
    if (script && std::strcmp(script, "-") != 0) {
        std::ifstream in(script);
        if (!in) {
            std::cerr << "t7zr-probe: cannot open script \"" << script << "\"\n";
            return 2;
        }
        failed = probe.Run(in);
    } else {
        failed = probe.Run(std::cin);
    }
    // Not the count itself: a process status keeps 8 bits, so 256 failures would look like
    // success.
    return failed ? 1 : 0;
}
