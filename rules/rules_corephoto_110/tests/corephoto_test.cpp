// The core-photo modules 1.00 and 1.10 in a project of the shipped master set, each beside the
// boring-log edition it belongs to: the operators each hands out; photos named after their boring
// and kind; the check order and findings word for word; the delivered COREPIC.XML valid against
// its DTD; a photo that does not fit opening the next medium; the COREPICTURE section read back
// into the same photos and written again identical, and broken sections stopping the read.

#include <dlfcn.h>

#include <typeinfo>

#include "core/rules/imageinfo.h"
#include "design/tests/recordingmainwindow.h"
#include "framework/kernel/icommand.h"
#include "rules/rules_boring_130/tests/boringfixture.h"
#include "rules/rules_corephoto_100/fileregister.h"
#include "rules/rules_corephoto_100/fileremover.h"
#include "rules/rules_corephoto_100/rule.h"
#include "rules/rules_corephoto_110/fileregister.h"
#include "rules/rules_corephoto_110/rule.h"
#include "rules/rules_soiltest_120/boringdatachecker.h"

namespace {

using namespace boringtest;

constexpr unsigned PIC_FOLDER = 5010;
constexpr unsigned PIC_FILE = 5011;
constexpr unsigned PIC_RECORD = 5026;
constexpr unsigned PIC_DTD = 5027;

const Edition PIC_EDITIONS[] = {
    {"COREPIC_100", "DEF_2004_6", "CPIC0100.DTD", "デジタルコア写真情報"},
    {"COREPIC_110", "DEF_2008_5", "CPIC0110.DTD", "デジタルコア写真情報"},
};

// The section as text: every element with its text, children indented.
std::string dump(const XcsXmlNode& node, int depth = 0)
{
    std::string out;
    for (XcsXmlNode at = node; !at.isNull(); at = at.getNextSibling()) {
        if (at.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        out += std::string(depth * 2, ' ') + at.getValue();
        const XcsXmlNode first = at.getFirstChild();
        if (!first.isNull() && first.getNodeType() == XcsXmlNode::TEXT_NODE)
            out += "=" + first.getValue();
        out += "\n" + dump(first, depth + 1);
    }
    return out;
}

class CorePhoto : public BoringRoad {
protected:
    void SetUp() override
    {
        // BoringRoad chooses the boring edition; the core-photo edition of the same tag joins it.
        moreGuidelines = {{BORING_FOLDER, GetParam().tag}, {PIC_FOLDER, GetParam().tag}};
        reporttest::ReportFixture::SetUp();
    }

    bool v110() const { return std::string(GetParam().name) == "COREPIC_110"; }

    IPelna* addPhoto(const std::string& name, const char* kind = nullptr)
    {
        IPelna* photo = registerInto(PIC_FOLDER, name, "\xff\xd8\xff\xe0 photo " + name);
        if (photo && kind)
            recordOf(photo).setData("コア写真種類", kind);
        return photo;
    }

    void setDepths(IPelna* photo, const char* top, const char* bottom)
    {
        recordOf(photo).setData("コア上端深度", top);
        recordOf(photo).setData("コア下端深度", bottom);
    }

    std::string section()
    {
        std::unique_ptr<IAssistFileCreater> writer(factory()->createAssistFileCreater(PIC_FOLDER));
        std::unique_ptr<IPelnaSequenceOperator> order(factory()->createPelnaSequenceOperator(PIC_FOLDER));
        std::list<IPelna*> objects;
        order->getSequenceList(objects);
        return dump(writer->action(objects, PIC_FOLDER));
    }

    std::string picName(IPelna* object)
    {
        std::unique_ptr<INamingRule> naming(factory()->createNamingRule(PIC_FOLDER));
        return naming->getImageFileName(object);
    }

    std::vector<std::string> picCheck()
    {
        std::unique_ptr<IDataChecker> checker(factory()->createDataChecker(PIC_FOLDER));
        std::vector<std::string> found;
        for (bool more = checker->checkData(); more; more = checker->checkNextData())
            for (const CheckResult& r : checker->getCheckResults())
                found.push_back(r.kind + "|" + r.message + "|" + r.mark + "|" + r.item);
        return found;
    }

    // Two borings with the photos of the second: two core photos and an arranged one.
    void buildPhotos()
    {
        bed1 = addBoring("data1.xml", "1");
        bed2 = addBoring("data2.xml", "2");
        ASSERT_NE(bed1, nullptr);
        ASSERT_NE(bed2, nullptr);
        core1 = addPhoto("core1.jpg");
        core2 = addPhoto("core2.JPG");
        arranged = addPhoto("arranged.jpg", "デジタルコア写真整理結果ファイル");
        for (IPelna* photo : {core1, core2, arranged}) {
            ASSERT_NE(photo, nullptr);
            ASSERT_TRUE(relate(bed2, photo));
            setDepths(photo, "0.00", "5.00");
        }
    }

    IPelna* core1 = nullptr;
    IPelna* core2 = nullptr;
    IPelna* arranged = nullptr;
};

TEST_P(CorePhoto, ModuleHandsOutItsOperatorsAndTheCoresDefaults)
{
    RulesFactory* rules = factory();
    EXPECT_TRUE(is<rules_corephoto_100::NamingRule>(rules->createNamingRule(PIC_FOLDER)));
    EXPECT_TRUE(is<rules_corephoto_100::Relate>(rules->createRelater(PIC_FOLDER, first(PIC_FOLDER))));
    EXPECT_TRUE(is<rules_corephoto_100::SequenceOperator>(rules->createPelnaSequenceOperator(PIC_FOLDER)));
    EXPECT_TRUE(is<brisco::IComboSelectDataCreater>(rules->createComboSelectDataCreater(PIC_FOLDER)));
    EXPECT_TRUE(is<brisco::IFileRegister>(rules->createFileRegister(PIC_FOLDER)));
    EXPECT_TRUE(is<rules_corephoto_100::FileRemover>(rules->createFileRemover(PIC_FOLDER)));
    EXPECT_TRUE(is<brisco::IFileMover>(rules->createFileMover(PIC_FOLDER)));
    EXPECT_EQ(rules->createDataEditValidation(PIC_FOLDER), nullptr);
    // Each edition's check stands on the boring checks of its generation's soil-test module.
    std::unique_ptr<IDataChecker> checker(rules->createDataChecker(PIC_FOLDER));
    EXPECT_EQ(dynamic_cast<rules_soiltest_120::BoringDataChecker*>(checker.get()) != nullptr, v110());
    EXPECT_NE(dynamic_cast<rules_soiltest_100::BoringDataChecker*>(checker.get()), nullptr);
    if (v110()) {
        EXPECT_TRUE(is<rules_corephoto_110::DataChecker>(rules->createDataChecker(PIC_FOLDER)));
        EXPECT_TRUE(is<rules_corephoto_110::AssistFileCreater>(rules->createAssistFileCreater(PIC_FOLDER)));
        EXPECT_TRUE(is<rules_corephoto_110::AssistFileReader>(rules->createAssistFileReader(PIC_FOLDER)));
        EXPECT_TRUE(is<rules_corephoto_110::ImageCreater>(rules->createImageCreater(PIC_FOLDER)));
    } else {
        EXPECT_TRUE(is<rules_corephoto_100::DataChecker>(rules->createDataChecker(PIC_FOLDER)));
        EXPECT_TRUE(is<rules_corephoto_100::AssistFileCreater>(rules->createAssistFileCreater(PIC_FOLDER)));
        EXPECT_TRUE(is<rules_corephoto_100::AssistFileReader>(rules->createAssistFileReader(PIC_FOLDER)));
        EXPECT_TRUE(is<rules_corephoto_100::ImageCreater>(rules->createImageCreater(PIC_FOLDER)));
    }
    // A photo is never related to a soil-test data-sheet folder; to anything else it may be.
    std::unique_ptr<IRelate> relater(rules->createRelater(PIC_FOLDER, nullptr));
    ASSERT_NE(relater, nullptr);
    EXPECT_FALSE(relater->action(5018));
    EXPECT_TRUE(relater->action(BED_FILE));

    const std::string library = std::string("rules_corephoto_") + (v110() ? "110" : "100") + ".so";
    void* module = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(module, nullptr) << library;
    auto* getRules = reinterpret_cast<IRule* (*)()>(dlsym(module, "getRules"));
    ASSERT_NE(getRules, nullptr);
    EXPECT_EQ(getRules(), getRules());
    EXPECT_EQ(getRules()->createExtensionRule(101), nullptr);
    // No export of its own: what a look-up finds is that of the soil-test module of its
    // generation, which it links.
    Dl_info found{};
    if (void* extension = dlsym(module, "createExtentionCommand"); extension && dladdr(extension, &found)) {
        EXPECT_EQ(fs::path(found.dli_fname).filename(), v110() ? "rules_soiltest_120.so" : "rules_soiltest_100.so");
    }
    // The module's own register accepts every file, though the rule hands out the core's.
    auto registerStep = v110() ? std::unique_ptr<IFileRegister>(new rules_corephoto_110::FileRegister(getRules()))
                               : std::unique_ptr<IFileRegister>(new rules_corephoto_100::FileRegister(getRules()));
    EXPECT_TRUE(registerStep->action(nullptr, nullptr));
    dlclose(module);
}

// A photo whose boring name and serial the user left apart from its boring's: taking its relation
// down and undoing that, alone or as the file list's move does (down and up again in one step),
// gives the photo its own values back, though relating it copies the boring's.
TEST_P(CorePhoto, UndoingAPhotosUnrelationGivesBackTheBoringNameAndSerialItHeld)
{
    buildPhotos();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(recordOf(core1).getData("ボーリング名"), recordOf(bed2).getData("ボーリング名"));
    recordOf(core1).setData("ボーリング名", "BH-別");
    recordOf(core1).setData("ボーリング連番", "7");
    auto* stack = fetchManager<veltro::CommandManager>(pelnatest::PRODUCT, veltro::CommandManager::MANAGER_ID);
    auto pairCommand = [&](unsigned id) {
        auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, id, 1});
        bag->setTarget(new unsigned(bed2->getID()));
        bag->setParameter("ObjectID", new unsigned(core1->getID()), nullptr);
        return veltro::createCommandWithParameter(id, bag);
    };
    constexpr unsigned RELATE = 32772;
    constexpr unsigned UNRELATE = 32773;
    for (const bool relatedAgain : {false, true}) {
        SCOPED_TRACE(relatedAgain ? "taken down and made again as one step" : "taken down");
        std::unique_ptr<veltro::MacroCommand> step(veltro::createMacroCommandWithParameter(32805, true));
        ASSERT_NE(step, nullptr);
        step->appendCommand(pairCommand(UNRELATE));
        if (relatedAgain)
            step->appendCommand(pairCommand(RELATE));
        ASSERT_TRUE(veltro::runProcessCommand(step.release()));
        EXPECT_EQ(recordOf(core1).getData("ボーリング名"), relatedAgain ? recordOf(bed2).getData("ボーリング名") : "BH-別");
        ASSERT_TRUE(stack->undo());
        EXPECT_EQ(recordOf(core1).getData("ボーリング名"), "BH-別");
        EXPECT_EQ(recordOf(core1).getData("ボーリング連番"), "7");
        PelnaRelate::RelateList borings;
        dynamic_cast<PelnaRelate&>(core1->getRole(ROLE_RELATE)).getRelateByPelnaID(BED_FILE, borings);
        EXPECT_EQ(borings, PelnaRelate::RelateList{bed2});
    }
}

TEST_P(CorePhoto, PhotosAreNamedAfterTheirBoringAndTheirPlaceAmongThePhotosOfTheirKind)
{
    ASSERT_NO_FATAL_FAILURE(buildPhotos());
    EXPECT_EQ(picName(core1), "C0002001.jpg");
    EXPECT_EQ(picName(core2), "C0002002.JPG");
    EXPECT_EQ(picName(arranged), "R0002001.jpg");
    EXPECT_EQ(picName(first(PIC_RECORD)), "COREPIC.xml");
    EXPECT_EQ(picName(first(PIC_FOLDER)), "PIC");

    // No relation, or a kind that is none of the texts: no delivery name.
    IPelna* loose = addPhoto("loose.jpg");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(picName(loose), "");
    recordOf(core1).setData("コア写真種類", "デジタルコア写真ファイル ");
    EXPECT_EQ(picName(core1), "");
    EXPECT_EQ(picName(core2), "C0002001.JPG");
}

TEST_P(CorePhoto, ThePhotosFollowTheManagementFileInTheCheckOrder)
{
    ASSERT_NO_FATAL_FAILURE(buildPhotos());
    std::unique_ptr<IPelnaSequenceOperator> order(factory()->createPelnaSequenceOperator(PIC_FOLDER));
    EXPECT_EQ(order->getSpecFolderID(), PIC_FOLDER);
    std::list<IPelna*> list;
    EXPECT_EQ(order->getSequenceList(list), 4u);
    EXPECT_EQ(std::vector<IPelna*>(list.begin(), list.end()),
              (std::vector<IPelna*>{first(PIC_RECORD), core1, core2, arranged}));
}

TEST_P(CorePhoto, CheckFindingsWordForWord)
{
    ASSERT_NO_FATAL_FAILURE(buildPhotos());
    recordOf(bed2).setData("掘進長", "20.00");
    for (IPelna* photo : {core1, core2, arranged})
        recordOf(photo).setData("撮影年月日", "2004-06-01");
    const std::vector<std::string> clean = picCheck();
    for (const std::string& finding : clean)
        EXPECT_EQ(finding.find("深度"), std::string::npos) << finding;

    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"the bottom above the top", [&] { setDepths(core1, "3.5", "2.0"); },
         {"下端深度|下端深度は上端深度以上でなければいけません。|×|コア下端深度"}},
        {"the bottom below the boring's drilled length", [&] { setDepths(core2, "0.00", "25.00"); },
         {"下端深度|下端深度はBORING.XMLの総掘進長以下でなければいけません。|×|コア下端深度"}},
        // the required item is the core's finding; no depth check runs
        {"a top without a bottom", [&] { setDepths(core1, "3.5", ""); },
         {"入力必須|必須項目に入力されていません。|×|コア下端深度"}},
        {"another boring name", [&] { recordOf(arranged).setData("ボーリング名", "B-9"); },
         {"ボーリング名|ボーリング交換用データファイルの「ボーリング名」と一致していません。|×|ボーリング名"}},
        {"another serial number", [&] { recordOf(arranged).setData("ボーリング連番", "7"); },
         {"ボーリング連番|ボーリング交換用データファイルの「ボーリング連番」と一致していません。|×|ボーリング連番"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (IPelna* photo : {core1, core2, arranged}) {
            setDepths(photo, "0.00", "5.00");
            recordOf(photo).setData("ボーリング名", recordOf(bed2).getData("ボーリング名"));
            recordOf(photo).setData("ボーリング連番", recordOf(bed2).getData("ボーリング連番"));
        }
        c.breakIt();
        std::vector<std::string> found = picCheck();
        std::erase_if(found, [&](const std::string& f) { return std::find(clean.begin(), clean.end(), f) != clean.end(); });
        EXPECT_EQ(found, c.expected);
    }
}

TEST_P(CorePhoto, ImageHoldsCorepicXmlValidAgainstItsDtdAndThePhotos)
{
    ASSERT_NO_FATAL_FAILURE(buildPhotos());
    ASSERT_TRUE(logEach({bed1, bed2}));
    for (IPelna* photo : {core1, core2, arranged})
        recordOf(photo).setData("写真ファイル名", photo->getImageName());
    IMAGE_INFO image = imageInfo({1, 2});
    image.specIDs = {1001, BORING_FOLDER, PIC_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
    const fs::path pic = root / "out" / "DISK01" / "BORING" / "PIC";
    for (const char* file : {"COREPIC.XML", "C0002001.JPG", "C0002002.JPG", "R0002001.JPG", GetParam().dtd})
        EXPECT_TRUE(fs::exists(pic / file)) << file;
    const std::string xml = readFile(pic / "COREPIC.XML");
    EXPECT_EQ(xml.find("filepath"), std::string::npos);
    EXPECT_EQ(xml.find(cp932::fromUtf8("コア写真種類").value_or("")), std::string::npos);
    const std::string command =
        "cd '" + pic.string() + "' && xmllint --valid --noout COREPIC.XML 2>'" + (root / "lint.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(root / "lint.txt");
}

using Entries = std::vector<std::pair<unsigned, IMAGETYPE>>;

Entries listed(RulesFactory* rules, IMAGE_INFO info, std::int64_t mediaSize, std::int64_t& rest)
{
    std::unique_ptr<IImageCreater> creater(rules->createImageCreater(PIC_FOLDER));
    ImageList list;
    EXPECT_TRUE(creater->setImageData(list, mediaSize, rest, &info));
    return reporttest::entries(list);
}

// Without photos 1.00 lists its folder, 1.10 nothing.
TEST_P(CorePhoto, WithoutAPhotoTheImageListsOnlyWhatTheEditionDelivers)
{
    std::int64_t rest = 1000;
    const Entries folder = {{PIC_FOLDER, 2}};
    EXPECT_EQ(listed(factory(), imageInfo({1, 2}), 100000, rest), v110() ? Entries() : folder);
    EXPECT_EQ(rest, 1000);
}

// A photo gets its delivery name from its boring and its kind. Without one the image cannot take
// it: the check names the file and what it wants; and while no photo has a name, COREPIC.XML would
// hold no record, which its DTD refuses, so the image lists the folder and the photos without it.
TEST_P(CorePhoto, APhotoWithoutItsDeliveryNameIsNamedByTheCheckAndCorepicXmlWaitsForANamedOne)
{
    bed1 = addBoring("data1.xml", "1");
    ASSERT_NE(bed1, nullptr);
    IPelna* loose = addPhoto("loose.jpg");
    ASSERT_NE(loose, nullptr);
    setDepths(loose, "0.00", "5.00");
    const auto nameFindings = [&] {
        std::vector<std::string> found = picCheck();
        std::erase_if(found, [](const std::string& f) { return f.rfind("ファイル名|", 0) != 0; });
        return found;
    };
    EXPECT_EQ(nameFindings(), std::vector<std::string>{"ファイル名|〔loose.jpg〕のファイル名を作成できません。"
                                                       "編集 > 関連付け でボーリング交換用データと関連付けてください。|×|"});
    std::int64_t rest = 100000;
    EXPECT_EQ(listed(factory(), imageInfo({1, 2}), 100000, rest), (Entries{{PIC_FOLDER, 2}, {PIC_FILE, 2}}));

    ASSERT_TRUE(relate(bed1, loose));
    EXPECT_EQ(nameFindings(), std::vector<std::string>());
    rest = 100000;
    const Entries named = listed(factory(), imageInfo({1, 2}), 100000, rest);
    EXPECT_NE(std::find(named.begin(), named.end(), std::make_pair(PIC_RECORD, IMAGETYPE(2))), named.end());
    EXPECT_NE(std::find(named.begin(), named.end(), std::make_pair(PIC_DTD, IMAGETYPE(2))), named.end());

    // Related, but of a kind that is none of the kinds: the items are what it wants.
    recordOf(loose).setData("コア写真種類", "写真");
    EXPECT_EQ(nameFindings(), std::vector<std::string>{"ファイル名|〔loose.jpg〕のファイル名を作成できません。"
                                                       "ファイル名を作成するための必要な項目を入力してください。|×|"});
}

// A photo one byte too large for the rest opens a new medium: 1.10 repeats BORING with BORING.XML,
// then PIC with COREPIC.XML (and the DTDs and style sheets as chosen); 1.00 only PIC.
TEST_P(CorePhoto, APhotoThatDoesNotFitOpensTheNextMediumWithWhatItNeeds)
{
    ASSERT_NO_FATAL_FAILURE(buildPhotos());
    const auto size = static_cast<std::int64_t>(fs::file_size(root / "source" / "arranged.jpg"));
    for (const std::list<unsigned>& options : {std::list<unsigned>{}, std::list<unsigned>{1, 2}}) {
        SCOPED_TRACE(options.size());
        std::int64_t rest = 100000;
        listed(factory(), imageInfo(options), 100000, rest);
        const std::int64_t whole = 100000 - rest;
        // Exactly what the folder charges fits, and leaves nothing.
        rest = whole;
        const Entries fitting = listed(factory(), imageInfo(options), 100000, rest);
        EXPECT_EQ(rest, 0);
        EXPECT_EQ(std::count(fitting.begin(), fitting.end(), std::make_pair(0u, IMAGETYPE(0))), 0);
        rest = whole - 1;
        const Entries broken = listed(factory(), imageInfo(options), 100000, rest);
        EXPECT_EQ(rest, 100000 - size);
        const auto start = std::find(broken.begin(), broken.end(), std::make_pair(0u, IMAGETYPE(0)));
        ASSERT_NE(start, broken.end());
        Entries expected = {{0, 0}};
        if (v110()) {
            expected.insert(expected.end(), {{BORING_FOLDER, 2}, {BORING_XML, 2}});
            if (!options.empty())
                expected.insert(expected.end(), {{BORING_DTD, 2}, {0, 1}});
            expected.insert(expected.end(), {{PIC_FOLDER, 2}, {PIC_RECORD, 2}});
            if (!options.empty())
                expected.insert(expected.end(), {{PIC_DTD, 2}, {0, 1}});
        } else {
            expected.emplace_back(PIC_FOLDER, 2);
        }
        expected.emplace_back(PIC_FILE, 2);
        EXPECT_EQ(Entries(start, broken.end()), expected);
    }
}

class CorePhotoSection : public CorePhoto {
protected:
    // Per photo in tree order: delivery name, record values and relation.
    std::vector<std::string> photos()
    {
        std::vector<std::string> rows;
        for (IPelna* photo : all(PIC_FILE)) {
            std::string row = photo->getName() + " " + picName(photo);
            for (const char* element : {"コア写真種類", "ボーリング名", "ボーリング連番", "コア上端深度", "コア下端深度", "撮影箇所"})
                row += std::string(" ") + element + "=" + recordOf(photo).getData(element);
            row += " related " + std::to_string(dynamic_cast<PelnaRelate&>(photo->getRole(ROLE_RELATE)).getRelateCount());
            // the exchange file's path makes the relation and is no value of the photo
            row += " exchange file path=" + recordOf(photo).getData("ボーリング交換用データfilepath");
            rows.push_back(row);
        }
        return rows;
    }

    void readPicSection(const std::string& text)
    {
        std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
        writeFile(root / "section.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text);
        ASSERT_TRUE(holder->load((root / "section.xml").string(), false));
        XcsXmlNode top = holder->getDocument().getDocumentElement();
        std::unique_ptr<IAssistFileReader> read(factory()->createAssistFileReader(PIC_FOLDER));
        answer = read->action(top, true);
    }

    bool answer = false;
};

TEST_P(CorePhotoSection, ProjectFileReadsBackIntoTheSamePhotosAndIsWrittenAgainIdentical)
{
    ASSERT_NO_FATAL_FAILURE(buildPhotos());
    recordOf(core2).setData("撮影箇所", "現場事務所");
    IPelna* loose = addPhoto("loose.jpg");
    ASSERT_NE(loose, nullptr);
    recordOf(first(PIC_RECORD)).setData("コメント", std::list<std::string>{"一", "二"});
    // The file-name items hold the delivery names, as a project read back fills them.
    for (IPelna* photo : {core1, core2, arranged})
        recordOf(photo).setData("写真ファイル名", photo->getImageName());
    const std::vector<std::string> before = photos();
    const std::string written = section();
    EXPECT_NE(written.find("ボーリング交換用データfilepath=" + (root / "source" / "data2.xml").string()), std::string::npos)
        << written;
    const std::string project = (root / "project.qds").string();
    ASSERT_TRUE(AssistFileOperator(pelnatest::PRODUCT).createAssistFile(project));

    removeProject();
    AssistFileOperator reader(pelnatest::PRODUCT);
    ASSERT_TRUE(reader.initRead(project));
    buildProject();
    ASSERT_TRUE(reader.readAssistFile());
    EXPECT_EQ(photos(), before);
    std::list<std::string> comments;
    recordOf(first(PIC_RECORD)).getData("コメント", comments);
    EXPECT_EQ(comments, (std::list<std::string>{"一", "二"}));
    EXPECT_EQ(section(), written);
}

// Importing the section of another project: a photo met again by its path is logged; mode 1 leaves
// it as it is, mode 0 takes the record's values but keeps its boring's serial number; the guideline
// standard read is set back to the edition's. The 1.00 reader has no import.
TEST_P(CorePhotoSection, ImportFindsPhotosByPathAndLogsWhatItChanged)
{
    ASSERT_NO_FATAL_FAILURE(buildPhotos());
    const std::string path = (root / "source" / "core1.jpg").string();
    const std::string bed = (root / "source" / "data2.xml").string();
    const std::string text = "<COREPICTURE><基礎情報><適用要領基準>土木200312-01</適用要領基準></基礎情報>"
                             "<デジタルコア写真情報><filepath>" + path + "</filepath><ボーリング交換用データfilepath>" + bed +
                             "</ボーリング交換用データfilepath><ボーリング連番>9</ボーリング連番><撮影箇所>倉庫</撮影箇所>"
                             "</デジタルコア写真情報></COREPICTURE>";
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    writeFile(root / "section.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text);
    ASSERT_TRUE(holder->load((root / "section.xml").string(), false));
    CWinApp app;
    designtest::RecordingMainWindow window;
    if (!v110()) {
        std::unique_ptr<IAssistFileReader> read(factory()->createAssistFileReader(PIC_FOLDER));
        XcsXmlNode top = holder->getDocument().getDocumentElement();
        EXPECT_FALSE(read->actionTaking(top, 0));
        EXPECT_EQ(all(PIC_FILE).size(), 3u);
        EXPECT_EQ(recordOf(core1).getData("撮影箇所"), "");
        return;
    }
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        window.log.clear();
        std::unique_ptr<IAssistFileReader> read(factory()->createAssistFileReader(PIC_FOLDER));
        XcsXmlNode top = holder->getDocument().getDocumentElement();
        EXPECT_TRUE(read->actionTaking(top, mode));
        EXPECT_EQ(all(PIC_FILE).size(), 3u);
        std::vector<std::string> log;
        for (const designtest::LogEntry& entry : window.log)
            log.push_back(entry.title + ": " + entry.content + " (" + entry.remarks + ")");
        // The entry of the file met again, and in mode 0 that of the value overwritten (their texts
        // are the framework's string resources, which this fixture's core has not loaded by name).
        EXPECT_EQ(window.log.size(), mode == 1 ? 1u : 4u) << ::testing::PrintToString(log);
        if (mode == 1) {
            EXPECT_EQ(recordOf(core1).getData("撮影箇所"), "");
            EXPECT_EQ(recordOf(first(PIC_RECORD)).getData("適用要領基準"), "土木200805-01");
            continue;
        }
        EXPECT_EQ(recordOf(core1).getData("撮影箇所"), "倉庫");
        EXPECT_EQ(recordOf(core1).getData("ボーリング連番"), "2");
        EXPECT_EQ(recordOf(core1).getData("写真ファイル名"), core1->getImageName());
        EXPECT_NE(std::find(log.begin(), log.end(), "更新: ボーリング連番\"9\"は\"2\"として取込みました。 (core1.jpg)"),
                  log.end())
            << ::testing::PrintToString(log);
        EXPECT_NE(std::find(log.begin(), log.end(), "更新: 適用要領基準を\"土木200312-01\"から\"土木200805-01\"に変更して取込みました。 ()"),
                  log.end())
            << ::testing::PrintToString(log);
        EXPECT_EQ(recordOf(first(PIC_RECORD)).getData("適用要領基準"), "土木200805-01");
    }
}

TEST_P(CorePhotoSection, BrokenSectionsStopTheReadWithoutAFault)
{
    ASSERT_NO_FATAL_FAILURE(buildPhotos());
    const std::string photo = (root / "source" / "new.jpg").string();
    writeFile(photo, "\xff\xd8 new");
    const std::string base = v110() ? "<基礎情報><適用要領基準>土木200805-01</適用要領基準></基礎情報>"
                                    : "<ソフトウェア情報><ソフトウェア名>x</ソフトウェア名></ソフトウェア情報>";
    struct Case {
        const char* what;
        std::string record;
        bool read;
        std::size_t photos;
    };
    const std::vector<Case> cases = {
        {"a record without its path", "<デジタルコア写真情報><filepath/><写真ファイル名>C</写真ファイル名></デジタルコア写真情報>",
         false, 3},
        {"a boring path that names no registered boring",
         "<デジタルコア写真情報><filepath>" + photo +
             "</filepath><ボーリング交換用データfilepath>/nowhere/bed.xml</ボーリング交換用データfilepath></デジタルコア写真情報>",
         false, 4},
        {"a photo without a boring",
         "<デジタルコア写真情報><filepath>" + photo + "</filepath><ボーリング交換用データfilepath/></デジタルコア写真情報>",
         true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removeProject();
        buildProject();
        ASSERT_NO_FATAL_FAILURE(buildPhotos());
        readPicSection("<COREPICTURE>" + base + c.record + "</COREPICTURE>");
        EXPECT_EQ(answer, c.read);
        EXPECT_EQ(all(PIC_FILE).size(), c.photos);
        for (IPelna* registered : all(PIC_FILE)) {
            if (registered->getName() == "new.jpg") {
                EXPECT_EQ(dynamic_cast<PelnaRelate&>(registered->getRole(ROLE_RELATE)).getRelateCount(), 0u);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, CorePhoto, ::testing::ValuesIn(PIC_EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Reader, CorePhotoSection, ::testing::ValuesIn(PIC_EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
