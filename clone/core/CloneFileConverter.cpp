#include "clone/core/CloneFileConverter.h"

#include "model/Hex.h"
#include "model/NoCase.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A data line holds at most 255 bytes: 6 + 2 x 255 characters.
constexpr size_t kMinDataLine = 8;
constexpr size_t kMaxDataLine = 516;
// Longer header or data lines are wrong whatever follows, so the reader keeps no more than this.
constexpr size_t kLineKeep = kMaxDataLine + 1;

void AppendHex(std::string& out, unsigned value, int digits) {
    char buffer[8];
    for (int i = digits - 1; i >= 0; --i) {
        buffer[i] = kHexDigits[value & 0xF];
        value >>= 4;
    }
    out.append(buffer, static_cast<size_t>(digits));
}

// printf's "%04X": at least four digits, more when the value needs them.
void AppendHexMin(std::string& out, unsigned value, int minDigits) {
    int digits = 1;
    for (unsigned v = value >> 4; v != 0; v >>= 4) ++digits;
    AppendHex(out, value, std::max(digits, minDigits));
}

ssize_t WriteAll(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) return -1;
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

std::string RandomSuffix() {
    static std::mt19937_64 engine{
        std::random_device{}() ^
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<uint64_t>(::getpid())};
    constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(6, ' ');
    for (char& c : suffix) c = letters[engine() % (sizeof letters - 1)];
    return suffix;
}

// Lines of a file or of a text in memory. A line ends at LF; a CR before the LF (or at the very end) is
// not part of it. Lines longer than kLineKeep are cut there and marked, without reading on.
class LineSource {
public:
    virtual ~LineSource() = default;
    // False at the end of the input or on a read error (see Failed).
    bool Next(std::string& line, bool& cut) {
        line.clear();
        cut = false;
        bool any = false;
        for (;;) {
            if (pos_ == end_ && !Fill()) {
                if (!any) return false;
                break;
            }
            any = true;
            size_t left = static_cast<size_t>(end_ - pos_);
            const char* newline = static_cast<const char*>(std::memchr(pos_, '\n', left));
            size_t length = newline ? static_cast<size_t>(newline - pos_) : left;
            size_t take = std::min(length, kLineKeep - line.size());
            line.append(pos_, take);
            if (take < length) {
                pos_ += take;
                cut = true;
                return true;
            }
            if (newline) {
                pos_ = newline + 1;
                break;
            }
            pos_ = end_;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }
    // Drops what is left of a line that Next cut.
    void SkipRest() {
        for (;;) {
            if (pos_ == end_ && !Fill()) return;
            size_t left = static_cast<size_t>(end_ - pos_);
            if (const char* newline = static_cast<const char*>(std::memchr(pos_, '\n', left))) {
                pos_ = newline + 1;
                return;
            }
            pos_ = end_;
        }
    }
    virtual bool Failed() const { return false; }

protected:
    // Makes [pos_, end_) the next non-empty piece of input; false at its end or on an error.
    virtual bool Fill() = 0;
    const char* pos_ = nullptr;
    const char* end_ = nullptr;
};

class MemoryLines : public LineSource {
public:
    explicit MemoryLines(std::string_view text) : text_(text) {}

protected:
    bool Fill() override {
        if (given_ || text_.empty()) return false;
        given_ = true;
        pos_ = text_.data();
        end_ = text_.data() + text_.size();
        return true;
    }

private:
    std::string_view text_;
    bool given_ = false;
};

class FileLines : public LineSource {
public:
    explicit FileLines(int fd) : fd_(fd) {}
    bool Failed() const override { return failed_; }

protected:
    bool Fill() override {
        if (failed_) return false;
        for (;;) {
            ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
            if (n > 0) {
                pos_ = buffer_.data();
                end_ = buffer_.data() + n;
                return true;
            }
            if (n == 0) return false;
            if (errno == EINTR) continue;
            failed_ = true;
            return false;
        }
    }

private:
    int fd_;
    bool failed_ = false;
    std::vector<char> buffer_ = std::vector<char>(65536);
};

// Reading, after the backup: header, then data and comment lines to the end. The first failure ends it.
std::string ReadLines(CCloneFileConverter& converter, LineSource& source) {
    std::string line;
    bool cut = false;
    if (!source.Next(line, cut)) return source.Failed() ? kCloneStatusCannotRead : kCloneStatusFormatError;
    if (cut || line.size() != 8) return kCloneStatusFormatError;

    std::string expected;
    AppendHexMin(expected, converter.GetModelCode(), 4);
    AppendHexMin(expected, converter.GetRevision(), 4);
    for (size_t i = 0; i < 8; ++i) {
        if (line[i] < '0' || line[i] > '9') return kCloneStatusFormatError;
        if (i < expected.size() && line[i] == expected[i]) continue;
        if (i < 4) return kCloneStatusMismatchModel;
        // A converter without a revision accepts any.
        if (converter.GetRevision() != 0) return kCloneStatusMismatchRevision;
        break;
    }

    std::string status;
    while (source.Next(line, cut)) {
        if (line.empty()) return kCloneStatusFormatError;
        if (line[0] == '#') {
            if (cut) source.SkipRest();
            continue;
        }
        converter.ParseDataLine(status, line);
        if (!EqualsNoCase(status, kCloneStatusOk)) return status;
    }
    if (source.Failed()) return kCloneStatusCannotRead;
    if (!converter.IsImageComplete()) return kCloneStatusNotEnoughData;
    return kCloneStatusOk;
}

} // namespace

std::string WriteFileReplacing(const std::string& path, std::string_view text, int* error) {
    auto fail = [error](const char* status, int why) {
        if (error) *error = why;
        return std::string(status);
    };
    if (path.empty()) return fail(kCloneStatusCannotOpen, ENOENT);

    // Replace the file a link points at, not the link.
    std::string target = path;
    struct stat existing {};
    bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) return fail(kCloneStatusCannotOpen, EISDIR);
        // A read-only file stays untouched, as it would when opened for writing.
        if (::access(path.c_str(), W_OK) != 0) return fail(kCloneStatusCannotOpen, errno);
        std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
        if (resolved) target = resolved.get();
    }

    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

    // A new file gets the usual mode for new files, a replacement keeps the mode of the file it replaces.
    mode_t createMode = exists ? 0600 : 0666;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + "/." + name + "." + RandomSuffix();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail(kCloneStatusCannotOpen, errno);

    int why = 0;
    auto step = [&why](bool done) {
        if (!done && why == 0) why = errno != 0 ? errno : EIO;
        return done;
    };
    errno = 0;
    bool ok = !exists || step(::fchmod(fd, existing.st_mode & 07777) == 0);
    ok = ok && step(WriteAll(fd, text.data(), text.size()) >= 0);
    ok = ok && step(::fsync(fd) == 0);
    ok = step(::close(fd) == 0) && ok;
    ok = ok && step(::rename(temporary.c_str(), target.c_str()) == 0);
    if (!ok) {
        ::unlink(temporary.c_str());
        return fail(kCloneStatusCannotWrite, why);
    }
    // The rename itself reaches the disk with the folder.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return kCloneStatusOk;
}

CCloneFileConverter::CCloneFileConverter() {
    ResetConverter();
}

void CCloneFileConverter::ResetConverter() {
    modelCode_ = 0;
    revision_ = 0;
    comment_.clear();
    bytesPerLine_ = 16;
    SetImageSize(1024);
}

void CCloneFileConverter::SetImageSize(unsigned size) {
    imageSize_ = size;
    work_.assign(size, 0);
    backup_.assign(size, 0);
    covered_.assign((size + 63) / 64, 0);
}

void CCloneFileConverter::SetBytesPerLine(unsigned n) {
    bytesPerLine_ = std::clamp(n, 1u, 255u);
}

unsigned CCloneFileConverter::GetLineCount() const {
    unsigned perLine = GetBytesPerLine();
    return perLine == 0 ? 0 : (GetImageSize() + perLine - 1) / perLine;
}

void CCloneFileConverter::BackupImage() {
    backup_ = work_;
}

void CCloneFileConverter::RestoreImage() {
    work_ = backup_;
}

bool CCloneFileConverter::IsValidAddress(uint32_t address) const {
    return address < imageSize_;
}

int CCloneFileConverter::ReadImageByte(uint32_t address) const {
    return address < work_.size() ? work_[address] : 0xFF;
}

void CCloneFileConverter::WriteImageByte(uint32_t address, int value) {
    if (IsValidAddress(address) && address < work_.size())
        work_[address] = static_cast<uint8_t>(value & 0xFF);
}

std::string CCloneFileConverter::FormatLines(std::span<const CloneAddressRange> ranges) const {
    std::string out;
    const unsigned size = GetImageSize();
    const unsigned perLine = std::clamp(GetBytesPerLine(), 1u, 255u);
    out.reserve(64 + static_cast<size_t>(size) * 2 + GetLineCount() * 8);

    AppendHexMin(out, GetModelCode(), 4);
    AppendHexMin(out, GetRevision(), 4);
    out += "\r\n#";
    // The comment as the caller stored it: a model's SaveImage takes it from the tree before the
    // normalisation pass, which decodes the image into the tree again. A line break or other control
    // byte inside the comment would split or spoil the comment line.
    for (char c : comment_) out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    out += "\r\n";

    for (const CloneAddressRange& range : ranges) {
        if (range.first >= size || range.last >= size) break;
        for (uint64_t a = range.first; a <= range.last;) {
            unsigned count = perLine - static_cast<unsigned>(a % perLine);
            count = static_cast<unsigned>(std::min<uint64_t>(count, range.last - a + 1));
            AppendHexMin(out, static_cast<unsigned>(a), 4);
            AppendHex(out, count, 2);
            for (unsigned i = 0; i < count; ++i)
                AppendHex(out, static_cast<unsigned>(ReadImageByte(static_cast<uint32_t>(a + i))) & 0xFF, 2);
            out += "\r\n";
            a += count;
        }
    }
    return out;
}

std::string& CCloneFileConverter::WriteCloneFile(std::string& status, const std::string& path,
                                                 std::span<const CloneAddressRange> ranges) {
    status = WriteFileReplacing(path, FormatLines(ranges));
    return status;
}

void CCloneFileConverter::BeginRead() {
    BackupImage();
    covered_.assign((GetImageSize() + 63) / 64, 0);
}

bool CCloneFileConverter::Covered(std::span<const CloneAddressRange> ranges) const {
    const unsigned size = GetImageSize();
    if (covered_.size() * 64 < size) return false;
    for (const CloneAddressRange& range : ranges) {
        if (range.first >= size || range.last >= size) break;
        for (uint32_t a = range.first; a <= range.last;) {
            const unsigned offset = a % 64;
            const unsigned n = std::min(64 - offset, range.last - a + 1);
            const uint64_t bits = n == 64 ? ~uint64_t{0} : ((uint64_t{1} << n) - 1) << offset;
            if ((covered_[a / 64] & bits) != bits) return false;
            a += n;
        }
    }
    return true;
}

bool CCloneFileConverter::CoveredWholeImage() const {
    if (GetImageSize() == 0) return true;
    const CloneAddressRange whole[] = {{0, GetImageSize() - 1}};
    return Covered(whole);
}

void CCloneFileConverter::Cover(uint32_t address, unsigned count) {
    const uint64_t end = std::min<uint64_t>(uint64_t{address} + count, uint64_t{covered_.size()} * 64);
    for (uint64_t a = address; a < end;) {
        const unsigned offset = static_cast<unsigned>(a % 64);
        const unsigned n = static_cast<unsigned>(std::min<uint64_t>(64 - offset, end - a));
        const uint64_t bits = n == 64 ? ~uint64_t{0} : ((uint64_t{1} << n) - 1) << offset;
        covered_[a / 64] |= bits;
        a += n;
    }
}

std::string& CCloneFileConverter::ReadCloneFile(std::string& status, const std::string& path) {
    BeginRead();
    int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        status = kCloneStatusCannotOpen;
        return status;
    }
    FileLines source(fd);
    status = ReadLines(*this, source);
    ::close(fd);
    if (status != kCloneStatusOk) RestoreImage();
    return status;
}

std::string& CCloneFileConverter::ParseLines(std::string& status, std::string_view text) {
    BeginRead();
    MemoryLines source(text);
    status = ReadLines(*this, source);
    if (status != kCloneStatusOk) RestoreImage();
    return status;
}

std::string& CCloneFileConverter::ParseDataLine(std::string& status, std::string_view line) {
    if (line.size() < kMinDataLine || line.size() > kMaxDataLine ||
        !std::all_of(line.begin(), line.end(), [](char c) { return HexDigit(c) >= 0; })) {
        status = kCloneStatusFormatError;
        return status;
    }
    auto byteAt = [&](size_t i) {
        return static_cast<unsigned>(HexDigit(line[i]) << 4 | HexDigit(line[i + 1]));
    };
    uint32_t address = byteAt(0) << 8 | byteAt(2);
    unsigned count = byteAt(4);
    if (line.size() != 2 * static_cast<size_t>(count) + 6) {
        status = kCloneStatusFormatError;
        return status;
    }
    for (unsigned i = 0; i < count; ++i) {
        if (!IsValidAddress(address + i)) {
            status = kCloneStatusDataOverflow;
            return status;
        }
    }
    for (unsigned i = 0; i < count; ++i) WriteImageByte(address + i, static_cast<int>(byteAt(6 + 2 * i)));
    // Most lines lie in one word of the coverage bits.
    const unsigned offset = address % 64;
    if (offset + count < 64 && address / 64 < covered_.size())
        covered_[address / 64] |= ((uint64_t{1} << count) - 1) << offset;
    else
        Cover(address, count);
    status = kCloneStatusOk;
    return status;
}
