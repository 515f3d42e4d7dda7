#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Status words of the clone data lines. Callers compare with "OK"; every other word is a failure.
inline constexpr const char kCloneStatusOk[] = "OK";
inline constexpr const char kCloneStatusCannotOpen[] = "CANNOT_OPEN_FILE";
inline constexpr const char kCloneStatusFormatError[] = "FORMAT_ERROR";
inline constexpr const char kCloneStatusMismatchModel[] = "MISMATCH_MODEL";
inline constexpr const char kCloneStatusMismatchRevision[] = "MISMATCH_REVISION";
inline constexpr const char kCloneStatusDataOverflow[] = "DATA_OVERFLOW";
inline constexpr const char kCloneStatusNotEnoughData[] = "NOT_ENOUGH_DATA";
// The file was opened but could not be written completely (disk full, I/O error); the target is unchanged.
inline constexpr const char kCloneStatusCannotWrite[] = "CANNOT_WRITE_FILE";
// The file was opened but reading it failed part way; nothing was stored.
inline constexpr const char kCloneStatusCannotRead[] = "CANNOT_READ_FILE";

// One range of addresses to write, both ends inclusive.
struct CloneAddressRange {
    uint32_t first;
    uint32_t last;
};

// A range table ends at its first pair that does not lie inside the image; ours end with this one.
inline constexpr CloneAddressRange kCloneRangeEnd{0xFFFF, 0xFFFF};
inline constexpr CloneAddressRange kFileSaveRanges[] = {{0x0000, 0x2FFF}, kCloneRangeEnd};
inline constexpr CloneAddressRange kCloneWriteRanges[] = {{0x0080, 0x2FFF}, kCloneRangeEnd};
inline constexpr CloneAddressRange kMakerWriteRanges[] = {{0x0000, 0x2FFF}, kCloneRangeEnd};

// Writes and reads clone data lines: a header of model code and revision, a "#" comment line and data
// lines of address, count and bytes in hexadecimal. Where the bytes come from and go to is decided by
// the image hooks, which a subclass points at its own image.
class CCloneFileConverter {
public:
    CCloneFileConverter();
    virtual ~CCloneFileConverter() = default;
    CCloneFileConverter(const CCloneFileConverter&) = delete;
    CCloneFileConverter& operator=(const CCloneFileConverter&) = delete;

    // Each returns status, which it also sets.
    virtual std::string& WriteCloneFile(std::string& status, const std::string& path,
                                        std::span<const CloneAddressRange> ranges);
    virtual std::string& ReadCloneFile(std::string& status, const std::string& path);
    virtual unsigned GetLineCount() const;
    virtual unsigned GetModelCode() const { return modelCode_; }
    virtual unsigned GetRevision() const { return revision_; }
    virtual std::string GetComment() const { return comment_; }
    virtual unsigned GetImageSize() const { return imageSize_; }
    virtual unsigned GetBytesPerLine() const { return bytesPerLine_; }
    virtual void BackupImage();
    virtual void RestoreImage();
    virtual bool IsValidAddress(uint32_t address) const;
    virtual int ReadImageByte(uint32_t address) const;
    virtual void WriteImageByte(uint32_t address, int value);
    virtual bool IsImageComplete() const { return true; }

    std::string& ParseDataLine(std::string& status, std::string_view line);
    // Whether the data lines of the last read stored every address of the ranges (a table that ends as
    // for writing), or every address below the image size.
    bool Covered(std::span<const CloneAddressRange> ranges) const;
    bool CoveredWholeImage() const;

    void SetModelCode(unsigned code) { modelCode_ = code; }
    void SetRevision(unsigned revision) { revision_ = revision; }
    void SetComment(std::string_view comment) { comment_ = comment; }
    // Reallocates the work and backup buffers (zero bytes).
    void SetImageSize(unsigned size);
    // 1 to 255 bytes per line; other values are clamped.
    void SetBytesPerLine(unsigned n);

    // The lines WriteCloneFile would write, as they lie on disk (CR LF line ends).
    std::string FormatLines(std::span<const CloneAddressRange> ranges) const;
    // Reads lines from memory as ReadCloneFile reads a file.
    std::string& ParseLines(std::string& status, std::string_view text);

protected:
    // Code 0, revision 0, empty comment, 1024 bytes, 16 bytes per line, fresh buffers.
    void ResetConverter();

private:
    unsigned modelCode_ = 0;
    unsigned revision_ = 0;
    unsigned imageSize_ = 1024;
    unsigned bytesPerLine_ = 16;
    std::string comment_;
    // Before a read: the backup, and no address covered yet.
    void BeginRead();

    std::vector<uint8_t> work_;
    std::vector<uint8_t> backup_;
    // One bit per address below the image size, set once a data line of the current read stored it.
    std::vector<uint64_t> covered_;
    // Sets the bits of [address, address + count), cut at the image size.
    void Cover(uint32_t address, unsigned count);
};

// Writes text to path so that an existing file is either replaced whole or left as it was: the text
// goes to a new file in the same folder, which is flushed to disk and then renamed over the target.
// Returns "OK", "CANNOT_OPEN_FILE" (no such folder, the target is a folder or read-only, no new file
// can be made there) or "CANNOT_WRITE_FILE" (the text could not be written and synced completely);
// on a failure, error (when given) gets the errno value that says why. path is the file's bytes.
std::string WriteFileReplacing(const std::string& path, std::string_view text, int* error = nullptr);
