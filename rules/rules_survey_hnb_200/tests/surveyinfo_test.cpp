// The cadastral survey-info records of an HNB section read back: the cadastral element names,
// the cadastre kind folder, and a record folder derived from the results folder when the
// section names none, which the exchange entries start from.

#include <list>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_survey_100/assistfilereader.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_hnb_200/rule.h"
#include "rules/rules_survey_100/tests/kindfixture.h"

using namespace brisco;
using surveytest::PRODUCT;

namespace {

constexpr unsigned TISEKI = 6500;
constexpr unsigned TISEKI_INFO = rules_survey_100::TISEKI_INFO;
using Texts = std::vector<std::string>;

// Binds the reader to the HNB rule, so the element names and folders it uses are those of that
// edition.
class Reader : public rules_survey_100::AssistFileReader {
public:
    Reader() : AssistFileReader(rules_survey_hnb_200::Rule::getInstance()) {}
    using AssistFileReader::createTempSurveyExchangeFile;
};

// The arguments go into the XML unescaped. An empty one gives an element without text, not a
// missing element.
std::string info(const std::string& subdivision, const std::string& resultPath, const std::string& recordPath)
{
    return "<測量情報><測量区分>地籍調査</測量区分><地籍調査細区分>" + subdivision + "</地籍調査細区分><地籍調査成果フォルダパス名>" +
           resultPath + "</地籍調査成果フォルダパス名><地籍調査記録フォルダパス名>" + recordPath +
           "</地籍調査記録フォルダパス名></測量情報>";
}

class SurveyInfoHnb : public surveytest::KindFixture {
protected:
    SurveyInfoHnb() : KindFixture("DEF_2005_4", "V201") {}
};

TEST_F(SurveyInfoHnb, aBareClassNameInAFolderHoldingItsSeriesTakesTheNextNameInTheCadastralElements)
{
    // A and B are taken beforehand, so the bare class name read below has to become C.
    ASSERT_NE(addInfo(TISEKI, "観測手簿A"), nullptr);
    ASSERT_NE(addInfo(TISEKI, "観測手簿B"), nullptr);
    Reader reader;
    XcsXmlNode read = section(info("観測手簿", "/SURVEY/TISEKI/DATA/T", "/SURVEY/TISEKI/WORK/T"));
    ASSERT_TRUE(reader.action(read, true));
    EXPECT_EQ(namesIn(TISEKI), (Texts{"観測手簿A", "観測手簿B", "観測手簿C"}));
    // The record just read is the last one in the tree.
    EXPECT_EQ(reporttest::recordOf(all(TISEKI_INFO).back()).getData("地籍調査細区分"), "観測手簿C");
    EXPECT_EQ(takeLog(), Texts{"更新: 地籍調査細区分\"観測手簿\"は\"観測手簿C\"として取込みました。"});
}

TEST_F(SurveyInfoHnb, withoutARecordFolderTheKeyComesFromTheResultsFolderAndWithoutBothTheReadAnswersFalse)
{
    {
        Reader reader;
        // The results path gives the record folder key by turning DATA into WORK in both parts:
        // data/DATA2 becomes WORK/WORK2. The lower-case "data" is matched as well.
        XcsXmlNode read = section(info("T01A", "/SURVEY/TISEKI/data/DATA2", ""));
        ASSERT_TRUE(reader.action(read, true));
        EXPECT_EQ(reader.recordFolders().count("/SURVEY/TISEKI/WORK/WORK2"), 1u);
        // The size shows that the results folder itself was not added as a second key.
        EXPECT_EQ(reader.recordFolders().size(), 1u);
        // The record still has no record folder: only its results folder is handed on.
        EXPECT_EQ(exchangeEntries(), Texts{"data|TISEKI|WORK2>DATA2"});
    }
    // A second reader starts with no record folders of its own, while the project still holds T01A
    // from the block above.
    Reader reader;
    XcsXmlNode read = section(info("U01A", "", ""));
    // False does not mean that nothing was done: the lines below find the new entry in the tree,
    // but no record folder and no exchange entry.
    EXPECT_FALSE(reader.action(read, true));
    EXPECT_EQ(namesIn(TISEKI), (Texts{"T01A", "U01A"})) << "the record is registered all the same";
    EXPECT_TRUE(reader.recordFolders().empty());
    EXPECT_EQ(exchangeEntries(), Texts{}) << "the read removed the entries of the earlier one";
}

}  // namespace
