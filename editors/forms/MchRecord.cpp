/*
 * Moves one channel between its settings node and a fixed 356-byte block. Read fills the block
 * from the node and Write sends it back, while FromBlock accepts raw bytes, so copying, pasting
 * and resetting can share one layout. Both directions walk the same offsets and the same integer
 * table, which is why they cannot drift apart; reordering that table changes the layout for blocks
 * already copied.
 */
#include "editors/forms/MchRecord.h"

#include "editors/forms/MchNodes.h"
#include "model/FreqNode.h"
#include "model/NodeAccess.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

struct TextField {
    size_t offset;
    size_t width;
};
constexpr TextField kFreqRx{0, 50};
constexpr TextField kFreqTx{50, 50};
constexpr TextField kText{100, 52};

// The integer fields of the record, at 152 + 4 i.
constexpr const char* kIntFields[] = {
    "ScrmCode", "ScrmOn",     "WidNar",     "Compand",  "InhCh",    "TOT",      "PwrSave",  "ScnLst1",
    "ScnLst2",  "ScnLst3",    "ScnLst4",    "ScnLst5",  "ScnInc",   "InhTx",    "CTonRx",   "CTonTx",
    "2Ton",     "AutoResetP", "AutoResetL", "LogInOfP", "LogInOfL", "LockoutP", "LockoutL", "RfPwr",
    "ChOn",     "Moni",       "Sel",        "Call",     "PTT",      "Mute",     "Form",     "RPT",
    "RPTLng",   "STN",        "STNLng",     "Id",       "IdLng",    "IdPos",    "RxCNo1",   "RxCNo2",
    "RxCNo3",   "RxCNo4",     "RxCNo5",     "RxCNo6",   "RxCNo7",   "RxCNo8",   "ScnLst6",  "ScnLst7",
    "ScnLst8",  "ScnLst9",    "ScnLst10",
};
// 152 is where the last text ends (100 + 52). With 51 integers of 4 bytes the record ends at 152 +
// 204 = 356, so adding a field without changing kSize stops the build.
constexpr size_t kFirstInt = 152;
static_assert(kFirstInt + 4 * std::size(kIntFields) == CT7ZRMchRecord::kSize);

// Writes no terminator itself: it relies on the record starting out zeroed, so it must not be used
// over a longer text already in place.
void PutText(CT7ZRMchRecord::Bytes& bytes, TextField field, std::string_view text) {
    // The terminator always fits: a longer text is cut.
    size_t n = std::min(text.size(), field.width - 1);
    std::memcpy(bytes.data() + field.offset, text.data(), n);
}

// Up to the terminator, never past the field's width (a foreign block need not hold a terminator).
std::string GetText(const CT7ZRMchRecord::Bytes& bytes, TextField field) {
    const char* start = reinterpret_cast<const char*>(bytes.data() + field.offset);
    return std::string(start, strnlen(start, field.width));
}

// Byte by byte, so the layout does not depend on the host: 300 becomes 2C 01 00 00.
void PutInt(CT7ZRMchRecord::Bytes& bytes, size_t offset, int value) {
    auto u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(u >> (8 * i));
}

int GetInt(const CT7ZRMchRecord::Bytes& bytes, size_t offset) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<int>(u);
}

} // namespace

CT7ZRMchRecord CT7ZRMchRecord::Read(CNode& fields) {
    CT7ZRMchRecord record;
    PutText(record.bytes_, kFreqRx, MchFreq(fields, "FreqRx").SnapText());
    PutText(record.bytes_, kFreqTx, MchFreq(fields, "FreqTx").SnapText());
    std::string text;
    GetChildString(&fields, "Text", text);
    PutText(record.bytes_, kText, text);
    for (size_t i = 0; i < std::size(kIntFields); ++i)
        PutInt(record.bytes_, kFirstInt + 4 * i, MchChild(fields, kIntFields[i]).GetInt());
    return record;
}

// Only the length is checked here; the contents are handled by Write.
std::optional<CT7ZRMchRecord> CT7ZRMchRecord::FromBlock(std::span<const uint8_t> block) {
    if (block.size() < kSize) return std::nullopt;
    CT7ZRMchRecord record;
    std::copy_n(block.begin(), kSize, record.bytes_.begin());
    return record;
}

void CT7ZRMchRecord::Write(CNode& fields) const {
    MchFreq(fields, "FreqRx").SetText(GetText(bytes_, kFreqRx));
    MchFreq(fields, "FreqTx").SetText(GetText(bytes_, kFreqTx));
    // The block may come from another program: only what the channel text edit would let through.
    std::string text = GetText(bytes_, kText);
    // Filtered before it is cut, so that dropped characters do not use up any of the 12 symbols.
    KeepPrintable(text);
    LimitNameLength(text, 12);
    SetChildString(&fields, "Text", text);
    for (size_t i = 0; i < std::size(kIntFields); ++i)
        MchChild(fields, kIntFields[i]).SetInt(GetInt(bytes_, kFirstInt + 4 * i));
}
