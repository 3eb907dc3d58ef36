/*
 * Checks the objects of a report submission one after another and gathers their findings in
 * m_results. checkData() builds the target list, clears the file maps, posts a heading and asks
 * for the PDF options, then calls check(), which stops at the first object with findings and
 * returns true. checkNextData() goes on behind that object, until false says that the list is
 * done. The maps and the PDF options are set up in checkData() alone, so they last across all the
 * calls of one run.
 */
#include "rules/rules_report_100/datachecker.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/rules/irule.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/designmodule.h"
#include "design/pdfformatdlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mainwindow.h"
#include "interfaces/verikit/pdfcheck.h"
#include "platform/text/cp932.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/resource.h"
#include "rules/rules_report_100/reporttypes.h"

namespace rules_report_100 {

using brisco::CheckResult;
using brisco::IPelna;

namespace {

constexpr unsigned CHECK_RESULT_COMMAND = 32793;
constexpr const char* PDF_SETTING = "PDFチェック";
constexpr const char* PDF_CATEGORY = "PDF設定";
constexpr const char* FINDING = "×";
constexpr const char* NOT_CHECKED = "△";
// Digits of the stored PDF setting.
constexpr char OPTION_BOOKMARKS = '1';
constexpr char OPTION_SECURITY = '2';
constexpr char OPTION_SIZE = '3';
constexpr char OPTION_THUMBNAILS = '4';
constexpr char OPTION_ZOOM = '5';
constexpr std::int64_t MEGABYTE = 1048576;
constexpr unsigned PRODUCT_NAME_TEXT = 61228;
constexpr unsigned INSERT_DISK_TEXT = 24729;
constexpr unsigned DISK_NOT_FOUND_TEXT = 24730;

// The reference cast throws std::bad_cast when the role is of another type. anyPdfReport() and
// checkPdfSize() test hasRole() before they come here.
brisco::PelnaRealFile& realFileOf(IPelna* object)
{
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE));
}

// The extension is expected without its dot: "pdf" and "PDF" match, while ".pdf" has four
// characters and does not.
bool isPdf(const std::string& ext)
{
    return ext.size() == 3 && cp932::equalsNoCase(ext, "PDF");
}

std::string designText(unsigned id)
{
    std::string text;
    brisco::MsgLoader(tarnel::designModule()).loadMsg(id, text);
    return text;
}

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : IDataChecker(rule) {}

DataChecker::~DataChecker() = default;

brisco::IDataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    return m_noMap;
}

// Report files and originals have separate maps, so entries of the two kinds do not mix. Other
// types share m_noMap.
brisco::IDataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    if (typeId == REPORT_FILE)
        return m_reportFiles;
    return typeId == ORG_FILE ? m_orgFiles : m_noMap;
}

brisco::IDataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    if (typeId == REPORT_FILE)
        return m_reportNames;
    return typeId == ORG_FILE ? m_orgNames : m_noMap;
}

bool DataChecker::checkData()
{
    m_targets.clear();
    // The operator is owned here and released on return. Without one, the list holds just the user
    // files added below.
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(getIRule()->createPelnaSequenceOperator());
    if (sequence)
        sequence->getSequenceList(m_targets);
    // Appends to the list, so user files are checked after everything the sequence delivered.
    setUserFile();
    m_reportNames.clear();
    m_reportFiles.clear();
    m_orgNames.clear();
    m_orgFiles.clear();
    // Null makes check() start at the first target instead of resuming.
    m_currentObject = nullptr;
    postHeading();
    // May open a dialog, so it is called once per run, and before check(), which reads m_pdfCheck
    // and the options.
    m_pdfCheck = getPdfCheckState();
    return check();
}

bool DataChecker::checkNextData()
{
    return check();
}

void DataChecker::postHeading()
{
    auto* heading = new CheckResult();
    heading->kind = "REPORTフォルダチェック中";
    heading->message = "REPORTフォルダ以下をチェックしています。";
    auto* parameter =
        new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), CHECK_RESULT_COMMAND, 0});
    // The heading travels with a delete function; from here on this method deletes only the
    // parameter.
    parameter->setParameter("CheckResult", heading, veltro::CommandParameter::defaultDeleteFunc);
    // The message is handled after this method has returned, so both objects have to live on the
    // heap. When posting fails there is no receiver, and the parameter is deleted here.
    if (!PostMessage(veltro::mainwindow::handle(), WM_USER, CHECK_RESULT_COMMAND,
                     reinterpret_cast<LPARAM>(parameter)))
        delete parameter;
}

bool DataChecker::check()
{
    m_results.clear();
    auto at = m_targets.begin();
    // Resumes behind the object reported last. With targets A, B and C and findings at B, the next
    // call searches for B, steps to C and checks only C.
    if (m_currentObject) {
        while (at != m_targets.end() && *at != m_currentObject)
            ++at;
        if (at != m_targets.end())
            ++at;
    }
    for (; at != m_targets.end(); ++at) {
        IPelna* object = *at;
        // Set before the checks run, because checkPdfSize() measures m_currentObject and the next
        // call resumes from it.
        m_currentObject = object;
        switch (object->getType().pelnaID) {
        case REPORT_XML:
            checkDTDVersion(object);
            checkXmlData(object);
            break;
        case REPORT_FILE: {
            checkOverLapFile(object);
            checkOverLapFileName(object);
            const bool exists = checkFileExist(object);
            checkXmlData(object);
            // The PDF check has to open the file, so a file that does not exist is spared a second
            // finding about a failed check.
            if (exists && m_pdfCheck)
                checkPDFFormat(object);
            break;
        }
        case ORG_FILE:
            checkOverLapFile(object);
            checkOverLapFileName(object);
            checkFileExist(object);
            checkXmlData(object);
            checkRelateSub(object);
            break;
        case USER_FILE:
            checkFileExist(object);
            break;
        default:
            break;
        }
        // All checks of one object finish before the loop stops, so its findings are delivered
        // together.
        if (isResultFalse())
            return true;
    }
    return false;
}

bool DataChecker::setUserFile()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter folderFilter(REPORT_FOLDER, false);
    brisco::NodeIterator folders(hierarchy->getRoot(), true, &folderFilter);
    brisco::TreeNode* folder = folders.getNext();
    if (!folder)
        return false;
    brisco::PelnaIDFilter userFilter(USER_FILE, false);
    // The walk starts at the report folder, so user files elsewhere in the tree are not taken.
    brisco::NodeIterator users(folder, true, &userFilter);
    for (brisco::TreeNode* node = users.getNext(); node; node = users.getNext()) {
        if (node->getReference())
            m_targets.push_back(node->getReference());
    }
    return true;
}

bool DataChecker::readsButIsNoPdf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return false;
    // Readers take the header anywhere in the first kilobyte.
    std::string head(1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cuts the buffer to what was read: a 300-byte file leaves 300 characters, and the padding is
    // not searched. An empty file leaves an empty head and so counts as no PDF.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head.find("%PDF-") == std::string::npos;
}

bool DataChecker::checkPDFFormat(IPelna* object)
{
    // A file on a separate medium has to be reachable first; if the user declines to insert the
    // disk, no PDF finding is added.
    if (object->hasRole(brisco::ROLE_MEDIA) && !checkMediaFileExist(object))
        return false;
    brisco::PelnaRealFile& file = realFileOf(object);
    if (!isPdf(file.getExt()))
        return false;
    PDFCHECKINFO info;
    if (!checkPDFFileInfo(file.getPath(), info)) {
        // A file that reads but is no PDF (a picture named .pdf) is no file in use.
        if (readsButIsNoPdf(file.getPath()))
            addResult(PDF_CATEGORY, "PDFファイルではありません。（ファイルの内容がPDF形式ではありません。）", "", FINDING);
        else
            addResult(PDF_CATEGORY, "ファイルのチェックに失敗しました。（ファイルが使用中である可能性があります。）", "",
                      NOT_CHECKED);
        return false;
    }
    // The options are tested independently, so one file can collect up to five findings.
    if (m_checkBookmarks && !info.hasBookmarks)
        addResult(PDF_CATEGORY, "PDFファイルにしおりが作成されていません。", "", FINDING);
    if (m_checkThumbnails && !info.hasThumbnails)
        addResult(PDF_CATEGORY, "PDFファイルにサムネールが作成されていません。", "", FINDING);
    if (m_checkZoom && !info.initialZoom100)
        addResult(PDF_CATEGORY, "初期表示倍率が100%に設定されていません。", "", FINDING);
    if (m_checkSecurity && !info.noSecurity)
        addResult(PDF_CATEGORY, "セキュリティが設定されています。", "", FINDING);
    if (m_sizeLimit != -1 && !checkPdfSize()) {
        std::string message;
        brisco::formatString(message, "サイズが%dMBを超えています。", m_sizeLimit);
        addResult(PDF_CATEGORY, message, "", FINDING);
    }
    return true;
}

bool DataChecker::checkPdfSize()
{
    if (!m_currentObject || !m_currentObject->hasRole(brisco::ROLE_REALFILE))
        return false;
    const std::int64_t size = brisco::FileInfoGetter::getFileSize(realFileOf(m_currentObject).getPath());
    // The cast comes before the multiplication, since a limit of 2048 MB is 2147483648 bytes and
    // would overflow a 32-bit int. A limit of 5 allows 5242880 bytes, and a file of exactly that
    // size passes.
    return size <= static_cast<std::int64_t>(m_sizeLimit) * MEGABYTE;
}

bool DataChecker::anyPdfReport()
{
    IPelna* folder = CommonFunction::getSpecFolder(REPORT_FILE);
    if (!folder || !folder->getTreeMainRef())
        return false;
    brisco::PelnaIDFilter filter(REPORT_FILE, true);
    brisco::NodeIterator walk(folder->getTreeMainRef(), true, &filter);
    // One PDF is enough for the answer, so the walk stops at the first.
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (object && object->hasRole(brisco::ROLE_REALFILE) &&
            isPdf(brisco::FileInfoGetter::getExt(realFileOf(object).getPath())))
            return true;
    }
    return false;
}

bool DataChecker::getPdfCheckState()
{
    // Without a PDF report file there is nothing to ask about, and no dialog appears.
    if (!anyPdfReport())
        return false;
    auto* masters =
        brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::IMaster* codes = masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_CODE});
    if (!codes)
        return false;
    brisco::CommonMasterOperator setting(codes, true);
    std::vector<brisco::MasterData> entries;
    // entries.front() is used below, so each way of ending up without an entry has to leave here.
    if (!setting.initData() || setting.getData(entries, PDF_SETTING, "") == 0 || entries.empty())
        return false;
    const std::string stored = entries.front().getParam(brisco::CommonMasterOperator::PRT_DATA).toString();
    // The stored text is a set of digits whose order does not matter: "24" turns on security and
    // thumbnails and leaves the rest off.
    auto on = [&stored](char digit) { return stored.find(digit) != std::string::npos; };

    tarnel::PDFFormatDlg::CHK_OP options{};
    options.bShiori = on(OPTION_BOOKMARKS);
    options.bSecu = on(OPTION_SECURITY);
    options.bSize = on(OPTION_SIZE);
    options.bThumb = on(OPTION_THUMBNAILS);
    options.bZoom = on(OPTION_ZOOM);
    bool security = false;
    bool size = false;
    {
        // The dialog's template belongs to the design-edition library.
        pelna::ResourceModuleScope resources(tarnel::designModule());
        // Declared after the resource scope, so the dialog is destroyed before that scope ends.
        tarnel::PDFFormatDlg dialog(nullptr);
        dialog.SetCheckState(options);
        dialog.DoModal();
        m_checkBookmarks = dialog.m_bShiori ? 1 : 0;
        m_checkThumbnails = dialog.m_bThumb ? 1 : 0;
        m_checkZoom = dialog.m_bZoom ? 1 : 0;
        m_checkSecurity = dialog.m_bSecu ? 1 : 0;
        security = dialog.m_bSecu;
        size = dialog.m_bSize;
        // The limit is read only when the size option is on; -1 makes checkPDFFormat() skip the
        // size test.
        m_sizeLimit = size ? std::atoi(static_cast<const char*>(dialog.m_strSize)) : -1;
    }

    // Rebuilt from the dialog's state in ascending order of digits: bookmarks, size and zoom give
    // "135", which the next run reads back as the same three options.
    std::string chosen;
    if (m_checkBookmarks)
        chosen += OPTION_BOOKMARKS;
    if (security)
        chosen += OPTION_SECURITY;
    if (size)
        chosen += OPTION_SIZE;
    if (m_checkThumbnails)
        chosen += OPTION_THUMBNAILS;
    if (m_checkZoom)
        chosen += OPTION_ZOOM;
    // A single space stands for no option at all; it holds none of the digits, so it reads back as
    // everything off.
    entries.front().setParam(brisco::CommonMasterOperator::PRT_DATA, chosen.empty() ? std::string(" ") : chosen);
    codes->save();
    return true;
}

bool DataChecker::checkMediaFileExist(IPelna* object)
{
    if (!object)
        return false;
    const int medium = dynamic_cast<brisco::PelnaMedia&>(object->getRole(brisco::ROLE_MEDIA)).getMediaNum();
    // Medium number 0 passes without a look at the disk and without a prompt.
    if (medium == 0)
        return true;
    const std::string path = realFileOf(object).getPath();
    if (findFile(path))
        return true;
    std::string caption;
    brisco::MsgLoader::LoadMsg(PRODUCT_NAME_TEXT, caption);
    std::string question;
    brisco::formatString(question, designText(INSERT_DISK_TEXT).c_str(), object->getName().c_str(),
                         static_cast<unsigned>(medium), static_cast<unsigned>(medium));
    if (MessageBox(nullptr, question.c_str(), caption.c_str(), MB_ICONINFORMATION | MB_YESNO) != IDYES)
        return false;
    const std::string notFound = designText(DISK_NOT_FOUND_TEXT);
    // Three searches with at most two retry prompts between them: search, ask, search, ask,
    // search. The third miss ends the loop without asking again, and Cancel at a prompt gives up
    // at once.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (findFile(path))
            return true;
        if (attempt == 2)
            break;
        if (MessageBox(nullptr, notFound.c_str(), caption.c_str(), MB_ICONINFORMATION | MB_RETRYCANCEL) != IDRETRY)
            return false;
    }
    return false;
}

}  // namespace rules_report_100
