// The checks of a soil-test object against its boring's exchange data: each rule's finding word
// for word (check content, result, mark, item), the bounds that pass and those that fail, and
// the comparisons with the BED file a registered boring's folder is related to.

#include "rules/rules_soiltest_120/tests/soiltest120fixture.h"

#include <tuple>

#include "core/tests/checkfixture.h"
#include "rules/rules_soiltest_120/boringdatachecker.h"
#include "rules/rules_soiltest_120/rule.h"

namespace {

using namespace soiltest120;

// The checker's operations, open to the test.
class OpenChecker : public rules_soiltest_120::BoringDataChecker {
public:
    using BoringDataChecker::BoringDataChecker;
    using BoringDataChecker::checkBoringName;
    using BoringDataChecker::checkBoringSequence;
    using BoringDataChecker::checkBottomdepthAndAlldepth;
    using BoringDataChecker::checkDomesticByo;
    using BoringDataChecker::checkDomesticFun;
    using BoringDataChecker::checkDomesticIdo;
    using BoringDataChecker::checkDomesticIdo_do;
    using BoringDataChecker::checkDomesticKeido;
    using BoringDataChecker::checkDomesticKeido_do;
    using BoringDataChecker::checkTopdepthAndBottomdepth;
    using BoringDataChecker::getXmlStrData;

    // The walk over a folder is its checkers'; these checks need none.
    bool checkData() override { return true; }
    bool checkNextData() override { return true; }
    // All three map accessors hand out the same member whatever number they get, so an entry
    // written through one would show up in the others. It is a member because they return
    // references, which must stay valid after the call.
    KeyMap& getSerialMap(unsigned) override { return keys; }
    KeyMap& getFileMap(unsigned) override { return keys; }
    KeyMap& getFileNameMap(unsigned) override { return keys; }

private:
    KeyMap keys;
};

// A finding as one line "content|result|mark|item"; "" when the check found nothing.
std::string findingOf(OpenChecker& checker, const std::function<bool(OpenChecker&)>& check)
{
    // One checker serves all the cases of a test. A finding left over from the case before would
    // be the one front() reads below.
    checker.getCheckResults().clear();
    const bool passed = check(checker);
    const auto& results = checker.getCheckResults();
    // An empty result list has two outcomes that must stay apart: the check passed, or it returned
    // false with nothing to report, as for an object without a BED file.
    if (results.empty())
        return passed ? "" : "false without finding";
    const brisco::CheckResult& r = results.front();
    // The suffixes let one string comparison cover the return value and the number of results too.
    // A case that expects plain "content|result|mark|item" fails if the check returned true or
    // left a second result.
    return r.kind + "|" + r.message + "|" + r.mark + "|" + r.item + (passed ? " but passed" : "") +
           (results.size() > 1 ? " and more" : "");
}

// Latitude and longitude share this sentence; their findings differ only in the check content and
// the item around it.
const std::string OUTSIDE = "経度または緯度が、日本の国土を含む境界座標の範囲外となっています。";

TEST(SoilTest120BoringChecks, EachRangeRuleReportsItsFindingWordForWord)
{
    // Declared before the checker, which is given its address, so that it is destroyed after it.
    checktest::NullRule rule;
    OpenChecker checker(&rule);
    struct Case {
        const char* what;
        std::function<bool(OpenChecker&)> check;
        std::string finding;
    };
    // The last part is the item name the cases pass as third argument; the check reports it back.
    const std::string depth = "下端深度|下端深度は上端深度以上でなければいけません。|×|試験下端深度";
    // The decimal bounds are exclusive: latitude 20.42055 and 45.55528 already fail. The
    // whole-degree bounds are inclusive: 20 and 45 pass, 19 and 46 fail. Empty text passes the
    // latitude checks, while text without digits fails. For depths, two empty values pass as
    // equal, but an empty bottom under a top of 10.5 counts as 0 and fails.
    const std::vector<Case> cases = {
        {"equal depths", [](OpenChecker& c) { return c.checkTopdepthAndBottomdepth("10.5", "10.5", "試験下端深度"); }, ""},
        {"no depths", [](OpenChecker& c) { return c.checkTopdepthAndBottomdepth("", "", "試験下端深度"); }, ""},
        {"bottom above top", [](OpenChecker& c) { return c.checkTopdepthAndBottomdepth("10.5", "10.4", "試験下端深度"); }, depth},
        {"an empty bottom reads as 0", [](OpenChecker& c) { return c.checkTopdepthAndBottomdepth("10.5", "", "試験下端深度"); }, depth},
        {"latitude inside", [](OpenChecker& c) { return c.checkDomesticIdo("35.0"); }, ""},
        {"latitude empty", [](OpenChecker& c) { return c.checkDomesticIdo(""); }, ""},
        {"latitude lower bound", [](OpenChecker& c) { return c.checkDomesticIdo("20.42055"); }, "緯度|" + OUTSIDE + "|×|緯度_度"},
        {"latitude upper bound", [](OpenChecker& c) { return c.checkDomesticIdo("45.55528"); }, "緯度|" + OUTSIDE + "|×|緯度_度"},
        {"latitude without digits", [](OpenChecker& c) { return c.checkDomesticIdo("北緯"); }, "緯度|" + OUTSIDE + "|×|緯度_度"},
        {"longitude inside", [](OpenChecker& c) { return c.checkDomesticKeido("139.5"); }, ""},
        {"longitude upper bound", [](OpenChecker& c) { return c.checkDomesticKeido("153.9867"); }, "経度|" + OUTSIDE + "|×|経度_度"},
        {"longitude lower bound", [](OpenChecker& c) { return c.checkDomesticKeido("122.933"); }, "経度|" + OUTSIDE + "|×|経度_度"},
        {"latitude degrees 20", [](OpenChecker& c) { return c.checkDomesticIdo_do("緯度_度", "20"); }, ""},
        {"latitude degrees 45", [](OpenChecker& c) { return c.checkDomesticIdo_do("緯度_度", "45"); }, ""},
        {"latitude degrees 19", [](OpenChecker& c) { return c.checkDomesticIdo_do("緯度_度", "19"); },
         "データ内容|20～45でなければいけません。|×|緯度_度"},
        {"latitude degrees 46", [](OpenChecker& c) { return c.checkDomesticIdo_do("緯度_度", "46"); },
         "データ内容|20～45でなければいけません。|×|緯度_度"},
        {"latitude degrees empty", [](OpenChecker& c) { return c.checkDomesticIdo_do("緯度_度", ""); }, ""},
        {"longitude degrees 122", [](OpenChecker& c) { return c.checkDomesticKeido_do("経度_度", "122"); }, ""},
        {"longitude degrees 154", [](OpenChecker& c) { return c.checkDomesticKeido_do("経度_度", "154"); },
         "データ内容|122～153でなければいけません。|×|経度_度"},
        {"minutes 59", [](OpenChecker& c) { return c.checkDomesticFun("緯度_分", "59"); }, ""},
        {"minutes 60", [](OpenChecker& c) { return c.checkDomesticFun("緯度_分", "60"); },
         "データ内容|0～59でなければいけません。|×|緯度_分"},
        {"minutes -1", [](OpenChecker& c) { return c.checkDomesticFun("経度_分", "-1"); },
         "データ内容|0～59でなければいけません。|×|経度_分"},
        {"seconds 59.9999", [](OpenChecker& c) { return c.checkDomesticByo("緯度_秒", "59.9999"); }, ""},
        {"seconds 0.0", [](OpenChecker& c) { return c.checkDomesticByo("緯度_秒", "0.0"); }, ""},
        {"seconds 60", [](OpenChecker& c) { return c.checkDomesticByo("緯度_秒", "60"); },
         "データ内容|0.0000～59.9999でなければいけません。|×|緯度_秒"},
        {"seconds negative", [](OpenChecker& c) { return c.checkDomesticByo("経度_秒", "-0.5"); },
         "データ内容|0.0000～59.9999でなければいけません。|×|経度_秒"},
        {"an object without relations has no BED file", [](OpenChecker& c) { return c.checkBoringName(nullptr); },
         "false without finding"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingOf(checker, c.check), c.finding) << c.what;
}

using SoilTest120BoringDataChecks = SoilTest120Project;

// The folder of a registered BED file against that file: name (case ignored, bytes counted),
// serial number and total drilled length.
TEST_F(SoilTest120BoringDataChecks, AFoldersItemsAreComparedWithItsBoringsExchangeData)
{
    IPelna* bed = registerBoring("data1.xml");
    ASSERT_NE(bed, nullptr);
    // Taken while the boring's folder is the only one the test has asked for; the site folder
    // registered later is read from the back of the list.
    IPelna* folder = all(DATASHEET_FOLDER).front();
    OpenChecker checker(rules_soiltest_120::Rule::getInstance());
    // The name cases below are built around this value, so a changed sample file stops the test
    // here instead of failing them one by one.
    ASSERT_EQ(checker.getXmlStrData(bed, 1009), "BH-1");
    // The element is looked up by its code and serves twice: the cases write the name into it, and
    // the finding must give it as its item.
    const std::string nameElement = vanto::DesignCommonFunction::getXMLSpecialElement(folder, 1009);
    const std::string nameFinding =
        "ボーリング名|ボーリング交換用データファイルの「ボーリング名」と一致していません。|×|" + nameElement;
    struct Case {
        const char* name;
        std::string finding;
    };
    // "bh-1" passes because case is ignored. "BH-1 " has five bytes against four and fails, so a
    // trailing space counts. An empty name is a mismatch too, not a skipped check.
    const Case names[] = {{"BH-1", ""}, {"bh-1", ""}, {"BH-1 ", nameFinding}, {"BH-2", nameFinding}, {"", nameFinding}};
    for (const Case& c : names) {
        recordOf(folder).setData(nameElement, c.name);
        EXPECT_EQ(findingOf(checker, [&](OpenChecker& k) { return k.checkBoringName(folder); }), c.finding) << c.name;
    }
    const std::string bottomFinding = "下端深度|下端深度はBORING.XMLの総掘進長以下でなければいけません。|×|試験下端深度";
    // The total length belongs to the BED file's record, so its element is looked up on that
    // object and not on the folder.
    const std::string lengthElement = vanto::DesignCommonFunction::getXMLSpecialElement(bed, 1013);
    ASSERT_FALSE(lengthElement.empty());
    // A depth equal to the length passes, 30 against 30, and 30.01 is over it. An empty length
    // sets no limit: were it read as 0, the last case with 1000 would give a finding.
    const std::tuple<std::string, std::string, std::string> depths[] = {
        {"30", "30", ""}, {"30", "30.01", bottomFinding}, {"30", "", ""}, {"", "1000", ""}};
    for (const auto& [length, bottom, finding] : depths) {
        // The length is written to the BED file while the check receives only the folder, so the
        // check has to reach it through their relation.
        recordOf(bed).setData(lengthElement, length);
        // A copy, because C++17 does not let a lambda capture a structured binding.
        const std::string depth = bottom;
        EXPECT_EQ(findingOf(checker, [&](OpenChecker& k) { return k.checkBottomdepthAndAlldepth(folder, depth, "試験下端深度"); }),
                  finding)
            << length << " " << bottom;
    }
    // A folder of its own, without a BED file: nothing to compare, and no finding.
    ASSERT_TRUE(registerFolder(36867));
    IPelna* site = all(DATASHEET_FOLDER).back();
    EXPECT_EQ(findingOf(checker, [&](OpenChecker& k) { return k.checkBoringName(site); }), "false without finding");
    // With no BED file there is no length to exceed, so even 1000 leaves no finding, yet the check
    // still returns false.
    EXPECT_EQ(findingOf(checker, [&](OpenChecker& k) { return k.checkBottomdepthAndAlldepth(site, "1000", "x"); }),
              "false without finding");
}

}  // namespace
