// The kind's choice lists in the grid: a subdivision folder's subdivision (every class of the
// version, lettered after the earlier folders of its class; none once its WORK path is set), area
// number, DATA folder and 2.00 other-data folder; a record's subdivision information and result
// name; other elements the schema's.

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_topo_100/topotypes.h"
#include "topofixture.h"

using namespace brisco;
using namespace rules_topo_100;

namespace {

using Choices = std::vector<std::string>;

class TopoChoice : public topotest::TopoEditions {
protected:
    // Each entry as "value|text"; the count answered is the number of entries.
    Choices choicesOf(IPelna* object, unsigned special)
    {
        std::unique_ptr<IComboSelectDataCreater> lists(rule()->createComboSelectDataCreater());
        EXPECT_NE(lists, nullptr);
        if (!lists)
            return {};
        std::list<SelectListItem> out = {{"stale", "stale"}};
        const unsigned count =
            lists->getSelectList(object, vanto::DesignCommonFunction::getXMLSpecialElement(object, special), out);
        Choices entries;
        for (const SelectListItem& item : out)
            entries.push_back(item.data + "|" + item.display);
        EXPECT_EQ(count, entries.size());
        return entries;
    }

    IPelna* freshSubdivision(const std::string& name)
    {
        return make(CHIKEI_KIND.subdivision, ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE, kind(), name);
    }
};

TEST_P(TopoChoice, aNewSubdivisionFolderIsOfferedEveryClassLetteredAfterTheEarlierFoldersOfItsClass)
{
    IPelna* first = addSubdivision("GENCHI_A");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(addSubdivision("GENCHI_B"), nullptr);
    // A folder with its WORK path chose its subdivision already.
    EXPECT_EQ(choicesOf(first, 1073), Choices{});
    Choices expected = {"GENCHI_C|GENCHI_C", "SATSUE_A|SATSUE_A", "HYOTEI_A|HYOTEI_A", "SANKAK_A|SANKAK_A",
                        "ZUKA_A|ZUKA_A",     "HENSYU_A|HENSYU_A"};
    if (twoHundred())
        expected.insert(expected.end(), {"MMS_A|MMS_A", "LASER_A|LASER_A"});
    expected.push_back("HOBI_A|HOBI_A");
    EXPECT_EQ(choicesOf(freshSubdivision("新規"), 1073), expected);
}

TEST_P(TopoChoice, theDataFolderIsItsPathOrNoneAndTheGradeOf200IsTyped)
{
    IPelna* folder = addSubdivision("GENCHI_A");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(choicesOf(folder, 1075), (Choices{"SURVEY/CHIKEI/DATA|SURVEY/CHIKEI/DATA", "|設定無し"}));
    if (!twoHundred())
        return;
    EXPECT_EQ(choicesOf(folder, 1103), (Choices{"SURVEY/CHIKEI/OTHRS|SURVEY/CHIKEI/OTHRS", "|設定無し"}));
    EXPECT_EQ(choicesOf(folder, 1094), Choices{});
}

TEST_P(TopoChoice, theAreaNumbersAreThoseOfTheLocationRecords)
{
    IPelna* folder = addSubdivision("GENCHI_A");
    ASSERT_NE(folder, nullptr);
    for (const char* number : {"3", "12"}) {
        IPelna* area = make(6003, ROLE_VIRTUALFILE | ROLE_XMLDATA | ROLE_RELATE, survey(), number, kind());
        set(area, vanto::DesignCommonFunction::getXMLSpecialElement(area, 1071), number);
    }
    EXPECT_EQ(choicesOf(folder, 1076), (Choices{"3|3", "12|12"}));
}

TEST_P(TopoChoice, aDataOrOthrsRecordIsOfferedTheSubdivisionFoldersAndAWorkRecordItsOwnValue)
{
    IPelna* folder = addSubdivision("GENCHI_A");
    ASSERT_NE(folder, nullptr);
    // A folder whose name holds no class is no subdivision to choose.
    freshSubdivision("別名");
    ASSERT_NE(addSubdivision("SATSUE_A"), nullptr);
    const Choices folders = {"GENCHI_A|GENCHI_A", "SATSUE_A|SATSUE_A"};
    EXPECT_EQ(choicesOf(addRecord(data(), "数値地形図データ"), 1091), folders);
    EXPECT_EQ(choicesOf(addRecord(othrs(), "その他資料"), 1091), folders);
    IPelna* classFolder = addClassFolder(6039, "GENCHI_B");
    IPelna* record = addRecord(classFolder, "現地測量記録");
    ASSERT_NE(record, nullptr);
    const std::string info = vanto::DesignCommonFunction::getXMLSpecialElement(record, 1091);
    set(record, info, "GENCHI_B");
    EXPECT_EQ(choicesOf(record, 1091), Choices{"GENCHI_B|GENCHI_B"});
    set(record, info, "");
    EXPECT_EQ(choicesOf(record, 1091), Choices{"|"});
}

TEST_P(TopoChoice, theResultNamesAreThoseOfTheRecordsFolderClass)
{
    IPelna* classFolder = addClassFolder(6039, "GENCHI_A");
    IPelna* record = addRecord(classFolder, "現地測量記録");
    ASSERT_NE(record, nullptr);
    const Choices names = choicesOf(record, 1089);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "現地測量記録|現地測量記録");
    // The results of DATA are DATA's only.
    const Choices dataNames = choicesOf(addRecord(data(), "数値地形図データ"), 1089);
    EXPECT_NE(std::find(dataNames.begin(), dataNames.end(), "数値地形図データ|数値地形図データ"), dataNames.end());
    EXPECT_EQ(std::find(dataNames.begin(), dataNames.end(), "現地測量記録|現地測量記録"), dataNames.end());
}

INSTANTIATE_TEST_SUITE_P(Topo, TopoChoice, ::testing::ValuesIn(topotest::EDITIONS), topotest::editionName);

}  // namespace
