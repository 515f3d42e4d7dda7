/*
 * Registers a command without arguments that runs the hub's adjust pass and turns a result other
 * than 1 into a ProbeError.
 */
#include "Probe.h"

#include <string>

void RegisterAdjustCommands(CProbe& probe) {
    probe.Register("adjust", "adjust", "run the normalisation pass on the image (current edition)",
                   [](CProbe& p, const ProbeLine& line) {
                       line.Expect(0, 0, "adjust");
                       const int result = p.Hub().adjust->Adjust();
                       if (result != 1) throw ProbeError("the pass returned " + std::to_string(result));
                   });
}
