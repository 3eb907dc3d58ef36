/*
 * Decides whether an edited delivery file name or serial number may stand, judging it against the
 * object's siblings in the tree. actionCheck() tests the form first. A name whose serial ends in a
 * non-digit is then only tested for a duplicate; other names and serial numbers must exceed those
 * before them and leave enough numbers for those behind. FindAlphabet() supplies the head, the
 * number and the position that CheckSize() and CheckCount() pass on to numberOf(), with -1 meaning
 * no head. checkEndDialog() tests the first value of a dialog by form and start number alone.
 */
#include "rules/rules_photo_300/dataeditvalidatation.h"

#include <cstdlib>
#include <list>
#include <optional>

#include "core/masters/commonmastermanager.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/verikit/charcheck.h"
#include "platform/text/cp932.h"
#include "rules/rules_photo_300/libraryids.h"
#include "rules/rules_photo_300/phototypes.h"

namespace rules_photo_300 {

using brisco::IPelna;

namespace {

constexpr const char* PHOTO_NAME = "写真ファイル名";
constexpr const char* DRAWING_NAME = "参考図ファイル名";
constexpr const char* SERIAL = "シリアル番号";
using photo300ids::NAME_LENGTH;
constexpr std::size_t SERIAL_LENGTH = 7;
using photo300ids::SPECIAL_FILE_NAME;
using photo300ids::SPECIAL_SERIAL;
constexpr unsigned long SERIAL_LIMIT = 9999999;
// Character kinds of the outside check: half-width digits; half-width letters and digits.
constexpr unsigned DIGITS = 1;
constexpr unsigned LETTERS_AND_DIGITS = 3;

// Only writes the message to the log; the caller still has to return false itself.
void refuse(const std::string& element, const std::string& message)
{
    veltro::sendLogOutputItem(LogOutputItem{0, element, message, {}, {}, {}});
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAlphanumeric(const std::string& text)
{
    for (char c : text)
        if (!isDigit(c) && !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

bool sameValue(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && cp932::equalsNoCase(a, b);
}

// The value of the leading digits; 0 when there are none.
unsigned long valueOf(const std::string& number)
{
    // strtoul skips blanks and accepts a sign, so the first character must be a digit before it is
    // called. "0012" gives 12, "A012" gives 0.
    if (number.empty() || !isDigit(number[0]))
        return 0;
    return std::strtoul(number.c_str(), nullptr, 10);
}

std::string part(const std::string& text, std::size_t from, std::size_t count)
{
    // substr throws when the start lies beyond the end, so a sibling's short or empty name yields
    // an empty text instead.
    return from < text.size() ? text.substr(from, count) : std::string();
}

std::string fixedLetter(const std::string& element)
{
    // Any other element gets an empty letter, which can never equal the one-character start of a
    // name, so nameShape() refuses it.
    return element == PHOTO_NAME ? "P" : element == DRAWING_NAME ? "D" : std::string();
}

// The extension is one that the master allows for the folder (any, where it lists none for the
// folder); empty when the master cannot be read.
std::optional<bool> extensionAllowed(const std::string& element, const std::string& extension)
{
    const unsigned product = brisco::CoreMain::getActiveProductID();
    brisco::CommonMasterManager* masters = brisco::CoreMain::getCommonMasterManager(product);
    if (!masters)
        return std::nullopt;
    brisco::ExtMasterOperator extensions(masters->getMaster({product, brisco::MT_EXTENSION}), false);
    if (!extensions.initData())
        return std::nullopt;
    const unsigned folder = element == PHOTO_NAME ? PIC_FOLDER : DRA_FOLDER;
    std::list<brisco::MasterItem> listed;
    // The folder's list is fetched only when the extension itself is not found.
    return extensions.existExt(folder, extension) || extensions.getExtList(folder, listed) == 0 || listed.empty();
}

// A delivery name as a name of the medium may have it: its letter, seven letters or digits,
// the dot and an extension the folder allows. A serial of other characters (a separator) would
// put the file outside its folder.
bool nameShape(const std::string& element, const std::string& value)
{
    // The length comes first because the fixed positions after it are read unchecked: in
    // P0000012.JPG the letter is at 0, the serial at 1 to 7, the dot at 8 and the extension from
    // 9. Letter case is ignored, so a small p passes.
    if (value.size() != NAME_LENGTH || !sameValue(value.substr(0, 1), fixedLetter(element)) || value[8] != '.')
        return false;
    // A master that cannot be read counts as a refusal here.
    if (!extensionAllowed(element, value.substr(9)).value_or(false))
        return false;
    const std::string serial = value.substr(1, SERIAL_LENGTH);
    return CheckDataExpChar(serial, LETTERS_AND_DIGITS) && isAlphanumeric(serial);
}

// The number a sibling holds for the comparison: its serial number, or the digits of its file
// name after the head; nothing when its name has another head.
std::optional<std::string> numberOf(IPelna* sibling, const std::string& element, const std::string& head, int position)
{
    if (element == SERIAL)
        return vanto::DesignCommonFunction::getXMLSpecialData(sibling, SPECIAL_SERIAL);
    const std::string name = vanto::DesignCommonFunction::getXMLSpecialData(sibling, SPECIAL_FILE_NAME);
    // Without a head all seven characters are taken. A sibling such as PA000001 then gives
    // "A000001", whose value is 0, so it does not hold back a typed number above 0.
    if (position < 0)
        return part(name, 1, SERIAL_LENGTH);
    // The position is the index of the head's last character within the serial, so the head is
    // position + 1 long. For the serial AB00012 the position is 1: the head AB is compared at 1 to
    // 2 of the name and "00012" is read from 3.
    if (!sameValue(part(name, 1, position + 1), head))
        return std::nullopt;
    return part(name, position + 2, SERIAL_LENGTH - 1 - position);
}

}  // namespace

bool DataEditValidatation::beforeAction(IPelna*, const std::string&, const std::string&, const std::string&,
                                        veltro::CommandParameter*)
{
    // Nothing is held back before the edit; the tests are made in actionCheck().
    return true;
}

int DataEditValidatation::FindAlphabet(const std::string& serial, std::string& head, std::string& number)
{
    // Searches from the end for the last non-digit, so digits in front of it stay in the head:
    // "A1B0012" gives position 2, head "A1B" and number "0012". An all-digit or empty serial gives
    // -1 and an empty head.
    int position = static_cast<int>(serial.size()) - 1;
    while (position >= 0 && isDigit(serial[position]))
        --position;
    head = serial.substr(0, position + 1);
    number = serial.substr(position + 1);
    return position;
}

bool DataEditValidatation::actionCheck(IPelna* object, const std::string& element, const std::string& value, void*)
{
    if (element == PHOTO_NAME || element == DRAWING_NAME) {
        if (value.empty())
            return false;
        if (!CheckFormat(object, element, value)) {
            refuse(element, "編集できるのは通し番号７桁の部分です。");
            return false;
        }
        const std::string serial = value.substr(1, SERIAL_LENGTH);
        std::string head;
        std::string number;
        const int position = FindAlphabet(serial, head, number);
        // The last character is no digit, so there is no number to order or count by, and only the
        // uniqueness of the serial matters.
        if (position == static_cast<int>(SERIAL_LENGTH) - 1) {
            if (!CheckSameName(object, serial)) {
                refuse(element, "同名ファイルがあります。");
                return false;
            }
            return true;
        }
        if (!CheckSize(object, element, head, number, position)) {
            refuse(element, "前のファイルより大きい番号を入力してください。");
            return false;
        }
        if (!CheckCount(object, element, head, number, position)) {
            refuse(element, "要領の命名規則を適用できないファイルが発生します。");
            return false;
        }
        return true;
    }
    if (element == SERIAL) {
        // CheckFormat() has already logged its reason for a serial number, so no second message is
        // sent; an empty value is refused without one.
        if (value.empty() || !CheckFormat(object, element, value))
            return false;
        // A serial number has no head, so an empty one and -1 are passed and the siblings' serial
        // numbers are compared.
        if (!CheckSize(object, element, std::string(), value, -1)) {
            refuse(element, "前のファイルより大きい番号を入力してください。");
            return false;
        }
        if (!CheckCount(object, element, std::string(), value, -1)) {
            refuse(element, "シリアル番号を振りなおすことができないファイルが発生します。");
            return false;
        }
    }
    return true;
}

bool DataEditValidatation::CheckFormat(IPelna*, const std::string& element, const std::string& value)
{
    if (element == SERIAL) {
        // The length is counted in characters, not bytes, so four full-width digits pass this test
        // and get the half-width message below.
        if (cp932::characters(value).size() >= 8) {
            refuse(element, "７桁以内で記入しなければなりません。");
            return false;
        }
        if (!CheckDataExpChar(value, DIGITS)) {
            refuse(element, "半角数字で記入しなければなりません。");
            return false;
        }
        // This refuses a plain "0" as well, so an accepted serial number is at least 1.
        if (value[0] == '0') {
            refuse(element, "先頭文字に０を付けてはいけません。");
            return false;
        }
        return true;
    }
    if (element == PHOTO_NAME || element == DRAWING_NAME) {
        return nameShape(element, value);
    }
    return true;
}

bool DataEditValidatation::CheckSameName(IPelna* object, const std::string& serial)
{
    brisco::TreeNode* own = object->getTreeMainRef();
    brisco::TreeNode* parent = own ? own->getParentNode() : nullptr;
    for (brisco::TreeNode* sibling = parent ? parent->getFirstChild() : nullptr; sibling;
         sibling = sibling->getNextSibling()) {
        // The object's own node is left out, otherwise entering its present name again would count
        // as a duplicate.
        if (sibling == own || !sibling->getReference())
            continue;
        const std::string name = vanto::DesignCommonFunction::getXMLSpecialData(sibling->getReference(), SPECIAL_FILE_NAME);
        // Only the seven serial characters are compared, ignoring letter case, so two names that
        // differ just in their extension are still duplicates.
        if (sameValue(part(name, 1, SERIAL_LENGTH), serial))
            return false;
    }
    return true;
}

bool DataEditValidatation::CheckSize(IPelna* object, const std::string& element, const std::string& head,
                                     const std::string& number, int position)
{
    const unsigned long typed = valueOf(number);
    brisco::TreeNode* own = object->getTreeMainRef();
    for (brisco::TreeNode* at = own ? own->getPreviousSibling() : nullptr; at; at = at->getPreviousSibling()) {
        if (!at->getReference())
            continue;
        const std::optional<std::string> earlier = numberOf(at->getReference(), element, head, position);
        // The typed number must be above every earlier one of the same head, not just the nearest:
        // after 3 and 5, 5 is refused and 6 passes. Siblings with another head give no number and
        // are passed over.
        if (earlier && valueOf(*earlier) >= typed)
            return false;
    }
    return true;
}

bool DataEditValidatation::CheckCount(IPelna* object, const std::string& element, const std::string& head,
                                      const std::string& number, int position)
{
    brisco::TreeNode* own = object->getTreeMainRef();
    unsigned long later = 0;
    for (brisco::TreeNode* at = own ? own->getNextSibling() : nullptr; at; at = at->getNextSibling()) {
        if (!at->getReference())
            continue;
        const std::optional<std::string> behind = numberOf(at->getReference(), element, head, position);
        // Siblings behind with another head or without a number above 0 need no place in the
        // sequence.
        if (behind && valueOf(*behind) != 0)
            ++later;
    }
    // A file name keeps its digit width, so the limit is that many nines: number "98" with one
    // file behind reaches 99 and passes, with two it is refused. A serial number may grow in
    // width, so it uses the fixed limit.
    const unsigned long limit =
        element == SERIAL ? SERIAL_LIMIT : std::strtoul(std::string(number.size(), '9').c_str(), nullptr, 10);
    return valueOf(number) + later <= limit;
}

bool DataEditValidatation::checkEndDialog(std::list<unsigned>& ids, std::list<std::string>& values)
{
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    // Only the first id and value are examined. Empty lists, an unknown id or an object that is
    // neither photo nor drawing let the dialog close.
    if (ids.empty() || values.empty())
        return true;
    IPelna* object = objects->getIPelna(ids.front());
    const std::string& value = values.front();
    if (!object)
        return true;
    const unsigned type = object->getType().pelnaID;
    if (type != PHOTO_FILE && type != DRAWING_FILE)
        return true;
    const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(object, SPECIAL_FILE_NAME);
    const std::string letter = fixedLetter(element);
    if (value.size() != NAME_LENGTH || letter.empty())
        return false;
    // Tested ahead of nameShape(), which would refuse a wrong letter without any message.
    if (!sameValue(value.substr(0, 1), letter)) {
        refuse(element, "固定文字の先頭は「" + letter + "」でなければいけません。");
        return false;
    }
    if (!nameShape(element, value))
        return false;
    std::string head;
    std::string number;
    FindAlphabet(value.substr(1, SERIAL_LENGTH), head, number);
    // The start number must be above 0, so the serials 0000000 and 000000A are both refused, the
    // second because it has no trailing digits; A000001 passes with 1.
    if (valueOf(number) > 0)
        return true;
    refuse(element, "連番開始番号に\"0\"または\"数字以外\"が入力されています。");
    return false;
}

}  // namespace rules_photo_300
