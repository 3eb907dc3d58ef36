// The boring-log modules 1.00, 1.20 and 1.30 in a project of the shipped master set: each loads
// and hands out its operators; boring exchange data files, logs and drawings registered and
// related as the user does get their delivery names and their delivery order; the BORING section
// and BORING.XML hold the borings with their files; the image holds BORING.XML valid against the
// DTD beside it; the data check reports the serial numbers of the borings.

#include "framework/kernel/commandmanager.h"
#include "rules/rules_boring_130/tests/boringfixture.h"

namespace {

using namespace boringtest;

TEST_P(BoringRoad, ModuleHandsOutItsOperators)
{
    RulesFactory* rules = factory();
    EXPECT_NE(std::unique_ptr<INamingRule>(rules->createNamingRule(BORING_FOLDER)), nullptr);
    EXPECT_NE(std::unique_ptr<IImageCreater>(rules->createImageCreater(BORING_FOLDER)), nullptr);
    EXPECT_NE(std::unique_ptr<IDataChecker>(rules->createDataChecker(BORING_FOLDER)), nullptr);
    EXPECT_NE(std::unique_ptr<IAssistFileCreater>(rules->createAssistFileCreater(BORING_FOLDER)), nullptr);
    EXPECT_NE(std::unique_ptr<IPelnaSequenceOperator>(rules->createPelnaSequenceOperator(BORING_FOLDER)), nullptr);
    EXPECT_NE(std::unique_ptr<IFileRegister>(rules->createFileRegister(BORING_FOLDER)), nullptr);
    EXPECT_NE(std::unique_ptr<IFileRemover>(rules->createFileRemover(BORING_FOLDER)), nullptr);
    EXPECT_NE(std::unique_ptr<IFileMover>(rules->createFileMover(BORING_FOLDER)), nullptr);
    EXPECT_NE(std::unique_ptr<IComboSelectDataCreater>(rules->createComboSelectDataCreater(BORING_FOLDER)), nullptr);
    EXPECT_EQ(rules->createDataEditValidation(BORING_FOLDER), nullptr);
}

TEST_P(BoringRoad, FilesTakeTheNumberOfTheirBoringAndComeInDeliveryOrder)
{
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    EXPECT_EQ(deliveryName(bed1), "BED0001.xml");
    EXPECT_EQ(deliveryName(bed2), "BED0002.XML");
    EXPECT_EQ(deliveryName(log1), "BRG0001.pdf");
    EXPECT_EQ(deliveryName(drawing2), "BRG0002.p21");
    EXPECT_EQ(deliveryName(loose), "");
    EXPECT_EQ(deliveryName(first(BORING_XML)), "BORING.xml");
    EXPECT_EQ(deliveryName(first(DATA_FOLDER)), "DATA");
    const std::list<IPelna*> expected = {first(BORING_XML), bed1, log1, bed2, drawing2, loose};
    EXPECT_EQ(sequence(), expected);
}

TEST_P(BoringRoad, SectionHoldsEachBoringWithItsFilesAndTheRestInUnreg)
{
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    std::unique_ptr<IAssistFileCreater> writer(factory()->createAssistFileCreater(BORING_FOLDER));
    XcsXmlNode section = writer->action(sequence(), BORING_FOLDER);
    ASSERT_FALSE(section.isNull());
    EXPECT_EQ(section.getValue(), "BORING");
    XcsXmlNodeList borings = section.getElementsByTagName(GetParam().boringElement);
    ASSERT_EQ(borings.getLength(), 2u);
    EXPECT_EQ(borings.item(0).getElementsByTagName("電子柱状図").getLength(), 1u);
    EXPECT_EQ(borings.item(1).getElementsByTagName("電子簡略柱状図").getLength(), 1u);
    XcsXmlNodeList unreg = section.getElementsByTagName("unreg");
    ASSERT_EQ(unreg.getLength(), 1u);
    EXPECT_EQ(unreg.item(0).getElementsByTagName("電子柱状図").getLength(), 1u);
    EXPECT_EQ(section.getAttribute("DTD_version"),
              std::string(GetParam().name) == "BORING_100" ? "" : std::string(GetParam().name) == "BORING_120" ? "1.20" : "1.30");
}

TEST_P(BoringRoad, ImageHoldsBoringXmlValidAgainstItsDtdAndTheFiles)
{
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    recordOf(log1).setData("電子柱状図ファイル名", "BRG0001.pdf");
    IMAGE_INFO image = imageInfo({1, 2});
    image.specIDs = {1001, BORING_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
    const fs::path boring = root / "out" / "DISK01" / "BORING";
    for (const char* file : {"BORING.XML", "DATA/BED0001.XML", "DATA/BED0002.XML", "LOG/BRG0001.PDF", "DRA/BRG0002.P21"})
        EXPECT_TRUE(fs::exists(boring / file)) << file << " in " << [&] {
            std::string names;
            for (const auto& entry : fs::recursive_directory_iterator(boring))
                names += entry.path().lexically_relative(boring).string() + " ";
            return names;
        }();
    EXPECT_FALSE(fs::exists(boring / "LOG" / "log2.pdf"));
    EXPECT_TRUE(fs::exists(boring / GetParam().dtd));
    const std::string xml = readFile(boring / "BORING.XML");
    EXPECT_EQ(xml.find("unreg"), std::string::npos);
    EXPECT_EQ(xml.find("filepath"), std::string::npos);
    const std::string command = "cd '" + boring.string() + "' && xmllint --valid --noout BORING.XML 2>" +
                                (root / "lint.txt").string();
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(root / "lint.txt");
}

TEST_P(BoringRoad, CheckReportsBoringSerialNumbersWordForWord)
{
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    recordOf(bed1).setData("ボーリング連番", "2");
    recordOf(bed2).setData("ボーリング連番", "4");
    std::unique_ptr<IDataChecker> checker(factory()->createDataChecker(BORING_FOLDER));
    std::vector<std::string> found;
    for (bool more = checker->checkData(); more; more = checker->checkNextData())
        for (const CheckResult& r : checker->getCheckResults())
            if (r.kind == "ボーリング連番")
                found.push_back(r.message + "|" + r.item + "|" + r.mark);
    const std::vector<std::string> expected = {"１から開始していません。|ボーリング連番|×",
                                               "連番になっていません。|ボーリング連番|×"};
    EXPECT_EQ(found, expected);
}


bool holds(const std::vector<std::string>& found, const std::string& finding)
{
    return std::count(found.begin(), found.end(), finding) != 0;
}

const std::string RANGE = "経度または緯度が、日本の国土を含む境界座標の範囲外となっています。";

TEST_P(BoringRoad, CheckFindingsWordForWord)
{
    const bool v130 = std::string(GetParam().name) == "BORING_130";
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // 1.30 tests the value with the checker base, which names the item.
    const std::string latitude = "緯度|" + RANGE + "|×|" + (v130 ? "緯度" : "");
    const std::string longitude = "経度|" + RANGE + "|×|" + (v130 ? "経度" : "");
    const std::vector<Case> cases = {
        {"a latitude on the lower bound", [this] { recordOf(bed1).setData("緯度", "20.42055"); },
         {latitude}, {}},
        {"a latitude just inside", [this] { recordOf(bed1).setData("緯度", "20.42056"); }, {}, {latitude}},
        {"a longitude on the upper bound", [this] { recordOf(bed1).setData("経度", "153.9867"); },
         {longitude}, {}},
        {"no coordinates", [this] {
             recordOf(bed1).setData("緯度", "");
             recordOf(bed1).setData("経度", "");
         }, {}, {latitude, longitude}},
        {"the second boring outside Japan", [this] { recordOf(bed2).setData("緯度", "10"); }, {}, {latitude}},
        {"a boring file gone from its place",
         [this] { fs::remove(root / "source" / "data2.XML"); },
         {"ファイル整合|登録時のパスにファイルがありません。|×|"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removeProject();
        buildProject();
        ASSERT_NO_FATAL_FAILURE(buildBorings());
        c.change();
        const std::vector<std::string> found = checkRun(factory());
        for (const std::string& finding : c.present)
            EXPECT_TRUE(holds(found, finding)) << finding;
        for (const std::string& finding : c.absent)
            EXPECT_FALSE(holds(found, finding)) << finding;
        const std::string dependency = "依存関係|PIC,TEST,OTHRSとの依存関係が成立していません。|×|";
        // Without the PIC, TEST and OTHRS guidelines BORING.XML 1.30 has no dependency to stand on.
        EXPECT_EQ(std::count(found.begin(), found.end(), dependency), v130 ? 1 : 0);
    }
}

// The content of a BED file goes through the boring check library as BED "2.00" in 1.30; 1.00 and
// 1.20 ask for BED "1.10", which has no schema here, so the library reports nothing for them.
TEST_P(BoringRoad, CheckHandsTheBoringFileToTheBoringCheckLibrary)
{
    const bool v130 = std::string(GetParam().name) == "BORING_130";
    std::string content = readFile(fs::path(PELNA_SOURCE_DIR) / "rules/borecheck/tests/data/BED/V200/BED200.XML");
    const std::string from = cp932::fromUtf8("<調査目的>01</調査目的>").value_or("");
    ASSERT_NE(content.find(from), std::string::npos);
    content.replace(content.find(from), from.size(), cp932::fromUtf8("<調査目的>19</調査目的>").value_or(""));
    IPelna* bed = registerInto(DATA_FOLDER, "BED200.XML", content);
    ASSERT_NE(bed, nullptr);
    recordOf(bed).setData("ボーリング連番", "1");
    const std::vector<std::string> found = checkRun(factory());
    const bool reported = std::any_of(found.begin(), found.end(), [](const std::string& f) {
        return f.find("01～18でなければいけません。") != std::string::npos;
    });
    EXPECT_EQ(reported, v130);
}

TEST_P(BoringRoad, CheckPausesAfterEachObjectWithFindings)
{
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    recordOf(bed1).setData("ボーリング連番", "2");
    recordOf(bed1).setData("緯度", "10");
    recordOf(bed2).setData("ボーリング連番", "4");
    fs::remove(root / "source" / "log1.pdf");
    unsigned answers = 0;
    const std::vector<std::string> found = checkRun(factory(), &answers);
    // bed1 (serial and latitude), log1 (its file), bed2 (serial), and in 1.30 BORING.XML first.
    const bool v130 = std::string(GetParam().name) == "BORING_130";
    EXPECT_GE(answers, v130 ? 4u : 3u);
    EXPECT_TRUE(holds(found, "ボーリング連番|１から開始していません。|×|ボーリング連番"));
    EXPECT_TRUE(holds(found, "ファイル整合|登録時のパスにファイルがありません。|×|"));
}

// A file that is no boring exchange data: 1.20 and 1.30 ask whether to register it and refuse
// it on "No", leaving the tree as it was; 1.00 registers it without reading it.
TEST_P(BoringRoad, AFileThatIsNoBoringExchangeDataIsRegisteredOnlyWhenTheUserAgrees)
{
    const bool reads = std::string(GetParam().name) != "BORING_100";
    const bool v120 = std::string(GetParam().name) == "BORING_120";
    // 1.20 reads BED 1.10, whose DTD the master set lacks: every file is refused, saying so.
    const std::string noMaster = "この要領が読むのはボーリング交換用データ1.10の様式ですが、そのDTDはマスタにありません。";
    const std::string noDoctype = v120 ? noMaster : "DOCTYPE宣言がありません。DTDはファイル名だけで「BED0200.DTD」と指定します。";
    const std::string later = readFile(fs::path(PELNA_SOURCE_DIR) / "rules/borecheck/tests/data/BED/V210/BED210.XML");
    // A file that is no XML is said to be so before anything else, whatever the master holds.
    const std::string notXml = "XMLファイルではありません。ボーリング交換用データファイルはXMLで書きます。";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not xml at all", notXml},
        {"<?xml version=\"1.0\"?><ボーリング情報><truncated", noDoctype},
        {"", "ファイルが空です。"},
        {later, "このファイルはボーリング交換用データ2.10の様式です。" +
                    (v120 ? "この要領が読むのはボーリング交換用データ1.10の様式ですが、そのDTDはマスタにありません。"
                          : std::string("この要領が読むのはボーリング交換用データ2.00の様式です。"))},
    };
    int made = 0;
    for (const auto& [content, reason] : cases) {
        SCOPED_TRACE(content.substr(0, 40));
        const fs::path file = root / "source" / ("broken" + std::to_string(++made) + ".xml");
        writeFile(file, content);
        const std::size_t before = all(BED_FILE).size();
        auto registerIt = [&] {
            auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, 24682, 1});
            bag->setParameter("Path", new std::string(file.string()), nullptr);
            bag->setTarget(new unsigned(first(DATA_FOLDER)->getID()));
            return veltro::processCommandWithParameter(24682, bag);
        };
        {
            pelna::ScriptedMessageBox boxes({IDNO});
            EXPECT_EQ(registerIt(), !reads);
            EXPECT_EQ(all(BED_FILE).size(), before + (reads ? 0 : 1));
            if (reads) {
                ASSERT_EQ(boxes.shown().size(), 1u);
                EXPECT_EQ(boxes.shown().front().text, file.string() +
                          "はボーリング交換用データファイルの様式ではありません。\n" + reason + "\nこのファイルを登録しますか。");
                EXPECT_EQ(boxes.shown().front().caption, "Pelnaアシスト");
                EXPECT_EQ(boxes.shown().front().type, static_cast<UINT>(MB_YESNO | MB_ICONINFORMATION));
            } else {
                EXPECT_TRUE(boxes.shown().empty());
            }
        }
        if (!reads)
            continue;
        pelna::ScriptedMessageBox boxes({IDYES});
        EXPECT_TRUE(registerIt());
        ASSERT_EQ(all(BED_FILE).size(), before + 1);
        EXPECT_EQ(recordOf(all(BED_FILE).back()).getData("ボーリング名"), "");
    }
}

// The undo of a BED file's removal while the file is away: the box says the file is missing and
// the step stays; undoing again asks again, and once the file is back the same file returns.
TEST_P(BoringRoad, UndoingARemovalWhileTheFileIsAwayIsRefusedAndTriedAgain)
{
    IPelna* bed = addBoring("away.xml", "1");
    ASSERT_NE(bed, nullptr);
    const unsigned id = bed->getID();
    const fs::path file = root / "source" / "away.xml";
    auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, 24684, 1});
    bag->setTarget(new unsigned(id));
    ASSERT_TRUE(veltro::processCommandWithParameter(24684, bag));
    fs::rename(file, root / "moved.xml");
    auto* stack = fetchManager<veltro::CommandManager>(pelnatest::PRODUCT, veltro::CommandManager::MANAGER_ID);
    const unsigned steps = stack->getUndoListCount();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        pelna::ScriptedMessageBox boxes({IDNO});
        EXPECT_FALSE(stack->undo()) << attempt;
        EXPECT_TRUE(all(BED_FILE).empty()) << attempt;
        EXPECT_EQ(stack->getUndoListCount(), steps) << attempt;
        ASSERT_EQ(boxes.shown().size(), 1u) << attempt;
        EXPECT_EQ(boxes.shown().front().text, file.string() + "が見つかりません。\nこのファイルを登録しますか。");
    }
    fs::rename(root / "moved.xml", file);
    pelna::ScriptedMessageBox boxes({IDYES});
    ASSERT_TRUE(stack->undo());
    ASSERT_EQ(all(BED_FILE).size(), 1u);
    EXPECT_EQ(all(BED_FILE).front()->getID(), id);
    EXPECT_EQ(stack->getUndoListCount(), steps - 1);
}

TEST_P(BoringRoad, anUndoneBedRemovalGivesTheRecordBackAsTypedWhateverTheFileHoldsNow)
{
    if (std::string(GetParam().name) != "BORING_130")
        GTEST_SKIP() << "the BED fixture is of the version 1.30 reads";
    expectBedRemovalUndoneAsTyped();
}

TEST_P(BoringRoad, anUndoneRemovalOfARelatedLogGivesEveryRecordAndRelationBackInPlace)
{
    expectRelatedRemovalUndoneInPlace();
}

TEST_P(BoringRoad, aCommentIsAddedAgainAfterEveryOneWasRemoved)
{
    if (std::string(GetParam().name) == "BORING_100")
        GTEST_SKIP() << "1.00 has no comments";
    expectCommentsAddedAfterEveryOneRemoved();
}

INSTANTIATE_TEST_SUITE_P(Editions, BoringRoad, ::testing::ValuesIn(EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });

// Each edition's section reader over what its writer wrote.
class BoringSection : public BoringRoad {
protected:
    // Per BED, log and drawing in tree order: type, record values and the delivery name of the
    // first related object.
    std::vector<std::string> borings()
    {
        std::vector<std::string> rows;
        for (unsigned type : {BED_FILE, LOG_FILE, DRA_FILE})
            for (IPelna* object : all(type)) {
                std::string row = std::to_string(type) + " " + deliveryName(object);
                for (const char* element : {"ボーリング名", "ボーリング連番", "経度", "緯度", "電子柱状図作成ソフトウェア名"})
                    row += std::string(" ") + element + "=" + recordOf(object).getData(element);
                if (object->hasRole(ROLE_RELATE)) {
                    auto& relate = dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE));
                    row += " related " + std::to_string(relate.getRelateCount());
                }
                rows.push_back(row);
            }
        return rows;
    }
};

TEST_P(BoringSection, ProjectFileReadsBackIntoTheSameBoringsFilesAndRelations)
{
    const bool first100 = std::string(GetParam().name) == "BORING_100";
    const bool v130 = std::string(GetParam().name) == "BORING_130";
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    recordOf(log1).setData("電子柱状図作成ソフトウェア名", "柱状図ソフト");
    if (first100)
        recordOf(first(BORING_XML)).setData("ボーリング本数", "2");
    else
        recordOf(first(BORING_XML)).setData("コメント", std::list<std::string>{"一", "二"});
    if (!v130) {
        ASSERT_NE(registerInto(PIC_FOLDER, "core1.jpg", "JPEG"), nullptr);
    }
    const std::vector<std::string> before = borings();
    const fs::path project = root / "project.qds";
    ASSERT_NO_FATAL_FAILURE(saveAndReadBack(project));
    EXPECT_EQ(borings(), before);
    if (!v130) {
        ASSERT_EQ(all(PIC_FILE).size(), 1u);
        EXPECT_EQ(all(PIC_FILE).front()->getName(), "core1.jpg");
    }
    if (first100) {
        EXPECT_EQ(recordOf(first(BORING_XML)).getData("ボーリング本数"), "2");
        return;
    }
    std::list<std::string> comments;
    recordOf(first(BORING_XML)).getData("コメント", comments);
    EXPECT_EQ(comments, (std::list<std::string>{"一", "二"}));
}

// The borings of a management record with no general comment, one or two: each count saves
// and reads back into the same borings, files, relations and comments.
TEST_P(BoringSection, ProjectFileReadsBackWithoutACommentWithOneAndWithTwo)
{
    const bool first100 = std::string(GetParam().name) == "BORING_100";
    const std::vector<std::list<std::string>> counts =
        first100 ? std::vector<std::list<std::string>>{{}} : std::vector<std::list<std::string>>{{}, {"一"}, {"一", "二"}};
    for (const std::list<std::string>& written : counts) {
        SCOPED_TRACE(written.size());
        removeProject();
        buildProject();
        ASSERT_NO_FATAL_FAILURE(buildBorings());
        recordOf(bed2).setData("ボーリング名", "B-後");
        // An empty list leaves the record without any comment element.
        if (!first100)
            recordOf(first(BORING_XML)).setData("コメント", written);
        const std::vector<std::string> before = borings();
        const fs::path project = root / "project.qds";
        ASSERT_NO_FATAL_FAILURE(saveAndReadBack(project));
        EXPECT_EQ(borings(), before);
        if (first100)
            continue;
        // A record without comments stays without.
        std::list<std::string> comments;
        recordOf(first(BORING_XML)).getData("コメント", comments);
        EXPECT_EQ(comments, written);
    }
}

// A section that an earlier save wrote for a record without comments, its borings after "unreg",
// reads back every boring with its files once.
TEST_P(BoringSection, BoringsWrittenAfterTheUnrelatedFilesAreRead)
{
    if (std::string(GetParam().name) == "BORING_100")
        GTEST_SKIP() << "1.00 keeps its borings inside their container";
    for (const char* file : {"a.xml", "b.xml", "a.pdf", "b.p21", "loose.pdf"})
        writeFile(root / "source" / file, "x");
    const std::string source = (root / "source").string() + "/";
    const auto boring = [&](const char* name, const char* bed, const std::string& files) {
        return "<ボーリング情報><DATAfilepath>" + source + bed + "</DATAfilepath><ボーリング名>" + name +
               "</ボーリング名><ボーリング交換用データ><ボーリング交換用データファイル名/></ボーリング交換用データ>" + files +
               "</ボーリング情報>";
    };
    ASSERT_NO_FATAL_FAILURE(readSection(
        "<BORING><ソフトウェア情報><ソフトウェア名>x</ソフトウェア名></ソフトウェア情報><unreg><電子柱状図><LOGfilepath>" +
        source + "loose.pdf</LOGfilepath></電子柱状図></unreg>" +
        boring("B-1", "a.xml", "<電子柱状図><LOGfilepath>" + source + "a.pdf</LOGfilepath></電子柱状図>") +
        boring("B-2", "b.xml", "<電子簡略柱状図><DRAfilepath>" + source + "b.p21</DRAfilepath></電子簡略柱状図>") +
        "</BORING>"));
    const std::vector<IPelna*> beds = all(BED_FILE);
    ASSERT_EQ(beds.size(), 2u);
    EXPECT_EQ(recordOf(beds[0]).getData("ボーリング名"), "B-1");
    EXPECT_EQ(recordOf(beds[1]).getData("ボーリング名"), "B-2");
    ASSERT_EQ(all(LOG_FILE).size(), 2u);
    ASSERT_EQ(all(DRA_FILE).size(), 1u);
    std::vector<std::string> relations;
    for (unsigned type : {LOG_FILE, DRA_FILE})
        for (IPelna* file : all(type))
            relations.push_back(file->getName() + " " +
                                std::to_string(dynamic_cast<PelnaRelate&>(file->getRole(ROLE_RELATE)).getRelateCount()));
    std::sort(relations.begin(), relations.end());
    EXPECT_EQ(relations, (std::vector<std::string>{"a.pdf 1", "b.p21 1", "loose.pdf 0"}));
}

TEST_P(BoringSection, BrokenSectionsStopTheReadWithoutAFaultAndKeepWhatWasRead)
{
    struct Case {
        const char* what;
        std::string section;
        std::size_t borings;
    };
    const std::string boring = GetParam().boringElement;
    const std::string path = "DATAfilepath";
    const bool first100 = std::string(GetParam().name) == "BORING_100";
    const std::vector<Case> cases = {
        {"a boring without its path", "<BORING><ソフトウェア情報><ソフトウェア名>x</ソフトウェア名></ソフトウェア情報><" +
                                          boring + "><" + path + "/></" + boring + "><unreg/></BORING>", 0},
        {"an empty section", "<BORING/>", 0},
        // A project whose file has gone keeps its entry; the data check reports the file.
        {"a path to nothing", "<BORING><" + boring + "><" + path + ">/nonexistent/BED.XML</" + path + "></" + boring +
                                  "></BORING>", 1},
        // 1.00 reads "基礎情報" as base data; the later readers climb out of a group they do not know.
        {"an unknown group first", "<BORING><基礎情報><a>1</a></基礎情報><" + boring + "><" + path + ">/x</" + path +
                                       "></" + boring + "></BORING>", first100 ? 1u : 0u},
        {"an empty PIC entry", "<BORING><boring_pic><コア写真情報><PICfilepath/></コア写真情報></boring_pic></BORING>", 0},
        // The walk goes on with a boring that stands inside a group.
        {"a boring inside a base-data group", "<BORING><その他><" + boring + "><" + path + ">/y</" + path + "></" +
                                                  boring + "></その他></BORING>", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removeProject();
        buildProject();
        ASSERT_NO_FATAL_FAILURE(readSection(c.section));
        EXPECT_EQ(all(BED_FILE).size(), c.borings);
    }
}

INSTANTIATE_TEST_SUITE_P(Reader, BoringSection, ::testing::ValuesIn(EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });

// The editions whose borings carry comments of their own.
class BoringCommentSection : public BoringSection {};

// The project file gives each boring back as many comments of its own as it had: one without
// any gains none.
TEST_P(BoringCommentSection, ABoringsOwnCommentsReadBackAsManyAsItHad)
{
    ASSERT_NO_FATAL_FAILURE(expectBoringCommentsReadBack());
}

INSTANTIATE_TEST_SUITE_P(Reader, BoringCommentSection, ::testing::Values(EDITIONS[1], EDITIONS[2]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
