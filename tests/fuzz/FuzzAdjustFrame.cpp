// What arrives on the adjust utility's line is outside input: its frame driver must take any bytes,
// in any pieces, without crashing, keep no more of them than its limit, and send a request no more
// often than its retries allow.
#include "Fuzz.h"

#include "adjust/core/CmcEeprom.h"
#include "adjust/core/CmcKdt3Drv.h"
#include "tests/adjust/core/AdjustFakes.h"

namespace {
struct Exchange {
    int16_t mode;
    const char* payload;
    bool answer;
};
const Exchange kExchanges[] = {
    {clsCmcKdt3Drv::kModeIdentify, "E023360000", true},
    {clsCmcKdt3Drv::kModeCloneRead, "E223360100", true},
    {clsCmcKdt3Drv::kModeAdjust, "E823360100053830", true},  // sub-command 5, value 80h
    {clsCmcKdt3Drv::kModeAdjust, "E823360100153830", false}, // sent without waiting for an answer
};
} // namespace

// Input: the exchange (byte 0), the retries (byte 1), then the deliveries of the line, each a length
// byte and that many bytes; a length of 0 lets the answer time out instead.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const Exchange& exchange = kExchanges[data[0] % std::size(kExchanges)];
    const int16_t retries = static_cast<int16_t>(data[1] % 4);

    CFakeTicks ticks;
    CFakeComm port;
    port.echo = false;
    port.SetOutBufferSize(1024);
    port.SetPortOpen(true);
    port.ClearEvents();
    const auto portLetsFramesGo = [] { return true; };
    clsCmcKdt3Drv driver(port, portLetsFramesGo, ticks);
    clsCmcEeprom eep;
    driver.set_myEep(&eep);
    driver.set_workMode(exchange.mode);
    if (exchange.mode == clsCmcKdt3Drv::kModeAdjust) driver.set_waitAnswer(exchange.answer);
    driver.set_retryCount(retries);
    if (driver.Send(HexTextToBytes(exchange.payload)) != 0) FuzzFail("the request was not sent");

    for (size_t at = 2; at < size;) {
        const size_t length = data[at++];
        if (length == 0) {
            ticks.Advance(clsCmcKdt3Drv::kAnswerWait);
            driver.task();
            continue;
        }
        const size_t n = std::min(length, size - at);
        driver.read(ByteString(data + at, data + at + n));
        at += n;
        if (driver.varLastE8Answer().size() > clsCmcKdt3Drv::kRxLimit)
            FuzzFail("more bytes kept than the limit");
    }
    if (port.Outputs().size() > 1u + static_cast<size_t>(retries))
        FuzzFail("sent more often than the retries allow");
    // An identify ends well only on an identify answer from the transceiver.
    if (exchange.mode == clsCmcKdt3Drv::kModeIdentify && !driver.Running() && driver.nowError() == 0 &&
        !driver.ansInfo().empty()) {
        const ByteString& answer = driver.ansInfo();
        if (answer.size() < 7 || answer[0] != 0xEF || answer[1] != 0xEE || answer[2] != 0xE1)
            FuzzFail("an identify took something else for its answer");
    }
    return 0;
}
