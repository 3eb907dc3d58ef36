#pragma once
#include <string>

namespace veltro {

// What a worker needs of the progress dialog that shows it. The calls come from
// the worker thread; the dialog carries them over to the user-interface thread.
class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    // Shows the text and steps the bar; answers the bar's previous position.
    virtual unsigned stepIt(const std::string& text) = 0;
    virtual void setMessage(const std::string& text) = 0;
    // The work is complete: "処理が完了しました。" and the Cancel button becomes OK.
    virtual void endDialog() = 0;
    // The user pressed Cancel and the dialog waits for the worker to stop.
    virtual bool isCancelling() = 0;
    // The worker has stopped after the user's cancel: the dialog closes.
    virtual void endCancelled() = 0;
};

}  // namespace veltro
