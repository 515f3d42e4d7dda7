/*
 * Implements the integer behind a settings node in layers: range limits, display texts, decimal
 * text in units, and an attached byte block. Text entered for a frequency runs from SetText
 * through the virtual ParseText to SetValue, which clamps it, and FormatText goes the other way.
 * Text tables sit behind shared pointers and are copied before a change if another holder may read
 * them. The block's data accessors share one window computation, which fits offset and length to
 * the present block size.
 */
#include "model/ValueDomain.h"

#include "model/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

int CRangeValue::Normalize(int v) const {
    if (IsValid(v)) return v;
    if (IsValid(default_)) return default_;
    // The counter is wider than int so that the loop also ends when max_ is the largest int. The
    // scan matters when a derived class overrides IsValid and leaves gaps in the range.
    for (long long c = min_; c <= max_; ++c)
        if (IsValid(static_cast<int>(c))) return static_cast<int>(c);
    return min_;
}

int CRangeValue::Clamp(int v) const {
    // The lower limit is applied last and wins if the limits are crossed: with min 5 and max 3, a
    // 4 becomes 3 and then 5.
    if (v > max_) v = max_;
    if (v < min_) v = min_;
    return v;
}

void CRangeValue::SetValue(int v) {
    value_ = Clamp(v);
}

CListValue::SharedTexts CListValue::MakeTexts(TextTable entries) {
    auto table = std::make_shared<TextTable>();
    table->reserve(entries.size());
    // Positions by text, so that a long table is made in one pass. The keys view the table's own
    // texts, which stay in place: the table never grows past what was reserved.
    std::unordered_map<std::string_view, size_t> placed;
    placed.reserve(entries.size());
    for (auto& [text, value] : entries) {
        if (auto found = placed.find(text); found != placed.end()) {
            (*table)[found->second].second = value;
            continue;
        }
        table->emplace_back(std::move(text), value);
        // The key has to view the stored string, because text has just been moved from.
        placed.emplace(table->back().first, table->size() - 1);
    }
    return table;
}

void CListValue::AddText(int value, std::string_view text) {
    // own_ stays set after the table was handed out, so the use count is checked too: above 1,
    // someone else reads the table and the change goes to a copy.
    if (!own_ || texts_.use_count() > 1) {
        auto copy = texts_ ? std::make_shared<TextTable>(*texts_) : std::make_shared<TextTable>();
        own_ = copy.get();
        texts_ = std::move(copy);
    }
    for (auto& entry : *own_) {
        if (entry.first == text) {
            entry.second = value;
            return;
        }
    }
    own_->emplace_back(std::string(text), value);
}

void CListValue::ShareTexts(SharedTexts texts) {
    texts_ = std::move(texts);
    own_ = nullptr;
}

void CListValue::AddTextsOf(const CListValue& source) {
    // Into an empty table, or from the table this value reads already, the result is source's table.
    if (Texts().empty() || texts_ == source.texts_) {
        if (!source.Texts().empty()) ShareTexts(source.texts_);
        return;
    }
    for (const auto& [text, value] : source.Texts()) AddText(value, text);
}

const CListValue::TextTable& CListValue::Texts() const {
    static const TextTable none;
    return texts_ ? *texts_ : none;
}

std::string CListValue::TextOf(int v) const {
    for (const auto& entry : Texts())
        if (entry.second == v) return entry.first;
    return {};
}

std::string CListValue::GetText() const {
    return TextOf(value_);
}

std::string CListValue::GetNextText(size_t& position) const {
    const TextTable& table = Texts();
    if (position >= table.size()) return {};
    return table[position++].first;
}

// The pointer leads into the table, so it must not be kept across a later AddText or ShareTexts.
const int* CListValue::FindText(std::string_view text) const {
    for (const auto& entry : Texts())
        if (entry.first == text) return &entry.second;
    return nullptr;
}

double CFreqValue::BaseParseReal(std::string_view text) const {
    // Fifteen characters of input counted from the start, blanks included.
    std::string_view window = text.substr(0, std::min<size_t>(text.size(), 15));
    double number = ParseDecimalOrZero(window);
    if (number < 0) number = 0;
    // Adding 0.5 before the cut rounds halves up, as the number is not negative here: "0.0625"
    // with unit 1000 gives 62.5 and so 63.
    return std::trunc(number * unit_ + 0.5);
}

int CFreqValue::BaseParse(std::string_view text) const {
    return SaturateToInt(BaseParseReal(text));
}

int CFreqValue::ParseText(std::string_view text) const {
    return BaseParse(text);
}

bool CFreqValue::SetText(std::string_view text) {
    int parsed = ParseText(text);
    SetValue(parsed);
    // The check uses the number before clamping: with limits 0 to 100 and unit 1, "250" stores 100
    // and returns false.
    return IsValid(parsed);
}

std::string CFreqValue::FormatText() const {
    // Integer arithmetic keeps the text exact and independent of the locale's decimal point.
    long long v = value_;
    long long unit = unit_ > 0 ? unit_ : 1;
    bool negative = v < 0;
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    // Five decimals, rounded half up as printf would for these exact binary values.
    unsigned long long scaled = (magnitude * 100000ULL * 2 + unit) / (2 * unit);
    char buffer[48];
    // The padding keeps leading zeros of the fraction: 1005 with unit 1000 gives scaled 100500 and
    // the text "1.00500".
    std::snprintf(buffer, sizeof buffer, "%s%llu.%05llu", negative ? "-" : "", scaled / 100000ULL,
                  scaled % 100000ULL);
    return buffer;
}

CBlockValue::CBlockValue(int value, int def, int min, int max, int code, int subCode, int blockSize,
                         int offset, int length)
    : CListValue(value, def, min, max), code_(code), subCode_(subCode),
      block_(static_cast<size_t>(std::max(blockSize, 0)), 0), offset_(offset), length_(length) {}

int CBlockValue::SetBlock(const uint8_t* source, int n) {
    if (n < 0) n = DefaultBlockSize();
    // An accepted n becomes the new block size, so the block can shrink here but not grow back. A
    // refused n is returned all the same.
    if (n >= 0 && n <= GetBlockSize()) block_.assign(source, source + n);
    return n;
}

size_t CBlockValue::WindowStart() const {
    return std::min(static_cast<size_t>(std::max(offset_, 0)), block_.size());
}

int CBlockValue::WindowLength() const {
    // WindowStart is at most the block size, so room is not negative. A block of 10 with offset 8
    // and length 4 has a window of 2 bytes.
    int room = static_cast<int>(block_.size() - WindowStart());
    return std::clamp(length_, 0, room);
}

void CBlockValue::PutData(const uint8_t* source, int n) {
    if (n < 0) n = DefaultLength();
    if (n > 0 && n <= WindowLength())
        std::memcpy(block_.data() + WindowStart(), source, static_cast<size_t>(n));
}
