// Received data records are outside input: a record is accepted only when its bytes sum to 0 and its
// count byte matches the data.
#include "Fuzz.h"

#include "clone/core/ByteString.h"
#include "clone/core/Frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CByteString characters;
    for (size_t i = 0; i < size && i < 600; ++i) characters.Append(data[i]);
    CByteString bytes;
    if (!cable::DecodeRecord(characters, bytes)) return 0;
    if (bytes.GetLength() < 4) FuzzFail("accepted record shorter than 4 bytes");
    unsigned sum = 0;
    for (size_t i = 0; i < bytes.GetLength(); ++i) sum += bytes.GetAt(i);
    if ((sum & 0xFF) != 0) FuzzFail("accepted record with a bad checksum");
    if (bytes.GetAt(2) != bytes.GetLength() - 4) FuzzFail("accepted record with a bad count");
    return 0;
}
