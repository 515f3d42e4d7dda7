#include "model/CloneManager.h"
#include "model/FreqNode.h"
#include "model/NodeAccess.h"
#include "model/T7ZRRadioDataManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Node() throws on an unknown path, so a test that uses it needs no null check. hub must stay
// declared before root, which refers into the tree the hub owns.
class SettingTree : public ::testing::Test {
protected:
    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
    CNode& root = *hub->radioData->GetRoot();
    CNode& Node(const std::string& path) { return NodeAtPath(root, path); }
};

std::vector<std::string> ChildNames(const CNode& node) {
    std::vector<std::string> names;
    for (const CNode* child : node.Children()) names.push_back(child->GetName());
    return names;
}

// Appends each descendant with its dotted path, parents before their children. The starting node
// itself is not listed, which matters where the result is counted.
void Walk(const CNode& node, const std::string& path,
          std::vector<std::pair<std::string, const CNode*>>& out) {
    for (const CNode* child : node.Children()) {
        std::string childPath = path.empty() ? child->GetName() : path + "." + child->GetName();
        out.emplace_back(childPath, child);
        Walk(*child, childPath, out);
    }
}

// Flattens a text table to "text=value" pairs joined by commas, in table order, so that a table
// can be compared with a literal such as "OFF=0,ON=1".
std::string Join(const CListValue& value) {
    std::string out;
    for (const auto& [text, v] : value.Texts())
        out += (out.empty() ? "" : ",") + text + "=" + std::to_string(v);
    return out;
}

TEST_F(SettingTree, RootHasTheEightSectionsInOrder) {
    EXPECT_EQ(ChildNames(root),
              (std::vector<std::string>{"Mch", "ScanList", "CommonSet", "DTMFAutoD", "ContTon", "2ToneCodeCH",
                                        "5ToneCodeCH", "MakerR"}));
}

TEST_F(SettingTree, MchHoldsHeaderThenTheSlots) {
    std::vector<std::string> expected;
    for (int i = 0; i <= 16; ++i) expected.push_back("BnkSet" + std::to_string(i));
    expected.insert(expected.end(), {"PrioA", "PrioB", "Emr"});
    for (int i = 1; i <= 16; ++i) expected.push_back("SmTr" + std::to_string(i));
    for (int n = 0; n <= 256; ++n) expected.push_back("CH" + std::to_string(n));
    EXPECT_EQ(ChildNames(Node("Mch")), expected);
}

TEST_F(SettingTree, EverySlotHasItsOwn54Children) {
    std::vector<std::string> expected = {"ChOn",    "FreqRx", "InhCh", "FreqTx",   "InhTx",
                                         "CTonRx",  "CTonTx", "Text",  "WidNar",   "Compand",
                                         "PwrSave", "TOT",    "RfPwr", "LockoutL", "LockoutP"};
    for (int k = 1; k <= 10; ++k) expected.push_back("ScnLst" + std::to_string(k));
    expected.insert(expected.end(),
                    {"ScnInc",   "AutoResetL", "AutoResetP", "2Ton",   "LogInOfL", "LogInOfP", "ScrmOn",
                     "ScrmCode", "Moni",       "Sel",        "Call",   "PTT",      "Mute",     "Form",
                     "RPT",      "RPTLng",     "STN",        "STNLng", "Id",       "IdLng",    "IdPos"});
    for (int k = 1; k <= 8; ++k) expected.push_back("RxCNo" + std::to_string(k));
    ASSERT_EQ(expected.size(), 54u);

    std::set<const CNode*> seen;
    for (int n = 0; n <= 256; ++n) {
        CNode& slot = Node("Mch.CH" + std::to_string(n));
        auto* mch = dynamic_cast<CT7ZRMchNode*>(&slot);
        ASSERT_NE(mch, nullptr) << n;
        EXPECT_EQ(mch->GetFields(), &slot) << n;
        EXPECT_EQ(ChildNames(slot), expected) << n;
        for (const CNode* child : slot.Children())
            EXPECT_TRUE(seen.insert(child).second) << "shared child in CH" << n;
    }
    EXPECT_EQ(seen.size(), 54u * 257u);
}

TEST_F(SettingTree, EveryBuiltNodeIsInTheTreeOnce) {
    auto& radio = dynamic_cast<CT7ZRRadioDataManager&>(*hub->radioData);
    std::vector<std::pair<std::string, const CNode*>> all;
    Walk(root, "", all);
    std::map<const CNode*, int> times;
    for (const auto& [path, node] : all) ++times[node];
    EXPECT_EQ(all.size(), radio.NodeCount());
    for (const auto& owned : radio.Nodes()) EXPECT_EQ(times[owned.get()], 1) << owned->GetName();
}

// Two texts on one value would make the text shown for that value ambiguous, and a repeated text
// would make setting by text ambiguous. Both are checked for each node that has a table.
TEST_F(SettingTree, NoNodeMapsTwoTextsToOneValue) {
    std::vector<std::pair<std::string, const CNode*>> all;
    Walk(root, "", all);
    int tables = 0;
    for (const auto& [path, node] : all) {
        const auto* value = dynamic_cast<const CListValue*>(node);
        if (!value || value->Texts().empty()) continue;
        ++tables;
        std::map<int, std::string> byValue;
        std::set<std::string> texts;
        for (const auto& [text, v] : value->Texts()) {
            // emplace keeps the first text when the value is already there, so on a clash
            // it->second names the earlier text for the message.
            auto [it, fresh] = byValue.emplace(v, text);
            EXPECT_TRUE(fresh) << path << ": \"" << it->second << "\" and \"" << text << "\" both map to "
                               << v;
            EXPECT_TRUE(texts.insert(text).second) << path << ": text \"" << text << "\" twice";
        }
    }
    // Without this the test would pass if no node had a table at all.
    EXPECT_GT(tables, 0);
}

// The 257 slots read one table per field instead of 257 copies, and a text one node gains stays its
// own.
TEST_F(SettingTree, ChannelSlotsShareTheirTextTables) {
    int shared = 0;
    for (const CNode* child : Node("Mch.CH1").Children()) {
        const auto* first = dynamic_cast<const CListValue*>(child);
        if (!first || first->Texts().empty()) continue;
        ++shared;
        for (const char* slot : {"Mch.CH0.", "Mch.CH256."}) {
            const auto& other = dynamic_cast<const CListValue&>(Node(slot + child->GetName()));
            EXPECT_EQ(&other.Texts(), &first->Texts()) << slot << child->GetName();
        }
    }
    EXPECT_EQ(shared, 50); // all but FreqRx, FreqTx, Text and ScrmCode
    auto& tone = dynamic_cast<CNumNode&>(Node("Mch.CH5.CTonRx"));
    tone.AddText(2023, "023N");
    EXPECT_EQ(tone.Texts().size(), 54u);
    EXPECT_EQ(dynamic_cast<CNumNode&>(Node("Mch.CH6.CTonRx")).Texts().size(), 53u);
}

TEST_F(SettingTree, ToneTableHasTheCtcssTonesUserAndOff) {
    const std::vector<std::string> tones = {
        "67.0",  "69.3",  "71.0",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
        "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
        "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8",
        "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7",
        "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};
    CListValue::TextTable expected;
    for (size_t i = 0; i < tones.size(); ++i) expected.emplace_back(tones[i], static_cast<int>(i));
    expected.emplace_back("USER", 51);
    expected.emplace_back("OFF", 1000);
    for (const char* path : {"Mch.CH0.CTonRx", "Mch.CH1.CTonTx", "Mch.CH256.CTonRx"}) {
        auto& tone = dynamic_cast<CNumNode&>(Node(path));
        EXPECT_EQ(tone.Texts(), expected) << path;
        EXPECT_EQ(tone.GetMin(), 0);
        EXPECT_EQ(tone.GetMax(), 5000);
    }
    CNode& tone = Node("Mch.CH3.CTonRx");
    for (const auto& [value, text] : std::vector<std::pair<int, std::string>>{
             {51, "USER"}, {1000, "OFF"}, {2023, ""}, {3777, ""}, {0, "67.0"}, {50, "254.1"}}) {
        tone.SetInt(value);
        EXPECT_EQ(tone.GetText(), text) << value;
    }
    tone.SetText("151.4");
    EXPECT_EQ(tone.GetInt(), 25);
}

// Class, range and texts of each slot child, as the channel editors and the codec expect them.
struct ChildSpec {
    const char* name;
    int min, max;
    // The table in the form that Join produces. Order matters: ScnInc lists Enable=1 before
    // Inhibit=0.
    const char* texts;
};

TEST_F(SettingTree, SlotChildrenHaveTheirRangesAndTexts) {
    const std::string offOn = "OFF=0,ON=1";
    std::string numbers = "OFF=0";
    for (int i = 1; i <= 32; ++i) numbers += "," + std::to_string(i) + "=" + std::to_string(i);
    const std::vector<ChildSpec> specs = {
        {"ChOn", 0, 1, "OFF=0,ON=1"},
        {"InhCh", 0, 1, "OFF=0,ON=1"},
        {"InhTx", 0, 1, "OFF=0,ON=1"},
        {"WidNar", 0, 1, "Wide=0,Narrow=1"},
        {"Compand", 0, 1, "OFF=0,ON=1"},
        {"PwrSave", 0, 1, "OFF=0,ON=1"},
        {"TOT", 0, 1, "OFF=0,ON=1"},
        {"RfPwr", 0, 255, "Low1=0,Low2=1,High=2"},
        {"LockoutL", 0, 255, "OFF=0,Busy=1,Rpt=2"},
        {"LockoutP", 0, 255, "OFF=0,Busy=1,Rpt1=2,Rpt2=3"},
        {"ScnLst1", 0, 1, "_=0,1=1"},
        {"ScnLst9", 0, 1, "_=0,9=1"},
        {"ScnLst10", 0, 1, "_=0,0=1"},
        {"ScnInc", 0, 1, "Enable=1,Inhibit=0"},
        {"AutoResetL", 0, 1, "Timer A=0,Timer B=1"},
        {"AutoResetP", 0, 255, "Timer A=0,Timer B=1,Timer A Inact=2,Timer B Inact=3"},
        {"2Ton", 0, 255, "OFF=0,1=1,2=2,3=3"},
        {"LogInOfL", 0, 255, "OFF=0,L-IN=1,L-OFF=2,Both=3"},
        {"LogInOfP", 0, 255, "OFF=0,L-IN=1,L-INA=2,L-INI=3,L-OFF=4,L-OFFA=5,Both=6,BothA1=7,BothA2=8"},
        {"ScrmOn", 0, 255, "OFF=0,ON=1,INH=2"},
        {"ScrmCode", 0, 255, ""},
        {"Moni", 0, 255, "OFF=0,Aud=1,In A=2,In A+R1=3,In A+R2=4,Both=5,Both+R1=6,Both+R2=7"},
        {"Sel", 0, 255, "OFF=0,Aud=1,In A=2"},
        {"Call", 0, 255, "OFF=0,Aud=1"},
        {"PTT", 0, 255, "OFF=0,Aud=1"},
        {"Mute", 0, 255, "CONT=0,SGL=1"},
        {"Form", 0, 255, "USER=0,CCIR=1,ZVEI1=2,ZVEI2=3,DZVEI=4,EEA=5,EEA2=6,DAPL=7,EIA=8,DTMF=9"},
        {"RPT", 0, 32, numbers.c_str()},
        {"RPTLng", 0, 1, "OFF=0,ON=1"},
        {"STN", 0, 32, numbers.c_str()},
        {"STNLng", 0, 1, "OFF=0,ON=1"},
        {"Id", 0, 32, numbers.c_str()},
        {"IdLng", 0, 1, "OFF=0,ON=1"},
        {"IdPos", 0, 255, "OFF=0,BTM=1,TOP=2"},
        {"RxCNo1", 0, 1, "_=0,1=1"},
        {"RxCNo8", 0, 1, "_=0,8=1"},
    };
    for (const ChildSpec& spec : specs) {
        auto* num = dynamic_cast<CNumNode*>(&Node(std::string("Mch.CH7.") + spec.name));
        ASSERT_NE(num, nullptr) << spec.name;
        EXPECT_EQ(num->GetMin(), spec.min) << spec.name;
        EXPECT_EQ(num->GetMax(), spec.max) << spec.name;
        EXPECT_EQ(Join(*num), spec.texts) << spec.name;
    }
    for (const char* name : {"FreqRx", "FreqTx"}) {
        auto* freq = dynamic_cast<CT7ZRMchFreqNode*>(&Node(std::string("Mch.CH7.") + name));
        ASSERT_NE(freq, nullptr) << name;
        EXPECT_EQ(freq->GetMax(), 799995000);
    }
    EXPECT_NE(dynamic_cast<CStringNode*>(&Node("Mch.CH7.Text")), nullptr);
}

// SetInt limits a value that is too large instead of refusing it: 300 becomes 256, the number of
// the last slot, and a bit node turns 2 into 1.
TEST_F(SettingTree, HeaderNodesAreNumbersUpTo256AndBits) {
    for (const char* name : {"BnkSet0", "BnkSet16", "PrioA", "PrioB", "Emr"}) {
        CNode& node = Node(std::string("Mch.") + name);
        node.SetInt(300);
        EXPECT_EQ(node.GetInt(), 256) << name;
    }
    CNode& smtr = Node("Mch.SmTr16");
    smtr.SetInt(2);
    EXPECT_EQ(smtr.GetInt(), 1);
    EXPECT_NE(dynamic_cast<CBitNode*>(&smtr), nullptr);
}

TEST_F(SettingTree, TemplateChannelHasItsValues) {
    const std::map<std::string, int> values = {
        {"ChOn", 0},      {"InhCh", 0},      {"FreqRx", 0},     {"InhTx", 0},    {"FreqTx", 0},
        {"CTonRx", 1000}, {"CTonTx", 1000},  {"WidNar", 0},     {"Compand", 1},  {"PwrSave", 1},
        {"TOT", 1},       {"RfPwr", 0},      {"LockoutL", 0},   {"LockoutP", 0}, {"ScnLst1", 1},
        {"ScnInc", 1},    {"AutoResetL", 1}, {"AutoResetP", 1}, {"2Ton", 0},     {"LogInOfL", 0},
        {"LogInOfP", 0},  {"ScrmOn", 0},     {"ScrmCode", 1},   {"Moni", 5},     {"Sel", 0},
        {"Call", 0},      {"PTT", 0},        {"Mute", 0},       {"Form", 1},     {"RPTLng", 0},
        {"RPT", 0},       {"STNLng", 0},     {"STN", 0},        {"IdLng", 0},    {"Id", 0},
        {"IdPos", 0},
    };
    CNode& slot = Node("Mch.CH0");
    for (const auto& [name, value] : values) EXPECT_EQ(ChildOf(slot, name).GetInt(), value) << name;
    for (int k = 2; k <= 10; ++k) EXPECT_EQ(ChildOf(slot, "ScnLst" + std::to_string(k)).GetInt(), 0) << k;
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(ChildOf(slot, "RxCNo" + std::to_string(k)).GetInt(), 1) << k;
    EXPECT_EQ(ChildOf(slot, "Text").GetText(), "");
    // An ordinary slot keeps its construction values until the first decode.
    EXPECT_EQ(Node("Mch.CH1.Moni").GetInt(), 0);
    EXPECT_EQ(Node("Mch.CH1.CTonRx").GetInt(), 0);
}

// CH1 switching on shows that the decode ran. CH0 must then still hold its own values; Form and
// ScrmCode are 1 there, so a decode that cleared them would be noticed.
TEST_F(SettingTree, DecodeNeverWritesTheTemplate) {
    hub->ResetToDefaults();
    hub->Image().SetByte(0x0400, 0x14); // channel 1 switched on
    hub->DistributeImage();
    EXPECT_EQ(Node("Mch.CH1.ChOn").GetInt(), 1);
    EXPECT_EQ(Node("Mch.CH0.ChOn").GetInt(), 0);
    EXPECT_EQ(Node("Mch.CH0.Form").GetInt(), 1);
    EXPECT_EQ(Node("Mch.CH0.ScrmCode").GetInt(), 1);
}

// CH257 is one past the last slot. The exception must carry the full path, because that is what
// tells a maintainer which name is wrong.
TEST_F(SettingTree, MissingPathIsAProgrammingErrorNamingIt) {
    try {
        Node("Mch.CH257.ChOn");
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Mch.CH257.ChOn"), std::string::npos) << e.what();
    }
    // Unlike NodeAtPath, FindByPath reports a missing node as null. An empty path returns the node
    // the search started from.
    EXPECT_EQ(FindByPath(&root, "Mch.CH5.freqrx"), nullptr); // names compare exactly
    EXPECT_EQ(FindByPath(&root, "Mch.CH5.FreqRx"), &Node("Mch.CH5.FreqRx"));
    EXPECT_EQ(FindByPath(&root, ""), &root);
}

} // namespace
