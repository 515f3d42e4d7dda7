#pragma once
#include <cstdio>
#include <string>
#include <string_view>

// A text file of lines, bound to one path and opened per transfer. Lines are written with CR LF, as
// clone data files are stored; reading takes either CR LF or LF.
class CTextStream {
public:
    explicit CTextStream(std::string path = {}) : path_(std::move(path)) {}
    CTextStream(const CTextStream&) = delete;
    CTextStream& operator=(const CTextStream&) = delete;
    ~CTextStream() { Close(); }

    void SetFilePath(std::string path) { path_ = std::move(path); }
    const std::string& GetFilePath() const { return path_; }

    // Creates the file, or empties it, for reading and writing.
    bool OpenCreate();
    // Opens the existing file for reading and writing.
    bool OpenExisting();
    bool IsOpen() const { return file_ != nullptr; }
    // false when a write could not be completed.
    bool Close();

    bool SeekToBegin();
    // The next line without its line end; false at the end of the file.
    bool ReadLine(std::string& line);
    bool WriteLine(std::string_view text);
    bool Flush();
    // Whether a write has failed since the file was opened.
    bool HasFailed() const { return failed_; }

private:
    bool OpenMode(const char* mode);

    std::string path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    bool reading_ = false;
};
