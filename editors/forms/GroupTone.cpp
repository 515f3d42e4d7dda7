/*
 * Converts codes between the stored group tone character and the signs that stand for it.
 * ReplaceChars takes the new text before the characters it replaces.
 */
#include "editors/forms/GroupTone.h"

#include "model/NodeAccess.h"

std::string GroupToneChar(CNode& root) {
    std::string text;
    GetChildString(&NodeAtPath(root, "5ToneCodeCH.TxCodeCom"), "SpcTonGrp", text);
    return text;
}

std::string CodeAsShown(std::string code, std::string_view groupChar) {
    ReplaceChars(code, "*", groupChar);
    return code;
}

std::string CodeAsStored(std::string code, std::string_view groupChar) {
    ReplaceChars(code, groupChar, "*");
    ReplaceChars(code, groupChar, "G");
    return code;
}
