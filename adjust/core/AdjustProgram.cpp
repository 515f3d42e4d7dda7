/*
 * Wires the program together: the constructor builds the objects in member order, links those that
 * need each other through setters, sets the starting values, loads the forms and the settings, and
 * enables the timer last.
 */
#include "adjust/core/AdjustProgram.h"

#include "adjust/core/Strings.h"

CAdjustProgram::CAdjustProgram(const AdjustPlatform& p)
    : com(p.control, p.timer, p.ticks), theSequence(com, theRadio, p.ticks),
      theIndOp(com, theSequence, theRadio, theConsole, p.view, p.ticks),
      mainForm(com, theSequence, theConsole, theIndOp, p.view, p.box) {
    // Both were built after com, so com can only be given their addresses here.
    com.SetClient(&mainForm, &theSequence);
    theSequence.SetOwners(&theIndOp, &mainForm);
    theIndOp.SetErrorBox(&mainForm);

    com.profMain.SetCurrentPath(p.settingsFolder);
    com.profMain.Name = std::string(adjstr::kProfileName) + adjstr::kProfileExt;
    com.profMain.Section = adjstr::kProgramTitle;

    theRadio.radioNameM = "2336";
    theRadio.radionameS = "0100";

    com.set_comPortNum(1);
    com.set_comBaud(9600);
    com.kdt3D.Reset();
    com.Reset();

    mainForm.Form_Load();
    com.LoadSettings();
    com.Form_Load();
    com.timSolid().SetEnabled(true);
}
