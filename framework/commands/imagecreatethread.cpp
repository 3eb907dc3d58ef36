/*
 * Carries out the image on a worker thread in two passes: the operator first fills the list of
 * entries, then a copier writes them one after another. The length of the list sets the range of
 * the progress dialog, and each copied entry moves it one step. The copier sends its texts and
 * questions back through the worker, so the core code needs no knowledge of the dialog. The
 * outcome is left in a result field that the starter reads after the run.
 */
#include "framework/commands/imagecreatethread.h"

#include <utility>

#include "core/rules/imagecopier.h"
#include "core/rules/imagefiles.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/formatstring.h"
#include "framework/panes/progressdlg.h"
#include "interfaces/xmlshim/xcsxmlkeptmemory.h"
#include "platform/win/kernel.h"
#include "platform/win/messagebox.h"

namespace veltro {

namespace {

// The copier of one run: each step is shown in the progress dialog, which
// also owns the questions.
class ProgressCopier : public brisco::ImageCopier {
public:
    // The base class is given values read from info here, so info must not be null; copyImageFile
    // checks that before it builds a copier.
    ProgressCopier(ImageCreateThread& worker, brisco::ImageOperator& image, brisco::IMAGE_INFO* info,
                   brisco::ImageList* list, brisco::ImageResultList& output)
        : ImageCopier(image, info, list, info->outputFolder, info->startMediaNo, output), m_worker(worker)
    {
    }

    const std::string& lastMessage() const { return m_lastMessage; }

protected:
    void show(const std::string& text) override
    {
        // Kept so that the step after the entry can show the same text again.
        m_lastMessage = text;
        m_worker.setMessage(text);
    }

    int ask(const char* templ, const std::string& argument) override
    {
        std::string text;
        brisco::formatString(text, templ, argument.c_str());
        auto* dialog = dynamic_cast<ProgressDlg*>(m_worker.getProgressWnd());
        // Without a progress dialog the question is still asked, in a box that has no owner
        // window.
        return MessageBox(dialog ? dialog->GetSafeHwnd() : nullptr, text.c_str(), brisco::imagefiles::CAPTION,
                          MB_ABORTRETRYIGNORE | MB_ICONWARNING | MB_TOPMOST);
    }

private:
    ImageCreateThread& m_worker;
    std::string m_lastMessage;
};

}  // namespace

ImageCreateThread::ImageCreateThread() = default;

ImageCreateThread::~ImageCreateThread() = default;

std::string ImageCreateThread::KillThreadMessage()
{
    return "キャンセルが押されました。\nイメージ作成処理を中止します。";
}

void ImageCreateThread::setInfo(brisco::IMAGE_INFO* info)
{
    m_info = info;
}

void ImageCreateThread::setOperator(brisco::ImageOperator* image)
{
    m_operator = image;
}

void ImageCreateThread::setOutputList(brisco::ImageResultList* output)
{
    m_outputList = output;
}

void ImageCreateThread::setFinishing(std::function<void()> finishing)
{
    m_finishing = std::move(finishing);
}

brisco::ImageResultList* ImageCreateThread::getOutputList()
{
    return m_outputList;
}

brisco::ImageList* ImageCreateThread::getImageList()
{
    return &m_imageList;
}

unsigned ImageCreateThread::ThreadFunc()
{
    waitStart();
    Sleep(30);
    // Result and list are reset at the start, so nothing from an earlier run of this object
    // carries over.
    m_result = SUCCEEDED;
    m_imageList.clear();
    try {
        // Both builds of a management file, the list's and the copy's, take the same memory.
        const XcsXmlKeptMemory kept;
        // A length of 0 skips both the copy and the finishing function. The result is then FAILED
        // if getRange met a failure, and unchanged if the list was built but is empty.
        if (getRange() != 0) {
            if (isCancelled())
                m_result = CANCELLED;
            else if (!copyImageFile())
                m_result = FAILED;
            else if (m_finishing)
                m_finishing();
        }
    } catch (...) {
        m_result = FAILED;
    }
    // Stands after the catch so that the end is reported even when a step throws. The finishing
    // function has already run by then.
    procEnd();
    return 0;
}

unsigned ImageCreateThread::getRange()
{
    setMessage("イメージ作成の準備をしています。\nしばらくお待ちください...");
    if (!m_operator || !m_info) {
        m_result = FAILED;
        return 0;
    }
    try {
        if (!m_operator->creatImageList(m_info, m_imageList)) {
            m_result = FAILED;
            return 0;
        }
    } catch (...) {
        m_result = FAILED;
        return 0;
    }
    // One step per list entry, matching the single stepIt for each entry in copyImageFile.
    const auto steps = static_cast<unsigned>(m_imageList.size());
    if (auto* dialog = dynamic_cast<ProgressDlg*>(getProgressWnd()))
        dialog->setRange(steps);
    return steps;
}

bool ImageCreateThread::copyImageFile()
{
    if (!m_operator || !m_info || !m_outputList)
        return false;
    // Any code other than 0 or 1 fails here, before the first entry is copied.
    if (m_info->charCode != 0 && m_info->charCode != 1)
        return false;
    ProgressCopier copier(*this, *m_operator, m_info, &m_imageList, *m_outputList);
    for (const auto& [object, type] : m_imageList) {
        if (isCancelled()) {
            m_result = CANCELLED;
            return false;
        }
        if (!copier.copyEntry(object, type))
            return false;
        stepIt(copier.lastMessage());
    }
    // Reached only when every entry was copied; its answer decides whether the whole copy counts
    // as good.
    return copier.finish();
}

}  // namespace veltro
