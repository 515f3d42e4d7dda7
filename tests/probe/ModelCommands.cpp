/*
 * Registers the probe commands that inspect and change the radio model. Some work on the raw image
 * bytes, others on the node tree, and the two are separate states: decode carries the image into
 * the tree, encode carries the tree back. After poke or loadraw a decode is needed before get
 * shows the change, and after set or seti an encode is needed before dump or saveraw does. Each
 * handler checks its word count first, and bad input ends in a ProbeError.
 */
#include "Probe.h"

#include "model/DefaultImages.h"
#include "model/ModelManager.h"
#include "model/T7ZRRadioDataManager.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// 12,288 bytes, so valid addresses run from 0 to 0x2FFF.
constexpr uint32_t kImageSize = 0x3000;

const char* Hex = "0123456789ABCDEF";

std::string HexByte(int b) {
    // Only the low eight bits count, high digit first: 0xA5 gives "A5".
    return {Hex[(b >> 4) & 0xF], Hex[b & 0xF]};
}

// Four digits are enough for an address in the image; higher bits are dropped.
std::string HexWord(uint32_t a) {
    return HexByte(static_cast<int>(a >> 8)) + HexByte(static_cast<int>(a & 0xFF));
}

// A node text on one line: control characters and the backslash are escaped.
std::string Printable(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Where plain char is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters. The cast lets them through unescaped.
        auto b = static_cast<unsigned char>(c);
        // The backslash is doubled so that a real one cannot be mistaken for the start of an
        // escape.
        if (c == '\\')
            out += "\\\\";
        else if (b < 0x20 || b == 0x7F)
            out += "\\x" + HexByte(b);
        else
            out += c;
    }
    return out;
}

// The names are case-sensitive, and an unknown one throws before the model is touched.
int ParseEdition(const std::string& text) {
    if (text == "LMR") return kEditionLMR;
    if (text == "PMR") return kEditionPMR;
    throw ProbeError("unknown edition \"" + text + "\" (LMR or PMR)");
}

// A range of the image that must lie inside it.
void CheckRange(uint32_t address, uint32_t length) {
    // Subtracting avoids a sum that could wrap: 0x10 + 0xFFFFFFFF would come out as 0xF and look
    // valid. The address is tested first so that the subtraction cannot go below zero. A length of
    // 0 at 0x3000 passes.
    if (address > kImageSize || length > kImageSize - address)
        throw ProbeError("range " + HexWord(address) + "+" + std::to_string(length) +
                         " lies outside the image");
}

// Call it right after the failure, before another library call can change errno.
std::string SystemError() {
    return std::strerror(errno);
}

void LoadRaw(CProbe& probe, const std::string& file) {
    std::error_code error;
    // A directory can be opened as a stream on some systems, so it is refused here with a clear
    // message. A missing file goes on to the open below, which reports the system's reason.
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error))
        throw ProbeError("\"" + file + "\" is not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ProbeError("cannot open \"" + file + "\": " + SystemError());
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ProbeError("cannot read \"" + file + "\"");
    // The size must match exactly. The image is written only after this check, so a file that
    // fails to load leaves it as it was.
    if (bytes.size() != kImageSize)
        throw ProbeError("\"" + file + "\" holds " + std::to_string(bytes.size()) + " bytes, not " +
                         std::to_string(kImageSize));
    probe.Hub().Image().PutBlock(0, reinterpret_cast<const uint8_t*>(bytes.data()), kImageSize);
}

// Written to a temporary file beside the target and renamed over it, so a failed write never leaves
// half an image behind.
void SaveRaw(CProbe& probe, const std::string& file) {
    namespace fs = std::filesystem;
    const fs::path target(file);
    fs::path temporary = target;
    // This appends to the whole name, so "a.img" gives "a.img.tmp" in the same folder, where a
    // rename does not have to cross file systems.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw ProbeError("cannot create \"" + temporary.string() + "\": " + SystemError());
        out.write(reinterpret_cast<const char*>(probe.Hub().Image().Data()), kImageSize);
        // Closing flushes the buffer, so a late error such as a full disk shows up in the test
        // below and not unnoticed in the destructor.
        out.close();
        if (!out) {
            // A failed cleanup is ignored so that the write error is the one reported.
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw ProbeError("cannot write \"" + temporary.string() + "\"");
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw ProbeError("cannot replace \"" + file + "\": " + error.message());
    }
}

// set's text: the rest of the line, or what stands between the double quotes around it.
std::string TextArgument(const ProbeLine& line) {
    std::string text = line.Tail(1);
    // Only the outer pair of quotes is removed; quotes inside stay. Text that does not start with
    // a quote is taken as it is, even if it ends with one.
    if (!text.empty() && text.front() == '"') {
        // A lone quote is both first and last character, so the size has to be tested too. Two
        // quotes pass and give the empty text.
        if (text.size() < 2 || text.back() != '"') throw ProbeError("unterminated quoted text");
        return text.substr(1, text.size() - 2);
    }
    return text;
}

} // namespace

void RegisterModelCommands(CProbe& probe) {
    probe.Register("reset", "reset LMR|PMR", "set the edition, restore and decode its default image",
                   [](CProbe& p, const ProbeLine& line) {
                       line.Expect(1, 1, "reset LMR|PMR");
                       p.Hub().model->SetModel(ParseEdition(line.Word(0)), 1);
                   });
    probe.Register("edition", "edition", "print the edition (LMR or PMR)",
                   [](CProbe& p, const ProbeLine& line) {
                       line.Expect(0, 0, "edition");
                       p.Out() << (p.Hub().model->GetModel() == kEditionPMR ? "PMR" : "LMR") << '\n';
                   });
    probe.Register("loadraw", "loadraw FILE", "replace the image with the 12,288 bytes of FILE (no decode)",
                   [](CProbe& p, const ProbeLine& line) {
                       line.Expect(1, 1, "loadraw FILE");
                       LoadRaw(p, line.Word(0));
                   });
    probe.Register("saveraw", "saveraw FILE", "write the 12,288 bytes of the image to FILE",
                   [](CProbe& p, const ProbeLine& line) {
                       line.Expect(1, 1, "saveraw FILE");
                       SaveRaw(p, line.Word(0));
                   });
    probe.Register("poke", "poke ADDR XX XX ...", "write bytes into the image from ADDR",
                   [](CProbe& p, const ProbeLine& line) {
                       // The upper limit is the address plus one word for each byte of the image.
                       line.Expect(2, kImageSize + 1, "poke ADDR XX XX ...");
                       const uint32_t address = ParseHexNumber(line.Word(0), "address");
                       // The bytes are collected and checked before anything is written, so one
                       // bad word leaves the whole image unchanged.
                       std::vector<uint8_t> bytes;
                       for (size_t i = 1; i < line.Count(); ++i) {
                           const uint32_t b = ParseHexNumber(line.Word(i), "byte");
                           // A larger number is refused, not cut: 1FF would otherwise be stored as
                           // FF.
                           if (b > 0xFF) throw ProbeError("bad byte \"" + line.Word(i) + "\"");
                           bytes.push_back(static_cast<uint8_t>(b));
                       }
                       CheckRange(address, static_cast<uint32_t>(bytes.size()));
                       p.Hub().Image().PutBlock(address, bytes.data(), static_cast<uint32_t>(bytes.size()));
                   });
    probe.Register("dump", "dump ADDR LEN", "print LEN bytes from ADDR, 16 a line",
                   [](CProbe& p, const ProbeLine& line) {
                       line.Expect(2, 2, "dump ADDR LEN");
                       const uint32_t address = ParseHexNumber(line.Word(0), "address");
                       // The length is hexadecimal like the address, so "dump 0 10" prints 16
                       // bytes.
                       const uint32_t length = ParseHexNumber(line.Word(1), "length");
                       CheckRange(address, length);
                       const CMemoryImage& image = p.Hub().Image();
                       // Rows start at the given address and are not aligned to 16: "dump 5 14"
                       // prints 16 bytes at 0005 and 4 at 0015. A length of 0 prints nothing.
                       for (uint32_t row = 0; row < length; row += 16) {
                           std::string text = HexWord(address + row) + ":";
                           for (uint32_t i = row; i < length && i < row + 16; ++i)
                               text += " " + HexByte(image.GetByte(address + i));
                           p.Out() << text << '\n';
                       }
                   });
    probe.Register("decode", "decode", "decode the image into the tree",
                   [](CProbe& p, const ProbeLine& line) {
                       line.Expect(0, 0, "decode");
                       p.Hub().DistributeImage();
                   });
    probe.Register("encode", "encode", "encode the tree into the image",
                   [](CProbe& p, const ProbeLine& line) {
                       line.Expect(0, 0, "encode");
                       p.Hub().CollectImage();
                   });
    probe.Register("get", "get PATH", "print PATH = INT \"TEXT\"", [](CProbe& p, const ProbeLine& line) {
        line.Expect(1, 1, "get PATH");
        const CNode& node = p.NodeAt(line.Word(0));
        p.Out() << line.Word(0) << " = " << node.GetInt() << " \"" << Printable(node.GetText()) << "\"\n";
    });
    probe.Register("set", "set PATH TEXT",
                   "SetText with the rest of the line (\"...\" keeps blanks, \"\" is empty)",
                   [](CProbe& p, const ProbeLine& line) {
                       // Text with blanks counts as several words, so there is no upper limit. At
                       // least one word must follow the path, which is why an empty text has to be
                       // given as two quotes.
                       line.Expect(2, SIZE_MAX, "set PATH TEXT");
                       CNode& node = p.NodeAt(line.Word(0));
                       node.SetText(TextArgument(line));
                   });
    probe.Register("seti", "seti PATH INT", "SetInt", [](CProbe& p, const ProbeLine& line) {
        line.Expect(2, 2, "seti PATH INT");
        CNode& node = p.NodeAt(line.Word(0));
        // Integers are read as decimal here, unlike the hexadecimal numbers of poke and dump.
        node.SetInt(ParseDecimalInt(line.Word(1), "integer"));
    });
    probe.Register("children", "children [PATH]",
                   "print the names of the node's children (the root's without PATH)",
                   [](CProbe& p, const ProbeLine& line) {
                       line.Expect(0, 1, "children [PATH]");
                       // Without an argument the empty path is looked up, which stands for the
                       // root.
                       const CNode& node = p.NodeAt(line.Count() ? line.Word(0) : std::string());
                       std::string names;
                       for (const CNode* child : node.Children()) {
                           if (!names.empty()) names += ' ';
                           names += child->GetName();
                       }
                       p.Out() << names << '\n';
                   });
    probe.Register("count", "count", "print the number of nodes in the tree",
                   [](CProbe& p, const ProbeLine& line) {
                       line.Expect(0, 0, "count");
                       // NodeCount is called on the concrete manager, so the hub's pointer is cast
                       // down first. The cast gives null for another type or an empty pointer, and
                       // that is reported as an error.
                       auto* radio = dynamic_cast<CT7ZRRadioDataManager*>(p.Hub().radioData.get());
                       if (!radio) throw ProbeError("the hub has no RD-T7ZR tree");
                       p.Out() << radio->NodeCount() << '\n';
                   });
}
