#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The integer behind a number or frequency node: value, limits and default.
class CRangeValue {
public:
    CRangeValue(int value, int def, int min, int max) : value_(value), min_(min), max_(max), default_(def) {}
    virtual ~CRangeValue() = default;

    virtual bool IsValid(int v) const { return v >= min_ && v <= max_; }
    virtual int Normalize(int v) const;
    virtual int GetValue() const { return value_; }
    virtual void SetValue(int v);
    virtual void ResetToDefault() { value_ = default_; }

    int GetMin() const { return min_; }
    int GetMax() const { return max_; }
    int GetDefault() const { return default_; }
    int Clamp(int v) const;

protected:
    int value_;
    int min_;
    int max_;
    int default_;
};

// A range value with display texts. The table keeps its entries in the order they were added, which is
// the order in which combo boxes list them and in which a value's text is looked up.
//
// A finished table is read-only and may be shared by any number of values (the 257 channel slots read
// one table per field): ShareTexts hands it over, and a value that later adds a text of its own first
// takes a private copy, so no value ever changes what another one reads.
class CListValue : public CRangeValue {
public:
    using TextTable = std::vector<std::pair<std::string, int>>;
    using SharedTexts = std::shared_ptr<const TextTable>;

    CListValue(int value, int def, int min, int max) : CRangeValue(value, def, min, max) {}

    // A table made of entries in order, with AddText's rule for a repeated text.
    static SharedTexts MakeTexts(TextTable entries);

    // A later entry with the same text replaces the value of the earlier one, keeping its place.
    void AddText(int value, std::string_view text);
    void ShareTexts(SharedTexts texts);
    // AddText of every entry of source's table, in its order.
    void AddTextsOf(const CListValue& source);
    const SharedTexts& SharedTable() const { return texts_; }
    virtual std::string GetText() const;
    virtual void GetText(std::string& out) const { out = GetText(); }
    // Iterates the texts: position starts at 0 and is advanced; returns "" past the end.
    std::string GetNextText(size_t& position) const;
    // The value mapped to text, or nullptr when the table has no such text (exact, case-sensitive).
    const int* FindText(std::string_view text) const;
    std::string TextOf(int v) const;
    const TextTable& Texts() const;

private:
    SharedTexts texts_;
    // The table when this value made it itself; it may be changed while no other value shares it.
    TextTable* own_ = nullptr;
};

// A physical quantity stored in base units and shown divided by unit.
class CFreqValue : public CListValue {
public:
    CFreqValue(int value, int def, int min, int max, int unit)
        : CListValue(value, def, min, max), unit_(unit) {}

    // Text to base units: the decimal number (no number reads as 0, negatives as 0) x unit, rounded.
    virtual int ParseText(std::string_view text) const;
    // Stores the parsed value clamped; returns whether the parsed value was in range.
    bool SetText(std::string_view text);
    // value / unit with five decimals, always with a "." whatever the locale.
    std::string FormatText() const;
    int GetUnit() const { return unit_; }

protected:
    // The shared part of every parser: at most the first 15 characters of input are read.
    // BaseParseReal gives the rounded product before it is narrowed to an int.
    double BaseParseReal(std::string_view text) const;
    int BaseParse(std::string_view text) const;
    int unit_;
};

// A value with an attached byte block: the model information record.
class CBlockValue : public CListValue {
public:
    CBlockValue(int value, int def, int min, int max, int code, int subCode, int blockSize, int offset,
                int length);

    virtual int GetCode() const { return code_; }
    virtual void SetCode(int code) { code_ = code; }
    virtual int GetSubCode() const { return subCode_; }
    virtual void SetSubCode(int subCode) { subCode_ = subCode; }
    virtual const uint8_t* GetBlockBytes() const { return block_.data(); }
    virtual uint8_t* GetBlockBytes() { return block_.data(); }
    // n < 0 means DefaultBlockSize; a size larger than the current block changes nothing. Returns n.
    virtual int SetBlock(const uint8_t* source, int n);
    virtual int GetBlockSize() const { return static_cast<int>(block_.size()); }
    virtual int DefaultBlockSize() const { return 1; }
    virtual int ParseBlock() { return 0; }
    // The data window: GetLength bytes from GetData. The window never reaches past the block, also
    // after SetBlock made the block smaller than offset + length.
    virtual uint8_t* GetData() { return block_.data() + WindowStart(); }
    virtual const uint8_t* GetData() const { return block_.data() + WindowStart(); }
    // n < 0 means DefaultLength; copies only when n fits the data window.
    virtual void PutData(const uint8_t* source, int n);
    virtual int GetLength() const { return WindowLength(); }
    virtual int DefaultLength() const { return 1; }

protected:
    size_t WindowStart() const;
    int WindowLength() const;

    int code_;
    int subCode_;
    std::vector<uint8_t> block_;
    int offset_;
    int length_;
};
