// The version a partial read gives one guideline kind: from the management file's head and the
// image-load master, with the competing entries handed to the choice, and the file of the kind
// taken from the read request.

#include <optional>

#include "core/masters/imageloadmasteroperator.h"
#include "core/rules/readfileinfo.h"
#include "framework/commands/imagereadreciver.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mement.h"
#include "mediafixture.h"

namespace fs = std::filesystem;
using namespace mediatest;

namespace {

// The receiver with its choice replaced: it records the competing versions and answers as told.
class Binder : public veltro::ImagePartReadReciver {
public:
    Binder(veltro::MacroMement* records, veltro::CommandParameter* bag) : ImagePartReadReciver(records, bag) {}
    using ImagePartReadReciver::getFileXMLPath;
    using ImagePartReadReciver::getReadXMLSpec;

    bool CompetitionDlg(std::string& spec, std::vector<brisco::MasterData> candidates) override
    {
        std::vector<std::string> offered;
        for (const brisco::MasterData& entry : candidates)
            offered.push_back(entry.getParam(brisco::ImageLoadMasterOperator::LOADMAP_SPEC).toString());
        asked.push_back(offered);
        if (!answer)
            return false;
        spec = *answer;
        return true;
    }

    std::vector<std::vector<std::string>> asked;
    std::optional<std::string> answer;
};

std::string entry(const std::string& version, const std::string& id, const std::string& spec,
                  const std::string& applied)
{
    return imageLoadEntry({"PROBE.XML", "PRB.DTD", version, "", id, spec, applied});
}

class PartReadSpecTest : public MediaFixture {
protected:
    void editMasters(const fs::path& user) override
    {
        const fs::path master = user / "IMAGELOAD.XML";
        std::string text = readFile(master);
        const std::string added = entry("1", "2000", "DEF_2003_3", "") +
                                  entry("2", "2000", "DEF_2003_3", "") + entry("2", "2000", "DEF_2004_6", "") +
                                  entry("3", "2000", "DEF_2003_3", "他の基準") + entry("3", "2000", "DEF_2004_6", "自分の基準") +
                                  entry("3", "2000", "DEF_2008_5", "") + entry("3", "2000", "DEF_2001_8", "別の基準") +
                                  entry("4", "2000", "DEF_2003_3", "他の基準") + entry("4", "2000", "DEF_2004_6", "別の基準") +
                                  entry("5", "1001", "DEF_2008_5", "");
        const std::size_t end = text.rfind("</imageloadmaster>");
        ASSERT_NE(end, std::string::npos);
        text.insert(end, added);
        writeFile(master, text);
    }

    // A management file whose head gives `version`, PRB.DTD and the applied guideline of the index file.
    fs::path probe(const std::string& version)
    {
        const fs::path file = root / "medium" / version / "PROBE.XML";
        writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE probedata SYSTEM \"PRB.DTD\">\n"
                        "<probedata DTD_version=\"" + version + "\"><適用要領基準>自分の基準</適用要領基準></probedata>\n");
        return file;
    }

    veltro::MacroMement records;
};

TEST_F(PartReadSpecTest, theHeadAndTheAppliedGuidelineChooseTheVersionAndOnlyRealCompetitorsAreAsked)
{
    struct Case {
        const char* version;
        std::optional<std::string> answer;
        bool bound;
        std::string spec;
        std::vector<std::vector<std::string>> asked;
    };
    const Case cases[] = {
        {"1", std::nullopt, true, "DEF_2003_3", {}},
        {"2", "DEF_2004_6", true, "DEF_2004_6", {{"DEF_2003_3", "DEF_2004_6"}}},
        {"2", std::nullopt, false, "", {{"DEF_2003_3", "DEF_2004_6"}}},
        // Entries of other applied guidelines do not compete; an entry naming none does.
        {"3", "DEF_2008_5", true, "DEF_2008_5", {{"DEF_2004_6", "DEF_2008_5"}}},
        // Only other applied guidelines fit: the last of them, without asking.
        {"4", std::nullopt, true, "DEF_2004_6", {}},
        // No entry of the kind: the version alone finds one.
        {"5", std::nullopt, true, "DEF_2008_5", {}},
        {"9", std::nullopt, false, "", {}},
    };
    for (const Case& c : cases) {
        veltro::CommandParameter bag({PRODUCT, 32816, 0});
        Binder binder(&records, &bag);
        binder.answer = c.answer;
        std::string spec = "before";
        EXPECT_EQ(binder.getReadXMLSpec(REPORT_FOLDER, probe(c.version).string(), spec), c.bound) << c.version;
        EXPECT_EQ(spec, c.spec) << c.version;
        EXPECT_EQ(binder.asked, c.asked) << c.version;
    }
}

TEST_F(PartReadSpecTest, theFileOfAKindIsTheFirstOfItsKindInTheRequest)
{
    brisco::READIMAGE_INFO info;
    info.files = {{INDEX_FOLDER, "/m/INDEX_D.XML"}, {REPORT_FOLDER, "/m/REPORT/REPORT.XML"},
                  {REPORT_FOLDER, "/m/REPORT2/REPORT.XML"}};
    veltro::CommandParameter bag({PRODUCT, 32816, 0});
    Binder binder(&records, &bag);
    std::string file = "before";
    EXPECT_TRUE(binder.getFileXMLPath(REPORT_FOLDER, &info, file));
    EXPECT_EQ(file, "/m/REPORT/REPORT.XML");
    EXPECT_FALSE(binder.getFileXMLPath(3000, &info, file));
    EXPECT_EQ(file, "");
}

}  // namespace
