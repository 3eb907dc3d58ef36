// An image of the newest index and report versions on the shipped master set: the written
// management files name their DTDs and versions as the guidelines do, validate against the DTD
// beside them, and read back bound to the guideline that wrote them; other versions are not.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

#include "core/masters/commonmastermanager.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "deliveryfixture.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace brisco;
using namespace deliverytest;

namespace {

constexpr const char* EDITION_2008 = "DEF_2008_5";

// xmllint --noout --valid on the file; its messages go to `log`.
int xmllintValid(const fs::path& file, const fs::path& log)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = "xmllint", noout = "--noout", valid = "--valid", path = file.string();
    char* argv[] = {program.data(), noout.data(), valid.data(), path.data(), nullptr};
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, "xmllint", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

class NewestVersionsImage : public DeliveryFixture {
protected:
    void SetUp() override
    {
        DeliveryFixture::SetUp();
        useIndexModule();
        selectGuidelines(EDITION_2008, EDITION_2008);
        buildProject({100, 200});
        buildIndex();
        output = root / "out";
        fs::create_directories(output);
        info.outputFolder = output.string();
        info.mediaSize = 10000000 + 1000000;
        info.specIDs = {INDEX_FOLDER, REPORT_FOLDER};
        info.startMediaNo = 1;
        info.optionIDs = {2};
    }

    fs::path write(unsigned charCode)
    {
        info.charCode = charCode;
        const fs::path medium = output / "DISK01";
        fs::remove_all(medium);
        ImageOperator image(PRODUCT);
        ImageResultList result;
        EXPECT_TRUE(image.createImage(&info, result));
        return medium;
    }

    static std::string specOf(unsigned id)
    {
        SpecDefMasterOperator specDef(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_SPECDEF}),
                                      false);
        EXPECT_TRUE(specDef.initData());
        return specDef.getSpecDataByPelnaID(id).getParam(SpecDefMasterOperator::MFM_SPEC).toString();
    }

    fs::path output;
    IMAGE_INFO info;
};

struct Written {
    std::string file, dtd, styleSheet, version;
    unsigned folderId;
};

const Written INDEX_300{"INDEX_D.XML", "INDE_D03.DTD", "INDE_D03.XSL", "03", INDEX_FOLDER};
const Written REPORT_300{"REPORT/REPORT.XML", "REP04.DTD", "REP04.XSL", "04", REPORT_FOLDER};

TEST_F(NewestVersionsImage, ManagementFilesCarryTheGuidelinesNamesAndValidateInBothCharacterCodes)
{
    for (unsigned charCode : {1u, 0u}) {
        const fs::path medium = write(charCode);
        for (const Written& w : {INDEX_300, REPORT_300}) {
            SCOPED_TRACE(w.file + " in character code " + std::to_string(charCode));
            const fs::path file = medium / w.file;
            const fs::path folder = file.parent_path();
            ASSERT_TRUE(fs::exists(file));
            EXPECT_TRUE(fs::exists(folder / w.dtd));
            EXPECT_TRUE(fs::exists(folder / w.styleSheet));

            XmlFileInfoReader reader(file.string());
            XMLFILE_INFO head;
            ASSERT_TRUE(reader.getXmlFileInfo(head));
            EXPECT_EQ(head.encoding, charCode == 1 ? "shift_jis" : "UTF-16");
            EXPECT_EQ(head.dtdVersion, w.version);
            EXPECT_EQ(head.dtdFile, w.dtd);
            EXPECT_EQ(head.styleSheet, w.styleSheet);

            const fs::path log = root / "xmllint.log";
            EXPECT_EQ(xmllintValid(file, log), 0) << readFile(log);
        }
    }
}

TEST_F(NewestVersionsImage, ReadingBindsEachFileToTheGuidelineThatWroteIt)
{
    const fs::path medium = write(1);
    ImageOperator image(PRODUCT);
    EXPECT_EQ(image.getReadXMLSpec((medium / INDEX_300.file).string(), INDEX_FOLDER), EDITION_2008);
    EXPECT_EQ(image.getReadXMLSpec((medium / REPORT_300.file).string(), REPORT_FOLDER), EDITION_2008);

    // A new project of other versions: reading the medium brings its own back.
    CoreMain::getHierarchyManager(PRODUCT)->removeAll();
    selectGuidelines(REPORT_200);
    ImageReadDataCreater preparation(PRODUCT);
    preparation.setDiskNum(1);
    ASSERT_TRUE(preparation.creatReadData((medium / "INDEX_D.XML").string()));
    EXPECT_EQ(specOf(INDEX_FOLDER), EDITION_2008);
    EXPECT_EQ(specOf(REPORT_FOLDER), EDITION_2008);
}

// Each version text binds the guideline of its own kind and version, the 1.00 and 1.10 report
// files by their DTD; a text that no record of the kind names binds none, even where another
// kind's file carries it.
TEST_F(NewestVersionsImage, EachVersionBindsItsOwnGuidelineAndAnUnknownOneNone)
{
    const fs::path medium = write(1);
    struct Case {
        Written written;
        std::string version;  // empty: the attribute is removed
        std::string dtd;
        std::string spec;
    };
    const std::vector<Case> cases = {
        {INDEX_300, "1.0", "INDE_D01.DTD", "DEF_2001_8"}, {INDEX_300, "02", "INDE_D02.DTD", "DEF_2004_6"},
        {REPORT_300, "", "REP01.DTD", "DEF_2001_8"},      {REPORT_300, "", "REP02.DTD", "DEF_2003_3"},
        {REPORT_300, "03", "REP03.DTD", "DEF_2004_6"},    {INDEX_300, "3.0", "INDE_D03.DTD", ""},
        {INDEX_300, "04", "INDE_D04.DTD", ""},            {INDEX_300, "05", "INDE_D05.DTD", ""},
        {REPORT_300, "3.0", "REP04.DTD", ""},             {REPORT_300, "02", "REP04.DTD", ""},
        {REPORT_300, "05", "REP05.DTD", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.file + " with " + c.dtd + " \"" + c.version + "\"");
        std::string text = pelnatest::replaced(readFile(medium / c.written.file), c.written.dtd, c.dtd);
        text = pelnatest::replaced(text, " DTD_version=\"[^\"]*\"",
                                  c.version.empty() ? std::string() : " DTD_version=\"" + c.version + "\"");
        const fs::path copy = root / "read" / c.written.file;
        writeFile(copy, text);
        EXPECT_EQ(ImageOperator(PRODUCT).getReadXMLSpec(copy.string(), c.written.folderId), c.spec);
    }
}

// A medium whose files carry the versions of the former master set ("3.0") binds neither
// guideline: the reading shows both as unused and reads nothing of them.
TEST_F(NewestVersionsImage, AMediumOfUnknownVersionsIsReadAsNoGuideline)
{
    const fs::path medium = write(1);
    for (const Written& w : {INDEX_300, REPORT_300}) {
        const fs::path file = medium / w.file;
        writeFile(file, pelnatest::replaced(readFile(file), "DTD_version=\"[^\"]*\"", "DTD_version=\"3.0\""));
    }
    HierarchyManager* hierarchy = CoreMain::getHierarchyManager(PRODUCT);
    hierarchy->removeAll();
    hierarchy->appendChild(CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, 0, 640}, 0), nullptr);

    ImageReadDataCreater preparation(PRODUCT);
    preparation.setDiskNum(1);
    ASSERT_TRUE(preparation.creatReadData((medium / "INDEX_D.XML").string()));
    EXPECT_EQ(specOf(INDEX_FOLDER), "NONE");
    EXPECT_EQ(specOf(REPORT_FOLDER), "NONE");

    // The core alone has no commands to make user folders with: the root folder's reader is left out.
    ASSERT_TRUE(CoreMain::loadRuleLibrary(PRODUCT, 0, ""));
    pelna::ScriptedMessageBox boxes;
    ImageOperator image(PRODUCT);
    ASSERT_TRUE(image.readAllImage(medium.string(), preparation.getTemporaryPath(), preparation.getReadFiles(), 1, 1));
    const auto shown = boxes.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("業務管理ファイル : なし\n"), std::string::npos) << shown[0].text;
    EXPECT_NE(shown[0].text.find("報告書 : なし\n"), std::string::npos) << shown[0].text;
    EXPECT_EQ(hierarchy->getRoot()->getFirstChild(), nullptr) << "nothing of the medium is read";
}

}  // namespace
