// The soil-test module 1.20's own parts that need no project: the object registry and the
// data-sheet DTD list of the image writer, the command builder, the folder kinds told from names
// and counted in a walk, the photo number characters and the store folder's relate rule.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/runtime/pelnatype.h"
#include "core/tests/checkfixture.h"
#include "framework/kernel/icommand.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "rules/rules_soiltest_120/extensioncommand.h"
#include "rules/rules_soiltest_120/namingrule.h"
#include "rules/rules_soiltest_120/relate.h"
#include "rules/rules_soiltest_120/rule.h"

namespace {

using rules_soiltest_120::Rule;

TEST(SoilTest120Registry, KeysNeedAFullStopAfterTheFirstCharacterAndALaterEntryReplaces)
{
    Rule* rule = Rule::getInstance();
    // The registry hangs on the one shared Rule instance, so entries outlive the test that made
    // them. Clearing first makes the lookups below see this test's entries alone.
    rule->clearIPelna();
    // Made-up addresses that the test compares but never dereferences; two different values show
    // which entry a lookup returned. They must not stay in the shared registry, hence the clear at
    // the end.
    auto* first = reinterpret_cast<brisco::IPelna*>(0x1000);
    auto* second = reinterpret_cast<brisco::IPelna*>(0x2000);
    // An empty key and a key that starts with a full stop are refused, while a key with no full
    // stop at all, such as NODOT, is taken.
    EXPECT_FALSE(rule->setIPelna("", first));
    EXPECT_FALSE(rule->setIPelna(".DTD", first));
    EXPECT_TRUE(rule->setIPelna("NODOT", first));
    EXPECT_TRUE(rule->setIPelna("T_IND_02.DTD", first));
    EXPECT_EQ(rule->findIPelna("T_IND_02.DTD"), first);
    // Setting a key again succeeds and replaces the pointer, leaving the other key's entry
    // untouched.
    EXPECT_TRUE(rule->setIPelna("T_IND_02.DTD", second));
    EXPECT_EQ(rule->findIPelna("T_IND_02.DTD"), second);
    EXPECT_EQ(rule->findIPelna("NODOT"), first);
    // Lookups are case-sensitive, and a key that was not set gives null.
    EXPECT_EQ(rule->findIPelna("t_ind_02.dtd"), nullptr);
    EXPECT_EQ(rule->findIPelna("NEVER"), nullptr);
    rule->clearIPelna();
    EXPECT_EQ(rule->findIPelna("NODOT"), nullptr);
}

class SoilTest120DtdList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/soil120dtd-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // False means that either the load or the list building failed; the caller cannot tell which.
    bool listFrom(const std::string& body)
    {
        const std::filesystem::path file = folder / "GRNDTST.XML";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the load below reads it.
        std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><GRNDTEST>" << body << "</GRNDTEST>";
        XmlDOMDocument<> document;
        if (!document.load(file.string(), false))
            return false;
        return Rule::getInstance()->setDTDlist(document);
    }

    // An empty folderName leaves the folder element out altogether instead of writing an empty
    // one.
    static std::string entry(const std::string& folderName, const std::string& file, const std::string& dtd)
    {
        return "<試験情報>" + (folderName.empty() ? std::string() : "<フォルダ名>" + folderName + "</フォルダ名>") +
               "<各種試験情報><データシート交換用データファイル名>" + file +
               "</データシート交換用データファイル名><datasheet_dtd_filename>" + dtd +
               "</datasheet_dtd_filename></各種試験情報></試験情報>";
    }

    std::filesystem::path folder;
};

TEST_F(SoilTest120DtdList, EachExchangeFileGivesTheDtdOfItsFolderAndTheFirstOfAStemWins)
{
    // The entry without a folder stands before the BRG0002 one, so finding A1205_02.DTD later
    // proves that the scan passed over it.
    ASSERT_TRUE(listFrom(entry("BRG0001", "TS001001.XML", "T_GRP_02.DTD") +
                         entry("BRG0001", "TS001002.XML", "T_GRP_02.DTD") + entry("", "TS009001.XML", "A1202_02.DTD") +
                         entry("BRG0002", "TS001001.XML", "A1205_02.DTD")));
    Rule* rule = Rule::getInstance();
    struct Case {
        const char* file;
        const char* folder;
        const char* dtd;
    };
    // A lookup needs both file and folder: TS001001.XML gives T_GRP_02.DTD in BRG0001,
    // A1205_02.DTD in BRG0002 and empty text in BRG0003, which has no entry.
    const Case cases[] = {
        {"TS001001.XML", "BRG0001", "T_GRP_02.DTD"},
        // The second file of the same stem in the same folder is not listed.
        {"TS001002.XML", "BRG0001", ""},
        {"TS001001.XML", "BRG0002", "A1205_02.DTD"},
        {"TS001001.XML", "BRG0003", ""},
        // An entry without its folder name adds nothing and the scan goes on.
        {"TS009001.XML", "", ""},
        {"", "BRG0001", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rule->getDTDName(c.file, c.folder), c.dtd) << c.file << " in " << c.folder;
    // Each list starts afresh.
    ASSERT_TRUE(listFrom(""));
    // A document without entries still succeeds and drops the earlier list, so the lookup that
    // gave T_GRP_02.DTD now gives empty text.
    EXPECT_EQ(rule->getDTDName("TS001001.XML", "BRG0001"), "");
}

TEST(SoilTest120Commands, TheImageItemsAndUnknownIdsMakeNoCommand)
{
    // 36864 and 36873 sit directly on either side of the accepted range 36865 to 36872, so a bound
    // moved by one shows up here.
    for (unsigned id : {36873u, 36874u, 36864u, 36875u, 0u})
        EXPECT_EQ(std::unique_ptr<veltro::ICommand>(rules_soiltest_120::createExtentionCommand(id)), nullptr) << id;
    for (unsigned id = 36865; id <= 36872; ++id) {
        std::unique_ptr<veltro::ICommand> command(rules_soiltest_120::createExtentionCommand(id));
        ASSERT_NE(command, nullptr) << id;
        EXPECT_EQ(command->getType().commandId, id);
        EXPECT_TRUE(command->getType().isUndoable());
    }
}

// The naming rule's steps, open to the test.
class OpenNaming : public rules_soiltest_120::NamingRule {
public:
    using NamingRule::changeNumber;
    using NamingRule::NamingRule;
};

TEST(SoilTest120Names, PhotoNumbersRunThroughDigitsThenLettersAndStopAt36)
{
    checktest::NullRule rule;
    OpenNaming naming(&rule);
    // From 10 on the letter is A plus the number less 10, so 35 gives Z; 36 and above give empty
    // text.
    const std::pair<unsigned, const char*> cases[] = {{0, "0"}, {1, "1"}, {9, "9"}, {10, "A"}, {35, "Z"}, {36, ""}, {100, ""}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(naming.changeNumber(number), text) << number;
}

TEST(SoilTest120Names, TheFolderKindIsToldFromTheName)
{
    checktest::NullRule rule;
    rules_soiltest_120::NamingRule naming(&rule);
    struct Case {
        const char* name;
        int kind;
    };
    // A letter after the digits turns kind 1 into kind 2; names matching no pattern, a file name
    // among them, give 0.
    const Case cases[] = {{"BRG0003", 1}, {"BRG0003A", 2}, {"SIT0001", 3}, {"TESTPIC", 0}, {"TS001001.PDF", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(naming.getFolderType(std::string(c.name))), c.kind) << c.name;
}

TEST(SoilTest120Relate, AStoreFolderTakesNoPartInARelateOperation)
{
    checktest::NullRule rule;
    rules_soiltest_120::Relate relate(&rule, nullptr);
    // 5033 is refused while its direct neighbour 5032, the exchange file, and 5039, the photo,
    // pass.
    EXPECT_FALSE(relate.action(5033));
    for (unsigned type : {5019u, 5032u, 5039u, 5018u})
        EXPECT_TRUE(relate.action(type)) << type;
    EXPECT_TRUE(relate.afterRelateAction(nullptr));
}

}  // namespace
