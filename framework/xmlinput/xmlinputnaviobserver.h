#pragma once
// The record navigator's name box: an edit in place of button 1003 of the
// navigator tool bar that shows the name of the view's active record.

#include <memory>

#include "framework/kernel/observer.h"
#include "platform/win/types.h"

class CEdit;

namespace veltro {

class XMLInputNaviObserver : public Observer {
public:
    static constexpr unsigned OBSERVER_TYPE = 15;
    static constexpr UINT NAME_BOX_ID = 1003;

    XMLInputNaviObserver();
    ~XMLInputNaviObserver() override;

    bool update(CommandParameter* bag) override;
    unsigned getType() override { return OBSERVER_TYPE; }
    virtual bool setFileInfoEdit();
    virtual bool initNaviList();

    HWND getNameBox() const;

private:
    // A child of the tool bar; its window goes with the bar.
    std::unique_ptr<CEdit> m_nameBox;
};

}  // namespace veltro
