/*
 * Builds the frames that the tests feed to the fake line and turns the frames sent into hex text,
 * so that tests can compare readable strings.
 */
#include "AdjustFakes.h"

std::vector<std::pair<int, std::string>> CFakeComm::Outputs() const {
    std::vector<std::pair<int, std::string>> out;
    for (const LineEvent& e : events)
        if (e.kind == LineEvent::Out) out.push_back({e.baud, BytesToHexText(e.bytes)});
    return out;
}

ByteString Bytes(const std::string& hex) {
    return HexTextToBytes(hex);
}

ByteString FromRadio(const std::string& bodyHex) {
    ByteString f = Bytes("FEFEEFEE");
    const ByteString body = Bytes(bodyHex);
    f.insert(f.end(), body.begin(), body.end());
    f.push_back(0xFD);
    return f;
}

ByteString RecordFrame(int address, const ByteString& data, int checksumDelta) {
    ByteString raw{static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address & 0xFF),
                   static_cast<uint8_t>(data.size())};
    raw.insert(raw.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (uint8_t b : raw) sum += b;
    // The checksum brings the sum to a multiple of 256: address 0x0010 with data 01 sums to 0x12
    // and gets EE. A checksumDelta of 1 makes it EF, a bad record.
    raw.push_back(static_cast<uint8_t>((0x100 - (sum & 0xFF) + checksumDelta) & 0xFF));
    const std::string text = BytesToHexText(raw);
    ByteString f = Bytes("FEFEEFEEE4");
    f.insert(f.end(), text.begin(), text.end());
    f.push_back(0xFD);
    return f;
}
