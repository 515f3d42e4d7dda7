#pragma once
#include "model/CloneManager.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The probe: runs a script of commands against the real model code, one command a line.
// Commands live in a table; each group of commands registers itself (RegisterModelCommands, ...).

// A failed command: its message becomes the "error:" line.
class ProbeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One script line after the command word: its blank-separated words and the raw text after any
// number of them (for commands whose last argument is free text).
class ProbeLine {
public:
    explicit ProbeLine(std::string_view arguments);
    const std::vector<std::string>& Words() const { return words_; }
    size_t Count() const { return words_.size(); }
    const std::string& Word(size_t i) const; // ProbeError when missing
    // The text after the first n words, without the blanks that separate it from them.
    std::string Tail(size_t n) const;
    // Fails unless the line has between min and max words.
    void Expect(size_t min, size_t max, const std::string& usage) const;

private:
    std::string text_;
    std::vector<std::string> words_;
    std::vector<size_t> starts_;
};

class CProbe {
public:
    using Handler = std::function<void(CProbe&, const ProbeLine&)>;
    struct Command {
        std::string usage; // e.g. "dump ADDR LEN"
        std::string help;
        Handler run;
    };

    // The probe starts like a new document: LMR with its default image decoded.
    CProbe();
    // The same with the given hub (one with transfer managers, say), reset to its defaults.
    explicit CProbe(std::unique_ptr<CT7ZRCloneManager> hub);
    ~CProbe();

    // name is the command word; usage and help are listed by --help in the order of registration.
    void Register(const std::string& name, const std::string& usage, const std::string& help, Handler run);

    // Runs every line of the script; returns the number of failed commands.
    int Run(std::istream& script);
    // One line; returns false when the command failed (after printing its error line).
    bool RunLine(const std::string& line, int lineNumber);
    void PrintHelp(std::ostream& out) const;

    std::ostream& Out() { return out_; }
    CT7ZRCloneManager& Hub() { return *hub_; }
    CNode& Root();
    // The node at a dotted path; an unknown path is a failed command.
    CNode& NodeAt(std::string_view path);

    void SetOutput(std::ostream& out) { out_ = std::ref(out); }

private:
    std::unique_ptr<CT7ZRCloneManager> hub_;
    std::map<std::string, Command> commands_;
    std::vector<std::string> order_;
    std::reference_wrapper<std::ostream> out_;
};

// Number parsing shared by the commands: hexadecimal with an optional "0x", decimal with a sign.
uint32_t ParseHexNumber(const std::string& text, const char* what);
int ParseDecimalInt(const std::string& text, const char* what);

// The model's commands: reset, edition, loadraw, saveraw, poke, dump, decode, encode, get, set, seti,
// children, count.
void RegisterModelCommands(CProbe& probe);

// The normalisation pass: adjust.
void RegisterAdjustCommands(CProbe& probe);
