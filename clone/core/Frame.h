#pragma once
#include "clone/core/ByteString.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// What travels on the cloning cable: frames FE FE <to> <from> <command> <payload> FD, payload bytes
// below F0, image data as upper-case hexadecimal text.
namespace cable {
inline constexpr uint8_t kPreamble = 0xFE;
inline constexpr uint8_t kEndOfFrame = 0xFD;
inline constexpr uint8_t kTransceiver = 0xEE;
inline constexpr uint8_t kPc = 0xEF;
inline constexpr uint8_t kPayloadLimit = 0xF0;

enum Command : uint8_t {
    kIdentify = 0xE0,
    kIdentifyReply = 0xE1,
    kReadRequest = 0xE2,
    kWriteRequest = 0xE3,
    kDataRecord = 0xE4,
    kEndRecord = 0xE5,
    kWriteResult = 0xE6,
    kSpeedChange = 0xE8,
};

inline constexpr std::string_view kEndRecordText = "Vorn Inc.";
// Extra FE bytes before every record the PC sends at high speed.
inline constexpr int kHighSpeedPreamble = 12;

// The transceiver's code of a line rate: 14400 -> 26, 19200 -> 19, 28800 -> 12, 38400 -> 9, else 39.
uint8_t RateCode(int baud);
// Two's complement of the 8-bit sum: the byte that makes the sum 0.
uint8_t Checksum(const uint8_t* bytes, size_t count);
bool IsUpperHex(uint8_t c);

// Decodes the characters of a received data record (address, count, data, checksum) into bytes.
// The record is valid only as what a sender can produce: an even number of upper-case hexadecimal
// characters giving at least 4 bytes, summing to 0, whose count byte matches the data.
bool DecodeRecord(const CByteString& characters, CByteString& bytes);
} // namespace cable
