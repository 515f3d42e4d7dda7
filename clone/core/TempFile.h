#pragma once
#include <string>
#include <string_view>

// A temporary file that only its user can read: created empty with mode 0600 in the user's temporary
// folder, named after a prefix ("cl" for the transfer file, "~WK" for the document's file), and
// removed when its owner goes. The file is addressed by its path; no descriptor stays open, so the
// file can be rewritten or replaced under the same name between uses.
class CTempFile {
public:
    explicit CTempFile(std::string_view prefix);
    ~CTempFile();
    CTempFile(CTempFile&& other) noexcept;
    CTempFile& operator=(CTempFile&& other) noexcept;
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;

    // False when the file could not be created; GetError then tells why (an errno value).
    bool IsValid() const { return !path_.empty(); }
    int GetError() const { return error_; }
    const std::string& GetPath() const { return path_; }

    // $TMPDIR when it names an absolute folder, else /tmp.
    static std::string Folder();

private:
    void Remove();
    std::string path_;
    int error_ = 0;
};
