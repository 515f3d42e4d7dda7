#pragma once
#include "clone/core/TransferUi.h"

class CBlockValue;

// What the transfer flows need of the shell besides the engine's status line, progress dialog and
// event pump: the wait cursor and the Information dialog.
class ICloneRsIoShell : public ITransferUi {
public:
    enum class InformationReport {
        kModel,   // the RD-T7ZR's report: edition, revision, keyboard, comment, PLL reference and options
        kGeneric, // the generic one: the whole text part as the comment, placeholders elsewhere
    };

    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
    // Shows the received model information; returns when the user has closed it.
    virtual void ShowInformation(const CBlockValue& item, InformationReport report) = 0;
};
