// Binding the management files of a whole read to guideline versions: a decision is remembered
// per folder, name and DTD, so a file met again is bound without asking, and the same name in
// another folder is asked about on its own.

#include "core/rules/xmlfileinforeader.h"
#include "framework/commands/imagereaddatacreaterex.h"
#include "mediafixture.h"
#include "platform/mfc/cdialog.h"

namespace fs = std::filesystem;
using namespace mediatest;

namespace {

// The binder, counting the competitions it hands to the dialog.
class BindingReader : public veltro::ImageReadDataCreaterEx {
public:
    BindingReader() : ImageReadDataCreaterEx(PRODUCT) {}
    using ImageReadDataCreaterEx::setSpecItems;
    using ImageReadDataCreaterEx::specItems;

    bool CompetitionDlg(std::vector<SpecDefItem>& items, std::vector<brisco::MasterData> candidates,
                        std::string key) override
    {
        std::vector<std::string> offered;
        for (const brisco::MasterData& entry : candidates)
            offered.push_back(entry.getParam("SPEC").toString());
        asked.push_back(offered);
        return ImageReadDataCreaterEx::CompetitionDlg(items, std::move(candidates), std::move(key));
    }

    std::vector<std::vector<std::string>> asked;
};

std::string reportEntry(const std::string& folder, const std::string& spec)
{
    return imageLoadEntry({"REPORT.XML", "REP01.DTD", "1.0", folder, "2000", spec, ""});
}

// REPORT.XML 1.0 may be REPORT 1.10 or 1.00, in REPORT and in SUB\REPORT.
class ReadBindingTest : public MediaFixture {
protected:
    void editMasters(const fs::path& user) override
    {
        const fs::path master = user / "IMAGELOAD.XML";
        std::string text = readFile(master);
        // Ahead of the shipped entries: the dialog offers the version of the first.
        const std::size_t end = text.find("</example>");
        ASSERT_NE(end, std::string::npos);
        text.insert(end + std::string("</example>").size(),
                    "\n" + reportEntry("REPORT", "DEF_2003_3") + reportEntry("SUB\\REPORT", "DEF_2003_3") +
                        reportEntry("SUB\\REPORT", "DEF_2001_8"));
        writeFile(master, text);
    }

    // A collected REPORT.XML 1.0 below the temporary read folder.
    std::string collected(const std::string& folder)
    {
        const fs::path file = fs::path(binder.getTemporaryPath()) / folder / "REPORT.XML";
        writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE reportdata SYSTEM \"REP01.DTD\">\n"
                        "<reportdata DTD_version=\"1.0\"></reportdata>\n");
        return file.string();
    }

    bool bind(std::vector<SpecDefItem>& items, const std::string& file)
    {
        XmlFileInfoReader reader(file);
        XMLFILE_INFO head;
        EXPECT_TRUE(reader.getXmlFileInfo(head));
        return binder.setSpecItems(items, file, &head);
    }

    static std::vector<std::string> specs(const std::vector<SpecDefItem>& items)
    {
        std::vector<std::string> out;
        for (const SpecDefItem& item : items)
            out.push_back(std::to_string(item.id) + " " + item.spec);
        return out;
    }

    BindingReader binder;
};

TEST_F(ReadBindingTest, aDecisionIsKeptPerFolderAndFileAndTheClosingPassBindsThroughIt)
{
    // The dialog offers REPORT 1.10 alone (never the kind's first version) and takes it unasked.
    pelna::mfc::ModalDriverScope driver([](CDialog& shown) {
        ADD_FAILURE() << "a single offered version needs no dialog";
        shown.EndDialog(IDCANCEL);
    });
    const std::string report = collected("REPORT");
    const std::string sub = collected("SUB/REPORT");
    std::vector<SpecDefItem> items;
    EXPECT_TRUE(bind(items, report));
    EXPECT_TRUE(bind(items, sub)) << "the same name in another folder is asked about on its own";
    EXPECT_TRUE(bind(items, report)) << "a later medium's copy of a file already decided";
    const std::vector<std::string> offered = {"DEF_2003_3", "DEF_2001_8"};
    EXPECT_EQ(binder.asked, (std::vector<std::vector<std::string>>{offered, offered}));
    EXPECT_EQ(specs(items), (std::vector<std::string>(3, "2000 DEF_2003_3")));

    // The closing pass over the collected files asks nothing more and binds each file again.
    binder.specItems() = items;
    EXPECT_TRUE(binder.findRegFile(binder.getTemporaryPath()));
    EXPECT_EQ(binder.asked.size(), 2u);
    EXPECT_EQ(specs(binder.getSpecItems()), (std::vector<std::string>(5, "2000 DEF_2003_3")));
    fs::remove_all(binder.getTemporaryPath());
}

}  // namespace
