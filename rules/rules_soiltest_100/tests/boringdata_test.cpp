// The checks of a boring's folders against the boring exchange data file they are related to,
// and the sample numbers that the BED 2.00 reader finds in such a file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/tests/checkfixture.h"
#include "platform/win/registry.h"
#include "rules/borecheck/tests/boremasters.h"
#include "rules/rules_soiltest_100/boringdatachecker.h"
#include "rules/rules_soiltest_100/boringfilereaderex.h"
#include "rules/rules_soiltest_100/ruleschemadefstype.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace boretest;

namespace {

// A folder checker of a later module: it calls the base's checks on its own objects.
class FolderChecker : public rules_soiltest_100::BoringDataChecker {
public:
    explicit FolderChecker(IRule* rule) : BoringDataChecker(rule) {}
    bool checkData() override { return false; }
    bool checkNextData() override { return false; }
    // One map answers for serials, files and file names alike, which is enough here because the
    // tests call single checks and never run checkData.
    KeyMap& getSerialMap(unsigned) override { return m_keys; }
    KeyMap& getFileMap(unsigned) override { return m_keys; }
    KeyMap& getFileNameMap(unsigned) override { return m_keys; }

    using BoringDataChecker::checkBoringName;
    using BoringDataChecker::checkBoringSequence;
    using BoringDataChecker::checkBottomdepthAndAlldepth;
    using BoringDataChecker::checkDomesticIdo;
    using BoringDataChecker::checkDomesticKeido;
    using BoringDataChecker::checkTopdepthAndBottomdepth;
    using BoringDataChecker::getXmlDataEx;

    // "check content|result|evaluation|item name" of every finding.
    std::vector<std::string> findings()
    {
        // Findings come out in the order the checks reported them, so the tests can compare whole
        // lists.
        std::vector<std::string> out;
        for (const CheckResult& f : getCheckResults())
            out.push_back(f.kind + "|" + f.message + "|" + f.mark + "|" + f.item);
        return out;
    }

private:
    KeyMap m_keys;
};

// Gives each test its own directory, masters and started product, with two objects in it: the
// boring file and a folder related to it. Checks are called on the folder and must reach the file
// through that relation.
class BoringDataCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/soiltest100-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        // The data, config and temporary directories are moved under root before the registry is
        // reloaded and the master path is asked for.
        root = pattern;
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
        fs::create_directories(root / "config");
        // temporaryEntries iterates over this directory and would throw if it did not exist.
        fs::create_directories(root / "tmp");
        pelna::reloadRegistry();
        const fs::path masters = CoreMain::getMasterPath(PRODUCT);
        // The masters have to be on disk before the product is started from them.
        writeMasters(masters);
        product = startProduct(masters);
        rule.setProductID(PRODUCT);
        bed = makeBed(product, root / "files" / "BED0001.XML", "BED0001.XML");
        // The folder is made by the same helper as the file, so both have the record items that
        // the tests set under equal names.
        folder = makeBed(product, root / "files" / "BRG0001", "BRG0001");
        // This relation is what the object in the test without a boring file lacks.
        dynamic_cast<PelnaRelate&>(folder->getRole(ROLE_RELATE)).addRelate(bed);
    }

    void TearDown() override
    {
        // Tree nodes refer to objects, so the tree is emptied before the objects are.
        product.hierarchy->removeAll();
        product.objects->removeAll();
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed removal does not disturb the
        // test's result.
        fs::remove_all(root, ignored);
    }

    // A failed ASSERT leaves this helper only; the calling test is marked as failed but runs on.
    void set(IPelna* object, const std::string& item, const std::string& value)
    {
        ASSERT_TRUE(dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)).setData(item, value)) << item;
    }

    // Lists what remains in the temporary directory, so that a test can show a reader cleaned up
    // after itself. Searching with rfind from position 0 matches the prefix at the start of the
    // name and nowhere else.
    std::vector<std::string> temporaryEntries() const
    {
        std::vector<std::string> out;
        // the named-mutex files of the program's own guards live there too
        for (const auto& entry : fs::recursive_directory_iterator(root / "tmp"))
            if (entry.path().filename().string().rfind("pelna-mutex-", 0) != 0)
                out.push_back(entry.path().string());
        return out;
    }

    fs::path root;
    Product product;
    checktest::NullRule rule;
    IPelna* bed = nullptr;
    IPelna* folder = nullptr;
};

// The serial test uses the same structure, with serial numbers in place of names.
struct NameCase {
    const char* bed;
    const char* folder;
    bool same;
};

TEST_F(BoringDataCheck, namesAndSerialsAreComparedIgnoringCaseAtEqualLength)
{
    // The trailing blank in "BH-1 " makes the lengths differ and is not trimmed away. An empty
    // value does not match a filled one either.
    const std::vector<NameCase> cases = {{"BH-1", "BH-1", true}, {"bh-1", "BH-1", true}, {"BH-1", "BH-1 ", false},
                                         {"", "BH-1", false}};
    for (const NameCase& c : cases) {
        set(bed, "ボーリング名", c.bed);
        set(folder, "ボーリング名", c.folder);
        set(bed, "ボーリング連番", c.bed);
        set(folder, "ボーリング連番", c.folder);
        // A new checker per case starts with no findings, so results do not carry over from the
        // case before.
        FolderChecker checker(&rule);
        EXPECT_EQ(checker.checkBoringName(folder), c.same) << c.bed << "/" << c.folder;
        EXPECT_EQ(checker.checkBoringSequence(folder), c.same) << c.bed << "/" << c.folder;
        // Both items get the same pair of values, so a mismatch must yield two findings, the
        // name's first because that check runs first.
        const std::vector<std::string> expected =
            c.same ? std::vector<std::string>()
                   : std::vector<std::string>{
                         "ボーリング名|ボーリング交換用データファイルの「ボーリング名」と一致していません。|×|ボーリング名",
                         "ボーリング連番|ボーリング交換用データファイルの「ボーリング連番」と一致していません。|×|ボーリング連番"};
        EXPECT_EQ(checker.findings(), expected) << c.bed << "/" << c.folder;
    }
}

// Serial numbers written in digits are one number however many leading zeros they carry (a core
// photo's "0001" is its boring's "1"); other text is compared as the names are.
TEST_F(BoringDataCheck, serialsInDigitsAreComparedAsNumbers)
{
    // "1" and "0001" match as numbers, while "01a" and " 1" hold more than digits and fall back to
    // text, where the lengths differ. The empty string is no number, so it does not equal "0".
    const std::vector<NameCase> cases = {{"1", "0001", true},  {"0001", "1", true},  {"10", "0010", true},
                                         {"0", "000", true},   {"1", "10", false},   {"1", "2", false},
                                         {"A1", "a1", true},   {"1", "01a", false},  {"", "0", false},
                                         {"1", " 1", false}};
    for (const NameCase& c : cases) {
        set(bed, "ボーリング連番", c.bed);
        set(folder, "ボーリング連番", c.folder);
        FolderChecker checker(&rule);
        EXPECT_EQ(checker.checkBoringSequence(folder), c.same) << c.bed << "/" << c.folder;
        // The static comparison must agree with the check that reports the finding.
        EXPECT_EQ(rules_soiltest_100::BoringDataChecker::sameSerial(c.bed, c.folder), c.same) << c.bed << "/" << c.folder;
        EXPECT_EQ(checker.findings().size(), c.same ? 0u : 1u) << c.bed << "/" << c.folder;
    }
}

// A false result has two forms: a mismatch leaves a finding, but an object with nothing to compare
// against leaves none. A caller that looks at the findings alone would miss the second.
TEST_F(BoringDataCheck, anObjectWithoutItsBoringFileFailsWithoutAFinding)
{
    // Made like the fixture's folder but related to nothing.
    IPelna* alone = makeBed(product, root / "files" / "BRG0002", "BRG0002");
    FolderChecker checker(&rule);
    EXPECT_FALSE(checker.checkBoringName(alone));
    EXPECT_FALSE(checker.checkBoringSequence(alone));
    EXPECT_FALSE(checker.checkBottomdepthAndAlldepth(alone, "5", "下端深度"));
    EXPECT_TRUE(checker.findings().empty());
}

struct DepthCase {
    const char* top;
    const char* bottom;
    bool passes;
};

TEST_F(BoringDataCheck, aBottomDepthIsNotAboveItsTop)
{
    // Equal depths pass, and so do two empty ones. "abc" over "-1" shows that text which is no
    // number does not let a negative bottom depth through.
    const std::vector<DepthCase> cases = {{"5", "5", true}, {"5", "4.9", false}, {"", "", true}, {"1.5", "10", true},
                                          {"abc", "-1", false}};
    for (const DepthCase& c : cases) {
        FolderChecker checker(&rule);
        // The third argument comes back as the item name of the finding, while its check content
        // stays the same.
        EXPECT_EQ(checker.checkTopdepthAndBottomdepth(c.top, c.bottom, "試験下端深度"), c.passes) << c.top << "/" << c.bottom;
        EXPECT_EQ(checker.findings(),
                  c.passes ? std::vector<std::string>()
                           : std::vector<std::string>{"下端深度|下端深度は上端深度以上でなければいけません。|×|試験下端深度"});
    }
}

struct CoordinateCase {
    const char* value;
    bool passes;
};

// The bounds belong to the allowed range: latitude 20.42056 and 45.55527 pass, and a step of one
// in the last digit outwards fails. Longitude behaves the same at 122.934 and 153.9866. An empty
// value passes as not entered, whereas the text "x" is out of range.
TEST_F(BoringDataCheck, coordinatesLieInsideTheBoundsOfJapan)
{
    // Latitude and longitude share this message; the check content and item name tell them apart.
    const char* outside = "経度または緯度が、日本の国土を含む境界座標の範囲外となっています。";
    for (const CoordinateCase& c : std::vector<CoordinateCase>{
             {"20.42055", false}, {"20.42056", true}, {"45.55527", true}, {"45.55528", false}, {"", true}, {"x", false}}) {
        FolderChecker checker(&rule);
        EXPECT_EQ(checker.checkDomesticIdo(c.value), c.passes) << c.value;
        EXPECT_EQ(checker.findings(), c.passes ? std::vector<std::string>()
                                               : std::vector<std::string>{std::string("緯度|") + outside + "|×|緯度"});
    }
    for (const CoordinateCase& c : std::vector<CoordinateCase>{
             {"122.933", false}, {"122.934", true}, {"153.9866", true}, {"153.9867", false}, {"", true}}) {
        FolderChecker checker(&rule);
        EXPECT_EQ(checker.checkDomesticKeido(c.value), c.passes) << c.value;
        EXPECT_EQ(checker.findings(), c.passes ? std::vector<std::string>()
                                               : std::vector<std::string>{std::string("経度|") + outside + "|×|経度"});
    }
}

TEST_F(BoringDataCheck, aBottomDepthDoesNotPassTheBoringsDrilledLength)
{
    set(bed, "掘進長", "20.00");
    // One checker serves the three depth checks, so its findings add up until they are compared.
    FolderChecker checker(&rule);
    // "20" against "20.00" passes, so the depths are compared as numbers and the limit itself is
    // allowed.
    EXPECT_TRUE(checker.checkBottomdepthAndAlldepth(folder, "20", "試験下端深度"));
    EXPECT_FALSE(checker.checkBottomdepthAndAlldepth(folder, "20.5", "試験下端深度"));
    set(bed, "掘進長", "");
    // An empty drilled length sets no limit, so even 99 passes.
    EXPECT_TRUE(checker.checkBottomdepthAndAlldepth(folder, "99", "試験下端深度"));
    // The single finding is that of 20.5, which proves that the two passing calls added nothing.
    EXPECT_EQ(checker.findings(),
              std::vector<std::string>{"下端深度|下端深度はBORING.XMLの総掘進長以下でなければいけません。|×|試験下端深度"});
    set(bed, "掘進長", "12.5");
    // Item 1013 returns the drilled length set just before; the second call covers an item that
    // yields 0.0.
    EXPECT_DOUBLE_EQ(checker.getXmlDataEx(bed, 1013), 12.5);
    EXPECT_DOUBLE_EQ(checker.getXmlDataEx(bed, 1009), 0.0);
}

TEST_F(BoringDataCheck, theReaderListsAndFindsTheSampleNumbersOfTheFile)
{
    std::string text = cleanBed("2.00");
    // The cut runs from the indentation of the opening tag to the line break after the closing
    // one, so copies can be joined as whole lines.
    const std::size_t start = text.find("    <試料採取>");
    const std::size_t end = text.find("</試料採取>", start) + std::string("</試料採取>\n").size();
    const std::string sample = text.substr(start, end - start);
    // Makes a copy of the sample block with another number. The number T-1 must stand in the
    // template, since replace throws when find returns npos.
    auto numbered = [&sample](const char* number) {
        std::string copy = sample;
        const std::string from = "<試料採取_試料番号>T-1</試料採取_試料番号>";
        copy.replace(copy.find(from), from.size(), std::string("<試料採取_試料番号>") + number + "</試料採取_試料番号>");
        return copy;
    };
    // Number 2 is there twice on purpose: the list must keep duplicates and file order, giving a
    // count of 3.
    text.replace(start, end - start, numbered("1") + numbered("2") + numbered("2"));
    // Overwrites the file behind the fixture's object, in Shift_JIS; the object itself stays as it
    // is.
    writeFile(root / "files" / "BED0001.XML", toShiftJis(text));

    std::list<std::string> numbers;
    EXPECT_EQ(rules_soiltest_100::BoringFileReaderEx(bed).getSampleNumberList(numbers), 3u);
    EXPECT_EQ(numbers, (std::list<std::string>{"1", "2", "2"}));
    // A new reader for each question keeps one call from leaning on the state of another.
    EXPECT_TRUE(rules_soiltest_100::BoringFileReaderEx(bed).existSampleNumber("2"));
    EXPECT_FALSE(rules_soiltest_100::BoringFileReaderEx(bed).existSampleNumber("3"));
    EXPECT_EQ(temporaryEntries(), std::vector<std::string>());

    // Half of the text is no well-formed XML. The reader must then report no numbers, not even the
    // "1" it found before, and still leave no temporary file.
    writeFile(root / "files" / "BED0001.XML", toShiftJis(text.substr(0, text.size() / 2)));
    numbers.clear();
    EXPECT_EQ(rules_soiltest_100::BoringFileReaderEx(bed).getSampleNumberList(numbers), 0u);
    EXPECT_FALSE(rules_soiltest_100::BoringFileReaderEx(bed).existSampleNumber("1"));
    EXPECT_EQ(temporaryEntries(), std::vector<std::string>());
}

}  // namespace

namespace {

TEST(SoilTestResources, theFolderCommandsAreNamedAndTheTreeMenuListsFourOfThem)
{
    // GetModuleHandle finds a module that is already loaded and does not load one, so the module
    // must be in the process before this test runs.
    HMODULE module = ::GetModuleHandle("rules_soiltest_100.so");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(pelna::loadString(module, 36865), "電子データシートフォルダ（既設孔）を登録\n電子データシートフォルダ（既設孔）を登録");
    EXPECT_EQ(pelna::loadString(module, 36869), "電子データシートフォルダを登録");
    // The command that removes a boring's folder has no text, unlike the one that registers it.
    EXPECT_FALSE(pelna::hasString(module, 36870));
    // 28672 is 0x7000, the number under which the rule registers its tree menu.
    HMENU menu = ::LoadMenu(module, 28672);
    ASSERT_NE(menu, nullptr);
    // LoadMenu returns a bar; the entries of the context menu sit in its first popup.
    HMENU popup = ::GetSubMenu(menu, 0);
    ASSERT_NE(popup, nullptr);
    std::vector<UINT> ids;
    for (int i = 0; i < ::GetMenuItemCount(popup); ++i)
        ids.push_back(::GetMenuItemID(popup, i));
    // The order counts: both registrations come first, then both removals. The two boring
    // commands, 36869 and 36870, are not offered here.
    EXPECT_EQ(ids, (std::vector<UINT>{36865, 36867, 36866, 36868}));
    ::DestroyMenu(menu);
    // Folder records store this number, so changing it would make existing records mean another
    // kind.
    EXPECT_EQ(rules_soiltest_100::RuleSchemaDefsType::SITE, 3);
}

}  // namespace
