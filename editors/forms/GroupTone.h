#pragma once
// The group tone of the 5-tone codes: one of the tone characters, chosen in the 5Tone Setting dialog
// ("5ToneCodeCH.TxCodeCom" "SpcTonGrp"). The code sheets show it as "*"; in the code dialogs "*" and
// "G" both stand for it, and the code is stored with the character itself.
#include <string>
#include <string_view>

class CNode;

std::string GroupToneChar(CNode& root);
// A stored code as the sheets show it.
std::string CodeAsShown(std::string code, std::string_view groupChar);
// A typed code as it is stored: every "*", then every "G", becomes the group tone's character.
std::string CodeAsStored(std::string code, std::string_view groupChar);

// The characters a code edit keeps: tone digits, "G" and "*" for the group tone, and for a receive
// code "+" (a digit the decoder accepts whatever it is).
inline constexpr const char* kRxCodeChars = "ABCDEG0123456789*+";
inline constexpr const char* kTxCodeChars = "ABCDEG0123456789*";
// The most characters a code holds.
inline constexpr int kCodeLength = 7;
