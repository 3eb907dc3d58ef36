#pragma once
#include "framework/kernel/observer.h"

namespace veltro {

class CTabSheet;

// The observer of the result bar: its children are the four tab observers
// (file search, data search, check result, log); its target window is the
// bar. It adds the pages, brings one to the front and shows or hides the bar.
class ResultObserver : public ObserverComposite {
public:
    static constexpr unsigned TYPE = 9;

    ResultObserver() = default;

    bool update(CommandParameter* bag) override;
    unsigned getType() override { return TYPE; }

    // The page of the selected tab; null without the bar and its tab dialog.
    virtual CWnd* getActiveWnd();
    virtual bool setActivePage(CWnd* page);
    virtual bool showResultBar();
    virtual bool addTabWnd(CommandParameter* bag);

private:
    CTabSheet* tabSheet();
    bool showBar(bool show);
};

}  // namespace veltro
