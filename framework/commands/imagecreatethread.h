#pragma once
// The worker of the delivery image (thread type 2): has the image operator
// build the image list, then writes it entry by entry into the media folders
// under the progress dialog, one step per entry, and stops at the user's cancel.

#include <functional>
#include <string>

#include "core/rules/imageinfo.h"
#include "framework/kernel/threadbase.h"

namespace brisco {
class ImageOperator;
}

namespace veltro {

class ImageCreateThread : public ThreadBase {
public:
    static constexpr unsigned THREAD_TYPE = 2;
    // The run's results.
    static constexpr int SUCCEEDED = 0;
    static constexpr int CANCELLED = 1;
    static constexpr int FAILED = 2;

    ImageCreateThread();
    ~ImageCreateThread() override;

    unsigned ThreadFunc() override;
    // "キャンセルが押されました。\nイメージ作成処理を中止します。"
    std::string KillThreadMessage() override;
    // Builds the image list; its length, 0 when it could not be built.
    unsigned getRange() override;

    // The receiver owns what these point to and sets them before each run.
    virtual void setInfo(brisco::IMAGE_INFO* info);
    virtual void setOperator(brisco::ImageOperator* image);
    virtual void setOutputList(brisco::ImageResultList* output);
    // What a good run does once its media are in place, before the progress says that the work
    // is done: a file written after that would appear only once the user has closed it.
    void setFinishing(std::function<void()> finishing);
    virtual brisco::ImageResultList* getOutputList();
    virtual brisco::ImageList* getImageList();
    // Writes every entry of the image list; false on failure, abort or cancel.
    virtual bool copyImageFile();

    int getResult() const { return m_result; }

private:
    int m_result = SUCCEEDED;
    brisco::IMAGE_INFO* m_info = nullptr;
    brisco::ImageOperator* m_operator = nullptr;
    brisco::ImageList m_imageList;
    brisco::ImageResultList* m_outputList = nullptr;
    std::function<void()> m_finishing;
};

}  // namespace veltro
