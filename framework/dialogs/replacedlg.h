#pragma once
// Dialog 125 "置換": searches the attribute data of the chosen top-level
// folders step by step and replaces the search string inside the matched
// element texts, one match or all of them, each as an undoable element update.

#include <string>
#include <vector>

#include "platform/mfc/cbutton.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistbox.h"

namespace veltro {

class CommandParameter;
class FindDataSubject;

class ReplaceDlg : public CDialog {
public:
    static constexpr UINT IDD = 125;

    explicit ReplaceDlg(CWnd* parent = nullptr);
    ~ReplaceDlg() override;

    void setCurrentObject(unsigned objectId) { m_currentObject = objectId; }
    // A search is under way and its current match may be replaced.
    bool isRunning() const { return m_running; }

    BOOL OnInitDialog() override;
    void OnCancel() override;

    // Every occurrence of `from`, left to right and never overlapping, becomes `to`.
    static std::string replaceAll(const std::string& text, const std::string& from, const std::string& to);
    // Whether `text` keeps the byte limit (CP932) and the character kind of the
    // element in the object's record; `reason` says why not.
    static bool fitsElement(unsigned objectId, const std::string& element, const std::string& text,
                            std::string& reason);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    virtual void fillTargets();

private:
    void onFindNext();
    void onReplace();
    void onReplaceAll();
    void onSelectAll();
    void onFindStringChange();
    bool checkInput();
    void reset();
    bool startSearch();
    // Replaces the current match unless the new text breaks the element's
    // input rule: then the refusal is added to `refused`, or shown at once
    // without a list. True when the element was written.
    bool replaceCurrent(std::vector<std::string>* refused = nullptr);

    CButton m_selectAll;
    CCheckListBox m_targetList;
    std::string m_findString;
    std::string m_replaceString;
    unsigned m_currentObject = 0;
    FindDataSubject* m_subject = nullptr;
    bool m_running = false;
    unsigned m_productId = 0;
};

}  // namespace veltro
