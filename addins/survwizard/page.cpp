/*
 * Does the work the wizard pages share: Page carries it out, and Page_Observer passes calls on to
 * the Page it holds. On activation the observer first gives Page the sheet and the model, then has
 * the title, the buttons and the progress set from them. Record changes go out as commands in a
 * parameter bag; after a successful XML update the observer also has the element checked.
 */
#include "addins/survwizard/page.h"

#include <memory>
#include <vector>

#include "addins/survwizard/surveyoptionsheet.h"
#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/masters/commonmasteroperator.h"
#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/controlstyles.h"

namespace SurveyOp01 {

void sendToMainWindow(unsigned command, veltro::CommandParameter* bag)
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_USER, command, reinterpret_cast<LPARAM>(bag));
}

void setSheetButton(CWnd* sheet, int id, bool enabled)
{
    CWnd* button = sheet ? sheet->GetDlgItem(id) : nullptr;
    if (!button || (button->IsWindowEnabled() != FALSE) == enabled)
        return;
    // The focus has to move before the button is disabled, as a disabled window gets no keyboard
    // input. A button other than Next hands it to Next.
    if (!enabled && ::GetFocus() == button->m_hWnd) {
        if (CWnd* after = sheet->GetDlgItem(id == ID_WIZNEXT ? IDCANCEL : ID_WIZNEXT))
            after->SetFocus();
    }
    button->EnableWindow(enabled);
}

bool Page::init(CWnd* sheet, SurveyOptionSheetSubject* model)
{
    m_sheet = sheet;
    m_model = model;
    return true;
}

bool Page::setPageTitle(unsigned pageType)
{
    if (!m_sheet || !m_model)
        return false;
    m_sheet->SetWindowText(m_model->GetPageDialogTitle(-1).c_str());
    // The welcome and finish pages get the window caption only; the header texts are for the pages
    // between.
    if (pageType != WELCOME_PAGE && pageType != FINISH_PAGE) {
        if (auto* sheet = dynamic_cast<CSurveyOptionSheet*>(m_sheet)) {
            sheet->setHeaderTitle(m_model->GetPageTitle(-1));
            sheet->setHeaderSubTitle(m_model->GetPageSubTitle(-1));
            sheet->Invalidate();
        }
    }
    return true;
}

bool Page::enableWizardButtons()
{
    if (!m_sheet)
        return false;
    // Posted, not sent, so the sheet handles it after the current message has returned. True
    // therefore doesn't say that the buttons have changed yet.
    m_sheet->PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_BACK | PSWIZB_NEXT);
    return true;
}

bool Page::showProgress()
{
    auto* sheet = dynamic_cast<CPropertySheetEx*>(m_sheet);
    if (!sheet || !m_model)
        return false;
    const int position = m_model->getCurrentPagePosition();
    const int count = m_model->getMaxPage();
    CPropertyPageEx* shown = sheet->GetPage(m_model->GetCurrentPageIndex());
    if (!shown || !shown->m_hWnd)
        return false;
    // With position 3 of 8 the bar runs from 0 to 8 and stands at 3, and the counter reads 3/8. A
    // page without a bar still gets its counter text.
    if (CWnd* bar = shown->GetDlgItem(IDC_PROGRESS)) {
        bar->SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, count));
        bar->SendMessage(PBM_SETPOS, static_cast<WPARAM>(position));
    }
    const std::string counter = std::to_string(position) + "/" + std::to_string(count);
    shown->SetDlgItemText(IDC_COUNTER, counter.c_str());
    return true;
}

bool Page::createVirtualFile(brisco::IPelna* parent)
{
    // Without a model the command goes out with product 0.
    auto* bag = new veltro::CommandParameter({m_model ? m_model->GetProductID() : 0, VIRTUAL_REGISTER, 1});
    bag->setTarget(parent);
    return veltro::processCommandWithParameter(VIRTUAL_REGISTER, bag);
}

bool Page::deleteFile(brisco::IPelna* object)
{
    auto* bag = new veltro::CommandParameter({m_model ? m_model->GetProductID() : 0, FILE_REMOVE, 1});
    bag->setTarget(object);
    return veltro::processCommandWithParameter(FILE_REMOVE, bag);
}

bool Page::updateXmlData(brisco::IPelna* object, const std::string& element, const std::string& data)
{
    brisco::PelnaXmlData* record = xmlDataOf(object);
    if (!record)
        return false;
    // An equal value counts as written and runs no command, so Page_Observer still checks the
    // element afterwards.
    if (record->getData(element) == data)
        return true;
    auto* bag = new veltro::CommandParameter({m_model ? m_model->GetProductID() : 0, XML_UPDATE, 1});
    bag->setTarget(object);
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(data), nullptr);
    return veltro::processCommandWithParameter(XML_UPDATE, bag);
}

bool Page::isInputCheck()
{
    std::vector<brisco::MasterData> entries;
    if (!commonMasterEntries(INPUT_OPTION_MASTER, "入力オプション", "", entries, true))
        return false;
    using Op = brisco::CommonMasterOperator;
    // One entry with data 1 and the condition default is enough to turn the check on; if the
    // master can't be read, it is off.
    for (const brisco::MasterData& entry : entries) {
        if (paramOf(entry, Op::PRT_DATA) == "1" && paramOf(entry, Op::PRT_CONDITION) == "default")
            return true;
    }
    return false;
}

bool Page::checkXmlData(brisco::IPelna* object, const std::string& element)
{
    if (!isInputCheck())
        return false;
    auto* rules = brisco::fetchActiveManager<brisco::RulesFactory>(brisco::RulesFactory::MANAGER_ID);
    brisco::TreeNode* node = mainNodeOf(object);
    // The checker is chosen by the type of the object above this one in the tree, not by the
    // object's own type.
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    std::unique_ptr<brisco::IDataChecker> checker(
        rules->createDataChecker(typeOf(parent ? parent->getReference() : nullptr)));
    if (!checker)
        return false;
    checker->checkXmlData(object, element);
    std::string text;
    // The findings are gathered into a single message box, one line each: item A, message B and
    // kind C give 【A】：B (C).
    for (const brisco::CheckResult& finding : checker->getCheckResults())
        text += "【" + finding.item + "】：" + finding.message + " (" + finding.kind + ")\n";
    if (text.empty())
        return false;
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONINFORMATION);
    return true;
}

SurveyOptionSheetSubject* Page_Observer::model()
{
    return dynamic_cast<SurveyOptionSheetSubject*>(getSubject());
}

bool Page_Observer::createVirtualFile(brisco::IPelna* parent)
{
    return m_page.createVirtualFile(parent);
}

bool Page_Observer::deleteFile(brisco::IPelna* object)
{
    return m_page.deleteFile(object);
}

bool Page_Observer::updateXmlData(brisco::IPelna* object, const std::string& element, const std::string& data)
{
    const bool written = m_page.updateXmlData(object, element, data);
    // Runs after the write and only informs: whatever it finds, the value stays and the result
    // remains true.
    if (written)
        m_page.checkXmlData(object, element);
    return written;
}

bool Page_Observer::activePage(veltro::CommandParameter*)
{
    if (!model() || !getTargetWindow())
        return false;
    // Must come first: the title, button and progress steps read the sheet and model stored here
    // and return false without them.
    m_page.init(getTargetWindow(), model());
    m_page.setPageTitle(getType());
    if (getType() == WELCOME_PAGE || getType() == FINISH_PAGE)
        return true;
    return m_page.enableWizardButtons() && m_page.showProgress();
}

}  // namespace SurveyOp01

