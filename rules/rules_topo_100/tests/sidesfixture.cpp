/*
 * Builds a project with one subdivision that holds a result record on the WORK side and another on
 * the DATA side, and gives tests the means to question and replace it. Checks, choice lists and
 * tree contents are flattened into strings, so that a test can compare them with plain literals.
 * Other helpers write a delivered kind folder to disk and read it through the rule's image reader.
 * SetUp has to run first, since it makes the objects the members point to; saveAndOpen and
 * emptyProject replace the project without setting those members anew.
 */
#include "sidesfixture.h"

#include <list>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/rules/assistfilemaster.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/checkresult.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/idatachecker.h"
#include "core/rules/iimagereader.h"
#include "core/rules/irule.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_report_100/tests/reportfixture.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace topotest {

void SidesFixture::SetUp()
{
    // The base set-up has to come first: it makes the project and the kind folder under which the
    // subdivision is registered.
    TopoFixture::SetUp();
    subdivision = addSubdivision(m_sides.subdivision);
    ASSERT_NE(subdivision, nullptr);
    // The subdivision's class folders, made by the follow-up of its registration on both sides.
    workFolder = first(m_sides.workClass);
    dataFolder = first(m_sides.dataClass);
    ASSERT_NE(workFolder, nullptr);
    ASSERT_NE(dataFolder, nullptr);
    // Two files on the WORK side and one on the DATA side, each record related to the same
    // subdivision. Tests that count files or findings start from these numbers.
    workRecord = addResult(workFolder, subdivision, m_sides.workResult, {"ONE.DAT", "TWO.DAT"});
    dataRecord = addResult(dataFolder, subdivision, m_sides.dataResult, {"LINE.SIM"});
    ASSERT_NE(workRecord, nullptr);
    ASSERT_NE(dataRecord, nullptr);
}

std::vector<std::string> SidesFixture::findings()
{
    std::unique_ptr<IDataChecker> checker(rule()->createDataChecker());
    std::vector<std::string> found;
    // checkData starts the check and checkNextData moves it on, each answering whether there is a
    // current object to look at. The results are read inside the loop because they belong to that
    // object. One with several results gives several lines, one without gives none.
    for (bool more = checker->checkData(); more; more = checker->checkNextData()) {
        for (const CheckResult& result : checker->getCheckResults())
            found.push_back(checker->getCurrentObject()->getName() + ": " + result.kind + "|" + result.message + "|" +
                            result.item + "|" + result.mark);
    }
    return found;
}

std::vector<std::string> SidesFixture::listOf(IPelna* object, unsigned special)
{
    std::unique_ptr<IComboSelectDataCreater> lists(rule()->createComboSelectDataCreater());
    // The entry put in beforehand would come back as "stale|stale" if the list creator added to
    // the list instead of replacing its contents.
    std::list<SelectListItem> out = {{"stale", "stale"}};
    const unsigned count =
        lists->getSelectList(object, vanto::DesignCommonFunction::getXMLSpecialElement(object, special), out);
    std::vector<std::string> entries;
    for (const SelectListItem& item : out)
        entries.push_back(item.data + "|" + item.display);
    // The count the creator answers has to agree with the list it filled.
    EXPECT_EQ(count, entries.size());
    return entries;
}

// Reduces snapshot() to what should be equal in two projects, for instance before saving and after
// reading again. The result is a set, so the order of the lines and repeated equal lines play no
// part in a comparison.
std::set<std::string> SidesFixture::records()
{
    const rules_topo_100::TopoKind& kind = *m_edition.kind;
    std::set<std::string> types;
    // The type after a class folder's type is that of its records and the one after that is that
    // of its files, so workClass + 1 and workClass + 2 cover the first class of the WORK side.
    for (unsigned type : {kind.xml, m_sides.workClass + 1, m_sides.workClass + 2, m_sides.dataClass + 1,
                          m_sides.dataClass + 2, kind.othrsRecord, kind.othrsFile})
        types.insert(std::to_string(type) + " ");
    std::set<std::string> lines;
    for (const std::string& line : snapshot()) {
        // Drops the depth in front: "2 6040 NAME [IMG]" becomes "6040 NAME [IMG]". The type is now
        // the first word, which the filter below relies on.
        std::string kept = line.substr(line.find(' ') + 1);
        // Cuts each relation out from " ~" up to the next space, so "6040 A [B] ~C x=1" becomes
        // "6040 A [B] x=1". A relation at the end of the line is cut to the end.
        for (auto at = kept.find(" ~"); at != std::string::npos; at = kept.find(" ~")) {
            const auto end = kept.find(' ', at + 2);
            kept.erase(at, end == std::string::npos ? std::string::npos : end - at);
        }
        if (types.count(kept.substr(0, kept.find(' ') + 1)))
            lines.insert(kept);
    }
    return lines;
}

fs::path SidesFixture::saveAndOpen(const std::string& name)
{
    // The project-file master, as a new project has it.
    CommonMasterManager* masters = CoreMain::getCommonMasterManager(PRODUCT);
    // A master that is already there is kept, so the function can be called more than once in a
    // test. release() gives up the unique_ptr's ownership as the master is handed to the manager.
    if (!masters->getMaster({PRODUCT, MT_ASSISTFILE})) {
        auto created = std::make_unique<AssistFileMaster>(MASTER_TYPE{PRODUCT, MT_ASSISTFILE});
        created->create();
        masters->setMasterType(MT_ASSISTFILE, created.release());
    }
    const fs::path project = root / name;
    EXPECT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project.string()));
    // The order matters: the file is written while the old project still exists, initRead opens it
    // with no project in place, and readAssistFile fills the project that buildProject has just
    // made.
    removeProject();
    AssistFileOperator reader(PRODUCT);
    EXPECT_TRUE(reader.initRead(project.string()));
    buildProject();
    EXPECT_TRUE(reader.readAssistFile());
    return project;
}

std::string SidesFixture::kindSection(const fs::path& project) const
{
    const std::string text = reporttest::readFile(project);
    const auto begin = text.find("pelnaid=\"" + std::to_string(m_edition.kind->folder) + "\"");
    const auto end = text.find("</pelnaitem>", begin);
    // Without the kind's item the answer is empty. The section ends before the first closing tag
    // after the id; if there is none, substr runs to the end of the text.
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin);
}

void SidesFixture::emptyProject(const std::vector<std::string>& subdivisions)
{
    removeProject();
    buildProject();
    // Their registration makes the class folders on both sides.
    for (const std::string& name : subdivisions)
        addSubdivision(name);
}

std::string SidesFixture::head() const
{
    // The route and land kinds' DTD serial is "02" in 2.00.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE SURV_DATA SYSTEM \"" + m_edition.kind->name +
           (twoHundred() ? "02" : "01") + ".DTD\">\n";
}

// Each file holds "delivered " and its own relative name, so a test can tell by the contents which
// file was taken over. The names may contain folders, which are created as needed.
fs::path SidesFixture::deliver(const fs::path& medium, const std::string& records, const std::vector<std::string>& files)
{
    const fs::path folder = medium / "SURVEY" / m_edition.kind->name;
    for (const std::string& file : files) {
        fs::create_directories((folder / file).parent_path());
        reporttest::writeFile(folder / file, "delivered " + file);
    }
    const fs::path xml = folder / (m_edition.kind->name + ".XML");
    reporttest::writeFile(xml, head() + "<SURV_DATA DTD_version=\"" + (twoHundred() ? "2.0" : "1.0") + "\">" + records +
                                   "<その他><受注者説明文>納品</受注者説明文></その他></SURV_DATA>");
    return xml;
}

std::string SidesFixture::record(const std::string& resultClass, const std::string& subdivision,
                                 const std::string& name, const std::vector<std::string>& files) const
{
    std::string text = "<測量成果情報><測量区分フォルダ名>" + m_edition.kind->name +
                       "</測量区分フォルダ名><測量成果区分フォルダ名>" + resultClass + "</測量成果区分フォルダ名>";
    // An empty subdivision leaves the element out altogether instead of writing it empty.
    if (!subdivision.empty())
        text += "<測量細区分フォルダ名>" + subdivision + "</測量細区分フォルダ名>";
    text += "<測量成果名称>" + name + "</測量成果名称>";
    for (const std::string& file : files)
        text += "<成果ファイル情報><測量成果ファイル名>" + file + "</測量成果ファイル名></成果ファイル情報>";
    return text + "</測量成果情報>";
}

bool SidesFixture::readPart(const fs::path& xml)
{
    std::unique_ptr<IImageReader> reader(rule()->createImageReader());
    READIMAGE_INFO info;
    info.flag = true;
    return reader->readImageXMLFile(xml.string(), &info);
}

// First three management files that have to be refused with an exception, then one that is read
// but whose file names or folder names point elsewhere.
void SidesFixture::expectBadInputChangesNothing()
{
    const std::vector<std::string> before = snapshot();
    const std::string own = twoHundred() ? "2.0" : "1.0";
    // A version that differs from the one deliver() writes: 1.0 for edition 200, which expects
    // 2.0, and 1.1 for the others, which expect 1.0.
    const std::string foreign = twoHundred() ? "1.0" : "1.1";
    for (const std::string& body :
         {head() + "<SURV_DATA DTD_version=\"" + own + "\"><測量成果情報>",
          head() + "<SURV_DATA DTD_version=\"" + foreign + "\"><その他/></SURV_DATA>",
          "<?xml version=\"1.0\"?><!DOCTYPE SURV_DATA [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><SURV_DATA DTD_version=\"" +
              own + "\">&x;</SURV_DATA>"}) {
        const fs::path xml = root / "broken" / "SURVEY" / m_edition.kind->name / (m_edition.kind->name + ".XML");
        fs::create_directories(xml.parent_path());
        reporttest::writeFile(xml, body);
        EXPECT_THROW(readPart(xml), PelnaCoreException) << body;
        // Compared after each body, so a partial change made before the exception was thrown would
        // show up here.
        EXPECT_EQ(snapshot(), before);
    }
    fs::create_directories(root / "medium" / "outside");
    // The file really exists: from medium/SURVEY/<kind> the name "../../outside/SECRET.DAT" leads
    // to it. That nothing is registered can therefore not be put down to a missing file.
    reporttest::writeFile(root / "medium" / "outside" / "SECRET.DAT", "secret");
    const fs::path xml = deliver(root / "medium",
                                 record("WORK", m_sides.subdivision, m_sides.workResult, {"../../outside/SECRET.DAT"}) +
                                     record("DATA", "/etc", m_sides.dataResult, {"FILE01.SIM"}),
                                 {});
    // The read itself succeeds; what counts is that no file object of either side is there
    // afterwards. With the project as SetUp leaves it, this includes the three files registered
    // there.
    EXPECT_TRUE(readPart(xml));
    EXPECT_TRUE(all(m_sides.workClass + 2).empty());
    EXPECT_TRUE(all(m_sides.dataClass + 2).empty());
}

std::string SidesFixture::pathOf(IPelna* file)
{
    // The cast is to a reference, so a role object of another class throws std::bad_cast instead
    // of giving a null pointer.
    return dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
}

}  // namespace topotest
