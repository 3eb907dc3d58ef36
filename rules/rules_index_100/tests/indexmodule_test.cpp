// The index module as the core loads and drives it: loaded for INDEX 1.00
// through the rule loader, writing INDEX_D.XML into an image, its section of
// the project file, reading the image back and checking the record.

#include <gtest/gtest.h>

#include "indexfixture.h"

#include <dlfcn.h>
#include <unistd.h>

#include <list>
#include <typeinfo>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/idatachecker.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imageoperator.h"
#include "core/rules/inamingrule.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "platform/win/registry.h"
#include "rules/rules_index_100/namingrule.h"
#include "rules/rules_index_100/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace indextest;

namespace {

TEST_F(IndexModule, isLoadedForIndex100AndNamesTheIndexFile)
{
    std::unique_ptr<INamingRule> naming(factory()->createNamingRule(INDEX));
    ASSERT_NE(dynamic_cast<rules_index_100::NamingRule*>(naming.get()), nullptr);
    EXPECT_EQ(naming->getIRule()->getProductID(), PRODUCT);
    EXPECT_EQ(naming->getImageFileName(index), "INDEX_D.XML");
    // The setter answers true but changes nothing, which the second reading of the name shows.
    EXPECT_TRUE(naming->setImageFileName(index, "OTHER.XML"));
    EXPECT_EQ(naming->getImageFileName(index), "INDEX_D.XML");
}

TEST_F(IndexModule, theLoadedLibraryHandsOutOneRuleWithTheModulesOperators)
{
    // Goes past the rules factory to the loaded library itself, to test what it exports.
    HINSTANCE library = CoreMain::getSpecLibraryHandle(PRODUCT, INDEX);
    ASSERT_NE(library, nullptr);
    // Looked up by its plain name, so the library must export it with C linkage; a C++ mangled
    // name would not be found.
    auto getRules = reinterpret_cast<GetRulesFunc>(dlsym(library, "getRules"));
    ASSERT_NE(getRules, nullptr);
    IRule* rule = getRules();
    // A second call must give the same pointer: the operators refer back to the rule, and the
    // module has just one.
    EXPECT_EQ(getRules(), rule);
    EXPECT_EQ(rule->getProductID(), PRODUCT);
    EXPECT_EQ(rule->getModuleHandle(), library);
    std::unique_ptr<INamingRule> naming(rule->createNamingRule());
    EXPECT_EQ(naming->getIRule(), rule);
    // These null results are answers and not failures: the index guideline has no such operators.
    EXPECT_EQ(rule->createRelater(index), nullptr);
    EXPECT_EQ(rule->createDataEditValidation(), nullptr);
    EXPECT_EQ(rule->createRepeatParentElement(), nullptr);
    EXPECT_EQ(rule->createExtensionRule(1), nullptr);
    std::unique_ptr<IFileRegister> registering(rule->createFileRegister());
    // typeid on a reference to a polymorphic object gives its real class, so a subclass made by
    // the module would fail the comparison, where a dynamic_cast would accept it.
    const IFileRegister& registered = *registering;
    EXPECT_EQ(typeid(registered), typeid(IFileRegister));
    // Called on the module's own Rule class; the reference cast throws if the library returned a
    // rule of another type.
    std::unique_ptr<IImageReadChecker> readChecker(dynamic_cast<rules_index_100::Rule&>(*rule).createImageReadChecker());
    EXPECT_NE(readChecker, nullptr);
    std::unique_ptr<IPelnaSequenceOperator> sequence(rule->createPelnaSequenceOperator());
    // Starts with the project in the list, so the comparison below also shows that the operator
    // empties it before adding the index object.
    std::list<IPelna*> visited{project};
    EXPECT_EQ(sequence->getSequenceList(visited), 1u);
    EXPECT_EQ(visited, std::list<IPelna*>{index});
    EXPECT_EQ(sequence->getSpecFolderID(), INDEX);
}

TEST_F(IndexModule, emptyRequiredItemsGiveRequiredFindings)
{
    std::unique_ptr<IDataChecker> checker(factory()->createDataChecker(INDEX));
    ASSERT_NE(checker, nullptr);
    // The record is as buildProject left it, with the required items not filled in. checkData
    // still returns true: its result does not say that the record is free of findings.
    EXPECT_TRUE(checker->checkData());
    EXPECT_EQ(checker->getCurrentObject(), index);
    bool required = false;
    for (const CheckResult& finding : checker->getCheckResults()) {
        EXPECT_EQ(finding.mark, "×");
        // One required finding is enough; how many there are depends on the masters and is not
        // tested.
        required = required || finding.kind == "入力必須";
    }
    EXPECT_TRUE(required);
    // The tree holds a single index object, so there is no next one.
    EXPECT_FALSE(checker->checkNextData());
}

}  // namespace

namespace {

// Writes images of the project below the test's directory and keeps the settings in `info`, which
// a test may change before it calls writeImage.
class IndexImage : public IndexModule {
protected:
    void SetUp() override
    {
        IndexModule::SetUp();
        output = root / "out";
        fs::create_directories(output);
        info.outputFolder = output.string();
        // 650 MiB, which is 681,574,400 bytes, far more than these tests write, so the size does
        // not force a further medium.
        info.mediaSize = 650LL * 1024 * 1024;
        info.charCode = 1;
        info.specIDs = {INDEX};
        info.startMediaNo = 1;
        // With these options the DTD and the style sheet are written beside the index file; a test
        // that empties the list gets INDEX_D.XML alone.
        info.optionIDs = {1, 2};
    }

    // The guideline folders' creaters start the media; with the index alone
    // the test gives the medium starts.
    bool writeImage(std::size_t media = 1)
    {
        // Each entry {nullptr, 0} starts a medium, so media = 2 gives two DISK folders.
        ImageList list(media, {nullptr, 0});
        std::unique_ptr<IImageCreater> creater(factory()->createImageCreater(INDEX));
        // Has to run before the copy, since it puts the index file into the list that
        // imageFileCopy writes out.
        if (!creater || !creater->insertIndexInfo(list, &info))
            return false;
        ImageResultList result;
        return ImageOperator(PRODUCT).imageFileCopy(list, info.outputFolder, info.startMediaNo, &info, result);
    }

    // The index file is written in CP932 while the expected strings here are UTF-8, so it is
    // converted before any search. A second call overwrites converted.txt, but the text returned
    // earlier is a copy and stays valid.
    std::string utf8(const fs::path& path)
    {
        const std::string converted = "iconv -f CP932 -t UTF-8 '" + path.string() + "' > '" +
                                      (root / "converted.txt").string() + "'";
        // iconv ends with an error on bytes that are not CP932, so this also checks the encoding
        // of the file.
        EXPECT_EQ(std::system(converted.c_str()), 0);
        return readFile(root / "converted.txt");
    }

    fs::path output;
    IMAGE_INFO info;
};

TEST_F(IndexImage, writesIndexFileWithMediaNumbersMakerBlockAndItsDtdValidByXmllint)
{
    fillRecord();
    // A value that belongs to the project alone; the last check of this test makes sure that it
    // does not reach the image.
    record().setData("statement", "project only");
    ASSERT_TRUE(writeImage());
    const fs::path disk = output / "DISK01";
    ASSERT_TRUE(fs::exists(disk / "INDEX_D.XML"));

    std::unique_ptr<IImageReader> reader(factory()->createImageReader(INDEX));
    ASSERT_NE(reader, nullptr);
    // The DTD name is asked of the reader and not written out here, so the test follows the
    // installed edition.
    const std::string dtd = reader->getSchemaName();
    ASSERT_FALSE(dtd.empty());
    EXPECT_TRUE(fs::exists(disk / dtd));
    EXPECT_TRUE(fs::exists(disk / reader->getXSLName()));

    // --valid loads the DTD named in the file, so this fails if the copied DTD is missing, has
    // another name than the file states, or does not allow the content. --noout leaves just the
    // messages, which 2>&1 adds to the test log.
    const std::string command = "xmllint --valid --noout '" + (disk / "INDEX_D.XML").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;

    const std::string text = utf8(disk / "INDEX_D.XML");
    EXPECT_NE(text.find("<メディア番号>1</メディア番号>"), std::string::npos) << text;
    EXPECT_NE(text.find("<メディア総枚数>1</メディア総枚数>"), std::string::npos);
    EXPECT_NE(text.find("<業務名称>○○川流域治水計画業務</業務名称>"), std::string::npos);
    // The maker block: the installed version; no maker tag is installed, so that optional element goes.
    EXPECT_NE(text.find("<バージョン情報>1.0</バージョン情報>"), std::string::npos) << text;
    EXPECT_EQ(text.find("ソフトメーカ用TAG"), std::string::npos);
    EXPECT_EQ(text.find("statement"), std::string::npos);
}

// A medium's INDEX_D.XML names only the guideline folders the image holds; the record keeps all.
TEST_F(IndexImage, aMediumWithoutGuidelineFoldersNamesNoneAndStaysValid)
{
    // Sets 報告書フォルダ名, although writeImage puts no REPORT folder on the medium.
    fillRecord();
    ASSERT_TRUE(writeImage());
    const fs::path file = output / "DISK01" / "INDEX_D.XML";
    const std::string command = "xmllint --valid --noout '" + file.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string text = utf8(file);
    // The group element itself must stay; just the folder names inside it are dropped.
    EXPECT_NE(text.find("<適用要領基準>"), std::string::npos) << text;
    // The searched text is the common ending of the folder name elements, such as 報告書フォルダ名 and
    // 図面フォルダ名, so one search covers them.
    EXPECT_EQ(text.find("フォルダ名"), std::string::npos) << text;
    EXPECT_EQ(record().getData("報告書フォルダ名"), "./REPORT");
    // fillRecord does not set this one; the record has held it since it was created, and writing
    // the image must leave it in place.
    EXPECT_EQ(record().getData("図面フォルダ名"), "./DRAWING");
}

TEST_F(IndexImage, readingTheMediumBackIntoAFreshTreeGivesTheSameValues)
{
    fillRecord();
    ASSERT_TRUE(writeImage());
    // Replaces the project with a new one. Without this the old values would still be there and
    // the test would pass even if nothing were read.
    buildProject();
    ASSERT_TRUE(record().getData("業務名称").empty());

    std::unique_ptr<IImageReader> reader(factory()->createImageReader(INDEX));
    READIMAGE_INFO read;
    // With the flag true, values from the file replace those already in the record.
    read.flag = true;
    ASSERT_TRUE(reader->readImageXMLFile((output / "DISK01" / "INDEX_D.XML").string(), &read));
    for (const char* name : {"報告書フォルダ名", "業務名称", "主な業務の内容", "西側境界座標経度", "受注者名"})
        EXPECT_FALSE(record().getData(name).empty()) << name;
    EXPECT_EQ(record().getData("業務名称"), "○○川流域治水計画業務");
    EXPECT_EQ(record().getData("受注者名"), "○○建設コンサルタント");
    // fillRecord does not set the medium number, so the 1 can come just from the file, where it
    // was put while the image was written.
    EXPECT_EQ(record().getData("メディア番号"), "1");
}

TEST_F(IndexImage, readingWithoutOverwriteKeepsWhatTheProjectHolds)
{
    fillRecord();
    ASSERT_TRUE(writeImage());
    // After the image is written the record differs from it in two ways: one element holds another
    // text and one is empty. Reading with the flag false must keep the first and fill the second.
    record().setData("業務名称", "入力済み");
    record().setData("受注者名", "");

    std::unique_ptr<IImageReader> reader(factory()->createImageReader(INDEX));
    READIMAGE_INFO read;
    read.flag = false;
    ASSERT_TRUE(reader->readImageXMLFile((output / "DISK01" / "INDEX_D.XML").string(), &read));
    EXPECT_EQ(record().getData("業務名称"), "入力済み");
    EXPECT_EQ(record().getData("受注者名"), "○○建設コンサルタント");
}

TEST_F(IndexImage, aBrokenIndexFileRaisesAndLeavesTheRecordAsItWas)
{
    fillRecord();
    const fs::path broken = root / "in" / "INDEX_D.XML";
    fs::create_directories(broken.parent_path());
    // Both elements are left open, so the text is not well-formed and the parser has to reject it.
    std::ofstream(broken) << "<?xml version=\"1.0\"?><gyomudata><基礎情報>";
    std::unique_ptr<IImageReader> reader(factory()->createImageReader(INDEX));
    READIMAGE_INFO read;
    read.flag = true;
    EXPECT_ANY_THROW(reader->readImageXMLFile(broken.string(), &read));
    // Overwriting was allowed, so an unchanged name shows that the failure came before any value
    // was stored.
    EXPECT_EQ(record().getData("業務名称"), "○○川流域治水計画業務");
}

TEST_F(IndexImage, theProjectFileCarriesTheIndexSectionAndReadingItBackRestoresIt)
{
    fillRecord();
    const std::string projectFile = (root / "project.qds").string();
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(projectFile));
    const std::string text = readFile(projectFile);
    // gyomudata is the root element of the index record, so finding it shows that the section was
    // written.
    EXPECT_NE(text.find("gyomudata"), std::string::npos);

    // The first reading calls the image reader directly and needs an unfilled record to prove that
    // the values come from the project file.
    buildProject();
    std::unique_ptr<IImageReader> reader(factory()->createImageReader(INDEX));
    READIMAGE_INFO read;
    read.flag = true;
    ASSERT_TRUE(reader->readImageAssistFile(projectFile, &read));
    EXPECT_EQ(record().getData("業務名称"), "○○川流域治水計画業務");
    // A value after the nested boundary group is read as well.
    EXPECT_EQ(record().getData("受注者名"), "○○建設コンサルタント");
    EXPECT_EQ(record().getData("西側境界座標経度"), "1394516");

    // Opened as the core opens a project file: the section goes to this module's reader.
    AssistFileOperator opening(PRODUCT);
    // initRead opens the file and readAssistFile then fills the tree; the project is rebuilt
    // between them.
    ASSERT_TRUE(opening.initRead(projectFile));
    // Drops the values that the first reading restored, which would otherwise hide a second
    // reading that did nothing.
    buildProject();
    ASSERT_TRUE(opening.readAssistFile());
    EXPECT_EQ(record().getData("業務名称"), "○○川流域治水計画業務");
    EXPECT_EQ(record().getData("受注者名"), "○○建設コンサルタント");
}

}  // namespace

namespace {

TEST_F(IndexImage, everyMediumStartsWithTheIndexFileNumberedFromTheFirstMediumNumber)
{
    fillRecord();
    // Two media starting at number 4 become DISK04 and DISK05. The total in both files is 5, the
    // number of the last medium (4 + 2 - 1), and not the count of 2.
    info.startMediaNo = 4;
    info.optionIDs = {};
    ASSERT_TRUE(writeImage(2));
    for (unsigned medium : {4u, 5u}) {
        // The fixed 0 fits the two-digit folder number as long as the medium number has one digit.
        const fs::path disk = output / ("DISK0" + std::to_string(medium));
        const std::string text = utf8(disk / "INDEX_D.XML");
        EXPECT_NE(text.find("<メディア番号>" + std::to_string(medium) + "</メディア番号>"), std::string::npos) << text;
        EXPECT_NE(text.find("<メディア総枚数>5</メディア総枚数>"), std::string::npos) << text;
        std::size_t files = 0;
        // Counts the regular files at the top of the medium: with the options emptied, INDEX_D.XML
        // must be the one file there.
        for (const auto& entry : fs::directory_iterator(disk))
            files += entry.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, 1u) << "no DTD and style sheet without the options";
    }
}

TEST_F(IndexImage, withoutAnIndexObjectNoMediumGetsTheIndexFile)
{
    // Builds the tree of buildProject again but without the index object; the DTD object stays, so
    // its presence alone must not be enough.
    CoreMain::getHierarchyManager(PRODUCT)->removeAll();
    CoreMain::getObjectManager(PRODUCT)->removeAll();
    // This local hides the fixture's `project`, which, like `index`, still points at an object
    // from before the tree was emptied.
    IPelna* project = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, 0, 640}, 0);
    CoreMain::getHierarchyManager(PRODUCT)->appendChild(project, nullptr);
    create(1002, project->getTreeMainRef());
    ImageList list(1, {nullptr, 0});
    std::unique_ptr<IImageCreater> creater(factory()->createImageCreater(INDEX));
    EXPECT_FALSE(creater->insertIndexInfo(list, &info));
    // The refused call must leave the list as it was, with its one medium start and no index
    // entry.
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace

namespace {

// The image as the core writes it for both guidelines: the index file at the
// head of the medium and the REPORT folder with its management file.
TEST_F(IndexImage, theCoreWritesTheIndexFileAndTheReportFolderBothValid)
{
    fillRecord();
    // The report objects go below the folder object and not below the project, so the image gets a
    // REPORT folder with its files in it.
    IPelna* folder = create(2000, project->getTreeMainRef());
    create(2001, folder->getTreeMainRef());
    create(2002, folder->getTreeMainRef());
    IPelna* report = create(2003, folder->getTreeMainRef());
    const fs::path pdf = root / "a.pdf";
    // The copy needs a source file that exists on disk; the header line is enough, since the
    // content is not checked.
    std::ofstream(pdf) << "%PDF-1.4\n";
    // Ties the report object to the source file. In the image it gets its regulation name, so
    // a.pdf arrives as REPORT01.PDF.
    dynamic_cast<PelnaRealFile&>(report->getRole(ROLE_REALFILE)).setPath(pdf.string());
    // Both guidelines are asked for, so the core calls the creaters of both.
    info.specIDs = {INDEX, 2000};
    ImageResultList result;
    // Unlike writeImage, this goes through the core's whole sequence, in which the medium starts
    // come from the guideline folders' creaters and not from the test.
    ASSERT_TRUE(ImageOperator(PRODUCT).createImage(&info, result));
    const fs::path disk = output / "DISK01";
    // Each file is checked against the DTD beside it, so both DTDs must have been copied to their
    // own folders.
    for (const fs::path& file : {disk / "INDEX_D.XML", disk / "REPORT" / "REPORT.XML"}) {
        ASSERT_TRUE(fs::exists(file)) << file;
        const std::string command = "xmllint --valid --noout '" + file.string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    EXPECT_NE(utf8(disk / "INDEX_D.XML").find("<メディア総枚数>1</メディア総枚数>"), std::string::npos);
    EXPECT_TRUE(fs::exists(disk / "REPORT" / "REPORT01.PDF"));
}

}  // namespace
