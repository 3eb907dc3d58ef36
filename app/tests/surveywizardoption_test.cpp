// The survey register wizard as an option of the survey-register add-in, in the running program:
// the add-in's Tools-menu item loads the option for product 1009, which registers the wizard
// command 34305 and its controller; 34305 opens the modal wizard; a project without a SURVEY
// folder gets a message and no wizard.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "addins/survwizard/surveyoption01.h"
#include "addins/survwizard/surveyoptionsheet.h"
#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "apptestenvironment.h"
#include "core/runtime/exportlookup.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "core/runtime/managerfetch.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cpropertysheet.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/scriptedmessagebox.h"
#include "programfixture.h"
#include "refusedundo.h"
#include "sheetstandin.h"

namespace {

using namespace apptest;

// Works the running program through its Tools-menu command and reads the outcome back from
// captured locals, message texts, records and the undo list. A modal sheet is handled by a
// callback in a ModalDriverScope and message boxes by an installed answerer, so both must be in
// place before menuCommand is called. The cancel test opens no sheet: it runs the wizard's model
// directly against real commands. The last suite repeats one walk through the pages for several
// editions.
constexpr unsigned TALLY_OPTION_COMMAND = 34304;
// Type number that newProject pairs with an edition name and that first() looks up. The cancel
// test adds 1 to it, giving 6001, to find the record it edits.
constexpr unsigned WIZARD_SURVEY_FOLDER = 6000;

class SurveyWizardOption : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelna-wizardoption-XXXXXX");
        startProgram();
    }
};

TEST_F(SurveyWizardOption, theAddInOpensTheWizardOnceForEachLoadOfTheOption)
{
    // The folder of type 6000 is what lets the wizard open; without it the same command ends in a
    // message, as the next test shows.
    ASSERT_TRUE(newProject({{0, "DEFAULT"}, {1001, "DEF_2004_6"}, {WIZARD_SURVEY_FOLDER, "DEF_2004_6"}}));
    std::vector<std::string> captions;
    {
        // The driver has to be in place before the command, because the modal sheet holds up
        // menuCommand until something closes it. The block ends this driver before a second one is
        // set up further down.
        pelna::mfc::ModalDriverScope driver([&](CDialog& sheet) {
            CString caption;
            sheet.GetWindowText(caption);
            captions.push_back(static_cast<const char*>(caption));
            // Nothing was edited: Cancel asks nothing and closes the wizard.
            sheet.SendMessage(WM_COMMAND, IDCANCEL);
        });
        menuCommand(TALLY_OPTION_COMMAND);
        settle();
    }
    // A list rather than a flag, so that a second opening would show up as size 2.
    ASSERT_EQ(captions.size(), 1u) << "the wizard opened";
    EXPECT_EQ(captions[0], "測量オプション") << "the welcome page's caption from master 302";

    // GetModuleHandle finds only a module that is already loaded, so a non-null result proves that
    // the menu command brought it in.
    HMODULE wizard = GetModuleHandle("survwizard.so");
    ASSERT_NE(wizard, nullptr) << "the add-in loaded its option";
    auto getOption = brisco::lookupExport<survtally::IOption* (*)()>(wizard, "getOption");
    ASSERT_NE(getOption, nullptr);
    survtally::IOption* option = getOption();
    EXPECT_EQ(option->getName(), "SurveyOption01");
    EXPECT_EQ(option->getComment(), "測量オプションウィザード");
    // The four numbers sit on both sides of each limit: 999 and 2000 are refused, 1000 and 1999
    // accepted.
    EXPECT_FALSE(option->checkProduct(999));
    EXPECT_TRUE(option->checkProduct(1000));
    EXPECT_TRUE(option->checkProduct(1999));
    EXPECT_FALSE(option->checkProduct(2000));
    EXPECT_FALSE(option->load(2000)) << "another product is refused";

    auto create = brisco::lookupExport<veltro::ICommand* (*)(unsigned)>(wizard, "createExtentionCommand");
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create(34306), nullptr);
    // The created command belongs to the caller, so the unique_ptr deletes it; an unknown number
    // such as 34306 yields null instead.
    std::unique_ptr<veltro::ICommand> command(create(34305));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->getType().productId, 1009u);
    EXPECT_EQ(command->getType().commandId, 34305u);
    EXPECT_FALSE(command->getType().isUndoable());

    auto* wizardOption = dynamic_cast<SurveyOp01::SurveyOption01*>(option);
    ASSERT_NE(wizardOption, nullptr);
    EXPECT_EQ(wizardOption->controller(), nullptr) << "DoModal unregistered the controller";
    // Loading again brings the controller back without opening a sheet, so its OnCommand answers
    // can be checked on their own.
    ASSERT_TRUE(option->load(1009));
    ASSERT_NE(wizardOption->controller(), nullptr);
    EXPECT_EQ(wizardOption->controller()->OnCommand(34345, nullptr), 0) << "a window message, no command";
    EXPECT_EQ(wizardOption->controller()->OnCommand(34346, nullptr), 0);
    EXPECT_EQ(wizardOption->controller()->OnCommand(34330, nullptr), 1) << "a notification nobody hears";
    // Taking the controller away by hand gives the state DoModal is tried in next: an option that
    // was loaded once but has no controller now.
    EXPECT_TRUE(option->removeController());
    // Without a new load, DoModal opens nothing and still answers true.
    captions.clear();
    {
        // No sheet is expected here, but if one did open, the callback would record and cancel it,
        // and the test would fail instead of hanging.
        pelna::mfc::ModalDriverScope driver([&](CDialog& sheet) {
            captions.push_back("opened");
            sheet.SendMessage(WM_COMMAND, IDCANCEL);
        });
        EXPECT_TRUE(option->DoModal());
    }
    EXPECT_TRUE(captions.empty());
}

TEST_F(SurveyWizardOption, aProjectWithoutSurveyFolderGetsAMessageAndNoWizard)
{
    ASSERT_TRUE(newProject());
    // Checks the premise: a project made without arguments holds no record of type 6000.
    ASSERT_EQ(first(WIZARD_SURVEY_FOLDER), nullptr);
    std::vector<std::string> messages;
    // The lambda writes to a local vector, so the previous answerer must be put back before the
    // test returns.
    pelna::MessageBoxAnswerer previous = pelna::setMessageBoxAnswerer([&](const pelna::MessageBoxRequest& box) {
        messages.push_back(box.text);
        return IDOK;
    });
    bool opened = false;
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& sheet) {
            opened = true;
            sheet.EndDialog(IDCANCEL);
        });
        menuCommand(TALLY_OPTION_COMMAND);
        settle();
    }
    pelna::setMessageBoxAnswerer(previous);
    EXPECT_FALSE(opened);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("測量フォルダがない"), std::string::npos) << messages[0];
    auto* commands = brisco::fetchActiveManager<veltro::CommandManager>(veltro::CommandManager::MANAGER_ID);
    EXPECT_EQ(commands->getUndoListCount(), 0u) << "nothing changed";
}

// A class master that does not read: Next on page 2 says so and stays, and nothing of the
// classes is made; the wizard's records go again with Cancel answered No.
TEST_F(SurveyWizardOption, anUnreadableClassMasterGetsAMessageAndChangesNothing)
{
    const std::filesystem::path classes = home / "data" / "PELNA" / "1009" / "conf" / "surveyclass_def_2004_6.xml";
    // Without this check a wrong path would go unnoticed: the stream below would just create a new
    // file and the real master would stay readable.
    ASSERT_TRUE(std::filesystem::exists(classes));
    // The temporary stream closes at the end of this statement, so the cut-off XML is on disk
    // before the wizard opens.
    std::ofstream(classes, std::ios::trunc) << "<surveyclass><classItem><className>";
    ASSERT_TRUE(newProject({{0, "DEFAULT"}, {1001, "DEF_2004_6"}, {WIZARD_SURVEY_FOLDER, "DEF_2004_6"}}));
    const unsigned areaType = 6003;
    auto* commands = brisco::fetchActiveManager<veltro::CommandManager>(veltro::CommandManager::MANAGER_ID);
    // Counted after the project is made, so that only the wizard's own steps can make a difference
    // at the end.
    const unsigned undoBefore = commands->getUndoListCount();
    std::vector<std::string> messages;
    // Every box gets the answer No, both the report about the master and the question that Cancel
    // asks.
    pelna::MessageBoxAnswerer previous = pelna::setMessageBoxAnswerer([&](const pelna::MessageBoxRequest& box) {
        messages.push_back(box.text);
        return IDNO;
    });
    int pageAfter = -1;
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            auto& sheet = dynamic_cast<CPropertySheetEx&>(dialog);
            // From page index 0, two accepted steps lead to 2; the third is refused, so the index
            // read below is still 2 and not 3.
            for (int page = 0; page < 3; ++page) {
                sheet.SendMessage(WM_COMMAND, ID_WIZNEXT);
                settle();
            }
            pageAfter = sheet.GetActiveIndex();
            sheet.SendMessage(WM_COMMAND, IDCANCEL);
            settle();
        });
        menuCommand(TALLY_OPTION_COMMAND);
        settle();
    }
    pelna::setMessageBoxAnswerer(previous);
    EXPECT_EQ(pageAfter, 2) << "the wizard stays on the survey areas";
    bool told = false;
    // All texts are searched, because Cancel's question lands in the same list.
    for (const std::string& text : messages)
        told = told || text.find("測量区分マスタを読み込めません") != std::string::npos;
    EXPECT_TRUE(told) << "the class master's failure is reported";
    EXPECT_TRUE(all(areaType).empty()) << "Cancel answered No took the area back";
    EXPECT_EQ(commands->getUndoListCount(), undoBefore) << "nothing changed";
}

// The wizard's Cancel stops at a step whose undo is refused: what is left of the wizard's work
// stays, so the project counts as changed and the user is told.
TEST_F(SurveyWizardOption, aCancelThatCannotUndoEverythingSaysSoAndLeavesTheProjectModified)
{
    ASSERT_TRUE(newProject({{0, "DEFAULT"}, {1001, "DEF_2004_6"}, {WIZARD_SURVEY_FOLDER, "DEF_2004_6"}}));
    brisco::IPelna* survey = first(WIZARD_SURVEY_FOLDER + 1);
    ASSERT_NE(survey, nullptr);
    auto* commands = brisco::fetchActiveManager<veltro::CommandManager>(veltro::CommandManager::MANAGER_ID);
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    // Each call runs command 32771 to set one named value on the survey record, which puts one
    // step on the undo list.
    const auto edit = [&](const std::string& value) {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32771, 1});
        bag->setTarget(new unsigned(survey->getID()));
        bag->setParameter("ElementName", new std::string("適用要領基準"), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        return veltro::processCommandWithParameter(32771, bag);
    };
    // Cleared first, so the flag found true at the end must have been set by what follows.
    utils->modified(false);
    SurveyOp01::SurveyOptionSheetSubject model(PRODUCT);
    std::vector<unsigned> seen;
    model.attachObserver(new SheetStandIn(&seen));
    ASSERT_TRUE(model.initUpdate());
    ASSERT_TRUE(edit("最初の要領"));
    // The undo list now holds, from the bottom, the first edit and the refused step, and the next
    // edit goes on top. Cancel undoes that top edit, which brings back "最初の要領", then stops here
    // with two steps left.
    ASSERT_TRUE(RefusedUndo::push(*commands, PRODUCT));
    ASSERT_TRUE(edit("次の要領"));
    // Set up after the edits, just before the cancel, so the single box counted below comes from
    // stackCancel.
    pelna::ScriptedMessageBox boxes;
    EXPECT_FALSE(model.stackCancel());
    EXPECT_EQ(recordOf(survey).getData("適用要領基準"), "最初の要領") << "undone down to the refused step";
    EXPECT_EQ(commands->getUndoListCount(), 2u) << "the refused step and the older one stay";
    EXPECT_TRUE(utils->modified()) << "the project differs from its file: closing asks to save";
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown().front().text.find("元に戻すことができませんでした"), std::string::npos);
}

// Each survey edition's class master: page 3 offers its classes, and the first class leads to its
// sub-classes on page 4, or straight to page 5 where the class has only one.
class SurveyWizardEdition : public SurveyWizardOption, public testing::WithParamInterface<const char*> {};

TEST_P(SurveyWizardEdition, offersTheClassesAndSubClassesOfItsClassMaster)
{
    {
        const char* edition = GetParam();
        ASSERT_TRUE(newProject({{0, "DEFAULT"}, {1001, "DEF_2004_6"}, {WIZARD_SURVEY_FOLDER, edition}}));
        pelna::MessageBoxAnswerer previous =
            pelna::setMessageBoxAnswerer([](const pelna::MessageBoxRequest&) { return IDNO; });
        int classCount = 0;
        int subClassCount = 0;
        // Stays -1 when the class list is empty, which fails the page check at the end.
        int pageAfterClass = -1;
        {
            pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
                // The cast to the concrete sheet gives access to its page members; a different
                // dialog would make it throw.
                auto& sheet = dynamic_cast<CSurveyOptionSheet&>(dialog);
                for (int page = 0; page < 3; ++page) {
                    sheet.SendMessage(WM_COMMAND, ID_WIZNEXT);
                    settle();
                }
                CCheckListBox& classes = sheet.m_page3.list();
                classCount = classes.GetCount();
                if (classCount > 0) {
                    classes.SetCurSel(0);
                    classes.SetCheck(0, 1);
                    // SetCheck from code does not notify the parent, so the test sends the message
                    // a user's click would cause: control 1020 in the low word, the notification
                    // in the high word.
                    sheet.m_page3.SendMessage(WM_COMMAND, MAKEWPARAM(1020, CLBN_CHKCHANGE),
                                              reinterpret_cast<LPARAM>(classes.m_hWnd));
                    sheet.SendMessage(WM_COMMAND, ID_WIZNEXT);
                    settle();
                    pageAfterClass = sheet.GetActiveIndex();
                    // The sub-class count is taken while the sheet is still open, and only if page
                    // 4 was reached; on the direct way to page 5 it stays 0.
                    if (pageAfterClass == 4)
                        subClassCount = sheet.m_page4.list().GetCount();
                }
                // Sent outside the condition, so the sheet also closes when there were no classes
                // to choose.
                sheet.SendMessage(WM_COMMAND, IDCANCEL);
                settle();
            });
            menuCommand(TALLY_OPTION_COMMAND);
            settle();
        }
        pelna::setMessageBoxAnswerer(previous);
        EXPECT_GT(classCount, 2) << "the classes of the edition's class master";
        // Page 5 passes alone, page 4 only with a filled list. Staying on 3 fails, as the choice
        // of class was then not accepted.
        EXPECT_TRUE(pageAfterClass == 5 || (pageAfterClass == 4 && subClassCount > 0))
            << "page " << pageAfterClass << " with " << subClassCount << " sub-classes";
    }
}

// Each name becomes a separate test run and goes only to the folder of type 6000; the other two
// project entries stay the same.
INSTANTIATE_TEST_SUITE_P(Editions, SurveyWizardEdition,
                         testing::Values("DEF_2002_7", "DEF_2003_3", "DEF_2004_6", "DEF_2005_4"));

}  // namespace
