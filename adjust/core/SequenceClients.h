#pragma once
// What the sequencer asks of the objects above it: the model's check of the transceiver's
// sub-code, and the main window's error box of a failed operation. The model asks for the box too.
#include <string>

class clsCmcKdt3Sequence;

class ISubNameCheck {
public:
    virtual ~ISubNameCheck() = default;
    virtual bool RigOpFunc_CheckSubNameLegal(const std::string& nameS) = 0;
};

class ICloneErrorBox {
public:
    virtual ~ICloneErrorBox() = default;
    virtual void MsgBoxCloneErr(clsCmcKdt3Sequence& sequence) = 0;
};
