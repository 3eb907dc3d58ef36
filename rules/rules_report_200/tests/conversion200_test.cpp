// A 2.00 REPORT.XML cut into section documents for a newer version, and a 1.00 medium read
// into a 2.00 project through the conversion.

#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/iimagereader.h"
#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "oldermedium.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_report_200/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace reporttest;

namespace {

// Keeps the reader and the section list as members, so the helpers can look into the list a test
// has filled.
class Conversion200 : public ReportFixture {
protected:
    // Both tags must name the same edition, and they are set before GoogleTest calls SetUp().
    Conversion200()
    {
        indexTag = "DEF_2004_6";
        reportTag = "DEF_2004_6";
    }

    // `position` must lie inside the list: std::next does not check it, and the end iterator must
    // not be dereferenced.
    XcsXmlDocument section(std::size_t position)
    {
        return std::next(list.begin(), static_cast<long>(position))->first->getDocument();
    }

    // An element that is present but empty gives one empty string, while an absent element gives
    // no entry. The expectations {""} and {} below rest on this difference.
    std::vector<std::string> valuesOf(std::size_t position, const std::string& element)
    {
        std::vector<std::string> out;
        XcsXmlNodeList found = section(position).getElementsByTagName(element);
        for (int i = 0; i < found.getLength(); ++i)
            out.push_back(found.item(i).getFirstChild().isNull() ? std::string() : found.item(i).getFirstChild().getValue());
        return out;
    }

    std::unique_ptr<IImageReader> reader{rules_report_200::Rule::getInstance()->createImageReader()};
    // Frees its documents on destruction, so a failed assertion does not leak them.
    SectionList list;
};

// The medium holds two report files, the first with two originals and the second with none, hence
// the order 2001, 2003, 2005, 2005, 2003.
TEST_F(Conversion200, aReportXmlBecomesItsRecordThenEachReportFileFollowedByItsOriginals)
{
    ASSERT_TRUE(reader->createConvertList(writeOlderMedium(root / "medium", OlderVersion::V200).string(), list));
    std::vector<unsigned> kinds;
    for (const auto& entry : list)
        kinds.push_back(entry.second);
    // Asserted rather than expected, because the table below indexes sections 0 to 4.
    ASSERT_EQ(kinds, (std::vector<unsigned>{2001, 2003, 2005, 2005, 2003}));

    EXPECT_EQ(section(0).getDocumentElement().getAttribute("DTD_version"), "03");
    struct Expected {
        std::size_t section;
        const char* element;
        std::vector<std::string> values;
    };
    // The rows name a section, an element and its values in document order. {} for the original's
    // name in section 1 shows that the blocks did not leak into the report file; two values for
    // "予備" show that a run stays whole.
    const Expected expected[] = {
        {0, "ソフトウェア名", {"作成ソフト"}},
        {0, "バージョン情報", {"2.5"}},
        {0, "ソフトメーカ用TAG", {"T1"}},
        {1, "報告書名", {"第1編 設計報告書"}},
        {1, "報告書ファイル名", {"REPORT03.PDF"}},
        // after the original files
        {1, "受注者説明文", {"設計の報告"}},
        {1, "予備", {"予備A", "予備B"}},
        {1, "報告書オリジナルファイル名", {}},
        {1, "filepath", {""}},
        {2, "報告書オリジナルファイル名", {"REP03_01.DOC"}},
        {2, "報告書オリジナルファイル日本語名", {"第1章.DOC"}},
        {2, "オリジナルfilepath", {""}},
        {3, "報告書オリジナルファイル名", {"REP03_02.XLS"}},
        {3, "報告書オリジナルファイル日本語名", {""}},
        {4, "報告書名", {"第2編 資料編"}},
        {4, "受注者説明文", {"資料"}},
        {4, "予備", {""}},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(valuesOf(e.section, e.element), e.values) << e.element << " of section " << e.section;
}

// The project is set up for the 2.00 edition while the medium carries the 1.00 DTD, so the values
// have to pass through the conversion.
TEST_F(Conversion200, aReport100MediumReadsIntoA200ProjectWithEveryValue)
{
    const fs::path xml = writeOlderMedium(root / "medium", OlderVersion::V100);
    READIMAGE_INFO info;
    info.files = {{2000, xml.string()}};
    info.flag = true;
    pelna::ScriptedMessageBox boxes;
    // The last argument is the edition of the medium, which differs from the project's own tag.
    ASSERT_TRUE(ImageOperator(PRODUCT).readPartImage(2000, &info, "DEF_2001_8"));

    const std::vector<IPelna*> reports = all(2003);
    const std::vector<IPelna*> originals = all(2005);
    // The counts are asserted because the array below takes two elements from each vector.
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_EQ(originals.size(), 2u);
    // The order has to match the record index of OlderValue: 0 and 1 are report files, 2 and 3
    // original files.
    IPelna* const records[] = {reports[0], reports[1], originals[0], originals[1]};
    for (const OlderValue& v : kOlderValues)
        EXPECT_EQ(recordOf(records[v.record]).getData(v.element), v.value)
            << v.element << " of " << v.record;
    // Read through the list overload, since a single string could not show that both values
    // arrived in order.
    std::list<std::string> spares;
    recordOf(reports[0]).getData("予備", spares);
    EXPECT_EQ(spares, (std::list<std::string>{"予備A", "予備B"}));
    EXPECT_EQ(recordOf(first(2001)).getData("ソフトウェア名"), "作成ソフト");
    EXPECT_EQ(recordOf(first(2001)).getData("ソフトメーカ用TAG"), "T1");
    // The path is expected on the medium itself, in the ORG folder beside REPORT.XML, and not at a
    // place inside the project.
    EXPECT_EQ(dynamic_cast<PelnaRealFile&>(originals[1]->getRole(ROLE_REALFILE)).getPath(),
              (xml.parent_path() / "ORG" / "REP03_02.XLS").string());
}

}  // namespace
