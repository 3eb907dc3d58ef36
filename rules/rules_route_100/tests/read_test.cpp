// Reading the route kind back: its project-file section brings back every record, file and value
// and is written again the same; a delivered ROSEN.XML registers the files of both sides; broken,
// hostile or foreign input changes nothing; converted documents are not read.

#include <filesystem>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/rules/assistfilemaster.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/iassistfilecreater.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_route_100/routetypes.h"
#include "routefixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_route_100;

namespace {

using topotest::PRODUCT;

// The base class builds the project; SetUp then puts a known text into the management record, so
// that a round trip has a value of its own to keep.
class RouteRead : public routetest::RouteFixture {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because first(KIND.xml) looks up an object of the project
        // it builds.
        RouteFixture::SetUp();
        set(first(KIND.xml), "受注者説明文", "路線測量の成果");
    }

    // Hides the base function of the same name, hence the qualified call. The subdivision named
    // here is the one the DATA and WORK entries of the tests below refer to.
    void emptyProject() { SidesFixture::emptyProject({"SENKEI_A"}); }
};

// Works by saving twice: the first reopening shows that the content survives, the second save that
// the content read back is also written alike.
TEST_F(RouteRead, theSectionBringsBackEveryRecordFileAndValueAndIsWrittenAgainTheSame)
{
    // Taken before the first save, since saveAndOpen puts the reopened project in place of the
    // current one.
    const std::set<std::string> before = records();
    // The management file, two records and three files.
    ASSERT_EQ(before.size(), 6u);
    const fs::path saved = saveAndOpen("first.qds");
    EXPECT_EQ(records(), before);
    // This save is made from the project that was read from first.qds, so whatever the reader
    // dropped would be missing in the second section.
    const fs::path again = saveAndOpen("second.qds");
    // Two empty sections would also be equal, so the comparison below proves something only after
    // this check.
    ASSERT_FALSE(kindSection(saved).empty());
    EXPECT_EQ(kindSection(again), kindSection(saved));
}

// Five calls are refused here: one with a wrong root, one with a null node and three imports. A
// single snapshot taken before them covers them all.
TEST_F(RouteRead, aSectionRootedInTheKindsNameOrTakenByTheImportChangesNothing)
{
    std::unique_ptr<IAssistFileReader> reader(rule()->createAssistFileReader());
    const std::vector<std::string> before = snapshot();
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    // The root carries the folder's name instead of SURV_DATA, while its child has the name of a
    // real entry. The refusal therefore rests on the root and not on an empty section.
    XcsXmlDocument document = holder->createDocument("ROSEN");
    XcsXmlNode root = document.getDocumentElement();
    root.appendChild(document.createElement("測量成果情報"));
    EXPECT_FALSE(reader->action(root, true));
    XcsXmlNode none;
    EXPECT_FALSE(reader->action(none, true));
    // The import of another project's section is not the route kind's.
    std::unique_ptr<IAssistFileCreater> writer(rule()->createAssistFileCreater());
    // The section comes from the rule's own sequence and writer, so it is one the kind really
    // produces; the import refuses it all the same, in each of the three modes.
    std::unique_ptr<IPelnaSequenceOperator> sequence(rule()->createPelnaSequenceOperator());
    std::list<IPelna*> listed;
    sequence->getSequenceList(listed);
    XcsXmlNode section = writer->action(listed, KIND.folder);
    for (int mode : {0, 1, 2})
        EXPECT_FALSE(reader->actionTaking(section, mode));
    // Compared last, so that a change made by a call that still returned false would show as well.
    EXPECT_EQ(snapshot(), before);
}

// The two results' regulations have no "?", so only the folder decides.
TEST_F(RouteRead, recordsOfOneNameShareARecordInOthrsOnlyAndGetTheirOwnInData)
{
    // Starts without result records, so the counts at the end come from the section alone.
    emptyProject();
    std::unique_ptr<IAssistFileReader> reader(rule()->createAssistFileReader());
    const fs::path file = root / "section.xml";
    std::string body;
    // Writes four entries: two equal ones for DATA, which also name the subdivision SENKEI_A, and
    // two equal ones for OTHRS, which have no subdivision element.
    for (const char* folder : {"DATA", "OTHRS"}) {
        for (int i = 0; i < 2; ++i) {
            body += std::string("<測量成果情報><測量区分フォルダ名>ROSEN</測量区分フォルダ名><測量成果区分フォルダ名>") + folder +
                    "</測量成果区分フォルダ名>" +
                    (std::string(folder) == "DATA" ? "<測量細区分フォルダ名>SENKEI_A</測量細区分フォルダ名>" : "") +
                    "<測量成果名称>" + (std::string(folder) == "DATA" ? "線形決定データ" : "路線図") +
                    "</測量成果名称></測量成果情報>";
        }
    }
    reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SURV_DATA DTD_version=\"1.0\">" + body +
                                    "<その他/></SURV_DATA>");
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(holder->load(file.string(), false));
    XcsXmlNode section = holder->getDocument().getDocumentElement();
    reader->action(section, true);
    // The two equal DATA entries stay two records, while the two equal OTHRS entries end in one.
    EXPECT_EQ(all(6108).size(), 2u);
    EXPECT_EQ(all(KIND.othrsRecord).size(), 1u);
}

TEST_F(RouteRead, aDeliveredRosenXmlRegistersTheFilesOfBothSides)
{
    emptyProject();
    // Each record names its file without a folder; the last argument lists the same files with
    // their place relative to the folder of the XML.
    const fs::path xml = deliver(root / "medium",
                                 record("WORK", "SENKEI_A", "線形決定記録", {"SNAREC01.DAT"}) +
                                     record("DATA", "SENKEI_A", "線形決定データ", {"SNADAT01.SIM"}),
                                 {"WORK/SENKEI_A/SNAREC01.DAT", "DATA/SENKEI_A/SNADAT01.SIM"});
    ASSERT_TRUE(readPart(xml));
    // The size must be asserted before front() is used, which is undefined on an empty container.
    ASSERT_EQ(all(6097).size(), 1u);
    // The expected path is built from the folder of the delivered XML: side, subdivision, file
    // name.
    EXPECT_EQ(pathOf(all(6097).front()), (xml.parent_path() / "WORK" / "SENKEI_A" / "SNAREC01.DAT").string());
    ASSERT_EQ(all(6109).size(), 1u);
    EXPECT_EQ(pathOf(all(6109).front()), (xml.parent_path() / "DATA" / "SENKEI_A" / "SNADAT01.SIM").string());
    EXPECT_EQ(all(6108).front()->getName(), "線形決定データ");
    // This text differs from the one SetUp stores, so it can only have come with the delivery and
    // is no leftover.
    EXPECT_EQ(value(first(KIND.xml), "受注者説明文"), "納品");
}

TEST_F(RouteRead, aBrokenHostileOrForeignManagementFileChangesNothing)
{
    emptyProject();
    expectBadInputChangesNothing();
}

TEST_F(RouteRead, convertedDocumentsAreNotReadAndAProjectFileWithoutTheKindReadsNothing)
{
    // The two ways of reading answer differently: the converted document is accepted with true but
    // leaves no trace, the project file without the kind's section gives false. The snapshot, not
    // the return value, shows that nothing was read.
    std::unique_ptr<IImageReader> reader(rule()->createImageReader());
    const std::vector<std::string> before = snapshot();
    IImageReader::ConvertList sections;
    EXPECT_TRUE(reader->readConvertFile(sections, (root / "x.xml").string(), true));
    EXPECT_EQ(snapshot(), before);
    // The file is well formed and holds one item, but under an id other than the route kind's, so
    // the reader finds no section of its own.
    const fs::path project = root / "other.qds";
    reporttest::writeFile(project, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><pelnadata><pelnaitem pelnaid=\"6034\">"
                                   "<SURV_DATA DTD_version=\"1.1\"/></pelnaitem></pelnadata>");
    READIMAGE_INFO info;
    EXPECT_FALSE(reader->readImageAssistFile(project.string(), &info));
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
