/*
 * Builds the channel nodes and moves them between the tree and the memory image. Decoding reads
 * the bank sizes, the priority and emergency channels and the bank flags, then turns each 20-byte
 * record, its name and its scan list bits into the 54 child nodes of a slot; encoding does the
 * reverse. One table of record fields drives both directions for most of bytes 9 to 19. Image
 * channel a (0 to 255) is slot "CH" a + 1, while CH0 is a template that neither direction touches.
 * The nodes must exist before either direction runs, and the encoder needs a fields node on every
 * slot from CH1 up, which decoding sets.
 */
#include "model/sections/MchSection.h"

#include "model/CodecText.h"
#include "model/FreqNode.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One bit per bank, high bit first, over two bytes: "SmTr1" is bit 7 of 0x0096 and "SmTr16" is bit
// 0 of 0x0097.
constexpr uint32_t kSmTrBits = 0x0096;
// This byte and the two priority bytes hold the channel number minus one, so 0 stands for channel
// 1 and 255 for channel 256.
constexpr uint32_t kEmrByte = 0x0098;
constexpr uint32_t kPrioAByte = 0x0099;
constexpr uint32_t kPrioBByte = 0x009A;
constexpr uint32_t kEmrFlagByte = 0x00A2; // bit 5: emergency channel on
constexpr int kEmrFlagBit = 5;
constexpr uint32_t kBankSizes = 0x0100;
constexpr uint32_t kRecords = 0x0400;
constexpr uint32_t kRecordSize = 20;
constexpr uint32_t kNames = 0x2000;
constexpr uint32_t kNameWidth = 12;
constexpr uint32_t kScanBits = 0x0220; // the first 32 bytes of each 34-byte scan list record
constexpr uint32_t kScanListSize = 34;
constexpr int kChannels = 256;
constexpr int kBanks = 16;
constexpr int kScanLists = 10;
constexpr int kRxCodes = 8;
constexpr int kMaxChannel = 256;

using namespace mchslot;
constexpr int kSlotChildCount = kCount;
constexpr int kNoChild = -1; // a record field without a node
// 15 leading names, 10 scan lists, 21 further names and 8 receive codes make 54. A new child has
// to be added to the name lists, BuildSlot and SetTemplateChannel as well as to the slot indexes.
static_assert(kSlotChildCount == 54);

// Maps a slot index to its node name. The positions in both literal lists must follow the order of
// the mchslot indexes, since the tree is built and looked up through this one table; a swapped
// pair would silently exchange two settings.
const std::array<std::string, kSlotChildCount>& SlotChildNames() {
    static const std::array<std::string, kSlotChildCount> names = [] {
        std::array<std::string, kSlotChildCount> n;
        const char* fixed[] = {"ChOn",    "FreqRx", "InhCh", "FreqTx",   "InhTx",
                               "CTonRx",  "CTonTx", "Text",  "WidNar",   "Compand",
                               "PwrSave", "TOT",    "RfPwr", "LockoutL", "LockoutP"};
        for (int i = 0; i < kScnLst1; ++i) n[i] = fixed[i];
        for (int k = 1; k <= kScanLists; ++k) n[kScnLst1 + k - 1] = "ScnLst" + std::to_string(k);
        const char* more[] = {"ScnInc", "AutoResetL", "AutoResetP", "2Ton",   "LogInOfL", "LogInOfP",
                              "ScrmOn", "ScrmCode",   "Moni",       "Sel",    "Call",     "PTT",
                              "Mute",   "Form",       "RPT",        "RPTLng", "STN",      "STNLng",
                              "Id",     "IdLng",      "IdPos"};
        for (int i = kScnInc; i < kRxCNo1; ++i) n[i] = more[i - kScnInc];
        for (int k = 1; k <= kRxCodes; ++k) n[kRxCNo1 + k - 1] = "RxCNo" + std::to_string(k);
        return n;
    }();
    return names;
}

// ---- record fields ----------------------------------------------------------------------------

// One bit of the channel record: byte 0..19, bit 0..7.
struct RecordBit {
    uint8_t byte;
    uint8_t bit;
};

// Limits writing only. Decoding ignores the edition, so where two editions give the same bits
// different meanings both nodes get a value: byte 9 bits 3-2 fill LockoutL and LockoutP alike.
enum class EncodeIn : uint8_t { Both, LMR, PMR };

// A field of the channel record: a code made of record bits and the tables between code and value.
// The decoder turns the code into the node's value; the encoder writes the code of the node's value
// in the editions it names. A field without a node writes a constant code.
struct RecordField {
    int child;                   // SlotChild, or kNoChild for a constant
    std::vector<RecordBit> bits; // code bits, most significant first
    // False where the bits merely mirror another field or hold a constant. Such bits must not set
    // a node, or they would overwrite the value read from the field's real place.
    bool decoded;
    // code -> value; when empty, the code clamped to [decodeLo, decodeHi]
    std::vector<int> decode;
    int decodeLo, decodeHi;
    EncodeIn encodeIn;
    // value (clamped to the table's indexes) -> code; when empty, the value clamped to [encodeLo, encodeHi]
    std::vector<int> encode;
    int encodeLo, encodeHi;
};

// Lists the bits high to low inclusive, so the highest becomes the top bit of the code. Fields
// with scattered or swapped bits spell out their list instead.
std::vector<RecordBit> Bits(uint8_t byte, int high, int low) {
    std::vector<RecordBit> bits;
    for (int b = high; b >= low; --b) bits.push_back({byte, static_cast<uint8_t>(b)});
    return bits;
}

// A plain on/off bit in both editions or in one.
RecordField Flag(int child, uint8_t byte, int bit, EncodeIn in = EncodeIn::Both) {
    // The encoder clamps to 0..1, so a node value above 1 is stored as 1 and a negative one as 0.
    return {child, Bits(byte, bit, bit), true, {}, 0, 1, in, {}, 0, 1};
}

// A code clamped to the same range both ways.
RecordField Clamped(int child, std::vector<RecordBit> bits, int lo, int hi, EncodeIn in) {
    // Out-of-range codes are pulled to the nearest limit and not rejected: in a 7-bit field with
    // the range 0..32, a stored 127 reads as 32.
    return {child, std::move(bits), true, {}, lo, hi, in, {}, lo, hi};
}

// The decode table needs an entry for every code the bits can form: 4 for two bits, 16 for four.
// The last encode entry also serves all larger values, which matters because many of the nodes
// accept values up to 255.
RecordField Tabled(int child, std::vector<RecordBit> bits, std::vector<int> decode, EncodeIn in,
                   std::vector<int> encode) {
    return {child, std::move(bits), true, std::move(decode), 0, 0, in, std::move(encode), 0, 0};
}

// Written from another field's value in one edition; never decoded from here.
RecordField Derived(int child, std::vector<RecordBit> bits, EncodeIn in, std::vector<int> encode) {
    return {child, std::move(bits), false, {}, 0, 0, in, std::move(encode), 0, 0};
}

RecordField Constant(std::vector<RecordBit> bits, EncodeIn in, int code) {
    // The encode table has a single entry, so whatever value comes in is clamped to index 0 and
    // gives this code.
    return {kNoChild, std::move(bits), false, {}, 0, 0, in, {code}, 0, 0};
}

// Bytes 9-19 of the record. Frequencies, tones, ChOn/InhCh and the name are coded by hand below.
// No two fields that one edition encodes share a bit, so the order of the writes does not matter.
const std::vector<RecordField>& RecordFields() {
    // Built on the first call and then shared by all channels, in both directions.
    static const std::vector<RecordField> fields = [] {
        using E = EncodeIn;
        // Moni's code bits 3..0 are scattered over bytes 9, 10 and 11.
        const std::vector<RecordBit> moniBits = {{9, 6}, {10, 3}, {11, 4}, {11, 5}};
        // LMR and PMR fields overlay each other here. For instance, byte 19 is the 2Ton number in
        // LMR but eight receive code flags in PMR, and the three derived 2Ton bits sit where PMR
        // keeps Mute, Call and PTT. When adding a field, check its bits against every field its
        // edition writes, those marked Both included.
        std::vector<RecordField> f = {
            Flag(kPwrSave, 9, 7),
            Flag(kTOT, 9, 4),
            Clamped(kLockoutL, Bits(9, 3, 2), 0, 2, E::LMR),
            Clamped(kLockoutP, Bits(9, 3, 2), 0, 3, E::PMR),
            // Codes 0 and 1 both read as Low1; Low1 is written as 1.
            Tabled(kRfPwr, Bits(9, 1, 0), {0, 0, 1, 2}, E::Both, {1, 2, 3, 1}),
            Tabled(kMoni, moniBits, {0, 1, 2, 5, 0, 0, 3, 6, 0, 0, 0, 0, 0, 0, 4, 7}, E::PMR,
                   {0, 1, 2, 6, 14, 3, 7, 15}),
            Tabled(kLogInOfL, Bits(10, 7, 4), {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 3}, E::LMR,
                   {0, 12, 3, 15}),
            Tabled(kLogInOfP, Bits(10, 7, 4), {0, 3, 5, 4, 3, 0, 0, 0, 2, 0, 7, 0, 1, 0, 8, 6}, E::PMR,
                   {0, 12, 8, 4, 3, 2, 15, 10, 14}),
            Flag(kScnInc, 10, 1),
            Flag(kMute, 10, 0, E::PMR),
            Derived(k2Ton, Bits(10, 0, 0), E::LMR, {0, 1, 1, 1}),
            // Sel's two bits are stored low bit first.
            Clamped(kSel, {{11, 6}, {11, 7}}, 0, 2, E::PMR),
            Flag(kCall, 11, 3, E::PMR),
            Derived(k2Ton, Bits(11, 3, 3), E::LMR, {0, 1, 1, 1}),
            Flag(kPTT, 11, 2, E::PMR),
            Derived(k2Ton, Bits(11, 2, 2), E::LMR, {0, 1, 1, 1}),
            // Bit 1 set means timer A off: code = bit 1 x 2 + bit 0.
            Tabled(kAutoResetL, Bits(11, 1, 0), {1, 1, 0, 1}, E::LMR, {2, 0}),
            Tabled(kAutoResetP, Bits(11, 1, 0), {1, 3, 0, 2}, E::PMR, {2, 0, 3, 1}),
            Flag(kWidNar, 12, 7),
            // ScrmOn's two bits are stored low bit first as well.
            Clamped(kScrmOn, {{12, 5}, {12, 6}}, 0, 2, E::Both),
            Flag(kCompand, 12, 4),
            Clamped(kScrmCode, Bits(14, 7, 0), 1, 255, E::Both),
            Tabled(kIdPos, Bits(15, 7, 6), {0, 1, 0, 2}, E::PMR, {0, 1, 3, 0}),
            // "DTMF" (9) is stored as 15; codes above 9 read as "DTMF".
            {kForm, Bits(15, 3, 0), true, {}, 0, 9, E::PMR, {0, 1, 2, 3, 4, 5, 6, 7, 8, 15}, 0, 0},
            Constant(Bits(15, 3, 0), E::LMR, 0),
            Flag(kRPTLng, 16, 7, E::PMR),
            Clamped(kRPT, Bits(16, 6, 0), 0, 32, E::PMR),
            Flag(kSTNLng, 17, 7, E::PMR),
            Clamped(kSTN, Bits(17, 6, 0), 0, 32, E::PMR),
            Constant(Bits(17, 7, 0), E::LMR, 0x81),
            Flag(kIdLng, 18, 7, E::PMR),
            Clamped(kId, Bits(18, 6, 0), 0, 32, E::PMR),
            Clamped(k2Ton, Bits(19, 7, 0), 0, 3, E::LMR),
        };
        // RxCNo1 is bit 7 of byte 19 and RxCNo8 is bit 0.
        for (int k = 1; k <= kRxCodes; ++k) f.push_back(Flag(kRxCNo1 + k - 1, 19, 8 - k, E::PMR));
        return f;
    }();
    return fields;
}

// Gathers the bits in list order, the first one ending up highest. With Sel's list {11,6}, {11,7},
// a byte 11 of 0x40 gives 1 x 2 + 0 = 2, "In A".
int ReadCode(const uint8_t* record, const std::vector<RecordBit>& bits) {
    int code = 0;
    for (const RecordBit& b : bits) code = code * 2 + ((record[b.byte] >> b.bit) & 1);
    return code;
}

// The inverse of ReadCode: it sets or clears the listed bits and leaves the rest of the record
// alone. Code bits beyond the length of the list are dropped. Moni value 5 has code 3, binary
// 0011, so it clears byte 9 bit 6 and byte 10 bit 3 and sets byte 11 bits 4 and 5.
void WriteCode(uint8_t* record, const std::vector<RecordBit>& bits, int code) {
    int shift = static_cast<int>(bits.size());
    for (const RecordBit& b : bits) {
        --shift;
        auto mask = static_cast<uint8_t>(1u << b.bit);
        record[b.byte] = ((code >> shift) & 1) ? (record[b.byte] | mask) : (record[b.byte] & ~mask);
    }
}

// Several codes may share a value, so decoding and encoding again can change the stored bits while
// the setting stays the same: LogInOfP code 1 reads as 3, "L-INI", and is written back as 4.
int DecodeValue(const RecordField& field, int code) {
    if (!field.decode.empty())
        return field.decode[std::min<size_t>(static_cast<size_t>(code), field.decode.size() - 1)];
    return std::clamp(code, field.decodeLo, field.decodeHi);
}

// A table clamps the value to its own indexes first. RfPwr 2, "High", gives code 3, while any
// value from 3 up takes the last entry, 1, which is Low1 again.
int EncodeCode(const RecordField& field, int value) {
    if (!field.encode.empty())
        return field
            .encode[static_cast<size_t>(std::clamp(value, 0, static_cast<int>(field.encode.size()) - 1))];
    return std::clamp(value, field.encodeLo, field.encodeHi);
}

// Every edition other than LMR counts as PMR.
bool EncodesIn(EncodeIn in, int edition) {
    switch (in) {
    case EncodeIn::Both:
        return true;
    case EncodeIn::LMR:
        return edition == kEditionLMR;
    case EncodeIn::PMR:
        return edition != kEditionLMR;
    }
    return false;
}

// ---- node lookup ------------------------------------------------------------------------------

// A child by name, trying the position it was built at first: the slot's children are walked in
// construction order, so this costs one comparison each. A missing child is a programming error.
CNode& ChildAt(const CNode& parent, size_t hint, std::string_view name) {
    // The name is compared even when the position fits, so a tree with another child order still
    // gives the right node and just costs a search.
    const auto& children = parent.Children();
    if (hint < children.size() && children[hint]->IsSameName(name)) return *children[hint];
    return ChildOf(parent, name);
}

using SlotFields = MchSlotFields;

SlotFields ResolveFields(const CNode& fields) {
    return ResolveMchFields(fields);
}

// The channel slots "CH0".."CH256" under "Mch".
class Slots {
public:
    // Remembers where CH0 stands, because the bank, priority, emergency and SmTr nodes come before
    // it: 17 + 3 + 16 = 36 nodes in the tree built below, so CH5 is tried at position 41. Without
    // a CH0 the hint starts at 0 and the lookup goes by name.
    explicit Slots(const CNode& mch) : mch_(mch) {
        long first = mch.FindChildPosition("CH0");
        first_ = first < 0 ? 0 : static_cast<size_t>(first);
    }
    // n is the number in the node name, not the image index; callers with an image index pass a +
    // 1. The cast makes sure the node really is a channel slot before its fields are used.
    CT7ZRMchNode& operator[](int n) const {
        std::string name = "CH" + std::to_string(n);
        auto* slot = dynamic_cast<CT7ZRMchNode*>(&ChildAt(mch_, first_ + static_cast<size_t>(n), name));
        if (!slot) throw std::logic_error("node \"Mch." + name + "\" is not a channel slot");
        return *slot;
    }

private:
    const CNode& mch_;
    size_t first_;
};

CNode& HeaderNode(const CNode& mch, const std::string& name) {
    return ChildOf(mch, name);
}

// ---- one channel ------------------------------------------------------------------------------

int DecodeFrequency(uint8_t b0, uint8_t b1, uint8_t b2) {
    // Bit 7 of the first byte is the inhibit flag and not part of the number, so it is masked off
    // before the BCD digits are read. A negative result from the BCD decoder becomes frequency 0.
    const uint8_t bcd[3] = {static_cast<uint8_t>(b0 & 0x7F), b1, b2};
    int hz = DecodeBcdFrequency(bcd);
    return hz < 0 ? 0 : hz;
}

void EncodeFrequency(uint8_t* bytes, int hz, int inhibit) {
    // The digits go in first because they fill the whole first byte; the inhibit flag is then put
    // into bit 7.
    EncodeBcdFrequency(bytes, hz);
    bytes[0] = static_cast<uint8_t>(inhibit ? (bytes[0] | 0x80) : (bytes[0] & 0x7F));
}

// a is the image index from 0 and k the list number from 1. For a = 10 and k = 3 the byte is
// 0x0220 + 34 x 2 + 1 = 0x0265, and ScanBit gives bit 5.
uint32_t ScanBitAddress(int a, int k) {
    return kScanBits + kScanListSize * static_cast<uint32_t>(k - 1) + a / 8;
}
int ScanBit(int a) {
    return 7 - a % 8;
}

void DecodeChannel(const CodecContext& ctx, CT7ZRMchNode& slot, int a) {
    // The slot serves as its own fields node. EncodeMch reads through GetFields and throws when
    // that is null.
    slot.SetFields(&slot);
    const SlotFields f = ResolveFields(slot);
    uint8_t r[kRecordSize];
    // Should the block read leave the buffer untouched, the record looks like a switched-off
    // channel.
    std::fill(std::begin(r), std::end(r), 0xFF);
    ctx.image.GetBlock(kRecords + kRecordSize * a, r, kRecordSize);

    // 0xFF marks a switched-off channel. A valid BCD byte cannot collide with it, even with the
    // inhibit bit set, because F is not a decimal digit. Bit 7 belongs to the marker then, so
    // InhCh is forced to 0; the other fields are still decoded.
    const bool off = r[0] == 0xFF;
    f[kChOn]->SetInt(off ? 0 : 1);
    f[kInhCh]->SetInt(off ? 0 : r[0] >> 7);
    f[kFreqRx]->SetInt(DecodeFrequency(r[0], r[1], r[2]));
    f[kInhTx]->SetInt(r[3] >> 7);
    f[kFreqTx]->SetInt(DecodeFrequency(r[3], r[4], r[5]));
    // Two 12-bit tone codes are packed into three bytes: 0x12 0x34 0x56 holds 0x123 for receive
    // and 0x456 for transmit.
    f[kCTonRx]->SetInt(ToneCodeDecode(r[6] * 16 + (r[7] >> 4)));
    f[kCTonTx]->SetInt(ToneCodeDecode((r[7] & 0x0F) * 256 + r[8]));
    for (const RecordField& field : RecordFields())
        if (field.decoded) f[field.child]->SetInt(DecodeValue(field, ReadCode(r, field.bits)));

    const uint32_t name = kNames + kNameWidth * a;
    // Byte 10 bit 2 says whether the channel has a name. When it is clear the text is empty,
    // whatever the name area holds.
    f[kText]->SetText((r[10] & 0x04) ? DecodeTextField(ctx.image, name, kNameWidth) : std::string());
    for (int k = 1; k <= kScanLists; ++k)
        f[kScnLst1 + k - 1]->SetInt(ctx.image.GetBit(ScanBitAddress(a, k), ScanBit(a)));
}

// Writes the name and returns whether it is not empty.
bool EncodeName(const CodecContext& ctx, const CNode& text, int a) {
    std::string bytes = UnescapeDisplayText(text.GetText());
    TrimRightBlanks(bytes);
    // Taken after trailing blanks are trimmed but before characters are replaced, so a name made
    // up of unstorable characters still counts as present.
    const bool present = !bytes.empty();
    for (char& c : bytes) {
        auto b = static_cast<unsigned char>(c);
        // Bytes outside 0x10..0x7F are stored as blanks, one for one, so the remaining characters
        // keep their positions.
        if (b < 0x10 || b > 0x7F) c = ' ';
    }
    // Shorter names are padded with blanks and longer ones cut to 12 bytes. An empty name
    // therefore overwrites the old one with 12 blanks.
    bytes.resize(kNameWidth, ' ');
    ctx.image.PutBlock(kNames + kNameWidth * a, reinterpret_cast<const uint8_t*>(bytes.data()), kNameWidth);
    return present;
}

void EncodeChannel(const CodecContext& ctx, const CNode& fields, int a) {
    const SlotFields f = ResolveFields(fields);
    const uint32_t address = kRecords + kRecordSize * a;
    if (f[kChOn]->GetInt() == 0) {
        // A switched-off channel gets the factory record; its name and scan list bits stay.
        ctx.defaults.RestoreRange(ctx.edition, address, kRecordSize);
        // Must follow the restore, which writes this byte too; 0xFF is what DecodeChannel
        // recognizes as switched off.
        ctx.image.SetByte(address, 0xFF);
        return;
    }
    uint8_t r[kRecordSize];
    std::fill(std::begin(r), std::end(r), 0xFF);
    // Starts from the record already in the image, so bits this edition does not encode survive,
    // such as byte 13 in both editions or bytes 16 and 18 in LMR.
    ctx.image.GetBlock(address, r, kRecordSize);

    EncodeFrequency(r, f[kFreqRx]->GetInt(), f[kInhCh]->GetInt());
    EncodeFrequency(r + 3, f[kFreqTx]->GetInt(), f[kInhTx]->GetInt());
    const int rx = ToneCodeEncode(f[kCTonRx]->GetInt());
    const int tx = ToneCodeEncode(f[kCTonTx]->GetInt());
    r[6] = static_cast<uint8_t>(rx >> 4);
    // Both tone codes must fit in 12 bits. Byte 7 is shared, and a larger transmit code would
    // spill into the low digit of the receive code.
    r[7] = static_cast<uint8_t>((rx & 0x0F) << 4 | (tx >> 8));
    r[8] = static_cast<uint8_t>(tx & 0xFF);
    const bool named = EncodeName(ctx, *f[kText], a);
    // This flag is outside the field table, and WriteCode touches only listed bits, so the loop
    // below keeps it.
    r[10] = static_cast<uint8_t>(named ? (r[10] | 0x04) : (r[10] & ~0x04));
    for (const RecordField& field : RecordFields()) {
        if (!EncodesIn(field.encodeIn, ctx.edition)) continue;
        // A constant has no node to read; its one-entry table gives the same code for any value,
        // so 0 will do.
        const int value = field.child == kNoChild ? 0 : f[field.child]->GetInt();
        WriteCode(r, field.bits, EncodeCode(field, value));
    }
    // The record goes back in one piece after all fields are merged. The scan list bits lie
    // outside it and are written one by one.
    ctx.image.PutBlock(address, r, kRecordSize);
    for (int k = 1; k <= kScanLists; ++k)
        ctx.image.SetBit(ScanBitAddress(a, k), ScanBit(a), f[kScnLst1 + k - 1]->GetInt());
}

// ---- tree -------------------------------------------------------------------------------------

// The texts of a slot's children, made once and read by all 257 slots.
struct SlotTexts {
    using Shared = CListValue::SharedTexts;
    Shared offOn = CTreeBuilder::Texts({{"OFF", 0}, {"ON", 1}});
    Shared widNar = CTreeBuilder::Texts({{"Wide", 0}, {"Narrow", 1}});
    Shared rfPwr = CTreeBuilder::Texts({{"Low1", 0}, {"Low2", 1}, {"High", 2}});
    Shared lockoutL = CTreeBuilder::Texts({{"OFF", 0}, {"Busy", 1}, {"Rpt", 2}});
    Shared lockoutP = CTreeBuilder::Texts({{"OFF", 0}, {"Busy", 1}, {"Rpt1", 2}, {"Rpt2", 3}});
    std::array<Shared, kScanLists> scanLists = [] {
        std::array<Shared, kScanLists> lists;
        for (int k = 1; k <= kScanLists; ++k)
            lists[k - 1] = CTreeBuilder::Texts(CListValue::TextTable{{"_", 0}, {std::to_string(k % 10), 1}});
        return lists; // list 10 shows "0"
    }();
    // Stored as 1 for "Enable" and 0 for "Inhibit", the reverse of what the position in the list
    // suggests.
    Shared scnInc = CTreeBuilder::Texts({{"Enable", 1}, {"Inhibit", 0}});
    Shared autoResetL = CTreeBuilder::Texts({{"Timer A", 0}, {"Timer B", 1}});
    Shared autoResetP =
        CTreeBuilder::Texts({{"Timer A", 0}, {"Timer B", 1}, {"Timer A Inact", 2}, {"Timer B Inact", 3}});
    Shared twoTon = CTreeBuilder::Texts({{"OFF", 0}, {"1", 1}, {"2", 2}, {"3", 3}});
    Shared logInOfL = CTreeBuilder::Texts({{"OFF", 0}, {"L-IN", 1}, {"L-OFF", 2}, {"Both", 3}});
    Shared logInOfP = CTreeBuilder::Texts({{"OFF", 0},
                                           {"L-IN", 1},
                                           {"L-INA", 2},
                                           {"L-INI", 3},
                                           {"L-OFF", 4},
                                           {"L-OFFA", 5},
                                           {"Both", 6},
                                           {"BothA1", 7},
                                           {"BothA2", 8}});
    Shared scrmOn = CTreeBuilder::Texts({{"OFF", 0}, {"ON", 1}, {"INH", 2}});
    Shared moni = CTreeBuilder::Texts({{"OFF", 0},
                                       {"Aud", 1},
                                       {"In A", 2},
                                       {"In A+R1", 3},
                                       {"In A+R2", 4},
                                       {"Both", 5},
                                       {"Both+R1", 6},
                                       {"Both+R2", 7}});
    Shared sel = CTreeBuilder::Texts({{"OFF", 0}, {"Aud", 1}, {"In A", 2}});
    Shared offAud = CTreeBuilder::Texts({{"OFF", 0}, {"Aud", 1}});
    Shared mute = CTreeBuilder::Texts({{"CONT", 0}, {"SGL", 1}});
    Shared form = CTreeBuilder::Texts({{"USER", 0},
                                       {"CCIR", 1},
                                       {"ZVEI1", 2},
                                       {"ZVEI2", 3},
                                       {"DZVEI", 4},
                                       {"EEA", 5},
                                       {"EEA2", 6},
                                       {"DAPL", 7},
                                       {"EIA", 8},
                                       {"DTMF", 9}});
    Shared offNumbers = CTreeBuilder::OffNumbers(32);
    Shared idPos = CTreeBuilder::Texts({{"OFF", 0}, {"BTM", 1}, {"TOP", 2}});
    std::array<Shared, kRxCodes> rxCodes = [] {
        std::array<Shared, kRxCodes> codes;
        for (int k = 1; k <= kRxCodes; ++k)
            codes[k - 1] = CTreeBuilder::Texts(CListValue::TextTable{{"_", 0}, {std::to_string(k), 1}});
        return codes;
    }();
};

const SlotTexts& SlotTextTables() {
    // Made on first use; every slot then shares the same text tables instead of holding its own
    // copies.
    static const SlotTexts texts;
    return texts;
}

// Adds the children in the order of the slot indexes, which is what lets ChildAt find each one at
// its first try. A different order would still work, by the slower search by name.
void BuildSlot(CTreeBuilder& b, CNode* slot) {
    const SlotTexts& t = SlotTextTables();
    const auto& names = SlotChildNames();
    b.Bit(slot, names[kChOn], t.offOn);
    b.Add<CT7ZRMchFreqNode>(slot, names[kFreqRx]);
    b.Bit(slot, names[kInhCh], t.offOn);
    b.Add<CT7ZRMchFreqNode>(slot, names[kFreqTx]);
    b.Bit(slot, names[kInhTx], t.offOn);
    b.Num(slot, names[kCTonRx], 0, 0, 0, 5000, CTreeBuilder::ToneTexts());
    b.Num(slot, names[kCTonTx], 0, 0, 0, 5000, CTreeBuilder::ToneTexts());
    b.Str(slot, names[kText]);
    b.Bit(slot, names[kWidNar], t.widNar);
    b.Bit(slot, names[kCompand], t.offOn);
    b.Bit(slot, names[kPwrSave], t.offOn);
    b.Bit(slot, names[kTOT], t.offOn);
    // This range and the similar ones up to 255 are wider than the offered texts, so a node can
    // hold a value without a text. The encoder's tables and clamps bring it back into range.
    b.Num(slot, names[kRfPwr], 0, 0, 0, 255, t.rfPwr);
    b.Num(slot, names[kLockoutL], 0, 0, 0, 255, t.lockoutL);
    b.Num(slot, names[kLockoutP], 0, 0, 0, 255, t.lockoutP);
    for (int k = 0; k < kScanLists; ++k) b.Bit(slot, names[kScnLst1 + k], t.scanLists[k]);
    b.Bit(slot, names[kScnInc], t.scnInc);
    b.Bit(slot, names[kAutoResetL], t.autoResetL);
    b.Num(slot, names[kAutoResetP], 0, 0, 0, 255, t.autoResetP);
    b.Num(slot, names[k2Ton], 0, 0, 0, 255, t.twoTon);
    b.Num(slot, names[kLogInOfL], 0, 0, 0, 255, t.logInOfL);
    b.Num(slot, names[kLogInOfP], 0, 0, 0, 255, t.logInOfP);
    b.Num(slot, names[kScrmOn], 0, 0, 0, 255, t.scrmOn);
    b.Num(slot, names[kScrmCode], 0, 0, 0, 255);
    b.Num(slot, names[kMoni], 0, 0, 0, 255, t.moni);
    b.Num(slot, names[kSel], 0, 0, 0, 255, t.sel);
    b.Num(slot, names[kCall], 0, 0, 0, 255, t.offAud);
    b.Num(slot, names[kPTT], 0, 0, 0, 255, t.offAud);
    b.Num(slot, names[kMute], 0, 0, 0, 255, t.mute);
    b.Num(slot, names[kForm], 0, 0, 0, 255, t.form);
    b.Num(slot, names[kRPT], 0, 0, 0, 32, t.offNumbers);
    b.Bit(slot, names[kRPTLng], t.offOn);
    b.Num(slot, names[kSTN], 0, 0, 0, 32, t.offNumbers);
    b.Bit(slot, names[kSTNLng], t.offOn);
    b.Num(slot, names[kId], 0, 0, 0, 32, t.offNumbers);
    b.Bit(slot, names[kIdLng], t.offOn);
    b.Num(slot, names[kIdPos], 0, 0, 0, 255, t.idPos);
    for (int k = 0; k < kRxCodes; ++k) b.Bit(slot, names[kRxCNo1 + k], t.rxCodes[k]);
}

// What the channel editors start a new channel from.
void SetTemplateChannel(CNode& slot) {
    const SlotFields f = ResolveFields(slot);
    const std::pair<int, int> values[] = {
        {kChOn, 0},      {kInhCh, 0},    {kFreqRx, 0},  {kInhTx, 0},      {kFreqTx, 0},     {kCTonRx, 1000},
        {kCTonTx, 1000}, {kWidNar, 0},   {kCompand, 1}, {kPwrSave, 1},    {kTOT, 1},        {kRfPwr, 0},
        {kLockoutL, 0},  {kLockoutP, 0}, {kScnInc, 1},  {kAutoResetL, 1}, {kAutoResetP, 1}, {k2Ton, 0},
        {kLogInOfL, 0},  {kLogInOfP, 0}, {kScrmOn, 0},  {kScrmCode, 1},   {kMoni, 5},       {kSel, 0},
        {kCall, 0},      {kPTT, 0},      {kMute, 0},    {kForm, 1},       {kRPTLng, 0},     {kRPT, 0},
        {kSTNLng, 0},    {kSTN, 0},      {kIdLng, 0},   {kId, 0},         {kIdPos, 0},
    };
    // With the text, scan list and receive code lines below, this gives all 54 children a value. A
    // new child needs an entry here too.
    for (const auto& [child, value] : values) f[child]->SetInt(value);
    f[kText]->SetText("");
    // A new channel starts as a member of scan list 1 alone, with all eight receive codes switched
    // on.
    for (int k = 1; k <= kScanLists; ++k) f[kScnLst1 + k - 1]->SetInt(k == 1 ? 1 : 0);
    for (int k = 1; k <= kRxCodes; ++k) f[kRxCNo1 + k - 1]->SetInt(1);
}

// Has to cover every bit EncodeMch may change, so a new write there needs its range here. The
// lengths follow from the layout: 256 records of 20 bytes are 0x1400 bytes and 256 names of 12
// bytes are 0x0C00.
const OwnedBits kMchOwned[] = {
    {0x0096, 2, 0xFF},          // SmTr1-16
    {0x0098, 3, 0xFF},          // Emr, PrioA, PrioB
    {0x00A2, 1, 0x20},          // emergency channel on
    {0x0100, 32, 0xFF},         // bank sizes
    {0x0220, 32, 0xFF, 10, 34}, // channel membership: the first 32 bytes of each scan list record
    // Channel records: a switched-off channel gets its whole record from the default image, so even the
    // bits a switched-on channel leaves alone (byte 9 bit 5, byte 12 bits 3-0, byte 13, byte 15 bits 5-4)
    // may change.
    {0x0400, 0x1400, 0xFF},
    {0x2000, 0x0C00, 0xFF}, // channel names
};

} // namespace

// Looks all children up once, so that callers can index them directly. The result holds plain
// pointers into the tree and is valid only while those children exist.
MchSlotFields ResolveMchFields(const CNode& fields) {
    MchSlotFields nodes{};
    const auto& names = SlotChildNames();
    for (int i = 0; i < kSlotChildCount; ++i) nodes[i] = &ChildAt(fields, static_cast<size_t>(i), names[i]);
    return nodes;
}

void BuildMchNodes(CTreeBuilder& b, CNode* mch) {
    for (int i = 0; i <= kBanks; ++i) b.Num(mch, "BnkSet" + std::to_string(i), 0, 0, 0, kMaxChannel);
    b.Num(mch, "PrioA", 0, 0, 0, kMaxChannel);
    b.Num(mch, "PrioB", 0, 0, 0, kMaxChannel);
    b.Num(mch, "Emr", 0, 0, 0, kMaxChannel);
    for (int i = 1; i <= kBanks; ++i) b.Bit(mch, "SmTr" + std::to_string(i));
    // CH0 to CH256 makes 257 slots, one more than the image has channels, because CH0 is the
    // template.
    for (int n = 0; n <= kChannels; ++n) BuildSlot(b, b.Add<CT7ZRMchNode>(mch, "CH" + std::to_string(n)));
    // Needs the finished slots, since it resolves all children of CH0.
    SetTemplateChannel(Slots(*mch)[0]);
}

void DecodeMch(const CodecContext& ctx) {
    const CNode& mch = ctx.Node("Mch");
    const CMemoryImage& image = ctx.image;

    HeaderNode(mch, "BnkSet0").SetInt(0);
    int total = 0; // grows with every bank, so a bank past 256 channels empties every later one too
    for (int b = 0; b < kBanks; ++b) {
        const int size = image.GetWord(kBankSizes + 2 * b, 1);
        total += size;
        // Sizes of 100, 100, 100 and 10 add up to 100, 200, 300 and 310, so the first two banks
        // keep their size and the last two read as 0. A total of exactly 256 is still accepted.
        HeaderNode(mch, "BnkSet" + std::to_string(b + 1)).SetInt(total > kMaxChannel ? 0 : size);
    }
    HeaderNode(mch, "PrioA").SetInt(image.GetByte(kPrioAByte) + 1);
    HeaderNode(mch, "PrioB").SetInt(image.GetByte(kPrioBByte) + 1);
    // Stored channel number 0 means channel 1, so "no emergency channel" needs the separate flag;
    // node value 0 stands for it.
    HeaderNode(mch, "Emr").SetInt(image.GetBit(kEmrFlagByte, kEmrFlagBit) ? image.GetByte(kEmrByte) + 1 : 0);
    for (int i = 0; i < kBanks; ++i)
        HeaderNode(mch, "SmTr" + std::to_string(i + 1)).SetInt(image.GetBit(kSmTrBits + i / 8, 7 - i % 8));

    const Slots slots(mch);
    for (int a = 0; a < kChannels; ++a) DecodeChannel(ctx, slots[a + 1], a);
}

void EncodeMch(const CodecContext& ctx) {
    const CNode& mch = ctx.Node("Mch");
    CMemoryImage& image = ctx.image;

    // Starts at "BnkSet1": BnkSet0 has no place in the image and is set to 0 by decoding.
    for (int b = 0; b < kBanks; ++b)
        image.PutWord(kBankSizes + 2 * b, HeaderNode(mch, "BnkSet" + std::to_string(b + 1)).GetInt(), 1);
    // The priority channels have no off state. A node value of 0 is written as channel 1 and reads
    // back as 1.
    image.SetByte(kPrioAByte, std::clamp(HeaderNode(mch, "PrioA").GetInt(), 1, kMaxChannel) - 1);
    image.SetByte(kPrioBByte, std::clamp(HeaderNode(mch, "PrioB").GetInt(), 1, kMaxChannel) - 1);
    const int emr = std::clamp(HeaderNode(mch, "Emr").GetInt(), 0, kMaxChannel);
    image.SetBit(kEmrFlagByte, kEmrFlagBit, emr != 0);
    // The byte is cleared when there is no emergency channel, so no earlier channel number stays
    // behind the cleared flag.
    image.SetByte(kEmrByte, emr == 0 ? 0 : emr - 1);
    for (int i = 0; i < kBanks; ++i)
        image.SetBit(kSmTrBits + i / 8, 7 - i % 8, HeaderNode(mch, "SmTr" + std::to_string(i + 1)).GetInt());

    const Slots slots(mch);
    for (int a = 0; a < kChannels; ++a) {
        // The values come from the slot's fields node, which need not be the slot itself. If it is
        // missing, the throw comes after the header and the preceding channels have been written
        // to the image.
        const CNode* fields = slots[a + 1].GetFields();
        if (!fields)
            throw std::logic_error("channel slot \"Mch.CH" + std::to_string(a + 1) + "\" has no fields");
        EncodeChannel(ctx, *fields, a);
    }
}

std::span<const OwnedBits> MchOwnedBits() {
    return kMchOwned;
}
