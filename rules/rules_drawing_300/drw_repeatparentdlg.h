#pragma once
// The repetition dialog over the added work types of the DRAWING.XML record: the numbers run
// on by themselves from 100, names stay unique (also against the standard work types), and a
// deletion warns what it clears in the drawings.

#include <string>
#include <vector>

#include "framework/xmlinput/repeatparentdlg.h"

namespace rules_drawing_300 {

class CDrw_RepeatParentDlg : public veltro::CRepeatParentDlg {
public:
    CDrw_RepeatParentDlg(brisco::IPelna* record, std::string elementName, std::string composite,
                         unsigned occurrenceIndex, CWnd* parent);

    // The rows as OK left them, read by the caller after the dialog.
    const std::vector<veltro::RepeatRowEntry>& getOKList() const { return m_rows; }

    virtual bool isAutoNumberElement(std::string name);
    // Rewrites the numbers from `startRow` on as a run that continues the number above it.
    virtual void AutoRenumber(int startRow);
    virtual bool isDoubleCheckElement(std::string name);

protected:
    void ReadXMLNode(XcsXmlNode node, int level) override;
    void EnableButtonState(std::string element) override;
    bool ruleVisitor(long& errorRow) override;
    void addNode() override;
    void delNode() override;
    void settingOKList() override;

private:
    long occurrenceCount();
};

}  // namespace rules_drawing_300
