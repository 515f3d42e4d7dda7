/*
 * Gives tests a uniquely named scratch file that lives as long as its object, and a snapshot of a
 * terminal line's settings that compares member by member. The file is opened by path for each
 * read or write, so no descriptor stays open between calls and code under test can use the same
 * path.
 */
#pragma once
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// A file of its own in the temporary folder, removed at the end.
class CScratchFile {
public:
    CScratchFile() {
        const char* dir = std::getenv("TMPDIR");
        std::string pattern =
            std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/t7zr-test-XXXXXX";
        // mkstemp replaces the six X characters in place, so it needs a writable buffer with a
        // closing null; the final name is then read back from that buffer.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        int fd = ::mkstemp(name.data());
        if (fd >= 0) ::close(fd);
        path_ = name.data();
    }
    ~CScratchFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

    // An empty result can mean an empty file or one that could not be opened.
    std::string Read() const {
        std::string s;
        if (std::FILE* f = std::fopen(path_.c_str(), "rb")) {
            char buf[4096];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
            std::fclose(f);
        }
        return s;
    }
    // Replaces the whole content, since "wb" truncates first.
    void Write(const std::string& s) const {
        if (std::FILE* f = std::fopen(path_.c_str(), "wb")) {
            std::fwrite(s.data(), 1, s.size(), f);
            std::fclose(f);
        }
    }

private:
    std::string path_;
};

// The settings a terminal line carries (read through the kernel's structures).
struct LineFlags {
    bool cs8 = false, parity = false, twoStopBits = false, hardwareFlow = false, softwareFlow = false;
    bool canonical = false, echo = false, outputProcessing = false, signals = false, receiver = false;
    bool local = false;
    int speed = 0;
    bool operator==(const LineFlags&) const = default;
};
LineFlags ReadLineFlags(int fd);
void PrintTo(const LineFlags& f, std::ostream* os);
