/*
 * Drives the window that previews a file or a management file's XML. Notifications enter through
 * update(), which picks a handler by command id; the handlers take their paths from the subject
 * and work on the window's view, CXmlPreview or CPreview. For XML the file is written first and
 * the view refreshed after, because the view is given a path, not content. m_styleSheet carries
 * the form from one command to the next, so a reload writes the form last shown. Saving elsewhere
 * goes through FileBeside, which leaves the target untouched until the new content is complete.
 */
#include "framework/panes/filepreviewobserver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "framework/commands/filepreviewsubject.h"
#include "framework/commands/managementxmlfile.h"
#include "framework/controllers/xmlpreviewcontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/subject.h"
#include "framework/panes/preview.h"
#include "framework/xmlinput/xmlpreview.h"
#include "framework/xmlinput/xmlsavedlg.h"
#include "platform/mfc/cframewnd.h"
#include "platform/win/messagebox.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::PREVIEW;
using frameworkids::REFRESH;
using frameworkids::XML_SAVE;
using frameworkids::SAVE_FAILED;
constexpr DWORD PREVIEW_SAVE_FLAGS = 0x1806;
const char* const SAVE_FILTER = "XML文書 (*.XML)|*.XML||";
using frameworkids::XML_RELOAD;
using frameworkids::XML_PLAIN;
using frameworkids::XML_STYLE_SHEET;

void titleFrame(CWnd* view, const std::string& title)
{
    if (CFrameWnd* frame = view->GetParentFrame())
        frame->SetWindowText(title.c_str());
}

// A file made beside its final path and put in its place only once complete,
// so that a failed save leaves neither a half file nor a changed old one.
class FileBeside {
public:
    // Creates an empty temporary file at once, in the target's own folder: the rename in commit()
    // then stays within one folder and can replace the target in one step. A target /a/b.xml gives
    // the pattern /a/.b.xml.XXXXXX.
    explicit FileBeside(const std::filesystem::path& target) : m_target(target)
    {
        std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
        // mkstemp replaces the six X in the buffer itself, so afterwards pattern holds the real
        // name.
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            return;
        // mkstemp makes the file private; a saved file gets the usual mode.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        ::close(fd);
        // Set last: a non-empty m_temp means that a temporary file exists and this object must
        // remove or rename it.
        m_temp = pattern;
    }
    // Removes the temporary file on every path that did not commit, including early returns of the
    // callers.
    ~FileBeside()
    {
        if (!m_temp.empty())
            ::unlink(m_temp.c_str());
    }
    // Two copies would own the same temporary file, and the first one destroyed would unlink it
    // under the other.
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    // Empty when the folder cannot take a file.
    const std::string& path() const { return m_temp; }
    bool commit()
    {
        // rename replaces an existing target. On failure m_temp keeps its value, so the destructor
        // still cleans up.
        if (m_temp.empty() || std::rename(m_temp.c_str(), m_target.c_str()) != 0)
            return false;
        // The temporary name is gone now; clearing it keeps the destructor from unlinking and
        // makes a second commit() return false.
        m_temp.clear();
        return true;
    }

private:
    std::filesystem::path m_target;
    std::string m_temp;
};

// Copies `source` into `folder` under its own name.
bool copyBeside(const std::string& source, const std::filesystem::path& folder)
{
    FileBeside copy(folder / std::filesystem::path(source).filename());
    std::error_code error;
    // overwrite_existing is needed because the temporary file already exists, empty, when the copy
    // starts. The error_code overload turns a failed copy into false instead of an exception.
    return !copy.path().empty() &&
           std::filesystem::copy_file(source, copy.path(), std::filesystem::copy_options::overwrite_existing, error) &&
           copy.commit();
}

// Returns false in every case, so that a caller can report and fail in one return statement.
bool saveFailed()
{
    frameworkMessageBox(loadFrameworkString(SAVE_FAILED), MB_OK);
    return false;
}

}  // namespace

// Null when there is no subject or it is of another type; the handlers test for this before they
// use it.
FilePreViewSubject* FilePreViewObserver::previewSubject()
{
    return dynamic_cast<FilePreViewSubject*>(getSubject());
}

bool FilePreViewObserver::initUpdate()
{
    CWnd* view = getTargetWindow();
    if (!view)
        return false;
    if (CFrameWnd* frame = view->GetParentFrame()) {
        frame->Invalidate();
        frame->DrawMenuBar();
    }
    // The subject's product wins; the active product is only the fallback for an observer without
    // a subject.
    const unsigned productId = getSubject() ? getSubject()->getProductID() : brisco::CoreMain::getActiveProductID();
    appendController(new XmlPreViewController(productId));
    return true;
}

bool FilePreViewObserver::update(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case PREVIEW:
        return showPreview(bag);
    case REFRESH:
        return refresh();
    case XML_RELOAD:
        return reloadXml();
    case XML_SAVE:
        return saveXml();
    case XML_PLAIN:
        return showXmlPlain();
    case XML_STYLE_SHEET:
        return showXmlWithStyleSheet();
    default:
        return false;
    }
}

// The bag's "Target" names the object, while the paths come from the subject. A non-empty style
// sheet path selects the XML view, an empty one the plain view; if the window is not of the
// matching class, nothing is shown and the result is false.
bool FilePreViewObserver::showPreview(CommandParameter* bag)
{
    auto* objects = getManagerAs<brisco::ObjectManager>();
    FilePreViewSubject* subject = previewSubject();
    if (!subject)
        return false;
    const unsigned* target = getFirstParameter<unsigned>(bag, "Target");
    brisco::IPelna* object = target ? objects->getIPelna(*target) : nullptr;
    if (!object)
        return false;
    if (!subject->getXSLPath().empty()) {
        auto* view = dynamic_cast<CXmlPreview*>(getTargetWindow());
        if (!view)
            return false;
        view->setFilePath(subject->getFilePath());
        view->setDTDPath(subject->getDTDPath());
        view->setXSLPath(subject->getXSLPath());
        view->setIPelna(object);
        view->setStyleSheet(true);
        // Kept in step with the view's own flag, since reloadXml() passes this member to the
        // writer.
        m_styleSheet = true;
        titleFrame(view, object->getImageName());
        return view->showView();
    }
    auto* view = dynamic_cast<CPreview*>(getTargetWindow());
    if (!view)
        return false;
    view->setFilePath(subject->getFilePath());
    view->setIPelna(object);
    titleFrame(view, object->getName());
    return view->showView();
}

bool FilePreViewObserver::refresh()
{
    FilePreViewSubject* subject = previewSubject();
    if (!subject)
        return false;
    brisco::IPelna* object = subject->getIPelna();
    // A control file's XML is generated from records, so reading the old file again would show old
    // data; it has to be written anew first. Other objects just have their view updated.
    if (object && object->hasRole(brisco::ROLE_CONTROLFILE))
        return reloadXml();
    auto* view = dynamic_cast<CPreview*>(getTargetWindow());
    return view && view->updateAll();
}

bool FilePreViewObserver::reloadXml()
{
    FilePreViewSubject* subject = previewSubject();
    auto* view = dynamic_cast<CXmlPreview*>(getTargetWindow());
    if (!subject || !view)
        return false;
    // The fixed arguments mean Shift_JIS and with DTD, in the order that saveXml() passes them.
    // When writing fails the view is not refreshed.
    if (!writeManagementXml(subject->getIPelna(), subject->getFilePath(), true, m_styleSheet, true))
        return false;
    view->Refresh();
    return true;
}


bool FilePreViewObserver::showXml(bool styleSheet)
{
    FilePreViewSubject* subject = previewSubject();
    auto* view = dynamic_cast<CXmlPreview*>(getTargetWindow());
    if (!subject || !view)
        return false;
    if (!writeManagementXml(subject->getIPelna(), subject->getFilePath(), true, styleSheet, true))
        return false;
    // Changed only after the write succeeded, so after a failed switch the flag still names the
    // earlier form and a later reload asks for that one.
    m_styleSheet = styleSheet;
    view->setStyleSheet(styleSheet);
    view->Refresh();
    return true;
}

// Saves in two stages: first the XML under the chosen path, then the optional copies of style
// sheet and DTD. A copy that fails is reported as a failed save, but the XML already committed
// stays in place.
bool FilePreViewObserver::saveXml()
{
    FilePreViewSubject* subject = previewSubject();
    brisco::IPelna* object = subject ? subject->getIPelna() : nullptr;
    if (!object)
        return false;
    std::string path;
    bool shiftJis = true;
    bool withStyleSheet = false;
    bool withDtd = false;
    {
        // The dialog is built from the framework module's resources, so the scope must enclose its
        // construction and DoModal(). The choices are copied out because the dialog ends with this
        // block.
        pelna::ResourceModuleScope resources(frameworkModule());
        XMLSaveDlg dialog(FALSE, ".XML", object->getImageName().c_str(), PREVIEW_SAVE_FLAGS, SAVE_FILTER, mainwindow::get());
        // Cancelling is no failure: the command counts as handled and no message appears.
        if (dialog.DoModal() != IDOK)
            return true;
        path = static_cast<const char*>(dialog.GetPathName());
        shiftJis = dialog.getEncodingIndex() == XMLSaveDlg::SHIFT_JIS;
        withStyleSheet = dialog.withStyleSheet();
        withDtd = dialog.withDTD();
    }
    // The writer gets the temporary path, and only commit() puts the result under the chosen name.
    // With a failure in any of the three steps an older file there keeps its content.
    FileBeside saved(path);
    if (saved.path().empty() || !writeManagementXml(object, saved.path(), shiftJis, withStyleSheet, withDtd) ||
        !saved.commit())
        return saveFailed();
    // The copies go into the folder of the saved file under their own names.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (withStyleSheet && !copyBeside(subject->getXSLPath(), folder))
        return saveFailed();
    if (withDtd && !copyBeside(subject->getDTDPath(), folder))
        return saveFailed();
    return true;
}

bool FilePreViewObserver::showXmlWithStyleSheet()
{
    return showXml(true);
}

bool FilePreViewObserver::showXmlPlain()
{
    return showXml(false);
}

}  // namespace veltro
