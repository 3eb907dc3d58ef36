#pragma once
#include <string>

#include "framework/kernel/observer.h"

namespace veltro {

class FindResultWnd;
class LogOutputSubject;

// The log tab ("ログ出力"): one row per entry of its subject; saves the
// entries as CSV, copies them as tab-separated text, clears them.
class LogOutputObserver : public Observer {
public:
    static constexpr unsigned TYPE = 0;

    LogOutputObserver() = default;

    bool initUpdate() override;
    bool update(CommandParameter* bag) override;
    unsigned getType() override { return TYPE; }

    virtual bool initWindow(CommandParameter* bag);
    virtual bool addData(CommandParameter* bag);
    virtual bool saveFile();
    virtual bool copyClip();
    virtual bool clearData(CommandParameter* bag);
    // One line per entry: title, content and remarks between separators.
    virtual std::string makeCSVData(const std::string& separator);

private:
    FindResultWnd* list();
    LogOutputSubject* logSubject();
};

}  // namespace veltro
