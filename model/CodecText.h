#pragma once
#include "model/MemoryImage.h"

#include <cstdint>
#include <string>
#include <string_view>

class CNode;

// Conversions that every section codec shares.

// Bytes 0x10-0x1F are shown as "%A".."%P" and "%" as "%%", so the transceiver's special characters can be
// typed in ordinary text fields.
std::string EscapeDisplayText(std::string_view bytes);
std::string UnescapeDisplayText(std::string_view text);

// Six BCD digits of kHz, high nibble first; -1 when a nibble is above 9.
int DecodeBcdFrequency(const uint8_t bytes[3]);
void EncodeBcdFrequency(uint8_t bytes[3], int value);

int GetNibble(const uint8_t* bytes, int k);
void SetNibble(uint8_t* bytes, int k, int v);

void TrimRightBlanks(std::string& text);
void TrimBlanks(std::string& text);
void RemoveBlanks(std::string& text);
// HexDigit (model/Hex.h) with 0 for any other character.
int HexDigitValue(char c);
std::string NibblesToHex(const uint8_t* bytes, int n);

// Text fields of the image, width w: decode turns bytes outside 0x10-0x7F into blanks, escapes and trims;
// encode unescapes, blanks the same bytes and pads or cuts to exactly w bytes.
std::string DecodeTextField(const CMemoryImage& image, uint32_t address, uint32_t width);
void EncodeTextField(CMemoryImage& image, uint32_t address, uint32_t width, std::string_view text);
// The same against a node: SetText of the decoded text / GetText of the node.
void DecodeTextFieldInto(const CMemoryImage& image, uint32_t address, uint32_t width, CNode& node);
void EncodeTextFieldFrom(CMemoryImage& image, uint32_t address, uint32_t width, const CNode& node);

// The 12-bit image form of a tone value (0-50 CTCSS, 51 user tone, 1000 none, 2000+n / 3000+n DTCS).
int ToneCodeDecode(int code);
int ToneCodeEncode(int value);

// Bit fields of an image byte: the value of bits [low, low + count) / storing v into them.
int GetBits(const CMemoryImage& image, uint32_t address, int low, int count);
void SetBits(CMemoryImage& image, uint32_t address, int low, int count, int v);

// A setting kept in bits [low, low + count) of one image byte (count 8: the whole byte), as a row of a
// section's table: {node, address, low, count, decode, encode}. Without conversions the node takes the
// bits as they are, and the encoder stores the value's low bits.
struct BitField {
    const char* node;
    uint32_t address;
    int low;
    int count;
    int (*decode)(int bits) = nullptr;
    int (*encode)(int value) = nullptr;
};

// Between the image and the child f.node of group.
void DecodeBitField(const CMemoryImage& image, const CNode& group, const BitField& f);
void EncodeBitField(CMemoryImage& image, const CNode& group, const BitField& f);
