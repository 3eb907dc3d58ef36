#pragma once
#include <string>

#include "platform/mfc/cview.h"

namespace brisco {
class IPelna;
}

namespace veltro {

// Base of the preview views of the editions: the previewed file and its object,
// and the two operations by which the preview observer shows and reloads a view.
class CPreview : public CView {
    DECLARE_DYNCREATE(CPreview)
public:
    CPreview();
    ~CPreview() override;

    std::string getFilePath() const { return m_filePath; }
    void setFilePath(std::string path) { m_filePath = std::move(path); }
    brisco::IPelna* getIPelna() const { return m_object; }
    void setIPelna(brisco::IPelna* object) { m_object = object; }

    virtual bool showView();
    virtual bool updateAll();

    void OnDraw(CDC* dc) override;

protected:
    // Not owned.
    brisco::IPelna* m_object = nullptr;
    std::string m_filePath;
    std::string m_other;
};

}  // namespace veltro
