/*
 * Checks a delivery name typed by hand for a report file or an original. actionCheck runs three
 * tests in a fixed order: the form of the name, its number against the files before it, and the
 * room left for the files after it. CheckFormat has to come first, since the other two cut
 * characters out of the value and rely on its length. Numbers have two characters, a digit or
 * capital letter and then a digit, and are compared as values, the first character counting ten
 * times.
 */
#include "rules/rules_report_300/dataeditvalidatation.h"

#include <list>

#include "core/masters/commonmastermanager.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/verikit/charcheck.h"
#include "platform/text/cp932.h"
#include "rules/rules_report_100/reporttypes.h"
#include "rules/rules_report_300/libraryids.h"
#include "rules/rules_report_300/numbercharacters.h"

namespace rules_report_300 {

using brisco::IPelna;
using rules_report_100::ORG_FILE;
using rules_report_100::ORG_FOLDER;
using rules_report_100::REPORT_FILE;
using rules_report_100::REPORT_FOLDER;

namespace {

using report300ids::REPORT_NAME;
using report300ids::ORG_NAME;
constexpr unsigned NAME_LENGTH = 12;
// The number "Z9": Z counts 35, so 35 * 10 + 9 = 359.
constexpr unsigned LAST_NUMBER = 359;
using report300ids::SPECIAL_FILE_NAME;
// Character kinds of the outside check: digits, and digits or capital letters.
constexpr unsigned DIGITS = 1;
constexpr unsigned DIGITS_AND_CAPITALS = 3;

void refuse(const std::string& element, const char* message)
{
    veltro::sendLogOutputItem(LogOutputItem{0, element, message, {}, {}, {}});
}

// Ignores case, so "report07.pdf" has an accepted head as well.
bool sameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && cp932::equalsNoCase(a, b);
}

// The first report file the original is related to; null without one.
IPelna* reportOf(IPelna* original)
{
    if (!original->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    brisco::PelnaRelate::RelateList reports;
    dynamic_cast<brisco::PelnaRelate&>(original->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(REPORT_FILE, reports);
    return reports.empty() ? nullptr : reports.front();
}

std::string storedNumber(IPelna* object)
{
    return numberCharacters(vanto::DesignCommonFunction::getXMLSpecialData(object, SPECIAL_FILE_NAME));
}

// "07" and "A0" pass; "0A" fails because the second character must be a digit, and "00" fails
// because the numbers begin at 01.
bool numberShape(const std::string& number)
{
    return !sameText(number, "00") && CheckDataExpChar(number.substr(1, 1), DIGITS) &&
           CheckDataExpChar(number.substr(0, 1), DIGITS_AND_CAPITALS);
}

// A null node or one without an object is of no type, which lets the sibling loops end on it.
bool isType(brisco::TreeNode* node, unsigned type)
{
    return node && node->getReference() && node->getReference()->getType().pelnaID == type;
}

}  // namespace

// This hook and the two after it accept every edit; the tests are made in actionCheck.
bool DataEditValidatation::action(IPelna*, const std::string&, veltro::CommandParameter*)
{
    return true;
}

bool DataEditValidatation::action(IPelna*, const std::string&, const std::string&, veltro::CommandParameter*)
{
    return true;
}

bool DataEditValidatation::beforeAction(IPelna*, const std::string&, const std::string&, const std::string&,
                                        veltro::CommandParameter*)
{
    return true;
}

// Elements other than the two delivery names pass untested. An empty name is refused without a
// message, each other refusal sends its reason to the log.
bool DataEditValidatation::actionCheck(IPelna* object, const std::string& element, const std::string& value, void*)
{
    if (element != REPORT_NAME && element != ORG_NAME)
        return true;
    if (value.empty())
        return false;
    if (!CheckFormat(object, element, value)) {
        refuse(element, "編集できるのは末尾２桁の英数字部分です。");
        return false;
    }
    if (!CheckSize(object, element, value)) {
        refuse(element, "前のファイルより大きい番号を入力してください。");
        return false;
    }
    if (!CheckCount(object, element, value)) {
        refuse(element, "要領の命名規則を適用できないファイルが発生します。");
        return false;
    }
    return true;
}

bool DataEditValidatation::CheckFormat(IPelna* object, const std::string& element, const std::string& value)
{
    if (value.size() != NAME_LENGTH)
        return false;
    // "REPORT07.PDF" is cut into "REPORT", "07" and "PDF". The length test above keeps these cuts
    // within the value.
    const std::string head = value.substr(0, 6);
    const std::string number = value.substr(6, 2);
    const std::string extension = value.substr(9);
    const unsigned product = brisco::CoreMain::getActiveProductID();
    brisco::CommonMasterManager* masters = brisco::CoreMain::getCommonMasterManager(product);
    if (!masters)
        return false;
    brisco::ExtMasterOperator extensions(masters->getMaster({product, brisco::MT_EXTENSION}), false);
    if (!extensions.initData())
        return false;
    const unsigned folder = element == REPORT_NAME ? REPORT_FOLDER : ORG_FOLDER;
    std::list<brisco::MasterItem> listed;
    // An unknown extension is refused only when the folder has a list of extensions; with an empty
    // list any extension passes.
    if (!extensions.existExt(folder, extension) && extensions.getExtList(folder, listed) != 0 && !listed.empty())
        return false;
    if (element == REPORT_NAME)
        return sameText(head, "REPORT") && numberShape(number);
    if (element != ORG_NAME)
        return false;
    IPelna* report = reportOf(object);
    if (!report)
        return false;
    // An original carries the number of its report: below report "02" the name must begin with
    // "REP02", so an original related to no report cannot be named.
    return sameText(value.substr(3, 2), storedNumber(report)) && sameText(value.substr(0, 3), "REP") &&
           numberShape(number);
}

// The typed number must be greater than that of every file before it. After files 03 and 05 a
// typed 05 is refused, since 5 >= 5, and 06 passes.
bool DataEditValidatation::CheckSize(IPelna* object, const std::string& element, const std::string& value)
{
    const unsigned typed = Name2Num(value.substr(6, 1)) * 10 + Name2Num(value.substr(7, 1));
    const auto numberOf = [this](IPelna* file) {
        const std::string stored = storedNumber(file);
        return Name2Num(stored.substr(0, 1)) * 10 + Name2Num(stored.size() > 1 ? stored.substr(1, 1) : "");
    };
    brisco::TreeNode* own = object->getTreeMainRef();
    if (element == REPORT_NAME) {
        // Goes back only through the unbroken run of report files; the first node of another type
        // ends it.
        for (brisco::TreeNode* at = own ? own->getPreviousSibling() : nullptr; isType(at, REPORT_FILE);
             at = at->getPreviousSibling()) {
            if (numberOf(at->getReference()) >= typed)
                return false;
        }
        return true;
    }
    if (element != ORG_NAME)
        return true;
    // An original is compared within its own report only; without a report, or with no child below
    // it, the name is refused.
    IPelna* report = reportOf(object);
    brisco::TreeNode* main = report ? report->getTreeMainRef() : nullptr;
    if (!main || !main->getFirstChild())
        return false;
    // The report file's node holds its originals as children in their order.
    for (brisco::TreeNode* child = main->getFirstChild(); child && child->getReference() != object;
         child = child->getNextSibling()) {
        if (child->getReference() && numberOf(child->getReference()) >= typed)
            return false;
    }
    return true;
}

// Makes sure that the files behind this one can still be numbered upwards from the typed number
// without passing the last one.
bool DataEditValidatation::CheckCount(IPelna* object, const std::string& element, const std::string& value)
{
    const unsigned first = Name2Num(value.substr(6, 1));
    const unsigned second = Name2Num(value.substr(7, 1));
    // Tested before the sum, so that a character without a value never enters the calculation.
    if (first >= NOT_A_NUMBER || second >= NOT_A_NUMBER)
        return false;
    const unsigned typed = first * 10 + second;
    brisco::TreeNode* own = object->getTreeMainRef();
    if (element == REPORT_NAME) {
        unsigned after = 0;
        for (brisco::TreeNode* at = own ? own->getNextSibling() : nullptr; at && !isType(at, ORG_FOLDER);
             at = at->getNextSibling())
            ++after;
        // A typed "Z0" is 350: nine files after it reach 359 and pass, a tenth would need 360.
        return typed + after <= LAST_NUMBER;
    }
    if (element != ORG_NAME)
        return true;
    IPelna* report = reportOf(object);
    brisco::TreeNode* main = report ? report->getTreeMainRef() : nullptr;
    if (!main || !main->getFirstChild())
        return false;
    brisco::TreeNode* child = main->getFirstChild();
    while (child && child->getReference() != object)
        child = child->getNextSibling();
    unsigned count = 0;
    for (; child; child = child->getNextSibling())
        ++count;
    // The count includes the edited original itself, hence the one added to the limit. For "Z8",
    // 358, with one original after it, 2 + 358 = 360 passes; with two after it, 361 is refused.
    return count + typed <= LAST_NUMBER + 1;
}

unsigned DataEditValidatation::Name2Num(std::string character)
{
    return numberValue(character);
}

}  // namespace rules_report_300
