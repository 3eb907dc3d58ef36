// Reading sections and management files that are old, broken or hostile: older entries are
// converted by the SURVEY reader's rows, names that are no file are logged, and nothing of a
// refused file leaves its folder or changes the project.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "cadastrefixture.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/rules/assistfilemaster.h"
#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_cadastre_hnb_200/assistfilereader.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/rule.h"
#include "rules/rules_report_100/tests/reportfixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_cadastre_hnb_200;

namespace {

using cadastretest::PRODUCT;

// Feeds result entries to the rule's readers and checks which records and files arise, how they
// are related and what is logged. Some tests hand a section made by load() straight to
// AssistFileReader; others write a TISEKI.XML into a medium folder and go through the image
// reader. Both need the subdivision folder ITPITU_A in WORK, which SetUp gets by registering a
// survey-info record of that class. Input that is refused is judged by an unchanged kindState() or
// by the absence of result files, together with the exact log.
class CadastreReading : public cadastretest::CadastreFixture {
protected:
    void SetUp() override
    {
        CadastreFixture::SetUp();
        CommonMasterManager* masters = CoreMain::getCommonMasterManager(PRODUCT);
        // The master is made only if the manager has none yet. setMasterType is handed the raw
        // pointer, so the unique_ptr has to release it; otherwise it would delete the master at
        // the end of this block.
        if (!masters->getMaster({PRODUCT, MT_ASSISTFILE})) {
            auto created = std::make_unique<AssistFileMaster>(MASTER_TYPE{PRODUCT, MT_ASSISTFILE});
            created->create();
            masters->setMasterType(MT_ASSISTFILE, created.release());
        }
        // Registering under a class name makes the folder ITPITU_A, the place that most entries of
        // these tests name.
        info = addRecord(first(KIND_FOLDER), "一筆地調査A");
        ASSERT_NE(info, nullptr);
    }

    // A document of the text; its root.
    XcsXmlNode load(const std::string& text, const std::string& name = "section.xml")
    {
        // The document is a member so that it outlives this call, since the returned root belongs
        // to it. Another load replaces it, so a test uses one root before it loads the next.
        m_document.reset(XmlDocumentFactory::createDocument());
        const fs::path file = root / name;
        // The XML declaration is put in front here, so the text has to be a single root element.
        reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text);
        std::list<std::string> errors;
        EXPECT_TRUE(m_document->load(file.string(), errors, false));
        return m_document->getDocument().getDocumentElement();
    }

    // One result entry with its three folder names, its name and the markup of its files. The
    // texts go in unescaped, so that `files` can bring further elements, even the subdivision
    // element, and a value must itself be valid XML text.
    static std::string entry(const std::string& resultClass, const std::string& subdivision, const std::string& name,
                             const std::string& files)
    {
        return "<地籍調査成果情報><地籍調査区分フォルダ名>TISEKI</地籍調査区分フォルダ名><地籍調査成果区分フォルダ名>" +
               resultClass + "</地籍調査成果区分フォルダ名><地籍調査細区分フォルダ名>" + subdivision +
               "</地籍調査細区分フォルダ名><地籍調査成果名称>" + name + "</地籍調査成果名称>" + files + "</地籍調査成果情報>";
    }

    // A file entry that says where its source lies. The entries of the medium tests leave out
    // `filepath` and give only a name.
    static std::string fileEntry(const std::string& name, const std::string& path)
    {
        return "<成果ファイル情報><地籍調査成果ファイル名>" + name + "</地籍調査成果ファイル名><filepath>" + path +
               "</filepath></成果ファイル情報>";
    }

    // Returns the log as "title: content" and empties it, so the next call sees only what was
    // logged in between.
    std::vector<std::string> takeLog()
    {
        std::vector<std::string> texts;
        for (const designtest::LogEntry& logged : window.log)
            texts.push_back(logged.title + ": " + logged.content);
        window.log.clear();
        return texts;
    }

    IPelna* info = nullptr;
    std::unique_ptr<XcsXmlDOMDocument> m_document;
};

TEST_F(CadastreReading, aSectionOfAnotherRootOrWithoutFolderChangesNothing)
{
    const std::vector<std::string> before = kindState();
    XcsXmlNode wrong = load("<SURVEY DTD_version=\"2.0\">" + entry("WORK", "ITPITU_A", "調査図素図", "") + "</SURVEY>");
    // The entry itself is good and its folder exists; only the root SURVEY differs from SURV_DATA,
    // so the refusal comes from the root alone.
    EXPECT_FALSE(AssistFileReader(cadastral()).action(wrong, true));
    XcsXmlNode nowhere = load("<SURV_DATA DTD_version=\"2.0\">" + entry("WORK", "NOWHERE_Z", "調査図素図", "") + "</SURV_DATA>");
    // Now the root is right and the folder is not. The reader must not make the folder that the
    // entry names.
    EXPECT_FALSE(AssistFileReader(cadastral()).action(nowhere, true)) << "no such subdivision folder";
    EXPECT_EQ(kindState(), before);
}

TEST_F(CadastreReading, aPathThatIsNoFileIsLoggedAndATwiceRegisteredFileReadOnce)
{
    const fs::path file = sourceFile("sozu.pdf");
    // The first entry names a file that the test made; the path of the second ends in a slash and
    // so names no file.
    const std::string body = entry("WORK", "ITPITU_A", "調査図素図",
                                   fileEntry("ITAZU01.PDF", file.string()) + fileEntry("ITAZU02.PDF", (root / "folder/").string()));
    XcsXmlNode section = load("<SURV_DATA DTD_version=\"2.0\">" + body + "<その他/></SURV_DATA>");
    window.log.clear();
    EXPECT_TRUE(AssistFileReader(cadastral()).action(section, true));
    // One message for two entries: the second is logged, and the first is still read. A bad entry
    // does not stop its neighbours, and the action as a whole returns true.
    EXPECT_EQ(takeLog(), std::vector<std::string>{"測量成果ファイル名不正: 測量成果ファイル名が不正であるためファイルが登録できません。"});
    ASSERT_EQ(all(resultFileOf(0)).size(), 1u);
    EXPECT_EQ(value(all(resultFileOf(0)).front(), "filepath"), file.string());
}

// A result entry read back: the name it bears and whether it is related to the subdivision entry.
struct ReadResultCase {
    // The name written in the entry; `name` below is the one the record must bear after reading.
    const char* given;
    // The element naming its subdivision entry; null for an entry without it.
    const char* info;
    // True for a read of the project file, false for a read of a medium. This decides what an
    // empty subdivision means.
    bool projectFile;
    const char* name;
    bool related;
};

// Each row is read with one file, ITAZU01.PDF, which follows the pattern of 調査図素図. That is why
// 素図の写し, a name of no class, turns into 調査図素図, while 地籍調査票 stays although its file does not fit
// it.
const ReadResultCase READ_RESULT_CASES[] = {
    // renamed to another class's name: the name wins over the class of its files
    {"地籍調査票", "一筆地調査A", true, "地籍調査票", true},
    {"地籍図", "一筆地調査A", false, "地籍図", true},
    // a name of no class gives way to the class its files follow
    {"素図の写し", "一筆地調査A", true, "調査図素図", true},
    // the project file names no subdivision entry: the user left the result related to none
    {"調査図素図", "", true, "調査図素図", false},
    // a medium's entry without its subdivision stands related to the subdivision of its folder
    {"調査図素図", "", false, "調査図素図", true},
    {"調査図素図", nullptr, true, "調査図素図", true},
};

// Takes SetUp and the helpers from the reading fixture, so each row starts with a project of its
// own.
class CadastreResultRead : public CadastreReading, public ::testing::WithParamInterface<ReadResultCase> {};

TEST_P(CadastreResultRead, namesTheResultAndRelatesItAsTheEntrySays)
{
    const ReadResultCase& read = GetParam();
    // A null leaves the element out, an empty text writes it empty, and the reader tells the two
    // apart. In the project file an empty element means related to none, while a missing one lets
    // the subdivision of the folder count.
    const std::string infoElement =
        read.info ? std::string("<地籍調査細区分情報>") + read.info + "</地籍調査細区分情報>" : std::string();
    XcsXmlNode section = load("<SURV_DATA DTD_version=\"2.0\">" +
                              entry("WORK", "ITPITU_A", read.given,
                                    infoElement + fileEntry("ITAZU01.PDF", sourceFile("sozu.pdf").string())) +
                              "</SURV_DATA>");
    AssistFileReader reader(cadastral());
    // The reader has to be told before action() what it is reading, because action() makes the
    // relations.
    if (read.projectFile)
        reader.readProjectFile();
    EXPECT_TRUE(reader.action(section, true));
    const std::vector<IPelna*> results = all(resultRecordOf(0));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front()->getName(), read.name);
    EXPECT_EQ(value(results.front(), "地籍調査細区分情報"), read.related ? "一筆地調査A" : "");
    // The relation is checked twice, as the element's value and in the relate list. The list is
    // searched for the survey-info record, so other relations in it would not disturb the test.
    const PelnaRelate::RelateList related = dynamic_cast<PelnaRelate&>(results.front()->getRole(ROLE_RELATE)).getRelateList();
    EXPECT_EQ(std::find(related.begin(), related.end(), info) != related.end(), read.related);
    ASSERT_EQ(all(resultFileOf(0)).size(), 1u) << "its file is read in either case";
}

// The test body runs once for each row, so a row added to the table becomes a test without further
// change.
INSTANTIATE_TEST_SUITE_P(Entries, CadastreResultRead, ::testing::ValuesIn(READ_RESULT_CASES));

TEST_F(CadastreReading, olderEntriesTakeTheNewSubdivisionOfTheSurveyReadersRowsOnce)
{
    IMaster* projectFile = CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_ASSISTFILE});
    {
        // As the SURVEY reader leaves them when it renamed a record's folder.
        CommonMasterOperator master(projectFile, true);
        // The inner block ends this operator before the reader works on the same master.
        ASSERT_TRUE(master.initData());
        MasterData row = master.appendData();
        row.setParam(CommonMasterOperator::PRT_TARGET, MasterItem("TEMPSURVEY"));
        row.setParam(CommonMasterOperator::PRT_CONDITION, MasterItem("TISEKI"));
        row.setParam(CommonMasterOperator::PRT_DISP, MasterItem("WORK"));
        // The old and the new folder name stand under the same parameter, in this order: the first
        // is what an entry is matched with, the appended second is what it gets.
        row.setParam(CommonMasterOperator::PRT_DATA, MasterItem("ITPITU_B"));
        row.appendParam(CommonMasterOperator::PRT_DATA, MasterItem("ITPITU_A"));
    }
    // The WORK entry carries the old folder name and a file name with the old letter. The OTHRS
    // entry has a file name with the same letter but no subdivision, so it shows whether the
    // change keeps to its own entry.
    XcsXmlNode section = load("<SURV_DATA DTD_version=\"2.0\">" +
                              entry("WORK", "ITPITU_B", "調査図素図", fileEntry("ITBZU01.PDF", "x")) +
                              entry("OTHRS", "", "一筆地調査写真", fileEntry("ITBPH01.JPG", "y")) + "</SURV_DATA>");
    XcsXmlNodeList entries = section.getElementsByTagName("地籍調査成果情報");
    AssistFileReader reader(cadastral());
    // The entries are changed in place in the loaded document, so the elements looked up from the
    // section afterwards show the new texts.
    ASSERT_TRUE(reader.exchangeTag(entries));
    XcsXmlNodeList names = section.getElementsByTagName("地籍調査成果ファイル名");
    // ITPITU_B becomes ITPITU_A, and with it ITBZU01.PDF becomes ITAZU01.PDF. The lists are in
    // document order, so item 0 belongs to the WORK entry and item 1 to the OTHRS entry.
    EXPECT_EQ(section.getElementsByTagName("地籍調査細区分フォルダ名").item(0).getFirstChild().getValue(), "ITPITU_A");
    EXPECT_EQ(names.item(0).getFirstChild().getValue(), "ITAZU01.PDF") << "the new letter at the third character";
    EXPECT_EQ(names.item(1).getFirstChild().getValue(), "ITBPH01.JPG") << "OTHRS entries are never changed";
    // A new operator reads the master again after the exchange, so the empty result shows that the
    // rows were taken out of the master itself.
    CommonMasterOperator master(projectFile, false);
    ASSERT_TRUE(master.initData());
    std::vector<MasterData> left;
    master.getData(left, "TEMPSURVEY", "TISEKI");
    EXPECT_TRUE(left.empty()) << "the rows are used once";
}

// A result file, or its WORK folder, linked out of the medium: nothing behind the link is
// registered, the link is named once, and no other cause is given for the file it left out.
class CadastreMediumRead : public CadastreReading {
protected:
    // TISEKI.XML of the entries `body` in the kind folder, read as a part read.
    void readTiseki(const fs::path& kind, const std::string& body)
    {
        reporttest::writeFile(kind / "TISEKI.XML", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                  "<!DOCTYPE SURV_DATA SYSTEM \"TISEKI01.DTD\">\n<SURV_DATA DTD_version=\"2.0\">"
                                                  "<適用要領基準>土木200504-01</適用要領基準>" +
                                                      body + "</SURV_DATA>");
        std::unique_ptr<IImageReader> reader(cadastral()->createImageReader());
        window.log.clear();
        READIMAGE_INFO read;
        // Reading succeeds as a whole even when an entry's file is left out. What was left out
        // shows only in the log and in the missing objects.
        EXPECT_TRUE(reader->readImageXMLFile((kind / "TISEKI.XML").string(), &read));
    }

    // `linked` is a path relative to the kind folder: "WORK" puts the link in place of the whole
    // folder, and anything else makes a link at that file's place.
    void readWithLink(const std::string& linked)
    {
        const fs::path outside = root / "outside";
        const fs::path kind = root / "medium" / "SURVEY" / "TISEKI";
        fs::create_directories(kind / "WORK" / "ITPITU_A");
        fs::create_directories(outside / "ITPITU_A");
        reporttest::writeFile(outside / "SECRET.PDF", "outside");
        // This copy lies where the entry's path ends when WORK itself is the link. The file can
        // then be found through the link, so a missing file cannot be the reason that nothing is
        // registered.
        reporttest::writeFile(outside / "ITPITU_A" / "SECRET.PDF", "outside");
        if (linked == "WORK") {
            // The real folder has to go first, because a link cannot be created at a path that is
            // taken.
            fs::remove_all(kind / "WORK");
            fs::create_directory_symlink(outside, kind / "WORK");
        } else {
            fs::create_symlink(outside / "SECRET.PDF", kind / linked);
        }
        // The entry is the same for both kinds of link and has no `filepath`, so the file is
        // sought by its name in the folder the entry gives.
        readTiseki(kind, entry("WORK", "ITPITU_A", "調査図素図",
                               "<成果ファイル情報><地籍調査成果ファイル名>SECRET.PDF</地籍調査成果ファイル名></成果ファイル情報>"));
        EXPECT_TRUE(all(resultFileOf(0)).empty()) << "nothing behind the link is registered";
        // The path in the message is that of the link, not of the file below it, and it is the
        // only message: no second one about the file name follows.
        EXPECT_EQ(takeLog(), std::vector<std::string>{"イメージ読込: 「" + (kind / linked).string() + "」はリンクのため読み込みません。"});
    }
};

TEST_F(CadastreMediumRead, aLinkedResultFileIsNamedOnceAndNotRead)
{
    // Here the folders are real and only the last part of the path is a link.
    readWithLink("WORK/ITPITU_A/SECRET.PDF");
}

TEST_F(CadastreMediumRead, aLinkedWorkFolderIsNamedOnceAndNothingBelowItRead)
{
    // Here the file is an ordinary one and the link stands two levels above it, so looking at the
    // file alone would not find it.
    readWithLink("WORK");
}

TEST_F(CadastreMediumRead, aManagementFileNamingFilesOutsideItsFolderOrExternalEntitiesReadsNothingOfThem)
{
    const fs::path medium = root / "medium";
    const fs::path kind = medium / "SURVEY" / "TISEKI";
    fs::create_directories(kind);
    // A file that really exists. From the kind folder, three steps up pass SURVEY and the medium
    // and end at `root`, so the name in the entry points to it.
    reporttest::writeFile(root / "secret.pdf", "outside");
    readTiseki(kind, entry("WORK", "ITPITU_A", "調査図素図",
                           "<成果ファイル情報><地籍調査成果ファイル名>../../../secret.pdf</地籍調査成果ファイル名></成果ファイル情報>"));
    EXPECT_TRUE(all(resultFileOf(0)).empty()) << "nothing outside the kind folder is registered";
    EXPECT_EQ(takeLog(), std::vector<std::string>{"測量成果ファイル名不正: 測量成果ファイル名が不正であるためファイルが登録できません。"});

    // Taken after the first read, so that the comparison at the end judges the second file alone.
    const std::vector<std::string> before = kindState();
    // Replaces the management file by one that declares an external entity and uses it in an
    // element. Its DOCTYPE declares no elements, so the document cannot be valid against it.
    reporttest::writeFile(kind / "TISEKI.XML",
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE SURV_DATA [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n"
                          "<SURV_DATA DTD_version=\"2.0\"><適用要領基準>&x;</適用要領基準></SURV_DATA>");
    std::unique_ptr<IImageReader> reader(cadastral()->createImageReader());
    READIMAGE_INFO read;
    // Starts as true, so that only an answer of the reader or an exception can turn it to false.
    bool read2 = true;
    try {
        read2 = reader->readImageXMLFile((kind / "TISEKI.XML").string(), &read);
    } catch (const std::exception&) {
        // A refusal may come as a false return or as an exception. Both count the same here; what
        // matters is that the project is unchanged afterwards.
        read2 = false;
    }
    EXPECT_FALSE(read2) << "a file that does not validate is refused";
    EXPECT_EQ(kindState(), before);
}

}  // namespace
