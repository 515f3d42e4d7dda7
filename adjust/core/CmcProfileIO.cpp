/*
 * Keeps typed settings as text in one section of a settings file. saveData makes the text with
 * ValueText and writes it; loadData fetches the text, with the default's text as fallback, and
 * ConvertText reads it back into the type the caller's value already holds. A result of false
 * leaves that value as it was. SetCurrentPath has to run before SetFullPath is given a bare file
 * name, because GetPathName then falls back to the program folder.
 */
#include "adjust/core/CmcProfileIO.h"

#include "adjust/core/PrivateProfile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int kBufferSize = 255;

std::string DateText(const DateValue& d, char dateSep, char midSep) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d%c%02d%c%02d%c%02d:%02d:%02d", d.year, dateSep, d.month, dateSep,
                  d.day, midSep, d.hour, d.minute, d.second);
    return buf;
}

std::string TrimBlanks(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// A number as the run time reads it: blanks around it, an optional sign, then decimal digits with
// an optional fraction and exponent, or &H / &O digits.
bool ParseNumber(const std::string& raw, double& out, std::optional<uint64_t>& pattern) {
    const std::string t = TrimBlanks(raw);
    if (t.empty()) return false;
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h' || t[1] == 'O' || t[1] == 'o')) {
        const int base = (t[1] == 'H' || t[1] == 'h') ? 16 : 8;
        uint64_t v = 0;
        auto [p, ec] = std::from_chars(t.data() + 2, t.data() + t.size(), v, base);
        // The whole text must be used up, so &H1G is refused; a value too large for 64 bits is
        // refused as well.
        if (ec != std::errc() || p != t.data() + t.size()) return false;
        pattern = v;
        out = static_cast<double>(v);
        return true;
    }
    const char* first = t.data();
    // from_chars takes a minus sign but no plus.
    if (*first == '+') ++first;
    double v = 0;
    auto [p, ec] = std::from_chars(first, t.data() + t.size(), v, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// 2.5 gives 2 and 3.5 gives 4.
double RoundEven(double v) {
    return std::nearbyint(v);
} // the default rounding mode: halves to even

template <typename T> bool ToInteger(double v, const std::optional<uint64_t>& pattern, T& out) {
    using U = std::make_unsigned_t<T>;
    // &H and &O digits are taken as the bits of T: for 16 bits &HFFFF gives -1 and &H10000 is
    // refused, while decimal 65535 is out of range.
    if (pattern) {
        if (*pattern > std::numeric_limits<U>::max()) return false;
        out = static_cast<T>(static_cast<U>(*pattern));
        return true;
    }
    const double r = RoundEven(v);
    // Compared after rounding: 32767.4 fits 16 bits as 32767, while 32767.5 becomes 32768 and is
    // refused.
    if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(r);
    return true;
}

bool ReadField(const std::string& text, size_t from, size_t len, int& out) {
    double v = 0;
    std::optional<uint64_t> pattern;
    // A field such as "9e99" is a number too, but none that a date's field can take.
    return ParseNumber(text.substr(from, len), v, pattern) && ToInteger(v, pattern, out);
}

} // namespace

void clsCmcProfileIO::SetCurrentPath(const std::string& folder) {
    programFolder_ = folder;
    while (programFolder_.size() > 1 && programFolder_.back() == '/') programFolder_.pop_back();
    // programFolder_ is kept without a closing slash and path_ with one: "/a/b/" gives "/a/b" and
    // "/a/b/".
    path_ = programFolder_;
    if (path_.empty() || path_.back() != '/') path_ += '/';
}

void clsCmcProfileIO::SetFullPath(const std::string& value) {
    path_ = GetPathName(value);
    if (path_.empty() || path_.back() != '/') path_ += '/';
    name_ = GetFileName(value);
}

std::string clsCmcProfileIO::StripTerminator(const std::string& text) {
    const size_t nul = text.find('\0');
    return nul == std::string::npos ? text : text.substr(0, nul);
}

std::string clsCmcProfileIO::GetFileName(const std::string& text) {
    std::string t = text;
    for (char& c : t)
        if (c == '\\') c = '/';
    const size_t slash = t.rfind('/');
    return slash == std::string::npos ? t : t.substr(slash + 1);
}

std::string clsCmcProfileIO::GetPathName(const std::string& text) const {
    std::string t = text;
    for (char& c : t)
        if (c == '\\') c = '/';
    const size_t firstSlash = t.find('/');
    // "a/b.ini" keeps "a", "/b.ini" keeps "/", "a/" keeps "a", and "b.ini" has no slash and takes
    // the program folder.
    size_t pos = 0; // characters kept, 0: none
    if (firstSlash != std::string::npos && firstSlash + 1 == t.size())
        pos = t.size() == 1 ? 1 : firstSlash;
    else if (const size_t last = t.rfind('/'); last != std::string::npos)
        pos = last == 0 ? 1 : last;
    std::string result = pos == 0 ? programFolder_ : t.substr(0, pos);
    if (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

std::optional<std::string> clsCmcProfileIO::ValueText(const ProfileValue& v, bool forDefault) {
    struct Visitor {
        bool forDefault;
        std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
        std::optional<std::string> operator()(int16_t n) const { return std::to_string(n); }
        std::optional<std::string> operator()(int32_t n) const { return std::to_string(n); }
        std::optional<std::string> operator()(uint8_t n) const { return std::to_string(n); }
        std::optional<std::string> operator()(float f) const {
            char buf[32];
            // Seven digits, and fifteen for a double, write 0.1 as "0.1" without the digits of its
            // binary error.
            std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
            return std::string(buf);
        }
        std::optional<std::string> operator()(double d) const {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.15g", d);
            return std::string(buf);
        }
        std::optional<std::string> operator()(const CurrencyValue& c) const {
            const int64_t a = c.scaled < 0 ? -c.scaled : c.scaled;
            std::string s = (c.scaled < 0 ? "-" : "") + std::to_string(a / 10000);
            // Adding 10000 keeps the leading zeros of the fraction: scaled 10050 gives "1", then
            // "10050" cut to "0050" and to "005", so "1.005". For 50000 the zeros all go and "5"
            // is left.
            std::string frac = std::to_string(10000 + a % 10000).substr(1);
            frac.erase(frac.find_last_not_of('0') + 1);
            return frac.empty() ? s : s + "." + frac;
        }
        std::optional<std::string> operator()(const std::string& s) const { return s; }
        std::optional<std::string> operator()(bool b) const { return std::string(b ? "1" : "0"); }
        std::optional<std::string> operator()(const DateValue& d) const {
            return forDefault ? DateText(d, '/', ' ') : DateText(d, '.', '-');
        }
    };
    return std::visit(Visitor{forDefault}, v);
}

bool clsCmcProfileIO::ConvertText(const std::string& text, ProfileValue& v) {
    double number = 0;
    std::optional<uint64_t> pattern;
    const bool isNumber = ParseNumber(text, number, pattern);
    // The case numbers are positions in ProfileValue, so reordering its types means renumbering
    // here.
    switch (v.index()) {
    case 1: {
        int16_t n;
        if (!isNumber || !ToInteger(number, pattern, n)) return false;
        v = n;
        return true;
    }
    case 2: {
        int32_t n;
        if (!isNumber || !ToInteger(number, pattern, n)) return false;
        v = n;
        return true;
    }
    case 3:
        // Checked first, because casting a double beyond float's range is undefined.
        if (!isNumber || std::fabs(number) > std::numeric_limits<float>::max()) return false;
        v = static_cast<float>(number);
        return true;
    case 4:
        if (!isNumber) return false;
        v = number;
        return true;
    case 5: {
        // Four decimals are kept: 1.23456 is scaled to 12345.6 and rounds to 12346. The limit of
        // 9.2e18 lies just under the largest int64_t, so the cast stays in range.
        const double scaled = RoundEven(number * 10000.0);
        if (!isNumber || std::fabs(scaled) > 9.2e18) return false;
        v = CurrencyValue{static_cast<int64_t>(scaled)};
        return true;
    }
    case 6: {
        if (!isNumber) return false;
        const double r = RoundEven(number);
        // &HFF gives 255 and &H100 is refused; 255.4 rounds to 255, while 255.5 rounds to 256 and
        // is refused.
        if (pattern ? *pattern > 255 : (r < 0 || r > 255)) return false;
        v = static_cast<uint8_t>(pattern ? *pattern : r);
        return true;
    }
    case 7:
        v = text;
        return true;
    case 8:
        // Only "0" is false; a text such as "false" reads as true.
        v = text != "0";
        return true;
    case 9: {
        if (text.size() != 19) return true; // only the written form is read; anything else is ignored
        DateValue d;
        // The separators between the fields are not looked at, so the form in the file and the
        // slash form of a default are both read.
        if (!ReadField(text, 0, 4, d.year) || !ReadField(text, 5, 2, d.month) ||
            !ReadField(text, 8, 2, d.day) || !ReadField(text, 11, 2, d.hour) ||
            !ReadField(text, 14, 2, d.minute) || !ReadField(text, 17, 2, d.second))
            return false;
        v = d;
        return true;
    }
    default:
        return false;
    }
}

bool clsCmcProfileIO::saveData(const std::string& sKey, const ProfileValue& sData) const {
    const auto text = ValueText(sData, false);
    if (!text) return false;
    return privprofile::WriteString(section_, sKey, *text, GetMyProfile());
}

bool clsCmcProfileIO::loadData(const std::string& sKey, ProfileValue& sData,
                               const std::optional<ProfileValue>& sDefaultData) const {
    if (std::holds_alternative<std::monostate>(sData)) return false;
    const ProfileValue& def = sDefaultData ? *sDefaultData : sData;
    // The text is parsed as sData's type, so a default of another type is refused before anything
    // is read.
    if (def.index() != sData.index()) return false;
    const auto defText = ValueText(def, true);
    if (!defText) return false;
    std::string read;
    if (privprofile::GetString(section_, sKey, *defText, read, kBufferSize, GetMyProfile()) == 0)
        return false;
    read = StripTerminator(read);
    // Blanks at the end are cut, so a string saved with them comes back without.
    read.erase(read.find_last_not_of(' ') + 1);
    return ConvertText(read, sData);
}
