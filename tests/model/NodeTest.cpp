/*
 * Settles the contract of the nodes that hold the radio's settings and of the builder that creates
 * them in a manager's array. Number nodes translate between a number and its text and clamp to a
 * range; strings and plain groups share the same interface but ignore what does not suit them.
 * Parents keep children as plain pointers in the order of adding, so a node has to outlive its
 * parents' use of it. Setting a number or a text leaves the change mark alone, while SetValue,
 * SetModified and CopyFrom set it; it can be asked for or cleared over a whole subtree.
 */
#include "model/Node.h"
#include "model/ModelManager.h"
#include "model/T7ZRRadioDataManager.h"
#include "model/TreeBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class NumNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        node.AddText(0, "OFF");
        node.AddText(1, "ON");
    }
    CNumNode node{"Scan", 0, 0, 0, 255};
};

TEST_F(NumNodeTest, SetTextMatchesExactlyAndLeavesOtherTextsAlone) {
    node.SetText("ON");
    EXPECT_EQ(node.GetInt(), 1);
    // The node stays at 1 through the whole loop: different case, a trailing blank and an empty
    // text count as no match, and 2 is not read as a number.
    for (const char* other : {"on", "On", "OFF ", "", "2"}) {
        node.SetText(other);
        EXPECT_EQ(node.GetInt(), 1) << '"' << other << '"';
    }
    node.SetText("OFF");
    EXPECT_EQ(node.GetInt(), 0);
}

TEST_F(NumNodeTest, SetIntClampsAndAValueWithoutTextShowsNothing) {
    node.SetInt(300);
    EXPECT_EQ(node.GetInt(), 255);
    node.SetInt(-5);
    EXPECT_EQ(node.GetInt(), 0);
    node.SetInt(7);
    EXPECT_EQ(node.GetText(), "");
    node.SetInt(1);
    EXPECT_EQ(node.GetText(), "ON");
    EXPECT_FALSE(node.IsModified()) << "value changes are not change marks";
}

TEST_F(NumNodeTest, SetTextClampsTheTableValue) {
    CNumNode narrow("Moni", 0, 0, 0, 3);
    // The table may hold a value outside the range: 9 is found by its text, then clamped to 3.
    narrow.AddText(9, "Nine");
    narrow.SetText("Nine");
    EXPECT_EQ(narrow.GetInt(), 3);
}

TEST_F(NumNodeTest, CopyFromAddsTheSourceTextsButNotItsValue) {
    CNumNode source("Src", 9, 9, 0, 20);
    source.AddText(5, "ON");
    source.AddText(9, "Nine");
    node.SetInt(1);
    // Entries merge by text, so ON moves from 1 to 5 while the node's own value stays 1.
    node.CopyFrom(source);
    EXPECT_EQ(node.GetName(), "Src");
    EXPECT_EQ(node.GetInt(), 1) << "value part not copied";
    EXPECT_EQ(node.GetMax(), 255) << "range not copied";
    ASSERT_NE(node.FindText("ON"), nullptr);
    EXPECT_EQ(*node.FindText("ON"), 5) << "an entry with the same text is overwritten";
    ASSERT_NE(node.FindText("Nine"), nullptr);
    EXPECT_TRUE(node.IsModified());
}

TEST(BitNode, IsZeroToOne) {
    CBitNode bit("AutTx");
    EXPECT_EQ(bit.GetInt(), 0);
    bit.SetInt(2);
    EXPECT_EQ(bit.GetInt(), 1);
    bit.SetInt(-1);
    EXPECT_EQ(bit.GetInt(), 0);
}

TEST(StringNode, StoresWholeTextsWithoutTrailingWhiteSpace) {
    CStringNode text("Text");
    text.SetString("ABC   ");
    EXPECT_EQ(text.GetString(), "ABC");
    std::string thirty(30, 'x');
    text.SetText(thirty);
    EXPECT_EQ(text.GetText(), thirty);
    text.SetString("  lead\t\r\n");
    EXPECT_EQ(text.GetString(), "  lead");
    // Bytes of the image's 8-bit character set are kept as they are.
    text.SetString("\xA0\x7F");
    EXPECT_EQ(text.GetString(), "\xA0\x7F");
    text.SetInt(5);
    EXPECT_EQ(text.GetText(), "\xA0\x7F");
    CStringNode initial("Name", "Hello  ");
    EXPECT_EQ(initial.GetString(), "Hello");
}

TEST(Node, PlainGroupIgnoresValuesAndShowsItsName) {
    CNode group("Mch");
    group.SetInt(5);
    group.SetText("x");
    EXPECT_EQ(group.GetText(), "Mch");
    EXPECT_EQ(group.GetInt(), 0);
    EXPECT_EQ(group.GetTag(), -1);
    CNode root(nullptr);
    EXPECT_EQ(root.GetName(), "");
}

TEST(Node, ChildLookupIsExactAndFirstMatchWins) {
    CNode parent("P");
    CNode a("Tone1"), b("Tone1"), c("tone2");
    parent.AddChild(&a);
    parent.AddChild(&b);
    parent.AddChild(&c);
    EXPECT_EQ(parent.GetChild("Tone1"), &a);
    EXPECT_EQ(parent.GetChild("tone1"), nullptr);
    EXPECT_EQ(parent.GetChild("Tone2"), nullptr);
    EXPECT_EQ(parent.GetChild("tone2"), &c);
    EXPECT_EQ(parent.GetChild(""), nullptr);
    EXPECT_EQ(parent.FindChildPosition("tone2"), 2);
    // The position is a cursor that moves past the child returned; at 3, the number of children,
    // the walk ends with null.
    size_t position = 1;
    EXPECT_EQ(parent.GetNextChild(position), &b);
    EXPECT_EQ(position, 2u);
    position = 3;
    EXPECT_EQ(parent.GetNextChild(position), nullptr);
}

TEST(Node, CopyFromSharesChildrenAndStampsLevelAndSerial) {
    CNode source("Src"), destination("Dst");
    CNode x("X"), y("Y"), own("Own");
    source.AddChild(&x);
    source.AddChild(&y);
    source.SetTag(4);
    destination.AddChild(&own);
    int counterBefore = g_nodeCounter;
    CNode later("Later");
    EXPECT_EQ(g_nodeCounter, counterBefore + 1);
    EXPECT_EQ(later.GetSerial(), g_nodeCounter);

    // Appends the source's children behind the destination's own. Only pointers are copied, so x
    // and y now hang under both nodes.
    destination.Assign(source);
    EXPECT_EQ(destination.Children(), (std::vector<CNode*>{&own, &x, &y}));
    EXPECT_EQ(source.Children().size(), 2u);
    EXPECT_EQ(destination.GetName(), "Src");
    EXPECT_EQ(destination.GetTag(), 4);
    EXPECT_EQ(destination.GetLevel(), source.GetLevel() + 1);
    // destination was made before several other nodes, so equality with the counter shows that its
    // serial was stamped anew.
    EXPECT_EQ(destination.GetSerial(), g_nodeCounter);
    EXPECT_TRUE(destination.IsModified());

    // A node that copies itself doubles its list instead of reading past it.
    source.CopyFrom(source);
    EXPECT_EQ(source.Children(), (std::vector<CNode*>{&x, &y, &x, &y}));
}

TEST(Node, ChangeMarksOnlyEverSet) {
    CNode root(nullptr), child("C"), grandchild("G"), other("O");
    root.AddChild(&child);
    root.AddChild(&other);
    child.AddChild(&grandchild);
    EXPECT_FALSE(root.IsModifiedTree());
    grandchild.SetValue(3);
    EXPECT_TRUE(grandchild.IsModified());
    EXPECT_TRUE(root.IsModifiedTree());
    EXPECT_FALSE(root.IsModifiedTree(&other));
    EXPECT_FALSE(root.IsModified());

    other.SetModified(0); // any call leaves the mark set
    EXPECT_TRUE(other.IsModified());
    CNode fresh("F"), sub("S");
    fresh.AddChild(&sub);
    // The given node replaces the root as starting point: fresh is not in the root's tree, and the
    // root gets no mark.
    root.SetModifiedTree(0, &fresh);
    EXPECT_TRUE(sub.IsModified());
    EXPECT_FALSE(root.IsModified());
}

TEST(Node, ClearModifiedTreeClearsTheWholeSubtreeOnly) {
    CNode root(nullptr), child("C"), grandchild("G"), other("O");
    root.AddChild(&child);
    child.AddChild(&grandchild);
    grandchild.SetValue(3);
    root.SetModified(1);
    // other is never added to the root, so it lies outside the subtree to be cleared.
    other.SetModified(1);
    root.ClearModifiedTree();
    EXPECT_FALSE(root.IsModifiedTree());
    EXPECT_FALSE(grandchild.IsModified());
    EXPECT_TRUE(other.IsModified()) << "a node outside the subtree keeps its mark";
}

TEST(Node, NumberNodeKeepsItsOwnValueApartFromItsNumber) {
    CNumNode num("N", 3, 0, 0, 10);
    CNode& asNode = num;
    EXPECT_EQ(asNode.GetInt(), 3);
    EXPECT_EQ(asNode.GetValue(), 0) << "the node part's own value";
    // SetValue reaches the node part, where it sets the change mark, and not the number: GetInt
    // still answers 3 through the base reference.
    asNode.SetValue(8);
    EXPECT_EQ(asNode.GetInt(), 3);
    EXPECT_TRUE(num.IsModified());
}

// The builder makes nodes into a radio data manager's node array without building its tree.
class TreeBuilderTest : public ::testing::Test {
protected:
    // Members are built in the order of these lines: manager needs model and defaults, and builder
    // needs manager, so each must stay above its user.
    CT7ZRModelManager model;
    CDefaultDataManager defaults;
    CT7ZRRadioDataManager manager{model, defaults};
    CTreeBuilder builder{manager};
};

TEST_F(TreeBuilderTest, NodesJoinTheArrayAndTheirParentInOrder) {
    CNode* group = builder.Group(nullptr, "ContTon");
    // A builder pair is text then value, the reverse of AddText.
    CNumNode* num = builder.Num(group, "CTonRx", 1000, 1000, 0, 5000, {{"OFF", 1000}});
    CBitNode* bit = builder.Bit(group, "Sel", {{"OFF", 0}, {"ON", 1}});
    CStringNode* text = builder.Str(group, "Text", "ab ");
    ASSERT_EQ(manager.NodeCount(), 4u);
    // The array is flat and keeps creation order whatever the depth; the parents' lists only refer
    // to its nodes.
    EXPECT_EQ(manager.Nodes()[0].get(), group);
    EXPECT_EQ(manager.Nodes()[3].get(), text);
    EXPECT_EQ(manager.GetRoot()->Children(), (std::vector<CNode*>{group}));
    EXPECT_EQ(group->Children(), (std::vector<CNode*>{num, bit, text}));
    EXPECT_EQ(num->GetText(), "OFF");
    EXPECT_EQ(bit->GetText(), "OFF");
    EXPECT_EQ(text->GetString(), "ab");
}

TEST_F(TreeBuilderTest, ToneTableGivesEveryToneOneText) {
    CNumNode* tone = builder.Num(nullptr, "CTonTx", 1000, 1000, 0, 5000);
    CTreeBuilder::AddToneTable(*tone);
    // Values 0 to 50 are tones, 51 is USER and 1000 is OFF, which makes 53.
    ASSERT_EQ(tone->Texts().size(), 53u);
    // 2023 and 3777 lie within 0 to 5000 and so are kept, but they have no text.
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "67.0"},   {12, "97.4"},  {13, "100.0"}, {24, "146.2"}, {25, "151.4"},
                 {36, "186.2"}, {37, "189.9"}, {48, "241.8"}, {49, "250.3"}, {50, "254.1"},
                 {51, "USER"},  {1000, "OFF"}, {2023, ""},    {3777, ""}};
    for (const auto& c : cases) {
        tone->SetInt(c.value);
        EXPECT_EQ(tone->GetText(), c.text) << c.value;
    }
    tone->SetText("88.5");
    EXPECT_EQ(tone->GetInt(), 9);
}

TEST_F(TreeBuilderTest, OffNumbers) {
    CNumNode* node = builder.Num(nullptr, "ScrmCode", 0, 0, 0, 255);
    CTreeBuilder::AddOffNumbers(*node, 8);
    // OFF for 0 and the texts 1 to 8.
    EXPECT_EQ(node->Texts().size(), 9u);
    EXPECT_EQ(node->GetText(), "OFF");
    node->SetText("8");
    EXPECT_EQ(node->GetInt(), 8);
}

TEST_F(TreeBuilderTest, TwoTextsForOneValueAreRefused) {
    try {
        // ON and 1 both claim value 1, so the value would have no single text to show; the message
        // must name the node.
        builder.Num(nullptr, "TOT", 0, 0, 0, 255, {{"OFF", 0}, {"ON", 1}, {"1", 1}});
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("TOT"), std::string::npos) << e.what();
    }
}

} // namespace
