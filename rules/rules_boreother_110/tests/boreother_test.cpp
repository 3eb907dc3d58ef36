// The other-file modules 1.01 and 1.10 in a project of the shipped master set, each beside the
// boring-log edition it belongs to: the operators each hands out; delivery names and check order;
// check findings; the delivered OTHRFLS.XML valid against its DTD; a file that does not fit opening
// the next medium; the OTHERFILES section read back into the same files and written again
// identical; the boring-log check finding the other-file edition it expects.

#include <dlfcn.h>

#include <typeinfo>

#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/imageinfo.h"
#include "core/runtime/pelnacoreexception.h"
#include "design/tests/recordingmainwindow.h"
#include "rules/rules_boreother_101/rule.h"
#include "rules/rules_boreother_110/rule.h"
#include "rules/rules_boring_130/tests/boringfixture.h"

namespace {

using namespace boringtest;

// The tests ask for objects and operators by these numbers, so they have to agree with the ones
// the modules use.
constexpr unsigned OTHRS_FOLDER = 5022;
constexpr unsigned OTHRS_RECORD = 5023;
constexpr unsigned OTHRS_DTD = 5024;
constexpr unsigned OTHRS_FILE = 5025;

// The name decides v110() and the suffix of the test names, the tag is set for the boring folder
// and the other-file folder alike, and the DTD name is looked for in the written image.
const Edition OTHRS_EDITIONS[] = {
    {"OTHRFLS_101", "DEF_2005_4", "OTHR0101.DTD", "その他電子情報"},
    {"OTHRFLS_110", "DEF_2008_5", "OTHR0110.DTD", "その他電子情報"},
};

// The section as text: every element with its text, children indented.
std::string othrsDump(const XcsXmlNode& node, int depth = 0)
{
    // Starts at the given node and goes on through its later siblings, so one call on a first
    // child prints the whole row of children.
    std::string out;
    for (XcsXmlNode at = node; !at.isNull(); at = at.getNextSibling()) {
        if (at.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        out += std::string(depth * 2, ' ') + at.getValue();
        const XcsXmlNode first = at.getFirstChild();
        // Only text that comes first in an element counts as its value: at depth 1 an element a
        // holding x gives two spaces and a=x.
        if (!first.isNull() && first.getNodeType() == XcsXmlNode::TEXT_NODE)
            out += "=" + first.getValue();
        // The children are walked from the same first node. A text node there is skipped by the
        // type test, and an element without children passes a null node, which ends the recursion
        // with an empty string.
        out += "\n" + othrsDump(first, depth + 1);
    }
    return out;
}

// A project that holds the boring-log folder and the folder of other files in editions with the
// same tag. It starts without other files; a test that needs them calls buildFiles first.
class OtherFiles : public BoringRoad {
protected:
    void SetUp() override
    {
        // The guidelines are set before the base set-up runs. The call names ReportFixture, so a
        // SetUp of BoringRoad itself would be passed over.
        moreGuidelines = {{BORING_FOLDER, GetParam().tag}, {OTHRS_FOLDER, GetParam().tag}};
        reporttest::ReportFixture::SetUp();
    }

    bool v110() const { return std::string(GetParam().name) == "OTHRFLS_110"; }

    // Registers a file whose content is "other file " and its name, which later tests compare, and
    // returns its object, or null if the number of files did not grow. The new object is taken
    // from the end of the list, so this relies on files being listed in the order of their
    // registration.
    IPelna* addFile(const std::string& name)
    {
        // The fixture's helper counts the type after the folder's; an other file is two further.
        const std::size_t before = all(OTHRS_FILE).size();
        registerInto(OTHRS_FOLDER, name, "other file " + name);
        const auto made = all(OTHRS_FILE);
        IPelna* file = made.size() > before ? made.back() : nullptr;
        if (file) {
            // Fills the record so that the check finds nothing in an untouched project; an empty
            // 電子データファイル内容 alone is already a finding. The file name is filled from the object's
            // image name.
            recordOf(file).setData("電子データファイル名", file->getImageName());
            recordOf(file).setData("電子データ用ソフトウェア名", "解析ツール");
            recordOf(file).setData("電子データファイル内容", "解析結果");
        }
        return file;
    }

    // The assertions in here only leave this function, not the test. Callers therefore wrap it in
    // ASSERT_NO_FATAL_FAILURE, without which they would go on with null pointers.
    void buildFiles()
    {
        list1 = addFile("d_list1.txt");
        photo = addFile("b14_0001.jpg");
        ASSERT_NE(list1, nullptr);
        ASSERT_NE(photo, nullptr);
        // This item of the management record is set for 1.10 only. The import test later expects
        // exactly this value to survive.
        if (v110())
            recordOf(first(OTHRS_RECORD)).setData("適用要領基準", "土木200805-01");
    }

    // The objects as the sequence operator lists them, copied into a vector so that a test can
    // compare them with a literal list or pass them on to section().
    std::vector<IPelna*> order()
    {
        std::unique_ptr<IPelnaSequenceOperator> sequence(factory()->createPelnaSequenceOperator(OTHRS_FOLDER));
        std::list<IPelna*> objects;
        sequence->getSequenceList(objects);
        return {objects.begin(), objects.end()};
    }

    // Writes the objects in just the order given, without sorting them first, so a test can also
    // hand over an order or an object that the writer does not accept.
    std::string section(const std::vector<IPelna*>& objects)
    {
        std::unique_ptr<IAssistFileCreater> writer(factory()->createAssistFileCreater(OTHRS_FOLDER));
        return othrsDump(writer->action({objects.begin(), objects.end()}, OTHRS_FOLDER));
    }

    std::string deliveryName(IPelna* object)
    {
        std::unique_ptr<INamingRule> naming(factory()->createNamingRule(OTHRS_FOLDER));
        return naming->getImageFileName(object);
    }

    // Runs the check to its end: checkData gives the first round, checkNextData the following ones
    // until it returns false, and the results of all rounds go into one list. Each reads
    // kind|message|mark|item, so a finding without an item ends in a bar.
    std::vector<std::string> othrsCheck()
    {
        std::unique_ptr<IDataChecker> checker(factory()->createDataChecker(OTHRS_FOLDER));
        std::vector<std::string> found;
        for (bool more = checker->checkData(); more; more = checker->checkNextData())
            for (const CheckResult& r : checker->getCheckResults())
                found.push_back(r.kind + "|" + r.message + "|" + r.mark + "|" + r.item);
        return found;
    }

    // Null until buildFiles has run, and of no use once the project they belong to has been
    // removed.
    IPelna* list1 = nullptr;
    IPelna* photo = nullptr;
};

// Shows which class stands behind each operator. Both editions share most of the 1.00 classes; the
// section reader and the image creater are the two compared here that differ in 1.10.
TEST_P(OtherFiles, ModuleHandsOutTheOlderModulesOperatorsAndTheCoresDefaults)
{
    RulesFactory* rules = factory();
    EXPECT_TRUE(is<rules_boreother_100::NamingRule>(rules->createNamingRule(OTHRS_FOLDER)));
    EXPECT_TRUE(is<rules_boreother_100::SequenceOperator>(rules->createPelnaSequenceOperator(OTHRS_FOLDER)));
    EXPECT_TRUE(is<rules_boreother_100::DataChecker>(rules->createDataChecker(OTHRS_FOLDER)));
    EXPECT_TRUE(is<rules_boreother_100::AssistFileCreater>(rules->createAssistFileCreater(OTHRS_FOLDER)));
    EXPECT_TRUE(is<brisco::IComboSelectDataCreater>(rules->createComboSelectDataCreater(OTHRS_FOLDER)));
    EXPECT_TRUE(is<brisco::IFileRegister>(rules->createFileRegister(OTHRS_FOLDER)));
    EXPECT_TRUE(is<brisco::IFileRemover>(rules->createFileRemover(OTHRS_FOLDER)));
    EXPECT_TRUE(is<brisco::IFileMover>(rules->createFileMover(OTHRS_FOLDER)));
    EXPECT_EQ(rules->createDataEditValidation(OTHRS_FOLDER), nullptr);
    // Other files relate to nothing, whatever the object.
    EXPECT_EQ(rules->createRelater(OTHRS_FOLDER, nullptr), nullptr);
    EXPECT_EQ(rules->createRelater(OTHRS_FOLDER, first(OTHRS_FOLDER)), nullptr);
    if (v110()) {
        EXPECT_TRUE(is<rules_boreother_110::AssistFileReader>(rules->createAssistFileReader(OTHRS_FOLDER)));
        EXPECT_TRUE(is<rules_boreother_110::ImageCreater>(rules->createImageCreater(OTHRS_FOLDER)));
    } else {
        EXPECT_TRUE(is<rules_boreother_100::AssistFileReader>(rules->createAssistFileReader(OTHRS_FOLDER)));
        EXPECT_TRUE(is<rules_boreother_100::ImageCreater>(rules->createImageCreater(OTHRS_FOLDER)));
    }

    const std::string library = std::string("rules_boreother_") + (v110() ? "110" : "101") + ".so";
    // RTLD_NOLOAD gives a handle only for a library that is already in the process, so this also
    // proves that the factory loaded the module. The handle counts as one more reference, which
    // dlclose gives back at the end.
    void* module = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(module, nullptr) << library;
    auto* getRules = reinterpret_cast<IRule* (*)()>(dlsym(module, "getRules"));
    ASSERT_NE(getRules, nullptr);
    // Two calls give the same address: the module has one rule object and does not make a new one
    // for each caller.
    EXPECT_EQ(getRules(), getRules());
    EXPECT_EQ(getRules()->createExtensionRule(101), nullptr);
    // Its own export, forwarding to the soil-test module's commands.
    void* extension = dlsym(module, "createExtentionCommand");
    // dlsym on a handle also searches the libraries that the module depends on, so finding the
    // name is not enough. dladdr tells which library the address lies in, and that has to be this
    // module.
    Dl_info found{};
    ASSERT_TRUE(extension && dladdr(extension, &found));
    EXPECT_EQ(fs::path(found.dli_fname).filename(), library);
    auto* command = reinterpret_cast<veltro::ICommand* (*)(unsigned)>(extension);
    EXPECT_EQ(command(36871), nullptr);
    dlclose(module);
}

TEST_P(OtherFiles, FilesKeepTheirNamesAndFollowTheManagementFileInTheCheckOrder)
{
    ASSERT_NO_FATAL_FAILURE(buildFiles());
    // The files were registered in small letters and are delivered in capitals. The management
    // record and the folder answer with their fixed names.
    EXPECT_EQ(deliveryName(list1), "D_LIST1.TXT");
    EXPECT_EQ(deliveryName(photo), "B14_0001.JPG");
    EXPECT_EQ(deliveryName(first(OTHRS_RECORD)), "OTHRFLS.XML");
    EXPECT_EQ(deliveryName(first(OTHRS_FOLDER)), "OTHRS");
    std::unique_ptr<IPelnaSequenceOperator> sequence(factory()->createPelnaSequenceOperator(OTHRS_FOLDER));
    EXPECT_EQ(sequence->getSpecFolderID(), OTHRS_FOLDER);
    // The management record comes first, then the files in the order of their registration; the
    // folder object itself is not in the list. The section writer depends on this order.
    EXPECT_EQ(order(), (std::vector<IPelna*>{first(OTHRS_RECORD), list1, photo}));
}

TEST_P(OtherFiles, CheckFindingsWordForWord)
{
    ASSERT_NO_FATAL_FAILURE(buildFiles());
    // The findings of the untouched project. None are expected, but the test goes on if there are
    // some, and they are taken out of each case's result below so that a case shows only what it
    // caused.
    const std::vector<std::string> clean = othrsCheck();
    EXPECT_TRUE(clean.empty()) << ::testing::PrintToString(clean);
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a required item left empty", [&] { recordOf(photo).setData("電子データファイル内容", ""); },
         {"入力必須|必須項目に入力されていません。|×|電子データファイル内容"}},
        {"the file gone", [&] { fs::remove(root / "source" / "d_list1.txt"); },
         {"ファイル整合|登録時のパスにファイルがありません。|×|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        std::vector<std::string> found = othrsCheck();
        std::erase_if(found, [&](const std::string& f) { return std::find(clean.begin(), clean.end(), f) != clean.end(); });
        EXPECT_EQ(found, c.expected);
        // Puts back what either case may have broken, whichever one ran, so that the next case
        // starts from a whole project.
        recordOf(photo).setData("電子データファイル内容", "解析結果");
        writeFile(root / "source" / "d_list1.txt", "other file d_list1.txt");
    }
}

// A file whose own name no medium takes (report-memo.pdf) is named by the check; the name typed
// into its record is the one it is checked and delivered under, in capitals, and OTHRFLS.XML
// names it so. A typed name that would leave the folder gives none, and two files typed alike,
// whatever the case, are named as duplicates.
TEST_P(OtherFiles, AFileIsCheckedAndDeliveredUnderTheNameTypedForIt)
{
    ASSERT_NO_FATAL_FAILURE(buildFiles());
    // The stem report-memo has eleven characters and a hyphen, so it breaks both the limit of
    // eight and the set of characters allowed.
    IPelna* memo = addFile("report-memo.pdf");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(deliveryName(memo), "REPORT-MEMO.PDF");
    const std::string form = "ファイル命名規則|「REPORT-MEMO.PDF」は納品できるファイル名（半角英大文字・数字・「_」で"
                             "名前8文字以内、拡張子3文字以内）ではありません。電子データファイル名に納品するファイル名を"
                             "入力してください。|×|電子データファイル名";
    std::vector<std::string> found = othrsCheck();
    EXPECT_EQ(std::count(found.begin(), found.end(), form), 1) << ::testing::PrintToString(found);
    // The length finding is counted by its kind alone: rfind from position 0 matches only at the
    // start of the line, so the wording of the message does not matter.
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                            [](const std::string& f) { return f.rfind("データ長|", 0) == 0; }),
              1)
        << ::testing::PrintToString(found);

    struct Case {
        const char* typed;
        const char* delivered;
        std::vector<std::string> findings;
    };
    // MEMO_1 shows that a name needs no extension. MEMO.HTML is still given as the delivery name
    // although its four-letter extension is a finding, whereas a name with a slash gives no
    // delivery name. d_list1.txt meets the D_LIST1.TXT of the first file, and the pair is reported
    // once.
    const std::vector<Case> cases = {
        {"memo0001.pdf", "MEMO0001.PDF", {}},
        {"MEMO_1", "MEMO_1", {}},
        {"../memo.pdf", "", {"入力書式|ファイル名に「/」は使用できません。|×|電子データファイル名"}},
        {"d_list1.txt", "D_LIST1.TXT", {"重複ファイル名|ファイル名が重複してつけられています。|×|"}},
        {"MEMO.HTML", "MEMO.HTML",
         {"ファイル命名規則|「MEMO.HTML」は納品できるファイル名（半角英大文字・数字・「_」で名前8文字以内、"
          "拡張子3文字以内）ではありません。電子データファイル名に納品するファイル名を入力してください。|×|電子データファイル名"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        recordOf(memo).setData("電子データファイル名", c.typed);
        EXPECT_EQ(deliveryName(memo), c.delivered);
        // The whole list is compared, so a case also fails on a finding it does not name. Nothing
        // needs to be put back, as each case overwrites the typed name of the one before.
        EXPECT_EQ(othrsCheck(), c.findings);
    }

    // The last case left a name that the check refuses, so a valid one is typed before the image
    // is written.
    recordOf(memo).setData("電子データファイル名", "memo0001.pdf");
    IMAGE_INFO image = imageInfo({1, 2});
    image.specIDs = {1001, BORING_FOLDER, OTHRS_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
    EXPECT_TRUE(boxes.shown().empty());
    const fs::path othrs = root / "out" / "DISK01" / "BORING" / "OTHRS";
    // The content is that of the registered source file, while the name is the typed one; the file
    // was renamed on delivery and not written a second time under its own name.
    EXPECT_EQ(readFile(othrs / "MEMO0001.PDF"), "other file report-memo.pdf");
    EXPECT_FALSE(fs::exists(othrs / "REPORT-MEMO.PDF"));
    // The delivered XML is in code page 932 and has to be converted before Japanese text can be
    // found in it. A failed conversion gives an empty string, which the next line reports as a
    // missing name.
    const std::string xml = cp932::toUtf8(readFile(othrs / "OTHRFLS.XML")).value_or("");
    EXPECT_NE(xml.find("<電子データファイル名>MEMO0001.PDF</電子データファイル名>"), std::string::npos) << xml;
    // xmllint runs inside the folder so that the DTD is found beside OTHRFLS.XML. Its messages go
    // into a file, which is shown if the exit status is not 0.
    const std::string command =
        "cd '" + othrs.string() + "' && xmllint --valid --noout OTHRFLS.XML 2>'" + (root / "lint.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(root / "lint.txt");
}

TEST_P(OtherFiles, ImageHoldsOthrflsXmlValidAgainstItsDtdAndTheFiles)
{
    ASSERT_NO_FATAL_FAILURE(buildFiles());
    IMAGE_INFO image = imageInfo({1, 2});
    image.specIDs = {1001, BORING_FOLDER, OTHRS_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
    const fs::path othrs = root / "out" / "DISK01" / "BORING" / "OTHRS";
    for (const char* file : {"OTHRFLS.XML", "D_LIST1.TXT", "B14_0001.JPG", GetParam().dtd}) {
        EXPECT_TRUE(fs::exists(othrs / file)) << file;
    }
    const std::string xml = readFile(othrs / "OTHRFLS.XML");
    // filepath belongs to the project file and names a place on this machine, so it must not reach
    // the medium. The name is plain ASCII and can be searched for without converting the code
    // page.
    EXPECT_EQ(xml.find("filepath"), std::string::npos);
    const std::string command =
        "cd '" + othrs.string() + "' && xmllint --valid --noout OTHRFLS.XML 2>'" + (root / "lint.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(root / "lint.txt") << xml;
}

using Entries = std::vector<std::pair<unsigned, IMAGETYPE>>;

// Lists what the image takes of this folder. rest goes in as the space left on the current medium
// and comes back as what is left afterwards. The info is taken by value, so each call starts from
// an unchanged one.
Entries othrsListed(RulesFactory* rules, IMAGE_INFO info, std::int64_t mediaSize, std::int64_t& rest)
{
    std::unique_ptr<IImageCreater> creater(rules->createImageCreater(OTHRS_FOLDER));
    ImageList list;
    EXPECT_TRUE(creater->setImageData(list, mediaSize, rest, &info));
    return reporttest::entries(list);
}

TEST_P(OtherFiles, WithoutFilesTheImageListsNothingOfTheFolder)
{
    // Without a file even the management file, the DTD and the style sheet stay out, although the
    // options ask for them, and no space is used.
    std::int64_t rest = 1000;
    EXPECT_EQ(othrsListed(factory(), imageInfo({1, 2}), 100000, rest), Entries());
    EXPECT_EQ(rest, 1000);
}

// A file one byte too large for the rest opens a new medium: 1.10 repeats BORING with BORING.XML,
// then OTHRS with OTHRFLS.XML (and the DTDs and style sheets as chosen); 1.01 adds nothing.
TEST_P(OtherFiles, AFileThatDoesNotFitOpensTheNextMediumWithWhatItNeeds)
{
    ASSERT_NO_FATAL_FAILURE(buildFiles());
    const auto size = static_cast<std::int64_t>(fs::file_size(root / "source" / "b14_0001.jpg"));
    for (const std::list<unsigned>& options : {std::list<unsigned>{}, std::list<unsigned>{1, 2}}) {
        SCOPED_TRACE(options.size());
        // The first run has plenty of room and only measures: what it takes off 100000 is the size
        // of everything listed with these options.
        std::int64_t rest = 100000;
        othrsListed(factory(), imageInfo(options), 100000, rest);
        const std::int64_t whole = 100000 - rest;
        // Exactly enough room: the last file still fits, nothing is left over, and no entry of two
        // zeros, the mark of a new medium, is in the list.
        rest = whole;
        const Entries fitting = othrsListed(factory(), imageInfo(options), 100000, rest);
        EXPECT_EQ(rest, 0);
        EXPECT_EQ(std::count(fitting.begin(), fitting.end(), std::make_pair(0u, IMAGETYPE(0))), 0);
        // One byte less pushes out the last file, b14_0001.jpg. The rest is then that of an empty
        // medium less this file: with 23 bytes of content it would be 99977. What 1.10 repeats on
        // the new medium is not taken off here.
        rest = whole - 1;
        const Entries broken = othrsListed(factory(), imageInfo(options), 100000, rest);
        EXPECT_EQ(rest, 100000 - size);
        if (!v110()) {
            // 1.01 gives no mark of a new medium, so the list is the same as when all fits and
            // only the rest shows the break.
            EXPECT_EQ(broken, fitting);
            continue;
        }
        const auto start = std::find(broken.begin(), broken.end(), std::make_pair(0u, IMAGETYPE(0)));
        ASSERT_NE(start, broken.end());
        // What has to follow from the mark on: the guideline folder with its management file, the
        // folder of other files with its own, and last the file that did not fit. With options
        // each management file is followed by two more entries.
        Entries expected = {{0, 0}, {BORING_FOLDER, 2}, {BORING_XML, 2}};
        if (!options.empty())
            expected.insert(expected.end(), {{BORING_DTD, 2}, {0, 1}});
        expected.insert(expected.end(), {{OTHRS_FOLDER, 2}, {OTHRS_RECORD, 2}});
        if (!options.empty())
            expected.insert(expected.end(), {{OTHRS_DTD, 2}, {0, 1}});
        expected.emplace_back(OTHRS_FILE, 2);
        EXPECT_EQ(Entries(start, broken.end()), expected);
    }
}

TEST_P(OtherFiles, SectionLeavesOutFilesBeforeTheManagementRecordAndRefusesOtherObjects)
{
    ASSERT_NO_FATAL_FAILURE(buildFiles());
    const std::string whole = section(order());
    EXPECT_EQ(whole.rfind("OTHERFILES\n", 0), 0u) << whole;
    // filepath is the first element of a file's record and holds the full path of the source file.
    EXPECT_NE(whole.find("  その他電子情報\n    filepath=" + (root / "source" / "d_list1.txt").string()), std::string::npos)
        << whole;
    // The first file now stands before the management record and is left out without an error,
    // while the one after it is written.
    const std::string early = section({list1, first(OTHRS_RECORD), photo});
    EXPECT_EQ(early.find("d_list1.txt"), std::string::npos) << early;
    EXPECT_NE(early.find("b14_0001.jpg"), std::string::npos) << early;
    // The folder object is neither a management record nor a file, and the writer throws instead
    // of skipping it.
    EXPECT_THROW(section({first(OTHRS_RECORD), first(OTHRS_FOLDER)}), brisco::PelnaCoreException);
}

TEST_P(OtherFiles, ProjectFileReadsBackIntoTheSameFilesAndIsWrittenAgainIdentical)
{
    ASSERT_NO_FATAL_FAILURE(buildFiles());
    recordOf(first(OTHRS_RECORD)).setData("コメント", std::list<std::string>{"一", "二"});
    recordOf(photo).setData("その他コメント", "横孔連続写真もあり");
    // Taken before the project is removed; it is the text that the project read back has to give
    // again.
    const std::string written = section(order());
    const std::string project = (root / "project.qds").string();
    ASSERT_TRUE(AssistFileOperator(pelnatest::PRODUCT).createAssistFile(project));

    // The old objects go before the file is opened, and an empty project is built before the
    // section is read into it. From here on objects are fetched through first and all, because
    // list1 and photo belonged to the removed project.
    removeProject();
    AssistFileOperator reader(pelnatest::PRODUCT);
    ASSERT_TRUE(reader.initRead(project));
    buildProject();
    ASSERT_TRUE(reader.readAssistFile());
    EXPECT_EQ(all(OTHRS_FILE).size(), 2u);
    // The section includes the paths, so equal text means that the same source files were
    // registered in the same order with the same values.
    EXPECT_EQ(section(order()), written);
    std::list<std::string> comments;
    recordOf(first(OTHRS_RECORD)).getData("コメント", comments);
    EXPECT_EQ(comments, (std::list<std::string>{"一", "二"}));
}

// Importing another project's section: a file met again by its path is logged; mode 1 leaves it
// and the management data as they are, mode 0 takes the record's values.
TEST_P(OtherFiles, ImportFindsFilesByPathAndModeOneKeepsWhatTheProjectHas)
{
    ASSERT_NO_FATAL_FAILURE(buildFiles());
    const std::string path = (root / "source" / "d_list1.txt").string();
    // The part for the management data differs by edition. For 1.10 it brings 土木200312-01 against
    // the 土木200805-01 of the project, so a value taken over would show.
    const std::string base = v110() ? "<基礎情報><適用要領基準>土木200312-01</適用要領基準></基礎情報>"
                                    : "<ソフトウェア情報><ソフトウェア名>x</ソフトウェア名></ソフトウェア情報>";
    const std::string text = "<OTHERFILES>" + base + "<その他電子情報><filepath>" + path +
                             "</filepath><その他コメント>別の値</その他コメント></その他電子情報></OTHERFILES>";
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    writeFile(root / "section.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text);
    ASSERT_TRUE(holder->load((root / "section.xml").string(), false));
    CWinApp app;
    // The window catches the lines that the reader logs; it is declared before the loop and
    // cleared for each mode so that the counts do not add up.
    designtest::RecordingMainWindow window;
    // Mode 1 runs first because it must leave everything as it is; after mode 0 the comment would
    // already be filled and its empty value could not be tested.
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        window.log.clear();
        std::unique_ptr<IAssistFileReader> read(factory()->createAssistFileReader(OTHRS_FOLDER));
        XcsXmlNode top = holder->getDocument().getDocumentElement();
        EXPECT_TRUE(read->actionTaking(top, mode));
        // Both passes bring the path of a file the project already has, so it is found again and
        // not registered a second time.
        EXPECT_EQ(all(OTHRS_FILE).size(), 2u);
        EXPECT_FALSE(window.log.empty());
        if (mode == 1) {
            EXPECT_EQ(window.log.size(), 1u);
            EXPECT_EQ(recordOf(list1).getData("その他コメント"), "");
            if (v110()) {
                EXPECT_EQ(recordOf(first(OTHRS_RECORD)).getData("適用要領基準"), "土木200805-01");
            }
            continue;
        }
        EXPECT_EQ(recordOf(list1).getData("その他コメント"), "別の値");
        if (v110()) {
            // In mode 0 the file's record takes 別の値, but the management data that the project
            // already has stays as it was, against 土木200312-01.
            EXPECT_EQ(recordOf(first(OTHRS_RECORD)).getData("適用要領基準"), "土木200805-01");
        }
    }
}

TEST_P(OtherFiles, BrokenSectionsStopTheReadWithoutAFault)
{
    ASSERT_NO_FATAL_FAILURE(buildFiles());
    struct Case {
        const char* what;
        std::string record;
        bool read;
    };
    // The first record has a name but an empty filepath: a name does not stand in for the path.
    const std::vector<Case> cases = {
        {"a record without its path", "<その他電子情報><filepath/><電子データファイル名>X</電子データファイル名></その他電子情報>", false},
        {"a record without any element", "<その他電子情報/>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
        writeFile(root / "section.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><OTHERFILES>" + c.record + "</OTHERFILES>");
        ASSERT_TRUE(holder->load((root / "section.xml").string(), false));
        XcsXmlNode top = holder->getDocument().getDocumentElement();
        std::unique_ptr<IAssistFileReader> read(factory()->createAssistFileReader(OTHRS_FOLDER));
        pelna::ScriptedMessageBox boxes;
        // The reader answers false and does not throw, and the two files already in the project
        // remain.
        EXPECT_EQ(read->action(top, true), c.read);
        EXPECT_EQ(all(OTHRS_FILE).size(), 2u);
    }
}

// The boring-log check finds the other-file edition of its generation in the project.
TEST_P(OtherFiles, TheOtherFilesSchemaIsTheEditionTheBoringLogsExpect)
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    ASSERT_NE(schemas, nullptr);
    brisco::SchemaVersions* versions = schemas->getSchema(11);
    ASSERT_NE(versions, nullptr);
    // The edition follows from the tag chosen in SetUp: DEF_2008_5 leads to 1.10 and DEF_2005_4 to
    // 1.01.
    EXPECT_EQ(versions->getVerNo(), v110() ? "1.10" : "1.01");
}

// The edition names become part of the test names, so they have to be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editions, OtherFiles, ::testing::ValuesIn(OTHRS_EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
