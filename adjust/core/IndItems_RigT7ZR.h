#pragma once
// The RD-T7ZR's console items by index, and the event numbers by which an item hands its drawing,
// its sending or its Enter action to the model.
#include <cstdint>

// Indexes in the item table (the console's order).
namespace t7zritem {
constexpr int16_t kCh = 0;      // "    CH No."
constexpr int16_t kBpfT1 = 10;  // "    BPF T1", followed by T2..T4
constexpr int16_t kTxf = 14;    // "       TXF"
constexpr int16_t kSmeter = 15; // "   S-METER"
constexpr int kCount = 16;
} // namespace t7zritem

// An item's Event_Disp: which line ConsEv_Disp draws for it.
enum class DispEvent : int16_t {
    Channel = 0, // the channel with its frequencies, power and mode
    Txf = 1,     // the transmit-frequency procedure's line
    BpfAll = 2,  // "   BPF ALL": whether it is sweeping
    Bpf = 3,     // "    BPF T1".."    BPF T4": value and bar, whether it is sweeping
    Smeter = 4,  // the S-meter procedure's line: the level it stores next
};

// An item's Event_SendE8: how ConsEv_SendE8 sends it.
enum class SendEvent : int16_t {
    Channel = 0, // the record number of the chosen channel, 1-based
};

// An item's Event_Enter: which procedure ConsEv_Enter starts.
enum class EnterEvent : int16_t {
    Txf = 0,
    Smeter = 1,
    BpfT1 = 2, // BpfT1..BpfT4: the sweep of that filter
    BpfT2 = 3,
    BpfT3 = 4,
    BpfT4 = 5,
    BpfAll = 6, // the sweep of all four in turn
};

// The 16-bit number the console keeps for an event.
template <typename Event> constexpr int16_t EventNo(Event e) {
    return static_cast<int16_t>(e);
}
