/*
 * Reads and writes text lines through one stdio handle opened in binary mode, so line ends are
 * handled here and not by the library. reading_ holds the direction of the last transfer, because
 * stdio needs a positioning call between reading and writing. failed_ keeps a write error until
 * the next open, so a caller can write many lines and check once at Close.
 */
#include "clone/core/TextStream.h"

bool CTextStream::OpenMode(const char* mode) {
    Close();
    failed_ = false;
    reading_ = false;
    file_ = std::fopen(path_.c_str(), mode);
    return file_ != nullptr;
}

bool CTextStream::OpenCreate() {
    return OpenMode("w+b");
}

bool CTextStream::OpenExisting() {
    return OpenMode("r+b");
}

bool CTextStream::Close() {
    // A second Close reports the same result as the first.
    if (file_ == nullptr) return !failed_;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

bool CTextStream::SeekToBegin() {
    if (file_ == nullptr) return false;
    return std::fseek(file_, 0, SEEK_SET) == 0;
}

bool CTextStream::ReadLine(std::string& line) {
    line.clear();
    if (file_ == nullptr) return false;
    if (!reading_) std::fseek(file_, 0, SEEK_CUR);
    reading_ = true;
    int c = std::getc(file_);
    // Only an end met before the first character ends the reading: an empty line returns true, and
    // so does a last line without a line end.
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::getc(file_))
        line.push_back(static_cast<char>(c));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool CTextStream::WriteLine(std::string_view text) {
    if (file_ == nullptr) return false;
    // Switching from reading to writing needs a positioning call in between.
    if (reading_) std::fseek(file_, 0, SEEK_CUR);
    reading_ = false;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fputs("\r\n", file_) == EOF)
        failed_ = true;
    return !failed_;
}

bool CTextStream::Flush() {
    if (file_ == nullptr) return !failed_;
    if (std::fflush(file_) != 0) failed_ = true;
    return !failed_;
}
