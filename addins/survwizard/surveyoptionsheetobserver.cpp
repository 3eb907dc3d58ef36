/*
 * Carries out the sheet's notifications and answers editing queries for the page on show. The
 * update method picks the action from the id in the bag: arranging the buttons, moving to the
 * model's current page, opening help, or ending the dialog. The model holds the page state and the
 * stack of changes, and the window is reached through getTargetWindow, so actions on the sheet
 * give up when either is absent. Clipboard and selection queries are passed to the observer of the
 * current page if it has a grid, and otherwise get an empty answer.
 */
#include "addins/survwizard/surveyoptionsheetobserver.h"

#include <vector>

#include "addins/survwizard/surveyoptionsheet.h"
#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/surveyxmleditcontroller.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/masters/commonmasteroperator.h"
#include "framework/controllers/xmlinputcontrollers.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpfiles.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/win/htmlhelp.h"
#include "platform/win/module.h"

namespace SurveyOp01 {

namespace {

// The help picture of the sheet's icon button.
constexpr UINT HELP_ICON = 110;

}  // namespace

// Null when no subject is set or it is of another class, which is why the callers test the result
// before using it.
SurveyOptionSheetSubject* SurveyOptionSheetObserver::model()
{
    return dynamic_cast<SurveyOptionSheetSubject*>(getSubject());
}

// Gives the observer of the current page (index -1) if that page is one of the two with a grid,
// and null otherwise. The editing queries below all go through it, so they follow the page without
// storing a pointer to it.
veltro::XMLObserver* SurveyOptionSheetObserver::gridObserver()
{
    if (!model())
        return nullptr;
    const unsigned type = model()->GetCurrentObserverType(-1);
    if (type != KUIKI_PAGE && type != INFO_INPUT_PAGE)
        return nullptr;
    return dynamic_cast<veltro::XMLObserver*>(model()->GetCurrentObserver(-1));
}

bool SurveyOptionSheetObserver::initUpdate()
{
    if (!model())
        return false;
    try {
        // The controllers are appended before the base initialisation runs. If creating or
        // appending one throws, the result is false and the base part is skipped.
        appendController(new SurveyXMLEditController(model()->GetProductID()));
        appendController(new veltro::XMLInputContextMenuController(model()->GetProductID()));
    } catch (...) {
        return false;
    }
    return XMLObserver::initUpdate();
}

// The result is that of the chosen action; a null bag or an id not listed gives false and changes
// nothing.
bool SurveyOptionSheetObserver::update(veltro::CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case SHEET_INIT:
        return initSheet(bag);
    case SHEET_NEXT:
    case SHEET_BACK:
        return SetActivePage(bag);
    case SHEET_FINISH:
        return finishSheet(bag);
    case SHEET_HELP:
        return openHTMLHelp(bag);
    case SHEET_CANCEL:
        return cancelSheet(bag);
    default:
        return false;
    }
}

bool SurveyOptionSheetObserver::isPaste()
{
    veltro::XMLObserver* grid = gridObserver();
    return grid && grid->isPaste();
}

bool SurveyOptionSheetObserver::isCut()
{
    veltro::XMLObserver* grid = gridObserver();
    return grid && grid->isCut();
}

bool SurveyOptionSheetObserver::isCopy()
{
    veltro::XMLObserver* grid = gridObserver();
    return grid && grid->isCopy();
}

bool SurveyOptionSheetObserver::copy2Clipboard()
{
    veltro::XMLObserver* grid = gridObserver();
    return grid && grid->copy2Clipboard();
}

// Without a grid the count is 0, and both the pasted text and the list are left untouched.
unsigned SurveyOptionSheetObserver::getPasteData(StringTokenizer& pasted, std::list<veltro::ElementDataInfo>& data)
{
    veltro::XMLObserver* grid = gridObserver();
    return grid ? grid->getPasteData(pasted, data) : 0;
}

unsigned SurveyOptionSheetObserver::getSelectData(std::list<veltro::ElementDataInfo>& data)
{
    veltro::XMLObserver* grid = gridObserver();
    return grid ? grid->getSelectData(data) : 0;
}

std::string SurveyOptionSheetObserver::getSelElmentName()
{
    veltro::XMLObserver* grid = gridObserver();
    return grid ? grid->getSelElmentName() : std::string();
}

// A 0 can also mean that the current page has no grid.
int SurveyOptionSheetObserver::getRepeatDataIndex()
{
    veltro::XMLObserver* grid = gridObserver();
    return grid ? grid->getRepeatDataIndex() : 0;
}

unsigned SurveyOptionSheetObserver::getSelPelnaObjectID()
{
    veltro::XMLObserver* grid = gridObserver();
    return grid ? grid->getSelPelnaObjectID() : 0;
}

unsigned SurveyOptionSheetObserver::getSelPelnaObjID()
{
    veltro::XMLObserver* grid = gridObserver();
    return grid ? grid->getSelPelnaObjID() : 0;
}

// Unlike the grid queries, this gives the window of whichever page is current, with or without a
// grid.
CWnd* SurveyOptionSheetObserver::getPasteWindow()
{
    veltro::Observer* page = model() ? model()->GetCurrentObserver(-1) : nullptr;
    return page ? page->getTargetWindow() : nullptr;
}

// The id under which a changed cell is reported depends on the page. Both ids are among those
// whose sender's bag the option's controller passes on. Pages without a grid give 0.
unsigned SurveyOptionSheetObserver::getXmlUpdateCommand()
{
    switch (model() ? model()->GetCurrentObserverType(-1) : 0) {
    case KUIKI_PAGE:
        return PAGE2_CELL;
    case INFO_INPUT_PAGE:
        return PAGE6_UPDATE;
    default:
        return 0;
    }
}

bool SurveyOptionSheetObserver::initSheet(veltro::CommandParameter*)
{
    auto* sheet = dynamic_cast<CSurveyOptionSheet*>(getTargetWindow());
    if (!model() || !sheet)
        return false;
    // Gives a button's rectangle in the sheet's client coordinates, which MoveWindow expects. A
    // button that does not exist gives a rectangle of zeros.
    auto placeOf = [sheet](int id) {
        RECT rect{};
        if (CWnd* button = sheet->GetDlgItem(id)) {
            button->GetWindowRect(&rect);
            sheet->ScreenToClient(&rect);
        }
        return rect;
    };
    const RECT help = placeOf(IDHELP);
    const RECT cancel = placeOf(IDCANCEL);
    // The shift is worked out before a button moves, as Cancel itself is moved in the loop. With
    // Help at 400 and Cancel at 320, every button goes 80 to the right and Cancel lands where Help
    // stood, which is then hidden.
    const int shift = help.left - cancel.left;
    for (int id : {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL}) {
        CWnd* button = sheet->GetDlgItem(id);
        if (!button)
            continue;
        const RECT place = placeOf(id);
        button->MoveWindow(place.left + shift, place.top, place.right - place.left, place.bottom - place.top);
    }
    if (CWnd* standard = sheet->GetDlgItem(IDHELP))
        standard->ShowWindow(SW_HIDE);
    // Screens here have more than 8 bits per pixel: the full-colour picture.
    HBITMAP icon = LoadBitmap(PELNA_THIS_MODULE(), HELP_ICON);
    // A square of 34 by 34 pixels at the left edge, starting 7 above the top of the standard Help
    // button so that it lines up with the row.
    const RECT place{10, help.top - 7, 44, help.top + 27};
    if (sheet->m_helpButton.Create("ddd", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, place, sheet, IDC_ICON_HELP)) {
        sheet->m_helpButton.setIcon(icon);
        // The button stays hidden until IsHelpButtonVisible shows it on a page that wants it.
        sheet->m_helpButton.ShowWindow(SW_HIDE);
        sheet->m_helpButton.setToolTipText("ヘルプ");
    }
    return true;
}

bool SurveyOptionSheetObserver::SetActivePage(veltro::CommandParameter*)
{
    auto* sheet = dynamic_cast<CSurveyOptionSheet*>(getTargetWindow());
    if (!model() || !sheet)
        return false;
    // Both grid pages are told, whichever page comes next; an index without a grid observer is
    // skipped.
    for (int index : {2, 6}) {
        if (auto* grid = dynamic_cast<Page_GridObserver*>(model()->GetCurrentObserver(index)))
            grid->SetActive();
    }
    // The page change is posted, not sent, so it takes place after the button's notification has
    // been worked through. The index comes from the model, so Next and Back share this code.
    sheet->PostMessage(PSM_SETCURSEL, static_cast<WPARAM>(model()->GetCurrentPageIndex()));
    return IsHelpButtonVisible();
}

// Despite its name this sets the visibility: the standard button is hidden, and the icon button is
// shown on all pages but the welcome and finish pages. The result is false only without a model or
// sheet.
bool SurveyOptionSheetObserver::IsHelpButtonVisible()
{
    auto* sheet = dynamic_cast<CSurveyOptionSheet*>(getTargetWindow());
    if (!model() || !sheet)
        return false;
    if (CWnd* standard = sheet->GetDlgItem(IDHELP); standard && standard->IsWindowVisible())
        standard->ShowWindow(SW_HIDE);
    if (!sheet->m_helpButton.m_hWnd)
        return true;
    const unsigned type = model()->GetCurrentObserverType(-1);
    const bool wanted = type != WELCOME_PAGE && type != FINISH_PAGE;
    // ShowWindow is called only when the state has to change. IsWindowVisible returns a BOOL, so
    // it is turned into a true bool before the comparison.
    if ((sheet->m_helpButton.IsWindowVisible() != FALSE) != wanted)
        sheet->m_helpButton.ShowWindow(wanted ? SW_SHOW : SW_HIDE);
    return true;
}

bool SurveyOptionSheetObserver::openHTMLHelp(veltro::CommandParameter*)
{
    if (!model())
        return false;
    const unsigned type = model()->GetCurrentObserverType(-1);
    std::vector<brisco::MasterData> entries;
    if (!commonMasterEntries(WIZARD_MASTER, "ヘルプタイトル", model()->GetSpecTag(), entries))
        return false;
    std::string topic;
    using Op = brisco::CommonMasterOperator;
    // The first entry whose number equals the page type gives the topic. If there is none, the
    // topic stays empty and the help file is opened without a particular page.
    for (const brisco::MasterData& entry : entries) {
        if (static_cast<unsigned>(numberOf(entry, Op::PRT_DATA)) == type) {
            topic = paramOf(entry, Op::PRT_DISP);
            break;
        }
    }
    const std::string file = veltro::helpFilePath(model()->GetProductID(), "survwizard.chm");
    HWND help = HtmlHelp(nullptr, file.c_str(), HH_DISPLAY_TOPIC, reinterpret_cast<DWORD_PTR>(topic.c_str()));
    // The message names the file and, if a topic was found, the topic behind "::", so the user can
    // see which page failed to open.
    if (!help)
        AfxMessageBox(veltro::helpNotShownText(file, topic.empty() ? file : file + "::" + topic).c_str(),
                      MB_OK | MB_ICONWARNING);
    return help != nullptr;
}

// Only clears the model's stack and leaves the window open. After the Finish button the standard
// sheet handling closes it; cancelSheet closes it by itself.
bool SurveyOptionSheetObserver::finishSheet(veltro::CommandParameter*)
{
    return model() && model()->assistStackClear();
}

bool SurveyOptionSheetObserver::cancelSheet(veltro::CommandParameter* bag)
{
    auto* sheet = dynamic_cast<CSurveyOptionSheet*>(getTargetWindow());
    if (!model() || !sheet)
        return false;
    // The question is asked only when the model's stack check says so; otherwise the wizard closes
    // as if the answer were No.
    if (model()->IsValidateStack(true)) {
        const int answer = AfxMessageBox(wizardMessage(IDS_CHANGED_FINISH).c_str(), MB_YESNOCANCEL | MB_ICONWARNING);
        // Cancel in the question means staying in the wizard: neither the stack nor the dialog is
        // touched.
        if (answer == IDCANCEL)
            return false;
        if (answer == IDYES) {
            // Yes ends the wizard like Finish: the stack is cleared without stackCancel, and the
            // dialog ends with IDOK.
            finishSheet(bag);
            sheet->EndDialog(IDOK);
            return true;
        }
    }
    // Reached after No or without a question. The model's stackCancel runs while the dialog is
    // still open, and IDCANCEL then tells the opener that the wizard was left.
    model()->stackCancel();
    sheet->EndDialog(IDCANCEL);
    return true;
}

}  // namespace SurveyOp01
