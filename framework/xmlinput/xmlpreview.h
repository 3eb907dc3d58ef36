#pragma once
#include <string>

#include "platform/mfc/chtmlview.h"

namespace brisco {
class IPelna;
}

namespace veltro {

// Base of the view that shows a management XML file through its style sheet:
// it keeps the paths and the object the preview pane hands it; the edition's
// view renders them.
class CXmlPreview : public CHtmlView {
    DECLARE_DYNCREATE(CXmlPreview)
public:
    CXmlPreview();
    ~CXmlPreview() override;

    void setFilePath(std::string path) { m_filePath = std::move(path); }
    void setXSLPath(std::string path) { m_xslPath = std::move(path); }
    void setDTDPath(std::string path) { m_dtdPath = std::move(path); }
    std::string getFilePath() const { return m_filePath; }
    std::string getXSLPath() const { return m_xslPath; }
    std::string getDTDPath() const { return m_dtdPath; }
    void setIPelna(brisco::IPelna* object) { m_object = object; }
    brisco::IPelna* getIPelna() const { return m_object; }
    // True while the file is shown through its style sheet.
    void setStyleSheet(bool shown) { m_styleSheet = shown; }
    bool isStyleSheet() const { return m_styleSheet; }

    virtual bool showView();

protected:
    bool m_styleSheet = false;
    // Not owned.
    brisco::IPelna* m_object = nullptr;
    std::string m_filePath;
    std::string m_other;
    std::string m_xslPath;
    std::string m_dtdPath;
};

}  // namespace veltro
