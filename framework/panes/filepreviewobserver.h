#pragma once
// The observer of a preview window: hands its subject's file to the window's
// view and shows it; a refresh reads the file again, and for a management
// file makes its XML anew from the project's records first; such a file can
// also be saved elsewhere.

#include "framework/kernel/observer.h"

namespace veltro {

class FilePreViewSubject;

class FilePreViewObserver : public Observer {
public:
    static constexpr unsigned TYPE = 7;

    FilePreViewObserver() = default;

    bool initUpdate() override;
    bool update(CommandParameter* bag) override;
    unsigned getType() override { return TYPE; }

    // True while the XML preview shows the file through its style sheet.
    virtual bool isStyleSheetShown() { return m_styleSheet; }
    virtual bool refresh();
    virtual bool showPreview(CommandParameter* bag);
    virtual bool reloadXml();
    virtual bool showXmlWithStyleSheet();
    virtual bool showXmlPlain();
    // Asks where and how to save the management XML of the shown object, and
    // writes it there with the DTD and style sheet beside it as chosen.
    virtual bool saveXml();

private:
    FilePreViewSubject* previewSubject();
    bool showXml(bool styleSheet);

    bool m_styleSheet = false;
};

}  // namespace veltro
