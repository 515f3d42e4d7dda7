/*
 * Reads or changes one key of an INI file, handling the file as a whole on each call and keeping
 * nothing in between. Load splits the text into lines and their line ends, and the search helpers
 * find the section and key. A write then changes or adds lines and has Save replace the file.
 * Section and key names match regardless of ASCII case, and the first match counts for both
 * reading and writing.
 */
#include "adjust/core/PrivateProfile.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace privprofile {
namespace {

constexpr const char* kBlanks = " \t";

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds A to Z by hand, so the result does not depend on the locale; bytes outside that
        // range must be equal.
        auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// lines and ends run in parallel, one end for each line; whatever changes one must keep the other
// in step.
struct IniText {
    std::vector<std::string> lines; // without their line ends
    // Each line's own end ("\r\n", "\n", or what the last line has without a line feed), written
    // back as it was: a line the write does not change keeps every byte.
    std::vector<std::string> ends;
    std::string eol = "\n"; // the file's line end (its first line's), for the lines a write adds

    // A CR that ends a line's text would be read as part of a CR LF line end: its end keeps a CR of
    // its own before the line feed.
    static std::string EndAfter(const std::string& text, std::string end) {
        // Example: the text "a=b\r" with the end "\n" is written as "a=b\r\r\n". Load takes one CR
        // into the line end and so gets "a=b\r" back.
        if (!text.empty() && text.back() == '\r' && (end.empty() || end[0] != '\r')) end.insert(0, 1, '\r');
        return end;
    }
    void Set(size_t i, const std::string& line) {
        lines[i] = line;
        ends[i] = EndAfter(line, ends[i]);
    }
    // `at` may equal the number of lines, which appends. Added lines take the file's line end, so
    // a line added last closes with a line feed.
    void Insert(size_t at, const std::string& line) {
        // A last line without its line end gets one when a line follows it.
        if (at == lines.size() && at > 0 && ends[at - 1].find('\n') == std::string::npos)
            ends[at - 1] = EndAfter(lines[at - 1], eol);
        lines.insert(lines.begin() + static_cast<ptrdiff_t>(at), line);
        ends.insert(ends.begin() + static_cast<ptrdiff_t>(at), EndAfter(line, eol));
    }
};

// Expects an empty IniText, because eol is chosen only while no line is stored. False means the
// file could not be opened; an empty file loads with no lines.
bool Load(const std::string& path, IniText& ini) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        std::string end = nl == std::string::npos ? "" : "\n";
        // A CR is moved to the line end even when no line feed follows, so a final "abc\r" becomes
        // "abc" with the end "\r".
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            end.insert(0, 1, '\r');
        }
        if (ini.lines.empty() && !end.empty() && end[0] == '\r') ini.eol = "\r\n";
        ini.lines.push_back(line);
        ini.ends.push_back(end);
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return true;
}

// "[name]" gives name; any other line gives nothing.
bool SectionName(const std::string& line, std::string& name) {
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    // Text after the bracket is ignored: "[Main] x" is the section Main.
    const size_t close = t.find(']');
    if (close == std::string::npos) return false;
    name = Trim(t.substr(1, close - 1));
    return true;
}

// "key=value" gives both, trimmed.
bool KeyLine(const std::string& line, std::string& key, std::string& value) {
    // Splits at the first equals sign, so "a=b=c" has the value "b=c". A line ";a=1" yields the
    // key ";a" and is therefore not found as "a".
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    return true;
}

// Index of the section's header line, or -1.
int FindSection(const IniText& ini, const std::string& section) {
    std::string name;
    for (size_t i = 0; i < ini.lines.size(); ++i)
        if (SectionName(ini.lines[i], name) && SameName(name, section)) return static_cast<int>(i);
    return -1;
}

// One past the section's last line.
size_t SectionEnd(const IniText& ini, int header) {
    std::string name;
    size_t i = static_cast<size_t>(header) + 1;
    while (i < ini.lines.size() && !SectionName(ini.lines[i], name)) ++i;
    return i;
}

// Takes off one matching outer pair only. The value was trimmed before, so quotes are the way to
// keep blanks at its ends; a lone quote character stays.
std::string RemoveQuotes(const std::string& v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool MakeFolder(const std::string& path) {
    // Makes each folder in front of a slash, starting at 1 to pass over the root: "/a/b/c.ini"
    // makes "/a" and "/a/b". A folder that is already there is no failure.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string dir = path.substr(0, slash);
        if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

bool Save(const std::string& path, const IniText& ini) {
    if (!MakeFolder(path)) return false;
    std::string text;
    for (size_t i = 0; i < ini.lines.size(); ++i) text += ini.lines[i] + ini.ends[i];
    // In the same folder as the target, so that the rename stays on one file system and swaps the
    // file in one step. Readers see the old content or the new, not a half-written file.
    const std::string temp = path + ".new";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        // write may be interrupted or take only part of the text; the loop goes on from what is
        // done.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    const bool ok = done == text.size() && fsync(fd) == 0;
    // close comes first so that the descriptor is released in every case, and the rename runs only
    // if all before it succeeded. On failure the old file is left as it was.
    if (close(fd) != 0 || !ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

} // namespace

int GetString(const std::string& section, const std::string& key, const std::string& defaultValue,
              std::string& out, int size, const std::string& path) {
    std::string result = defaultValue;
    // Drops trailing blanks from the default. For a text of blanks only, npos + 1 wraps to 0 and
    // everything is erased.
    result.erase(result.find_last_not_of(' ') + 1);
    IniText ini;
    if (Load(path, ini)) {
        const int header = FindSection(ini, section);
        if (header >= 0) {
            std::string k, v;
            for (size_t i = header + 1, end = SectionEnd(ini, header); i < end; ++i) {
                if (KeyLine(ini.lines[i], k, v) && SameName(k, Trim(key))) {
                    result = RemoveQuotes(v);
                    break;
                }
            }
        }
    }
    // size counts a place for a terminating zero, so at most size - 1 characters are returned:
    // "abcdef" with size 4 gives "abc" and 3. With size 0 or less, out is not touched.
    if (size <= 0) return 0;
    if (static_cast<int>(result.size()) > size - 1) result.resize(size - 1);
    out = result;
    return static_cast<int>(out.size());
}

bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                 const std::string& path) {
    IniText ini;
    // A missing file starts out empty. One that exists but cannot be opened must stop the write,
    // since saving would replace its content with this one key.
    if (access(path.c_str(), F_OK) == 0 && !Load(path, ini)) return false;
    const std::string line = Trim(key) + "=" + value;
    const int header = FindSection(ini, section);
    if (header < 0) {
        ini.Insert(ini.lines.size(), "[" + section + "]");
        ini.Insert(ini.lines.size(), line);
        return Save(path, ini);
    }
    const size_t end = SectionEnd(ini, header);
    std::string k, v;
    for (size_t i = header + 1; i < end; ++i) {
        if (KeyLine(ini.lines[i], k, v) && SameName(k, Trim(key))) {
            // Only the first matching line changes. A later duplicate stays in the file, but
            // GetString does not reach it.
            ini.Set(i, line);
            return Save(path, ini);
        }
    }
    // After the section's last non-empty line.
    size_t at = end;
    while (at > static_cast<size_t>(header) + 1 && Trim(ini.lines[at - 1]).empty()) --at;
    // Blank lines before the next section stay below the new key; in a section without entries the
    // key goes directly under the header.
    ini.Insert(at, line);
    return Save(path, ini);
}

} // namespace privprofile
