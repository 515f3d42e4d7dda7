/*
 * Turns script text into calls on a table of named commands and reports how each one went. Run
 * reads line by line; RunLine strips the comment and outer blanks, looks up the first word and
 * hands the rest to the handler as a ProbeLine. Handlers signal failure by throwing, which RunLine
 * turns into an error line, so one bad command does not stop the script. Commands must be
 * registered before a script runs or the help is printed, as both read the same table. The number
 * parsers at the end accept or reject a whole word.
 */
#include "Probe.h"

#include "model/CodecText.h"
#include "model/NodeAccess.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <iostream>
#include <istream>
#include <ostream>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Cuts a "#" comment: one that starts the line or follows a blank, outside double quotes.
std::string WithoutComment(const std::string& line) {
    // A quote only toggles this state and stays in the text, so handlers see it. "save a#b" keeps
    // its "#", while "save a #b" is cut to "save a ".
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted && (i == 0 || IsBlank(line[i - 1]))) return line.substr(0, i);
    }
    return line;
}

std::string Trimmed(std::string_view text) {
    size_t start = 0, end = text.size();
    // Stripping '\r' lets scripts with CRLF line ends work, since getline removes only the '\n'.
    while (start < end && (IsBlank(text[start]) || text[start] == '\r' || text[start] == '\n'))
        ++start;
    while (end > start && (IsBlank(text[end - 1]) || text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    return std::string(text.substr(start, end - start));
}

} // namespace

ProbeLine::ProbeLine(std::string_view arguments) : text_(arguments) {
    size_t i = 0;
    while (i < text_.size()) {
        while (i < text_.size() && IsBlank(text_[i]))
            ++i;
        if (i == text_.size()) break;
        size_t start = i;
        while (i < text_.size() && !IsBlank(text_[i]))
            ++i;
        // Remembers where the word began in text_, so Tail can return the rest with its inner
        // blanks intact.
        starts_.push_back(start);
        words_.push_back(text_.substr(start, i - start));
    }
}

const std::string& ProbeLine::Word(size_t i) const {
    if (i >= words_.size()) throw ProbeError("missing argument " + std::to_string(i + 1));
    return words_[i];
}

std::string ProbeLine::Tail(size_t n) const {
    // With n words or fewer there is no tail, and the result is empty.
    return n < starts_.size() ? text_.substr(starts_[n]) : std::string();
}

void ProbeLine::Expect(size_t min, size_t max, const std::string& usage) const {
    if (words_.size() < min || words_.size() > max) throw ProbeError("usage: " + usage);
}

CProbe::CProbe() : CProbe(CreateT7ZRHub()) {}

CProbe::CProbe(std::unique_ptr<CT7ZRCloneManager> hub) : hub_(std::move(hub)), out_(std::cout) {
    hub_->ResetToDefaults();
}

CProbe::~CProbe() = default;

void CProbe::Register(const std::string& name, const std::string& usage, const std::string& help,
                      Handler run) {
    // A name registered again keeps its place in the help and only has its command replaced; a
    // second entry in order_ would list it twice.
    if (commands_.count(name) == 0) order_.push_back(name);
    commands_[name] = Command{usage, help, std::move(run)};
}

CNode& CProbe::Root() {
    return *hub_->radioData->GetRoot();
}

CNode& CProbe::NodeAt(std::string_view path) {
    CNode* node = FindByPath(&Root(), path);
    if (!node) throw ProbeError("no node at path \"" + std::string(path) + "\"");
    return *node;
}

int CProbe::Run(std::istream& script) {
    // number counts blank and comment lines too, so error messages match the line in the script.
    int failed = 0, number = 0;
    std::string line;
    while (std::getline(script, line))
        if (!RunLine(line, ++number)) ++failed;
    return failed;
}

bool CProbe::RunLine(const std::string& rawLine, int lineNumber) {
    const std::string line = Trimmed(WithoutComment(rawLine));
    if (line.empty()) return true;
    size_t end = 0;
    // The line is trimmed and not empty, so the name has at least one character.
    while (end < line.size() && !IsBlank(line[end]))
        ++end;
    const std::string name = line.substr(0, end);
    auto command = commands_.find(name);
    if (command == commands_.end()) {
        out_.get() << "error: line " << lineNumber << ": unknown command \"" << name << "\"\n";
        out_.get().flush();
        return false;
    }
    try {
        command->second.run(*this, ProbeLine(std::string_view(line).substr(end)));
        out_.get().flush();
        return true;
    } catch (const std::exception& e) {
        // A missing node path thrown by the model is reported like any other failed command.
        out_.get() << "error: line " << lineNumber << ": " << name << ": " << e.what() << '\n';
    }
    out_.get().flush();
    return false;
}

void CProbe::PrintHelp(std::ostream& out) const {
    out << "usage: t7zr-probe [--help] [SCRIPT]\n"
           "Runs the commands of SCRIPT (standard input without one) against the model, one a line;\n"
           "\"#\" starts a comment. Prints one line per result and \"error: ...\" for a failed command;\n"
           "the exit status is 1 when any command failed, 2 when the script cannot be read.\n"
           "Addresses, lengths and bytes are hexadecimal (an optional 0x), INT is decimal.\n\n"
           "commands:\n";
    size_t width = 0;
    for (const std::string& name : order_)
        width = std::max(width, commands_.at(name).usage.size());
    for (const std::string& name : order_) {
        const Command& command = commands_.at(name);
        // Pads to the longest usage plus two: with a width of 20, a usage of 9 characters gets 13
        // spaces.
        out << "  " << command.usage << std::string(width - command.usage.size() + 2, ' ') << command.help
            << '\n';
    }
}

uint32_t ParseHexNumber(const std::string& text, const char* what) {
    std::string_view digits = text;
    // Needs something after the prefix: a bare "0x" is kept whole and fails on the 'x' below.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.remove_prefix(2);
    // Eight digits are 32 bits, so the sum below cannot overflow.
    if (digits.empty() || digits.size() > 8)
        throw ProbeError(std::string("bad hexadecimal ") + what + " \"" + text + "\"");
    uint32_t value = 0;
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw ProbeError(std::string("bad hexadecimal ") + what + " \"" + text + "\"");
        value = value * 16 + static_cast<uint32_t>(HexDigitValue(c));
    }
    return value;
}

int ParseDecimalInt(const std::string& text, const char* what) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) throw ProbeError(std::string("bad ") + what + " \"" + text + "\"");
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            throw ProbeError(std::string("bad ") + what + " \"" + text + "\"");
        value = value * 10 + (text[i] - '0');
        // Stops while value is still far below the long long limit. One above INT_MAX is let
        // through for INT_MIN: "-2147483648" passes, and the same digits without the sign fail the
        // check after the loop.
        if (value > static_cast<long long>(INT_MAX) + 1)
            throw ProbeError(std::string(what) + " out of range \"" + text + "\"");
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN)
        throw ProbeError(std::string(what) + " out of range \"" + text + "\"");
    return static_cast<int>(value);
}
