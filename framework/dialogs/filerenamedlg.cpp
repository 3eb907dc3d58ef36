/*
 * Turns a fixed text, a start number and a digit count into one new upper-case name per object id,
 * and previews the range while the user types. OnInitDialog seeds the fields from the first
 * object's current name, the change handlers end in setStaticMsg, and OnOK runs validateFileName,
 * setRenameList and ruleVisitor in that order because the rules judge the finished list. The edit
 * controls hold the input, which text() and number() read afresh. While m_filling is set, change
 * notices caused by the code's own writes are ignored.
 */
#include "framework/dialogs/filerenamedlg.h"

#include <cctype>
#include <memory>

#include "core/rules/idataeditvalidatation.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/commands/deliverynameelement.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/commands/renamereceiver.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/text/cp932.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::PROHIBITED_CHARACTERS;
using frameworkids::HAS_PROHIBITED;
using frameworkids::TOO_LONG;
constexpr unsigned SERIAL_TOO_LONG = 61235;
constexpr unsigned PREVIEW_TEXT = 61236;
constexpr unsigned TOO_MANY_FILES = 61237;
constexpr unsigned OVER_ISO_LEVEL_1 = 61316;
constexpr std::size_t MAX_FIXED_BYTES = 215;
// ISO 9660 level 1 allows eight characters before the dot. Going over that is a question to the
// user, not an error.
constexpr std::size_t ISO_NAME_LENGTH = 8;

const pelna::DialogResources filerenameDialogs(PELNA_THIS_MODULE(), {
    {FileRenameDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 220;
         dialog.cy = 120;
         dialog.caption = "ファイル名の変換";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         // UDS_AUTOBUDDY takes the window just before the spin control as its buddy, so
         // DIGITS_SPIN must directly follow DIGITS_EDIT in this list.
         dialog.items = {
             {WC_STATIC, "固定文字", -1, child | SS_LEFT, 0, 7, 9, 60, 10},
             {WC_EDIT, "", FileRenameDlg::FIXED_EDIT, child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 70, 7, 143, 13},
             {WC_STATIC, "連番開始番号", -1, child | SS_LEFT, 0, 7, 27, 60, 10},
             {WC_EDIT, "", FileRenameDlg::START_EDIT, child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 70, 25, 60, 13},
             {WC_STATIC, "連番桁数", -1, child | SS_LEFT, 0, 7, 45, 60, 10},
             {WC_EDIT, "", FileRenameDlg::DIGITS_EDIT, child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 70, 43, 30, 13},
             {UPDOWN_CLASS, "", FileRenameDlg::DIGITS_SPIN, child | UDS_AUTOBUDDY | UDS_SETBUDDYINT, 0, 100, 43, 10, 13},
             {WC_STATIC, "（拡張子は変更できません。）", -1, child | SS_LEFT, 0, 7, 62, 206, 10},
             {WC_STATIC, "%1・・・%2 に変換します。", FileRenameDlg::PREVIEW, child | SS_LEFT, 0, 7, 78, 206, 10},
             {WC_BUTTON, "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 109, 99, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 163, 99, 50, 14},
         };
         return dialog;
     }()},
});

// Leading decimal digits as a number; 0 without any.
int leadingNumber(const std::string& text)
{
    int value = 0;
    for (char c : text) {
        // The size test comes before the multiplication: 99999999 may still take one digit and
        // give 999999999, which fits an int, and a tenth digit is ignored. "12a" gives 12.
        if (!std::isdigit(static_cast<unsigned char>(c)) || value > 99999999)
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The last `digits` characters of the number written with at least seven digits.
std::string serialText(long long number, int digits)
{
    // With three digits, 12 becomes "0000012" and then "012", while 1234 becomes "234". Leading
    // digits are dropped without notice, so validateFileName has to refuse serials too large for
    // the width. Zero digits give an empty string.
    const std::string text = formatString("%07lld", number);
    const auto keep = static_cast<std::size_t>(digits > 0 ? digits : 0);
    return keep >= text.size() ? text : text.substr(text.size() - keep);
}

// Three digits give 999 and zero digits give 0. The cap of 18 keeps the power of ten inside a long
// long.
long long largestSerial(int digits)
{
    long long largest = 1;
    for (int i = 0; i < digits && i < 18; ++i)
        largest *= 10;
    return largest - 1;
}

// The preview and the rename list both pass through here, so the names shown have the same case as
// the names stored.
std::string upper(const std::string& text)
{
    return cp932::toUpper(text);
}

// The fixed result of false lets a check warn and refuse in one return statement.
bool warn(const std::string& message)
{
    frameworkMessageBox(message, MB_OK | MB_ICONWARNING);
    return false;
}

}  // namespace

// "ABC012.TIF" gives "ABC" and "012". "001.TIF" gives an empty fixed text, which OnInitDialog
// answers with its defaults. Without a dot rfind yields npos, and the whole name is the stem.
void splitSerialSuffix(const std::string& name, std::string& fixed, std::string& serial)
{
    const std::string stem = name.substr(0, name.rfind('.'));
    std::size_t cut = stem.size();
    while (cut > 0 && std::isdigit(static_cast<unsigned char>(stem[cut - 1])))
        --cut;
    fixed = stem.substr(0, cut);
    serial = stem.substr(cut);
}

// The id list is held by reference, so it must outlive the dialog.
FileRenameDlg::FileRenameDlg(std::list<unsigned>& objectIDs, CWnd* parent) : CDialog(IDD, parent), m_objectIds(objectIDs)
{
}

FileRenameDlg::~FileRenameDlg() = default;

void FileRenameDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, PREVIEW, m_preview);
    DDX_Control(exchange, DIGITS_SPIN, m_spin);
    DDX_Control(exchange, START_EDIT, m_start);
    DDX_Control(exchange, FIXED_EDIT, m_fixed);
    DDX_Control(exchange, DIGITS_EDIT, m_digitsEdit);
}

std::string FileRenameDlg::text(int id) const
{
    CString value;
    GetDlgItemText(id, value);
    return value.GetString();
}

int FileRenameDlg::number(int id) const
{
    return leadingNumber(text(id));
}

BOOL FileRenameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const std::string count = std::to_string(m_objectIds.size());
    if (count.size() >= 8) {
        warn(loadFrameworkString(TOO_MANY_FILES));
        return TRUE;
    }
    // Setting an edit's text raises EN_CHANGE. The flag keeps OnCommand from running the handlers
    // on half-filled fields; setStaticMsg is called once after it is cleared.
    m_filling = true;
    m_spin.SetRange(1, 7);
    std::string current;
    // An empty id list, an unknown object or one without XML data leaves the current name empty,
    // which leads to the defaults below.
    IPelna* first = m_objectIds.empty() ? nullptr : getManagerAs<ObjectManager>()->getIPelna(m_objectIds.front());
    if (first && first->hasRole(ROLE_XMLDATA)) {
        auto& data = dynamic_cast<PelnaXmlData&>(first->getRole(ROLE_XMLDATA));
        const DeliveryNameElement element = deliveryNameElement(data);
        if (element.readable && !element.name.empty())
            current = data.getData(element.name);
    }
    std::string fixed;
    std::string serial;
    splitSerialSuffix(current, fixed, serial);
    // A current name "ABC012" gives three digits and start "012". "ABC" has no serial, so one
    // digit is set and the start field is not written.
    if (!fixed.empty()) {
        SetDlgItemText(FIXED_EDIT, fixed.c_str());
        SetDlgItemText(DIGITS_EDIT, std::to_string(serial.empty() ? 1 : serial.size()).c_str());
        if (!serial.empty())
            SetDlgItemText(START_EDIT, serial.c_str());
    } else {
        // The width follows the number of files: twelve files give two digits and start "01".
        SetDlgItemText(FIXED_EDIT, "");
        SetDlgItemText(DIGITS_EDIT, std::to_string(count.size()).c_str());
        SetDlgItemText(START_EDIT, (std::string(count.size() - 1, '0') + "1").c_str());
    }
    m_filling = false;
    setStaticMsg();
    return TRUE;
}

BOOL FileRenameDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The high word of wParam is the notification code and the low word the control id. The spin
    // control's changes arrive this way too, as it writes its number into DIGITS_EDIT.
    if (HIWORD(wParam) == EN_CHANGE && !m_filling) {
        switch (LOWORD(wParam)) {
        case DIGITS_EDIT: OnChangeEditDigitnum(); return TRUE;
        case FIXED_EDIT: OnChangeEditFixedString(); return TRUE;
        case START_EDIT: OnChangeEditStartnum(); return TRUE;
        default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

bool FileRenameDlg::setStaticMsg()
{
    const int digits = number(DIGITS_EDIT);
    std::string fixed = text(FIXED_EDIT);
    // An empty fixed text is previewed as question marks that fill the name up to eight
    // characters: three digits give five of them.
    if (fixed.empty())
        fixed = std::string(digits < static_cast<int>(ISO_NAME_LENGTH) ? ISO_NAME_LENGTH - digits : 0, '?');
    if (text(START_EDIT).empty())
        return true;
    const long long start = number(START_EDIT);
    const auto count = static_cast<long long>(m_objectIds.size());
    const std::string firstSerial = serialText(start, digits);
    // When there are more files than the width can number, the preview ends at the largest serial:
    // 150 files with two digits show 99. Otherwise ten files from 5 with three digits end at
    // "014".
    const std::string lastSerial = largestSerial(digits) < count ? std::to_string(largestSerial(digits))
                                                                 : serialText(count + start - 1, digits);
    SetDlgItemText(PREVIEW, formatString(loadFrameworkString(PREVIEW_TEXT).c_str(), upper(fixed + firstSerial).c_str(),
                                         upper(fixed + lastSerial).c_str())
                                .c_str());
    return true;
}

void FileRenameDlg::OnChangeEditDigitnum()
{
    if (!text(DIGITS_EDIT).empty() && !text(START_EDIT).empty()) {
        const int digits = number(DIGITS_EDIT);
        // LimitText restrains typing but does not shorten text already there, so the start number
        // is rewritten to the new width: "012" becomes "12" for two digits and "00012" for five.
        // The flag keeps this rewrite from coming back as a start number change.
        m_start.LimitText(digits);
        m_filling = true;
        SetDlgItemText(START_EDIT, serialText(number(START_EDIT), digits).c_str());
        m_filling = false;
    }
    setStaticMsg();
}

void FileRenameDlg::OnChangeEditFixedString()
{
    setStaticMsg();
}

void FileRenameDlg::OnChangeEditStartnum()
{
    setStaticMsg();
}

bool FileRenameDlg::validateFileName()
{
    const std::string fixed = text(FIXED_EDIT);
    const int digits = number(DIGITS_EDIT);
    if (!isProhibitionFree(fixed))
        return warn(formatString(loadFrameworkString(HAS_PROHIBITED).c_str(),
                                 loadFrameworkString(PROHIBITED_CHARACTERS).c_str()));
    // Lengths are counted in CP932 bytes, where a full-width character takes two.
    if (cp932::byteLength(fixed) > MAX_FIXED_BYTES)
        return warn(formatString(loadFrameworkString(TOO_LONG).c_str(), std::to_string(MAX_FIXED_BYTES).c_str()));
    if (cp932::byteLength(fixed) + static_cast<std::size_t>(digits) > ISO_NAME_LENGTH &&
        frameworkMessageBox(loadFrameworkString(OVER_ISO_LEVEL_1), MB_YESNO | MB_ICONWARNING) != IDYES)
        return false;
    // The last serial must fit the width: ten files from 95 end at 104, which is over 99 for two
    // digits. The sum is made in long long before the comparison.
    const long long last = static_cast<long long>(number(START_EDIT)) + static_cast<long long>(m_objectIds.size()) - 1;
    if (last > largestSerial(digits))
        return warn(loadFrameworkString(SERIAL_TOO_LONG));
    return true;
}

bool FileRenameDlg::setRenameList()
{
    auto* objects = getManagerAs<ObjectManager>();
    // OnOK may run again after a refusal, so the names of the earlier attempt are dropped first.
    m_renameList.clear();
    const std::string fixed = text(FIXED_EDIT);
    const int digits = number(DIGITS_EDIT);
    long long serial = number(START_EDIT);
    for (unsigned id : m_objectIds) {
        IPelna* object = objects->getIPelna(id);
        std::string extension;
        // An object without a real file still gets an entry, which keeps the names in step with
        // the ids.
        if (object && object->hasRole(ROLE_REALFILE))
            extension = dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getExt();
        m_renameList.push_back(upper(fixed + serialText(serial++, digits) + "." + extension));
    }
    return true;
}

bool FileRenameDlg::ruleVisitor()
{
    // The first object alone decides whose rules judge the whole group. With no first object there
    // is nothing to ask and the names pass.
    IPelna* first = m_objectIds.empty() ? nullptr : getManagerAs<ObjectManager>()->getIPelna(m_objectIds.front());
    if (!first)
        return true;
    GuidelineLookup lookup(CoreMain::getActiveProductID());
    std::unique_ptr<IDataEditValidatation> validation(
        first->hasRole(ROLE_INDEXCONTROLFILE) ? lookup.findOwnOperator(first, &RulesFactory::createDataEditValidation)
                                              : lookup.findOperator(first, &RulesFactory::createDataEditValidation));
    // No validation object means no objection. Otherwise checkEndDialog sees the ids and the new
    // names together, and its refusal keeps the dialog open.
    return !validation || validation->checkEndDialog(m_objectIds, m_renameList);
}

void FileRenameDlg::OnOK()
{
    if (!validateFileName() || !setRenameList() || !ruleVisitor())
        return;
    // number() would read "3x" as 3, so the raw text must be digits throughout before the dialog
    // may close.
    const std::string digits = text(DIGITS_EDIT);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        warn("整数を入力してください。");
        return;
    }
    EndDialog(IDOK);
}

}  // namespace veltro
