// The adjust utility's settings file is outside input (any editor may have written it): whatever it
// holds, reading must not crash, a value written must read back, and writing one key must change no
// other key's value nor, when written again, the file.
#include "Fuzz.h"

#include "adjust/core/CmcProfileIO.h"
#include "adjust/core/PrivateProfile.h"
#include "adjust/core/Strings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// A folder of the run's own for the file, removed at exit.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        path_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz-profile-XXXXXX";
        if (!::mkdtemp(path_.data())) FuzzFail("no folder for the settings file");
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const std::string& Folder() {
    static const ScratchFolder folder;
    return folder.Path();
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every key the utility reads, in its own section and in another one.
std::vector<std::string> ReadKeys(const std::string& path) {
    std::vector<std::string> values;
    for (const char* section : {adjstr::kProfileSection, "CommPort"})
        for (std::string key :
             {std::string(adjstr::kKeyComPort), std::string(adjstr::kKeyComAutoRelease),
              std::string(adjstr::kKeyDevice) + "1", std::string(adjstr::kKeyDevice) + "10"}) {
            std::string value;
            privprofile::GetString(section, key, "(none)", value, 255, path);
            values.push_back(value);
        }
    return values;
}
} // namespace

// Input: four bytes of the number to write as ComPort, then the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const int32_t number = static_cast<int32_t>(uint32_t{data[0]} << 24 | uint32_t{data[1]} << 16 |
                                                uint32_t{data[2]} << 8 | data[3]);
    clsCmcProfileIO profile;
    profile.SetFullPath(Folder() + "/WKT7ZRADJ.rs");
    profile.set_Section(adjstr::kProfileSection);
    const std::string path = profile.GetMyProfile();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 4), static_cast<std::streamsize>(size - 4));
    }

    for (ProfileValue value : {ProfileValue(int16_t{1}), ProfileValue(int32_t{0}), ProfileValue(uint8_t{0}),
                               ProfileValue(double{0}), ProfileValue(CurrencyValue{}), ProfileValue(true),
                               ProfileValue(DateValue{}), ProfileValue(std::string())})
        profile.loadData(adjstr::kKeyComAutoRelease, value);

    std::vector<std::string> before = ReadKeys(path);
    if (!profile.saveData(adjstr::kKeyComPort, number)) FuzzFail("a value could not be written");
    ProfileValue read = int32_t{0};
    if (!profile.loadData(adjstr::kKeyComPort, read) || std::get<int32_t>(read) != number)
        FuzzFail("a value written does not read back");
    std::vector<std::string> after = ReadKeys(path);
    before[0] = after[0];
    if (before != after) FuzzFail("writing one key changed another");
    const std::string written = ReadAll(path);
    profile.saveData(adjstr::kKeyComPort, number);
    if (ReadAll(path) != written) FuzzFail("writing the same value again changed the file");
    return 0;
}
