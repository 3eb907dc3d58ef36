#pragma once
#include <string>

class CWnd;

namespace veltro {

class Subject;

// Builds the framework library's toolbars.
class VeltroToolBarCreater {
public:
    virtual ~VeltroToolBarCreater() = default;

    virtual CWnd* createPreViewToolBar(CWnd* parent);
    virtual CWnd* createFileListToolBar(CWnd* parent);
    virtual CWnd* createInputXmlToolBar(CWnd* parent);
    virtual CWnd* createMainToolBar(CWnd* parent);
    // The record navigator of an XML input view, with the observer of its name box.
    virtual CWnd* createInputXmlNavigator(CWnd* parent, Subject* subject);

    // Line 2 of string `id` of this library; empty when missing.
    static std::string getStringResource(unsigned id);

private:
    CWnd* createBar(CWnd* parent, const unsigned* buttons, int count, bool withTexts);
};

}  // namespace veltro
