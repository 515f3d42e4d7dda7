#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

#include <cstdint>
#include <span>

// Key assignments and display: "CommonSet.KeyDisp".
void BuildKeyDispNodes(CTreeBuilder& builder, CNode* commonSet);
void DecodeKeyDisp(const CodecContext& ctx);
void EncodeKeyDisp(const CodecContext& ctx);
// The bits of the image the encoder writes.
std::span<const OwnedBits> KeyDispOwnedBits();

// Where a key function code may be assigned.
enum class KeyFunctionClass : uint8_t {
    NodeOnly = 0,   // the high-level forms of the option outputs: node values, never image bytes
    PmrConv = 1,    // conventional operation of the PMR edition
    SmarTrunk = 2,  // SmarTrunk operation, both editions
    Conv = 3,       // conventional operation, both editions
    Everywhere = 4, // every edition and mode
    Nowhere = 5,    // reserved codes
};

// One key function: the value of a key node and, below 64, the byte in the image.
struct KeyFunction {
    int code;
    const char* convText; // its text in the conventional key nodes, null when they do not offer it
    const char* smTrText; // its text in the SmarTrunk key nodes, null when they do not offer it
    KeyFunctionClass cls;
};

// Codes 0..63 and the high-level forms 148..159, in increasing code order.
std::span<const KeyFunction> KeyFunctionTable();
// The entry of a code, or null for a code the table does not have.
const KeyFunction* FindKeyFunction(int code);
// The code when it is valid for the edition (0 LMR, 1 PMR) and mode, else 0 ("Null(Light)"). Codes above
// 63 (and below 0) count as 0.
int KeyFunctionValid(int code, int edition, bool smarTrunk);

// The selection lists that the editors offer: list position = value of the list-source node; code = the
// key node value that the entry stands for.
struct KeyListEntry {
    const char* text;
    int code;
};
std::span<const KeyListEntry> KeyListLmrConv(); // "Key_Conv_LMR", 54 entries
std::span<const KeyListEntry>
KeyListPmrConv(); // "Key_Conv_PMR", 60 entries; texts of the conventional key nodes
std::span<const KeyListEntry> KeyListSmTr(); // "Key_SmTr", 15 entries; texts of the SmarTrunk key nodes

// Option outputs: the "/H" choice of an output is one image bit, shared by its Out and Momentary codes.
struct OptOutput {
    const char* name; // "OPT11"
    uint32_t address;
    int levelBit;
};
constexpr int kOptHighOffset = 100; // a conventional key node holds code + 100 for the high level
std::span<const OptOutput> OptOutputs();
// The output of a low-level option code 48..59, or null for any other code.
const OptOutput* OptOutputOf(int code);

// The eight programmable keys: key k's conventional byte is at kKeyConvAddress + k, its SmarTrunk byte at
// kKeySmTrAddress + k; the nodes are "Key<name>Conv" and "Key<name>SmTr".
constexpr uint32_t kKeyConvAddress = 0x00D0;
constexpr uint32_t kKeySmTrAddress = 0x00D8;
std::span<const char* const> KeyNamesImageOrder(); // P0, P1, P2, P3, Red, Blk, Up, Dn
std::span<const char* const> KeyNamesNodeOrder();  // Red, Blk, Up, Dn, P0, P1, P2, P3

// The opening text and the flag that says whether the transceiver shows it.
constexpr uint32_t kOpeningTextAddress = 0x2E58;
constexpr uint32_t kOpeningTextWidth = 24;
constexpr uint32_t kOpeningTextFlagAddress = 0x00A4;
constexpr int kOpeningTextFlagBit = 5;
