#pragma once
// The observer of a thumbnail window: fills its view with the subject's
// files and starts the view's loader, on opening and on a refresh.

#include "framework/kernel/observer.h"

namespace veltro {

class CRZMReferView;

class ThumbNailObserver : public Observer {
public:
    static constexpr unsigned TYPE = 6;

    bool update(CommandParameter* bag) override;
    unsigned getType() override { return TYPE; }

    virtual void initPreview(CRZMReferView* view);
    virtual bool showThumbNail(CommandParameter* bag);
};

}  // namespace veltro
