// Media of REPORT 1.00 and 2.00 read into a 3.00 project through the conversion: the converted
// sections put together and read by the section reader, with every value and the stored names.

#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imageoperator.h"
#include "core/rules/inamingrule.h"
#include "core/rules/readfileinfo.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_report_200/tests/oldermedium.h"
#include "rules/rules_report_300/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace reporttest;

namespace {

// These tests run older media and hand-made section lists through the 3.00 conversion and check
// the project objects that result. The parameterized test starts from a whole medium and goes
// through ImageOperator, while the others call the image reader directly, with sections collected
// in the shared list. Sections are read in the order they were added, so the sequence of
// addSection calls is part of each test's input. Names are then asked from the naming rule and
// values from the records, which shows that stored names survive the conversion.
class Conversion300 : public ReportFixture {
protected:
    // Both tags are set in the constructor because googletest runs it before SetUp, so they are in
    // place for whatever the fixture prepares there.
    Conversion300()
    {
        indexTag = "DEF_2008_5";
        reportTag = "DEF_2008_5";
    }

    std::string name(IPelna* object) { return naming->getImageFileName(object); }
    static std::string pathOf(IPelna* object)
    {
        return dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
    }

    // A 3.00 section of `kind` holding `values`.
    void addSection(unsigned kind, const std::vector<std::pair<const char*, const char*>>& values)
    {
        auto* schemas = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
        SchemaMaster* schema = schemas->getSchema(2)->getSchemaVersion("3.0");
        ASSERT_NE(schema, nullptr);
        std::unique_ptr<MasterDocument> section = newSectionDocument(*schema, kind);
        ASSERT_NE(section, nullptr);
        for (const auto& [element, value] : values)
            section->setXmlData(element, value, true);
        // release() ends the unique_ptr's hold, so the document outlives this function in the list
        // entry. Entries are appended, never sorted by kind.
        list.emplace_back(section.release(), kind);
    }

    std::unique_ptr<INamingRule> naming{rules_report_300::Rule::getInstance()->createNamingRule()};
    std::unique_ptr<IImageReader> reader{rules_report_300::Rule::getInstance()->createImageReader()};
    SectionList list;
};

// The tag goes to readPartImage together with the medium of that version, so the two must be
// changed as a pair.
struct OlderCase {
    OlderVersion version;
    const char* tag;
};

void PrintTo(const OlderCase& c, std::ostream* out)
{
    *out << c.tag;
}

class Conversion300From : public Conversion300, public ::testing::WithParamInterface<OlderCase> {};

TEST_P(Conversion300From, anOlderMediumReadsWithEveryValueAndKeepsItsStoredNames)
{
    // The returned path is that of the medium's XML file; the expected file paths below are built
    // from its parent folder.
    const fs::path xml = writeOlderMedium(root / "medium", GetParam().version);
    READIMAGE_INFO info;
    info.files = {{2000, xml.string()}};
    info.flag = true;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(PRODUCT).readPartImage(2000, &info, GetParam().tag));

    const std::vector<IPelna*> reports = all(2003);
    const std::vector<IPelna*> originals = all(2005);
    // The sizes are asserted first because the array below indexes both vectors without a check.
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_EQ(originals.size(), 2u);
    // The record number of an older value indexes this array: 0 and 1 are the report files, 2 and
    // 3 the original files.
    IPelna* const records[] = {reports[0], reports[1], originals[0], originals[1]};
    for (const OlderValue& v : kOlderValues)
        EXPECT_EQ(recordOf(records[v.record]).getData(v.element), v.value) << v.element << " of " << v.record;
    std::list<std::string> spares;
    recordOf(reports[0]).getData("予備", spares);
    EXPECT_EQ(spares, (std::list<std::string>{"予備A", "予備B"}));
    // Only the maker tag of the software block is a 3.00 element.
    EXPECT_EQ(recordOf(first(2001)).getData("ソフトメーカ用TAG"), "T1");

    // Stored numbers 03 and 07 leave gaps on purpose: names given by position would be REPORT01
    // and REPORT02.
    EXPECT_EQ(name(reports[0]), "REPORT03.PDF");
    EXPECT_EQ(name(reports[1]), "REPORT07.PDF");
    // The originals belong to the first report file and take its number.
    EXPECT_EQ(name(originals[0]), "REP03_01.DOC");
    EXPECT_EQ(name(originals[1]), "REP03_02.XLS");
    EXPECT_EQ(pathOf(reports[1]), (xml.parent_path() / "REPORT07.PDF").string());
    EXPECT_EQ(pathOf(originals[0]), (xml.parent_path() / "ORG" / "REP03_01.DOC").string());

    // A new report file continues after the last stored number.
    IPelna* added = addReportFile(sourceFile("new.pdf"));
    // The highest stored number is 07, so the next is 08; the small extension comes from new.pdf,
    // while stored names keep their capitals.
    EXPECT_EQ(name(added), "REPORT08.pdf");
}

INSTANTIATE_TEST_SUITE_P(Media, Conversion300From,
                         ::testing::Values(OlderCase{OlderVersion::V100, "DEF_2001_8"},
                                           OlderCase{OlderVersion::V200, "DEF_2004_6"}),
                         [](const ::testing::TestParamInfo<OlderCase>& info) {
                             return info.param.version == OlderVersion::V100 ? std::string("report100")
                                                                             : std::string("report200");
                         });

// LOST.DOC exists on disk, so only its place in the list, ahead of the first report file, can
// explain why it is missing afterwards.
TEST_F(Conversion300, sectionsGoTogetherInListOrderAndAnOriginalBeforeAnyReportFileIsPassedOver)
{
    const fs::path folder = root / "medium" / "REPORT";
    for (const char* file : {"A.PDF", "B.PDF", "ORG/A1.DOC", "ORG/LOST.DOC"})
        writeFile(folder / file, "content");
    addSection(2005, {{"報告書オリジナルファイル名", "LOST.DOC"}});
    // No maker tag: the report files follow everything of the record.
    addSection(2001, {});
    addSection(2003, {{"報告書名", "甲"}, {"報告書ファイル名", "A.PDF"}});
    addSection(2005, {{"報告書オリジナルファイル名", "A1.DOC"}, {"報告書オリジナルファイル作成ソフトウェア名", "ソフト"}});
    // A section without content registers nothing.
    std::unique_ptr<XcsXmlDOMDocument> empty(XmlDocumentFactory::createDocument());
    // This document has a root element of the right name and nothing below it.
    empty->createDocument("報告書ファイル情報");
    list.emplace_back(empty.release(), 2003);
    addSection(2003, {{"報告書名", "乙"}, {"報告書ファイル名", "B.PDF"}});

    // No REPORT.XML is written by this test; the path serves to find the files, which lie beside
    // it and in ORG.
    EXPECT_TRUE(reader->readConvertFile(list, (folder / "REPORT.XML").string(), false));
    const std::vector<IPelna*> reports = all(2003);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(recordOf(reports[0]).getData("報告書名"), "甲");
    EXPECT_EQ(recordOf(reports[1]).getData("報告書名"), "乙");
    // B.PDF is the second report file, so the empty section before it took no place.
    EXPECT_EQ(pathOf(reports[1]), (folder / "B.PDF").string());
    const std::vector<IPelna*> originals = all(2005);
    ASSERT_EQ(originals.size(), 1u);
    EXPECT_EQ(pathOf(originals[0]), (folder / "ORG" / "A1.DOC").string());
    EXPECT_EQ(recordOf(originals[0]).getData("報告書オリジナルファイル作成ソフトウェア名"), "ソフト");
}

// Success with an empty list is the answer when there is nothing to convert; it is not an error.
TEST_F(Conversion300, aMediumOfThisVersionGivesNoSections)
{
    EXPECT_TRUE(reader->createConvertList((root / "REPORT.XML").string(), list));
    EXPECT_TRUE(list.empty());
}

}  // namespace
