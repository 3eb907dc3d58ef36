// The boring-log modules 1.40 and 1.50 in a project of the shipped master set: each hands out the
// older modules' operators and its own where its guideline changed; a registered BED 2.01 or 2.10
// file fills the boring's record as it stands; the data check reports its findings word for word,
// the BED content through the boring check library among them; the BORING section reads back into
// the same borings and is written again identical.

#include <dlfcn.h>

#include <memory>
#include <typeinfo>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "design/tests/recordingmainwindow.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/icommand.h"
#include "rules/rules_boring_130/rule.h"
#include "rules/rules_boring_140/boringfilereader0201.h"
#include "rules/rules_boring_140/rule.h"
#include "rules/rules_boring_150/rule.h"
#include "rules/rules_boring_150/tests/laterboringfixture.h"
#include "core/rules/imageinfo.h"
#include "core/runtime/pelnarealfile.h"
#include "rules/rules_soiltest_100/registreciver.h"
#include "rules/rules_soiltest_100/removereciver.h"
#include "rules/rules_soiltest_120/boringdatachecker.h"

namespace {

using namespace boringtest;

const std::string DEPENDENCY = "依存関係|PIC,TEST,OTHRSとの依存関係が成立していません。|×|";

TEST_P(LaterBoring, ModuleHandsOutTheOlderOperatorsAndItsOwn)
{
    RulesFactory* rules = factory();
    EXPECT_TRUE(is<rules_boring_130::NamingRule>(rules->createNamingRule(BORING_FOLDER)));
    EXPECT_TRUE(is<rules_boring_130::Relate>(rules->createRelater(BORING_FOLDER, first(BORING_FOLDER))));
    EXPECT_TRUE(is<rules_boring_130::AssistFileCreater>(rules->createAssistFileCreater(BORING_FOLDER)));
    EXPECT_TRUE(is<rules_boring_130::SequenceOperator>(rules->createPelnaSequenceOperator(BORING_FOLDER)));
    EXPECT_TRUE(is<brisco::IComboSelectDataCreater>(rules->createComboSelectDataCreater(BORING_FOLDER)));
    EXPECT_TRUE(is<rules_boring_140::DataEditValidatation>(rules->createDataEditValidation(BORING_FOLDER)));
    if (v150()) {
        EXPECT_TRUE(is<rules_boring_150::DataChecker>(rules->createDataChecker(BORING_FOLDER)));
        // on the boring checks of its generation's soil-test module
        const std::unique_ptr<brisco::IDataChecker> checker(rules->createDataChecker(BORING_FOLDER));
        EXPECT_NE(dynamic_cast<rules_soiltest_120::BoringDataChecker*>(checker.get()), nullptr);
        EXPECT_TRUE(is<rules_boring_150::AssistFileReader>(rules->createAssistFileReader(BORING_FOLDER)));
        EXPECT_TRUE(is<rules_boring_150::FileRegister>(rules->createFileRegister(BORING_FOLDER)));
        EXPECT_TRUE(is<rules_boring_150::FileRemover>(rules->createFileRemover(BORING_FOLDER)));
        EXPECT_TRUE(is<rules_boring_150::FileMover>(rules->createFileMover(BORING_FOLDER)));
        EXPECT_TRUE(is<rules_boring_150::ImageCreater>(rules->createImageCreater(BORING_FOLDER)));
        EXPECT_TRUE(is<rules_boring_150::ImageReader>(rules->createImageReader(BORING_FOLDER)));
    } else {
        EXPECT_TRUE(is<rules_boring_140::DataChecker>(rules->createDataChecker(BORING_FOLDER)));
        EXPECT_TRUE(is<rules_boring_140::AssistFileReader>(rules->createAssistFileReader(BORING_FOLDER)));
        EXPECT_TRUE(is<rules_boring_140::FileRegister>(rules->createFileRegister(BORING_FOLDER)));
        EXPECT_TRUE(is<rules_boring_130::FileRemover>(rules->createFileRemover(BORING_FOLDER)));
        EXPECT_TRUE(is<rules_boring_130::FileMover>(rules->createFileMover(BORING_FOLDER)));
        EXPECT_TRUE(is<rules_boring_130::ImageCreater>(rules->createImageCreater(BORING_FOLDER)));
        EXPECT_TRUE(is<rules_boring_140::ImageReader>(rules->createImageReader(BORING_FOLDER)));
    }

    // The module as the core reaches it: one rule object, no extension rule, and the soil-test
    // module's data-sheet folder commands under its own export.
    const std::string library = std::string("rules_boring_") + (v150() ? "150" : "140") + ".so";
    void* module = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(module, nullptr) << library;
    auto* getRules = reinterpret_cast<IRule* (*)()>(dlsym(module, "getRules"));
    auto* extension = reinterpret_cast<veltro::ICommand* (*)(unsigned)>(dlsym(module, "createExtentionCommand"));
    ASSERT_NE(getRules, nullptr);
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(getRules(), getRules());
    EXPECT_EQ(getRules()->createExtensionRule(101), nullptr);
    EXPECT_EQ(std::unique_ptr<veltro::ICommand>(extension(36871)), nullptr);
    EXPECT_TRUE(is<rules_soiltest_100::BoringRegistCommand>(extension(36869)));
    EXPECT_TRUE(is<rules_soiltest_100::BoringARemoveCommand>(extension(36866)));
    dlclose(module);
}

TEST(LaterBoringBedItems, TheFactoryKeepsCoordinatePartsAndTheDatumAsPlainItems)
{
    rules_boring_140::BEDInfoFactory0201 factory;
    auto made = [&](unsigned id) {
        return std::unique_ptr<rules_boring_120::BEDInfo>(factory.createBEDInfo(static_cast<rules_boring_120::SpecialId>(id)));
    };
    for (unsigned id : {1008u, 1009u, 1010u, 1011u, 1012u, 1013u, 1050u, 1051u, 1052u, 1053u, 1055u}) {
        auto item = made(id);
        ASSERT_NE(item, nullptr) << id;
        const rules_boring_120::BEDInfo& plain = *item;
        EXPECT_EQ(typeid(plain), typeid(rules_boring_120::BEDInfo)) << id;
    }
    auto division = made(1014);
    ASSERT_NE(division, nullptr);
    const rules_boring_120::BEDInfo& named = *division;
    EXPECT_EQ(typeid(named), typeid(rules_boring_120::BEDInfo_Division));
    for (unsigned id : {1007u, 1054u, 1056u})
        EXPECT_EQ(made(id), nullptr) << id;
}

// The fixture is valid against its published DTD; its items land in the record as they stand.
TEST_P(LaterBoring, ARegisteredBedFileFillsTheRecordAsItStands)
{
    std::string content = bedFixture();
    replace(content, "<緯度_分>30</緯度_分>", "<緯度_分>41</緯度_分>");
    replace(content, "<緯度_秒>0.0</緯度_秒>", "<緯度_秒>22.5</緯度_秒>");
    const fs::path lint = root / "lint";
    fs::create_directories(lint);
    writeFile(lint / "BED.XML", content);
    const std::string dtd = v150() ? "BED0210.DTD" : "BED0201.DTD";
    fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/BED" / (v150() ? "V210" : "V201") / dtd, lint / dtd);
    const std::string command = "cd '" + lint.string() + "' && xmllint --valid --noout BED.XML 2>'" +
                                (root / "lint.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << readFile(root / "lint.txt");

    pelna::ScriptedMessageBox boxes({IDNO});
    IPelna* bed = registerBed("BED.XML", content);
    ASSERT_NE(bed, nullptr);
    EXPECT_TRUE(boxes.shown().empty());
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"ボーリング名", "BH-1"}, {"ボーリング連番", "1"}, {"緯度_度", "35"}, {"緯度_分", "41"}, {"緯度_秒", "22.5"},
        {"経度_度", "139"}, {"経度_分", "30"}, {"経度_秒", "0.0"}, {"測地系", "1"}, {"孔口標高", "12.50"},
        {"掘進長", "20.00"}, {"柱状図区分", "土質"}};
    for (const auto& [element, value] : expected)
        EXPECT_EQ(recordOf(bed).getData(element), value) << element;
}

TEST_P(LaterBoring, TheLogDivisionIsNamedFromItsNumber)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"<柱状図様式>2</柱状図様式>", "岩盤"}, {"<柱状図様式>3</柱状図様式>", "地すべり"},
        {"<柱状図様式>9</柱状図様式>", "その他"}, {"<柱状図様式>4</柱状図様式>", ""}, {"", ""}};
    for (const auto& [division, name] : cases) {
        SCOPED_TRACE(division);
        removeProject();
        buildProject();
        std::string content = bedFixture();
        replace(content, "<柱状図様式>1</柱状図様式>", division);
        pelna::ScriptedMessageBox boxes({IDNO});
        IPelna* bed = registerBed("BED.XML", content);
        // Without its log division the file is invalid against its DTD: refused like any broken one.
        if (std::string(division).empty()) {
            EXPECT_EQ(bed, nullptr);
            EXPECT_EQ(boxes.shown().size(), 1u);
            continue;
        }
        ASSERT_NE(bed, nullptr);
        EXPECT_EQ(recordOf(bed).getData("柱状図区分"), name);
        EXPECT_EQ(recordOf(bed).getData("ボーリング名"), "BH-1");
    }
}

TEST_P(LaterBoring, ABrokenBedFileIsRegisteredOnlyWhenTheUserAgrees)
{
    std::string content = bedFixture();
    content.resize(content.size() / 2);
    {
        pelna::ScriptedMessageBox boxes({IDNO});
        EXPECT_EQ(registerBed("BED.XML", content), nullptr);
        EXPECT_TRUE(all(BED_FILE).empty());
        ASSERT_EQ(boxes.shown().size(), 1u);
        // why stands on the line before the question
        const std::string text = boxes.shown().front().text;
        const std::string start = (root / "source" / "BED.XML").string() + "はボーリング交換用データファイルの様式ではありません。\n";
        EXPECT_EQ(text.substr(0, start.size()), start);
        const std::string question = "\nこのファイルを登録しますか。";
        EXPECT_NE(text.find("行目に誤りがあります。"), std::string::npos) << text;
        EXPECT_EQ(text.substr(text.size() - question.size()), question);
        EXPECT_EQ(boxes.shown().front().caption, "Pelnaアシスト");
    }
    pelna::ScriptedMessageBox boxes({IDYES});
    IPelna* bed = registerBed("BED2.XML", content);
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(recordOf(bed).getData("ボーリング名"), "");
}

TEST_P(LaterBoring, CheckFindingsWordForWord)
{
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> in150;
        std::vector<std::string> in140;
    };
    auto set = [](IPelna** bed, const char* element, const char* value) {
        return [bed, element, value] { recordOf(*bed).setData(element, value); };
    };
    const std::string latitude = "データ内容|20～45でなければいけません。|×|緯度_度";
    const std::string longitude = "データ内容|122～153でなければいけません。|×|経度_度";
    const std::string minutes = "データ内容|0～59でなければいけません。|×|";
    const std::string seconds = "データ内容|0.0000～59.9999でなければいけません。|×|";
    const std::string division = "データ内容|規定されていない値が記入されています。|×|柱状図区分";
    const std::string sequence = "ボーリング連番|連番になっていません。|×|ボーリング連番";
    const std::string start = "ボーリング連番|１から開始していません。|×|ボーリング連番";
    // 1.40 tests the degrees alone with the soil-test 1.00 checker base, as 1.30 does.
    const std::string range = "経度または緯度が、日本の国土を含む境界座標の範囲外となっています。|×|";
    const std::vector<Case> cases = {
        {"a clean project", [] {}, {}, {}},
        {"latitude degrees of 46 at the first boring", set(&bed1, "緯度_度", "46"), {latitude}, {"緯度|" + range + "緯度"}},
        {"latitude degrees of 46 at the second boring", set(&bed2, "緯度_度", "46"), {}, {}},
        {"latitude degrees written N35", set(&bed1, "緯度_度", "N35"), {latitude}, {"緯度|" + range + "緯度"}},
        {"latitude degrees written 45.7", set(&bed1, "緯度_度", "45.7"), {}, {"緯度|" + range + "緯度"}},
        {"longitude degrees of 121", set(&bed1, "経度_度", "121"), {longitude}, {"経度|" + range + "経度"}},
        {"latitude minutes written ab", set(&bed1, "緯度_分", "ab"), {}, {}},
        {"longitude minutes of 60", set(&bed1, "経度_分", "60"), {minutes + "経度_分"}, {}},
        {"latitude seconds of 59.99995", set(&bed1, "緯度_秒", "59.99995"), {seconds + "緯度_秒"}, {}},
        {"longitude seconds of 59.9999", set(&bed1, "経度_秒", "59.9999"), {}, {}},
        {"no coordinates", [this] {
             for (const char* element : {"緯度_度", "緯度_分", "緯度_秒", "経度_度", "経度_分", "経度_秒"})
                 recordOf(bed1).setData(element, "");
         }, {}, {}},
        {"a log division of 土", set(&bed2, "柱状図区分", "土"), {division}, {}},
        {"a log division of 地すべり", set(&bed2, "柱状図区分", "地すべり"), {}, {}},
        {"no log division", set(&bed2, "柱状図区分", ""), {}, {}},
        {"serial numbers 1 and 3", set(&bed2, "ボーリング連番", "3"), {sequence}, {sequence}},
        {"serial numbers 2 and 3", [this] {
             recordOf(bed1).setData("ボーリング連番", "2");
             recordOf(bed2).setData("ボーリング連番", "3");
         }, {start}, {start}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removeProject();
        buildProject();
        ASSERT_NO_FATAL_FAILURE(buildBorings());
        c.change();
        std::vector<std::string> found = checkRun(factory());
        // Without the PIC, TEST and OTHRS guidelines of its generation BORING.XML always gets the
        // dependency finding.
        EXPECT_EQ(std::count(found.begin(), found.end(), DEPENDENCY), 1);
        // The checks of this table; the core's checks of the records and relations report besides.
        std::vector<std::string> ours;
        for (const std::string& f : found)
            for (const char* kind : {"データ内容|", "ボーリング連番|", "緯度|", "経度|"})
                if (f.rfind(kind, 0) == 0)
                    ours.push_back(f);
        EXPECT_EQ(ours, v150() ? c.in150 : c.in140) << ::testing::PrintToString(ours);
    }
}

// BORING.XML 1.50 holds a log and a simplified log for each boring, so the check names each one
// missing, and BORING.XML, which the image cannot write without it; 1.40's wants neither.
TEST_P(LaterBoring, ABoringWithoutTheLogsBoringXmlHoldsForItIsNamedByTheCheck)
{
    struct Case {
        const char* what;
        // Per boring, whether its log and its simplified log are related.
        std::vector<std::pair<bool, bool>> related;
        std::vector<std::string> in150;
    };
    const auto lacking = [](const char* boring, const char* kind) {
        return std::string("関連付け|「") + boring + "」の" + kind + "がないため、BORING.XMLを作成できません。|×|" + kind;
    };
    const std::vector<Case> cases = {
        {"every boring with both", {{true, true}, {true, true}}, {}},
        {"the second boring without its log", {{true, true}, {false, true}}, {lacking("B-2", "電子柱状図")}},
        {"the first without its simplified log, the second without either",
         {{true, false}, {false, false}},
         {lacking("B-1", "電子簡略柱状図"), lacking("B-2", "電子柱状図"), lacking("B-2", "電子簡略柱状図")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removeProject();
        buildProject();
        std::vector<IPelna*> borings = {addBoring("data1.xml", "1"), addBoring("data2.xml", "2")};
        for (std::size_t at = 0; at < borings.size(); ++at) {
            ASSERT_NE(borings[at], nullptr);
            const std::string number = std::to_string(at + 1);
            if (c.related[at].first) {
                IPelna* log = registerInto(LOG_FOLDER, "log" + number + ".pdf", "%PDF-1.4\n%%EOF\n");
                ASSERT_NE(log, nullptr);
                ASSERT_TRUE(relate(borings[at], log));
            }
            if (c.related[at].second) {
                IPelna* drawing = registerInto(DRA_FOLDER, "plan" + number + ".p21", "ISO-10303-21;\nEND-ISO-10303-21;\n");
                ASSERT_NE(drawing, nullptr);
                ASSERT_TRUE(relate(borings[at], drawing));
            }
        }
        std::vector<std::string> found = checkRun(factory());
        std::erase_if(found, [](const std::string& f) { return f.find("BORING.XML") == std::string::npos; });
        EXPECT_EQ(found, v150() ? c.in150 : std::vector<std::string>()) << ::testing::PrintToString(found);
    }
}

// The content of a BED file goes through the boring check library as BED "2.10" in 1.50 and
// "2.01" in 1.40.
TEST_P(LaterBoring, CheckHandsTheBoringFileToTheBoringCheckLibraryInItsVersion)
{
    std::string content = bedFixture();
    replace(content, "<調査目的>01</調査目的>", "<調査目的>19</調査目的>");
    IPelna* bed = registerInto(DATA_FOLDER, "BED.XML", content);
    ASSERT_NE(bed, nullptr);
    recordOf(bed).setData("ボーリング連番", "1");
    const std::vector<std::string> found = checkRun(factory());
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                            [](const std::string& f) { return f.find("01～18でなければいけません。") != std::string::npos; }),
              1);
}

// BORING.XML in the image is valid against the edition's DTD beside it (1.50's the published one,
// which wants one log and one drawing per boring).
TEST_P(LaterBoring, ImageHoldsBoringXmlValidAgainstItsDtdAndTheFiles)
{
    ASSERT_NO_FATAL_FAILURE(deliverableBorings());
    IMAGE_INFO image = imageInfo({1, 2});
    image.specIDs = {1001, BORING_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
    const fs::path boring = root / "out" / "DISK01" / "BORING";
    for (const char* file : {"BORING.XML", "DATA/BED0001.XML", "DATA/BED0002.XML", "LOG/BRG0001.PDF", "LOG/BRG0002.PDF",
                             "DRA/BRG0001.P21", "DRA/BRG0002.P21", GetParam().dtd})
        EXPECT_TRUE(fs::exists(boring / file)) << file;
    const std::string xml = readFile(boring / "BORING.XML");
    EXPECT_EQ(xml.find("filepath"), std::string::npos);
    const std::string command = "cd '" + boring.string() + "' && xmllint --valid --noout BORING.XML 2>'" +
                                (root / "lint.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(root / "lint.txt");
}

// A BED file changed after its registration is delivered as it stands, so the image reads it as
// the owners' checker does: an element its DTD lacks, or a character Shift_JIS lacks, refuses the
// image, naming the file, the line and the element, and nothing reaches the output folder.
TEST_P(LaterBoring, AnImageRefusesABedFileItsDtdRefusesOrShiftJisCannotRead)
{
    ASSERT_NO_FATAL_FAILURE(deliverableBorings());
    const fs::path source = dynamic_cast<PelnaRealFile&>(bed1->getRole(ROLE_REALFILE)).getPath();
    const std::string registered = readFile(source);
    // The image into an empty output folder: "" when it was written, else why not.
    const auto refusal = [&] {
        fs::remove_all(root / "out");
        fs::create_directories(root / "out");
        IMAGE_INFO image = imageInfo({1, 2});
        image.specIDs = {1001, BORING_FOLDER};
        ImageResultList written;
        ImageOperator operation(pelnatest::PRODUCT);
        pelna::ScriptedMessageBox boxes;
        return operation.createImage(&image, written) ? std::string() : operation.failure() + " ";
    };
    // As it stands the file is delivered whole: the edition's example is valid against its DTD.
    writeFile(source, bedFixture());
    ASSERT_EQ(refusal(), "");
    ASSERT_TRUE(fs::exists(root / "out" / "DISK01" / "BORING" / "DATA" / "BED0001.XML"));
    struct Case {
        const char* from;
        const char* to;
        const char* expected;
    };
    const Case cases[] = {
        {"<調査名>テスト調査</調査名>", "<調査名>テスト調査</調査名><余分>1</余分>",
         "DISK01/BORING/DATA/BED0001.XMLはDTDに合いません（7行目）。DTDにない要素「余分」があります。"},
        {"<調査名>テスト調査</調査名>", "<調査名>テスト調査①</調査名>",
         "DISK01/BORING/DATA/BED0001.XMLはShift_JISで読めません（7行目）。「調査名」にShift_JISにない文字「①」があります。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string changed = bedFixture();
        ASSERT_NO_FATAL_FAILURE(replace(changed, c.from, c.to));
        if (std::string(c.to).find("①") != std::string::npos) {
            // the vendor table's bytes of the circled digit, which plain Shift_JIS has not
            ASSERT_NE(changed.find("\x87\x40"), std::string::npos);
        }
        writeFile(source, changed);
        const std::string refused = refusal();
        EXPECT_EQ(refused.rfind(c.expected, 0), 0u) << refused;
        EXPECT_TRUE(fs::is_empty(root / "out"));
    }
    writeFile(source, registered);
}

// The drawing related before the log, a boring comment entered, and the whole with or without a
// comment, 1.50's with a maker's tag: BORING.XML holds every element where the DTD wants it.
TEST_P(LaterBoring, BoringXmlIsValidWhicheverFileWasRelatedFirst)
{
    bed1 = addBoring("data1.xml", "1");
    ASSERT_NE(bed1, nullptr);
    log1 = registerInto(LOG_FOLDER, "log1.pdf", "%PDF-1.4\n%%EOF\n");
    IPelna* drawing1 = registerInto(DRA_FOLDER, "plan1.p21", "ISO-10303-21;\nEND-ISO-10303-21;\n");
    ASSERT_NE(log1, nullptr);
    ASSERT_NE(drawing1, nullptr);
    ASSERT_TRUE(relate(bed1, drawing1));
    ASSERT_TRUE(relate(bed1, log1));
    recordOf(log1).setData("電子柱状図作成ソフトウェア名", "柱状図ソフト");
    recordOf(drawing1).setData("電子簡略柱状図作成ソフトウェア名", "作図ソフト");
    PelnaXmlData& boring = recordOf(bed1);
    for (const auto& [element, value] : std::vector<std::pair<const char*, const char*>>{
             {"孔口標高", "12.50"}, {"掘進長", "20.00"}, {"ボーリング交換用データ作成ソフトウェア名", "柱状図ソフト"},
             {"ボーリングコメント", "孔の注記"}})
        boring.setData(element, value);
    if (v150())
        recordOf(first(BORING_XML)).setData("ソフトメーカ用TAG", "作成ソフト");
    // (a record whose comments are all gone takes no new one through setData)
    for (const std::list<std::string>& comments : std::vector<std::list<std::string>>{{"全体の注記"}, {}}) {
        SCOPED_TRACE(comments.size());
        recordOf(first(BORING_XML)).setData("コメント", comments);
        ASSERT_NO_FATAL_FAILURE(writeBoringImage());
        EXPECT_EQ(lintOf(root / "out" / "DISK01" / "BORING" / "BORING.XML"), "");
    }
}

using Entries = std::vector<std::pair<unsigned, IMAGETYPE>>;

// The creater's entries for a medium of `mediaSize` bytes with `rest` left on it.
Entries listed(RulesFactory* rules, IMAGE_INFO info, std::int64_t mediaSize, std::int64_t& rest)
{
    std::unique_ptr<IImageCreater> creater(rules->createImageCreater(BORING_FOLDER));
    ImageList list;
    EXPECT_TRUE(creater->setImageData(list, mediaSize, rest, &info));
    return reporttest::entries(list);
}

// Without boring exchange data 1.40 lists its folders; 1.50 lists nothing when the BORING folder
// holds no core photos, soil tests or other files either.
TEST_P(LaterBoring, WithoutABoringTheImageListsOnlyWhatTheEditionDelivers)
{
    std::int64_t rest = 1000;
    const Entries folders = {{BORING_FOLDER, 2}, {DATA_FOLDER, 2}, {LOG_FOLDER, 2}, {DRA_FOLDER, 2}};
    EXPECT_EQ(listed(factory(), imageInfo({1, 2}), 100000, rest), v150() ? Entries{} : folders);
    EXPECT_EQ(rest, 1000);
}

// A data file one byte too large for the rest opens a new medium: 1.50 repeats BORING, BORING.XML,
// its DTD with the DTD option, and DATA before it; 1.40 BORING and DATA.
TEST_P(LaterBoring, AFileThatDoesNotFitOpensTheNextMediumWithWhatItNeeds)
{
    IPelna* bed = registerInto(DATA_FOLDER, "data1.xml", "<?xml version=\"1.0\"?><ボーリング情報/>");
    ASSERT_NE(bed, nullptr);
    const auto size = static_cast<std::int64_t>(fs::file_size(root / "source" / "data1.xml"));
    for (const std::list<unsigned>& options : {std::list<unsigned>{}, std::list<unsigned>{1}}) {
        SCOPED_TRACE(options.size());
        // What the whole folder charges, the BED file last: one byte less makes only it overflow.
        std::int64_t rest = 100000;
        listed(factory(), imageInfo(options), 100000, rest);
        ASSERT_GE(100000 - rest, size);
        rest = 100000 - rest - 1;
        const Entries broken = listed(factory(), imageInfo(options), 100000, rest);
        EXPECT_EQ(rest, 100000 - size);
        const auto at = std::find(broken.begin(), broken.end(), std::make_pair(BED_FILE, IMAGETYPE(2)));
        ASSERT_NE(at, broken.end());
        const auto start = std::find(broken.begin(), broken.end(), std::make_pair(0u, IMAGETYPE(0)));
        ASSERT_NE(start, broken.end());
        Entries expected = {{0, 0}, {BORING_FOLDER, 2}};
        if (v150()) {
            expected.emplace_back(BORING_XML, 2);
            if (!options.empty())
                expected.emplace_back(BORING_DTD, 2);
        }
        expected.insert(expected.end(), {{DATA_FOLDER, 2}, {BED_FILE, 2}});
        EXPECT_EQ(Entries(start, at + 1), expected);
    }
}

TEST_P(LaterBoring, anUndoneBedRemovalGivesTheRecordBackAsTypedWhateverTheFileHoldsNow)
{
    expectBedRemovalUndoneAsTyped();
}

TEST_P(LaterBoring, anUndoneRemovalOfARelatedLogGivesEveryRecordAndRelationBackInPlace)
{
    expectRelatedRemovalUndoneInPlace();
}

TEST_P(LaterBoring, aCommentIsAddedAgainAfterEveryOneWasRemoved)
{
    expectCommentsAddedAfterEveryOneRemoved();
}

INSTANTIATE_TEST_SUITE_P(Editions, LaterBoring, ::testing::ValuesIn(LATER_EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });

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

class LaterBoringSection : public LaterBoring {
protected:
    // Per BED, log and drawing in tree order: delivery name, record values and relations.
    std::vector<std::string> borings()
    {
        std::vector<std::string> rows;
        for (unsigned type : {BED_FILE, LOG_FILE, DRA_FILE})
            for (IPelna* object : all(type)) {
                std::string row = std::to_string(type) + " " + object->getName() + " " + deliveryName(object);
                for (const char* element : {"ボーリング名", "ボーリング連番", "経度_度", "経度_秒", "緯度_分", "測地系",
                                            "柱状図区分", "電子柱状図作成ソフトウェア名"})
                    row += std::string(" ") + element + "=" + recordOf(object).getData(element);
                if (object->hasRole(ROLE_RELATE))
                    row += " related " + std::to_string(dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateCount());
                rows.push_back(row);
            }
        return rows;
    }

    std::string section()
    {
        std::unique_ptr<IAssistFileCreater> writer(factory()->createAssistFileCreater(BORING_FOLDER));
        return dump(writer->action(sequence(), BORING_FOLDER));
    }

    // The project-file master's entries of the target as "data|display|condition".
    std::vector<std::string> masterEntries(const char* target)
    {
        auto* masters = fetchManager<CommonMasterManager>(pelnatest::PRODUCT, CommonMasterManager::MANAGER_ID);
        CommonMasterOperator master(masters->getMaster({pelnatest::PRODUCT, MT_ASSISTFILE}), false);
        std::vector<std::string> rows;
        if (!master.initData())
            return rows;
        std::vector<MasterData> found;
        master.getData(found, target, "");
        for (MasterData& entry : found)
            rows.push_back(entry.getParam(CommonMasterOperator::PRT_DATA).toString() + "|" +
                           entry.getParam(CommonMasterOperator::PRT_DISP).toString() + "|" +
                           entry.getParam(CommonMasterOperator::PRT_CONDITION).toString());
        return rows;
    }
};

TEST_P(LaterBoringSection, ProjectFileReadsBackIntoTheSameBoringsAndIsWrittenAgainIdentical)
{
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    recordOf(log1).setData("電子柱状図作成ソフトウェア名", "柱状図ソフト");
    recordOf(first(BORING_XML)).setData("コメント", std::list<std::string>{"一", "二"});
    // The file-name items hold the delivery names, as a project read back fills them.
    for (IPelna* bed : {bed1, bed2})
        recordOf(bed).setData("ボーリング交換用データファイル名", bed->getImageName());
    recordOf(log1).setData("電子柱状図ファイル名", log1->getImageName());
    recordOf(drawing2).setData("電子簡略柱状図ファイル名", drawing2->getImageName());
    const std::vector<std::string> before = borings();
    const std::string written = section();
    ASSERT_NE(written.find("経度_秒=43.4400"), std::string::npos) << written;
    const fs::path project = root / "project.qds";
    ASSERT_NO_FATAL_FAILURE(saveAndReadBack(project));
    EXPECT_EQ(borings(), before);
    std::list<std::string> comments;
    recordOf(first(BORING_XML)).getData("コメント", comments);
    EXPECT_EQ(comments, (std::list<std::string>{"一", "二"}));
    EXPECT_EQ(section(), written);
    // A project file read anew names no renumbered boring.
    EXPECT_TRUE(masterEntries("TEMPBORING").empty());
}

// A management record without a general comment, with one and with two, 1.50's with a maker's
// tag: the borings stand before them, read back into the same borings and are written again
// identical.
TEST_P(LaterBoringSection, ProjectFileReadsBackWithoutACommentWithOneAndWithTwo)
{
    for (const std::list<std::string>& comments :
         std::vector<std::list<std::string>>{{}, {"一"}, {"一", "二"}}) {
        SCOPED_TRACE(comments.size());
        removeProject();
        buildProject();
        ASSERT_NO_FATAL_FAILURE(buildBorings());
        PelnaXmlData& management = recordOf(first(BORING_XML));
        management.setData("コメント", comments);
        if (v150())
            management.setData("ソフトメーカ用TAG", "作成ソフト");
        // The file-name items hold the delivery names, as a project read back fills them.
        for (IPelna* file : {bed1, bed2, log1, drawing2})
            recordOf(file).setData(file == log1       ? "電子柱状図ファイル名"
                                   : file == drawing2 ? "電子簡略柱状図ファイル名"
                                                      : "ボーリング交換用データファイル名",
                                   file->getImageName());
        const std::vector<std::string> before = borings();
        const std::string written = section();
        const std::size_t lastBoring = written.rfind("\n  ボーリング情報\n");
        ASSERT_NE(lastBoring, std::string::npos) << written;
        for (const char* after : {"\n  コメント", "\n  ソフトメーカ用TAG", "\n  unreg"})
            EXPECT_GT(written.find(after) == std::string::npos ? written.size() : written.find(after), lastBoring)
                << after << " in\n" << written;
        const fs::path project = root / "project.qds";
        ASSERT_NO_FATAL_FAILURE(saveAndReadBack(project));
        EXPECT_EQ(borings(), before);
        EXPECT_EQ(section(), written);
        std::list<std::string> readBack;
        recordOf(first(BORING_XML)).getData("コメント", readBack);
        EXPECT_EQ(readBack, comments) << "a record without comments stays without";

        // A project file of an earlier save holds the borings after "unreg": they are read too.
        {
            std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
            ASSERT_TRUE(holder->load(project.string(), false));
            XcsXmlNode boring = holder->getDocument().getElementsByTagName("BORING").item(0);
            ASSERT_FALSE(boring.isNull());
            const XcsXmlNode unreg = boring.getElementsByTagName("unreg").item(0);
            const XcsXmlNode firstBoring = boring.getElementsByTagName("ボーリング情報").item(0);
            ASSERT_FALSE(unreg.isNull());
            ASSERT_FALSE(firstBoring.isNull());
            boring.insertBefore(boring.removeChild(unreg), firstBoring);
            ASSERT_TRUE(holder->save(project.string(), true));
        }
        ASSERT_NO_FATAL_FAILURE(readProjectFile(project));
        // the unrelated log, read first, now stands first in its folder
        std::vector<std::string> read = borings();
        std::vector<std::string> expected = before;
        std::sort(read.begin(), read.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(read, expected);
    }
}

// The project file gives each boring back as many comments of its own as it had: one without
// any gains none.
TEST_P(LaterBoringSection, ABoringsOwnCommentsReadBackAsManyAsItHad)
{
    ASSERT_NO_FATAL_FAILURE(expectBoringCommentsReadBack());
}

// Importing into a project that already holds a boring: the imported BED files get the next
// names, so 1.50 gives them the serial numbers of their places, logs each change and leaves the
// renumbered borings and the new names for the soil-test section; 1.40 has no import.
TEST_P(LaterBoringSection, ImportedBoringsAreRenumberedAfterThoseOfTheProject)
{
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    recordOf(bed1).setData("ボーリング交換用データファイル名", "BED0001.XML");
    recordOf(bed2).setData("ボーリング交換用データファイル名", "BED0002.XML");
    const std::string project = (root / "taken.qds").string();
    ASSERT_TRUE(AssistFileOperator(pelnatest::PRODUCT).createAssistFile(project));
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(holder->load(project, false));
    XcsXmlNode section = holder->getDocument().getElementsByTagName("BORING").item(0);
    ASSERT_FALSE(section.isNull());

    removeProject();
    buildProject();
    IPelna* own = addBoring("own.xml", "1");
    ASSERT_NE(own, nullptr);
    CWinApp app;
    designtest::RecordingMainWindow window;
    std::unique_ptr<IAssistFileReader> read(factory()->createAssistFileReader(BORING_FOLDER));
    if (!v150()) {
        // The 1.40 reader has no import: the core's answer, nothing taken.
        EXPECT_FALSE(read->actionTaking(section, 0));
        EXPECT_EQ(all(BED_FILE).size(), 1u);
        return;
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) {
            // Read again over what the first import left: its borings are found by path.
            window.log.clear();
        }
        XcsXmlNode taken = section;
        EXPECT_TRUE(read->actionTaking(taken, 0));
        const auto beds = all(BED_FILE);
        ASSERT_EQ(beds.size(), 3u);
        EXPECT_EQ(recordOf(beds[0]).getData("ボーリング連番"), "1");
        EXPECT_EQ(recordOf(beds[1]).getData("ボーリング連番"), "2");
        EXPECT_EQ(recordOf(beds[2]).getData("ボーリング連番"), "3");
        EXPECT_EQ(recordOf(beds[1]).getData("ボーリング交換用データファイル名"), "BED0002.XML");
        EXPECT_EQ(all(LOG_FILE).size(), 2u);
        EXPECT_EQ(all(DRA_FILE).size(), 1u);
        std::vector<std::string> log;
        for (const designtest::LogEntry& entry : window.log)
            log.push_back(entry.title + ": " + entry.content + " (" + entry.remarks + ")");
        if (round == 0) {
            EXPECT_EQ(masterEntries("TEMPBORING"), (std::vector<std::string>{"1|2|B-1", "2|3|B-2"}));
            EXPECT_EQ(masterEntries("AFMST_TEMP_BED150_NAME_KEY"),
                      std::vector<std::string>{"data1.xml?BED0002.XML\tdata2.XML?BED0003.XML||"});
            EXPECT_NE(std::find(log.begin(), log.end(), "更新: ボーリング連番\"1\"は\"2\"として取込みました。 (data1.xml)"),
                      log.end())
                << ::testing::PrintToString(log);
        } else {
            // The entries of the first import are gone; the files were found, and said so.
            EXPECT_TRUE(masterEntries("TEMPBORING").size() <= 2u);
            EXPECT_GE(log.size(), 3u) << ::testing::PrintToString(log);
        }
    }
}

TEST_P(LaterBoringSection, BrokenSectionsStopTheReadWithoutAFault)
{
    struct Case {
        const char* what;
        std::string section;
        std::size_t borings;
    };
    const std::vector<Case> cases = {
        {"an empty section", "<BORING/>", 0},
        {"a boring without its path", "<BORING><ボーリング情報><DATAfilepath/></ボーリング情報><unreg/></BORING>", 0},
        {"a path to nothing", "<BORING><ボーリング情報><DATAfilepath>/nonexistent/BED.XML</DATAfilepath></ボーリング情報></BORING>", 1},
        {"a log without its path", "<BORING><ボーリング情報><DATAfilepath>/x/B.XML</DATAfilepath><電子柱状図><LOGfilepath/>"
                                   "</電子柱状図></ボーリング情報></BORING>", 1},
        {"an unreg log without text", "<BORING><unreg><電子柱状図><LOGfilepath/></電子柱状図><その他/></unreg></BORING>", 0},
        {"groups in odd places", "<BORING><基礎情報><基礎情報><a>1</a></基礎情報></基礎情報><経度><経度_度>1</経度_度></経度></BORING>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removeProject();
        buildProject();
        const std::vector<std::string> empty = borings();
        ASSERT_NO_FATAL_FAILURE(readSection(c.section));
        EXPECT_EQ(all(BED_FILE).size(), c.borings);
        if (c.borings == 0) {
            EXPECT_EQ(borings(), empty);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reader, LaterBoringSection, ::testing::ValuesIn(LATER_EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
