/*
 * Keeps the findings in a vector in the order they were added and writes them to a file the user
 * picks. OrgCheckOutput borrows the manager, which must outlive it. Its output method asks for the
 * path, leaves the writing to writeTo and shows the confirmation only after that has succeeded.
 */
#include "addins/origcheck/orgcheckinfo.h"

#include <fstream>

#include "addins/origcheck/origcheckids.h"
#include "core/runtime/msgloader.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/text/cp932.h"
#include "platform/win/messagebox.h"

namespace OrgCheck {

OrgCheckInfo::OrgCheckInfo(std::string name, std::string page, std::string character, std::string path)
    : name(std::move(name)), page(std::move(page)), character(std::move(character)), path(std::move(path))
{
}

// An exception while storing, such as a failed allocation, turns into false, which lets
// checkPageText count just the findings that went in.
bool OrgCheckInfoManager::add(std::string name, std::string page, std::string character, std::string path)
{
    try {
        m_items.emplace_back(std::move(name), std::move(page), std::move(character), std::move(path));
    } catch (...) {
        return false;
    }
    return true;
}

// The pointer leads into the vector's storage, so a later add may invalidate it. An index at or
// past the count gives null.
OrgCheckInfo* OrgCheckInfoManager::getItem(unsigned index)
{
    return index < m_items.size() ? &m_items[index] : nullptr;
}

bool OrgCheckOutput::writeTo(const std::string& path)
{
    // Binary mode leaves the explicit CR LF below as written on every platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    for (unsigned i = 0; i < m_findings->getCount(); ++i) {
        const OrgCheckInfo& item = *m_findings->getItem(i);
        const std::string line = item.name + "," + item.page + "," + item.character + "," + item.path;
        // A line for which the conversion gives no value is written with its bytes unchanged
        // rather than dropped.
        file << cp932::fromUtf8(line).value_or(line) << "\r\n";
    }
    // Flushing before the test brings out errors still waiting in the buffer, such as a full disk.
    return static_cast<bool>(file.flush());
}

bool OrgCheckOutput::output()
{
    CFileDialog dialog(FALSE, ".log", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "CSVファイル (*.csv)|*.csv||");
    if (dialog.DoModal() != IDOK)
        return false;
    const std::string path = dialog.GetPathName().GetString();
    if (!writeTo(path))
        return false;
    // Either separator counts: /data/out.csv is shown as out.csv, and a path without one is shown
    // whole.
    const std::string::size_type slash = path.find_last_of("/\\");
    const std::string shown = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string caption;
    brisco::MsgLoader(AfxGetResourceHandle()).loadMsg(IDS_SAVED_CAPTION, caption);
    CWnd* main = AfxGetMainWnd();
    MessageBox(main ? main->GetSafeHwnd() : nullptr, (shown + " ファイルを保存しました。").c_str(), caption.c_str(),
               MB_OK | MB_ICONINFORMATION);
    return true;
}

}  // namespace OrgCheck
