#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

class CNode;

// One memory channel as the fixed block that the clipboard carries and that a reset copies from the
// template channel: three zero-terminated texts (RX and TX frequency, channel text) and every other
// field as a 32-bit little-endian integer. It holds the fields of both editions, whichever sheet fills it.
class CT7ZRMchRecord {
public:
    static constexpr size_t kSize = 356;
    using Bytes = std::array<uint8_t, kSize>;

    // The channel whose settings are the children of fields (the node a slot's fields member points
    // at). Reading snaps the two frequencies onto their grid, as showing them does.
    static CT7ZRMchRecord Read(CNode& fields);
    // A block from outside the program: none when it is shorter than a record; of a longer block the
    // first kSize bytes.
    static std::optional<CT7ZRMchRecord> FromBlock(std::span<const uint8_t> block);

    // Every field into fields: the frequencies parsed again (and snapped), the channel text kept to
    // printable characters and 12 symbols, the integers clamped by their nodes. ChOn goes with the rest.
    void Write(CNode& fields) const;

    const Bytes& GetBytes() const { return bytes_; }

private:
    Bytes bytes_{};
};
