// Delivery names of the levelling kind and the choices the grid offers for its records.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "levelfixture.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/namingrule.h"

using namespace brisco;
using leveltest::PRODUCT;

namespace {

IRule* levelling()
{
    // The library's entry comes back without its type, so the compiler cannot check this cast: it
    // must match the real signature, a function without arguments returning IRule*.
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, 6019));
    return getRules();
}

// Runs the fixture once per edition. The constructor may call GetParam because the test framework
// sets the parameter before it creates the object.
class LevelNaming : public leveltest::LevelFixture, public ::testing::WithParamInterface<leveltest::Edition> {
protected:
    LevelNaming() : LevelFixture(GetParam()) {}
    std::string version() const { return GetParam().name; }
};

TEST_P(LevelNaming, theNumberRunOfAPatternTakesTheNumberWithLeadingZeros)
{
    rules_level_100::NamingRule naming(levelling());
    struct Case {
        const char* pattern;
        unsigned number;
        const char* name;
    };
    // The replaced part reaches from the first # to the last: "#X#" is three wide, so 12 becomes
    // 012 and the X is lost. A number wider than its run is not cut, "?" stays as it is, and a
    // pattern without # gives an empty name.
    for (const Case& c : {Case{"ABC###.TXT", 7, "ABC007.TXT"}, Case{"AB#X#", 12, "AB012"}, Case{"S?##", 3, "S?03"},
                          Case{"A##", 123, "A123"}, Case{"NONE", 1, ""}}) {
        EXPECT_EQ(naming.getRegulationString(c.pattern, c.number), c.name) << c.pattern;
    }
}

TEST_P(LevelNaming, resultFilesTakeTheirEntrysCodeAndKeepANameTheUserChangedUntilAnEditRenamesThem)
{
    // Two subdivisions are needed, since the entry goes into the folder SUIJUN_B of the second.
    ASSERT_NE(addSubdivision(), nullptr);
    ASSERT_NE(addSubdivision(), nullptr);
    IPelna* entry = addEntry(folder(6028, "SUIJUN_B"), "成果表");
    ASSERT_NE(entry, nullptr);
    IPelna* files[3] = {};
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(files[i] = addFile(entry, "f" + std::to_string(i) + ".tif"), nullptr);
    EXPECT_EQ(files[2]->getImageName(), "SDBSH003.TIF");

    rules_level_100::NamingRule naming(levelling());
    // Written straight into the record without a command, so no rule reacts to the change. "XYZ01"
    // does not start like "SDBSH", which is why the next lookup keeps it.
    reporttest::recordOf(files[0]).setData("測量成果ファイル名", "XYZ01.TIF");
    EXPECT_EQ(naming.getSaikubunFileName(files[0]), "XYZ01.TIF");
    // The naming object got its rule from an earlier levelling() call, so the flag set here
    // reaches it only if both calls return the same rule.
    auto& rule = dynamic_cast<rules_level_100::LevelRule&>(*levelling());
    rule.setGlobalFlag(true);
    // The file's own extension; the delivery name is upper-cased by the core.
    EXPECT_EQ(naming.getSaikubunFileName(files[0]), "SDBSH001.tif");
    // The flag serves one lookup: producing the new name has switched it off again.
    EXPECT_FALSE(rule.getGlobalFlag());

    // A subdivision record whose name ends in no code names no file.
    all(6022).back()->getName() = "水準測量0";
    EXPECT_EQ(naming.getSaikubunFileName(files[1]), "");

    // 1.00 and 2.00 give an entry still named "新規…" no file names; 1.10 does not look.
    all(6022).back()->getName() = "水準測量B";
    entry->getName() = "新規成果表";
    // The upper-case extension shows that 1.10 returns the stored name here, not one built anew
    // from the file's own ".tif".
    EXPECT_EQ(naming.getSaikubunFileName(files[1]), version() == "V110" ? "SDBSH002.TIF" : "")
        << "the class row of that name is missing: the stored name stays";
}

// A stored name is renumbered only while it starts as its pattern does: the first five
// characters, a double-byte character counted once.
class HeadNaming : public rules_level_100::NamingRule {
public:
    using NamingRule::NamingRule;
    using NamingRule::nameHead;
};

TEST_P(LevelNaming, theStartOfAStoredNameIsItsFirstFiveCharacters)
{
    HeadNaming naming(levelling());
    EXPECT_EQ(naming.nameHead("SDBSH001.TIF"), "SDBSH");
    // Four double-byte characters and the A make five. Counting five bytes would stop inside the
    // third character.
    EXPECT_EQ(naming.nameHead("水準測量A001.TIF"), "水準測量A");
    EXPECT_EQ(naming.nameHead("SD"), "SD");
}

TEST_P(LevelNaming, subdivisionRecordsAreNamedByTheirPlaceUpTo35)
{
    // These three come from the command and get their names on registering; the 33 below are made
    // directly as "x", so the rule has to be asked for theirs.
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(addSubdivision(), nullptr);
    EXPECT_EQ(names(6022), (std::vector<std::string>{"水準測量A", "水準測量B", "水準測量C"}));
    rules_level_100::NamingRule naming(levelling());
    // The 36th would have no code.
    IPelna* kind = first(6019);
    std::vector<IPelna*> more;
    for (int i = 0; i < 33; ++i)
        more.push_back(make(6022, all(6022).front()->getType().roleType, kind, "x"));
    // Three records plus 32 make this the 35th, the last with a code, which fits 26 letters
    // followed by the digits 1 to 9. The next index is the 36th.
    EXPECT_EQ(naming.getSaikubunVirtualFileName(more[31]), "水準測量9");
    EXPECT_EQ(naming.getSaikubunVirtualFileName(more[32]), "");
}

TEST_P(LevelNaming, theGridOffersTheLevellingChoices)
{
    // The location record comes first so that 測量区域No has a number to offer below.
    ASSERT_NE(addArea(), nullptr);
    IPelna* record = addSubdivision();
    ASSERT_NE(record, nullptr);
    std::unique_ptr<IComboSelectDataCreater> choices(levelling()->createComboSelectDataCreater());
    std::list<SelectListItem> out;
    const auto values = [&](IPelna* object, const std::string& element) {
        // The same list serves all lookups, so getSelectList has to replace its content; if it
        // appended, later checks would also see earlier choices.
        choices->getSelectList(object, element, out);
        std::vector<std::string> found;
        for (const SelectListItem& item : out)
            found.push_back(item.data + "=" + item.display);
        return found;
    };
    // The subdivision is fixed once the WORK path is there (1.10 on); 1.00 offers the current one.
    EXPECT_EQ(values(record, "測量細区分"),
              version() == "V100" ? std::vector<std::string>{"水準測量A=水準測量A"} : std::vector<std::string>{});
    // The second choice has empty data and just a label, so it joins to "=設定無し".
    EXPECT_EQ(values(record, "測量成果フォルダパス名"),
              (std::vector<std::string>{"SURVEY/SUIJUN/DATA/SUIJUN_A=SURVEY/SUIJUN/DATA/SUIJUN_A", "=設定無し"}));
    EXPECT_EQ(values(record, "測量区域No"), std::vector<std::string>{"1=1"});
    if (version() == "V200") {
        EXPECT_EQ(values(record, "その他データフォルダパス名"),
                  (std::vector<std::string>{"SURVEY/SUIJUN/OTHRS=SURVEY/SUIJUN/OTHRS", "=設定無し"}));
    }
    IPelna* entry = addEntry(folder(6031), "精度管理表");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(values(entry, "測量細区分情報"), std::vector<std::string>{"水準測量A=水準測量A"});
    EXPECT_EQ(values(entry, "測量成果名称"),
              (std::vector<std::string>{"精度管理表=精度管理表", "その他資料=その他資料"}));
    // The same element offers other names here than for the entry above: the choices follow the
    // folder type that the entry was registered into, 6024 instead of 6031.
    IPelna* work = addEntry(folder(6024), "観測手簿");
    EXPECT_EQ(values(work, "測量成果名称"),
              (std::vector<std::string>{"観測手簿=観測手簿", "観測記簿=観測記簿", "計算簿=計算簿"}));
}

// The edition name becomes the suffix of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Editions, LevelNaming,
                         ::testing::Values(leveltest::LEVEL_100, leveltest::LEVEL_110, leveltest::LEVEL_200),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
