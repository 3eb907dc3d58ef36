#pragma once
#include <string>

#include "framework/kernel/observer.h"

namespace veltro {

class FindResultWnd;
class DataCheckResultSubject;

// The check-result tab ("チェック結果"): one row per finding of a data check,
// heading rows without an object; saves the rows as CSV, copies them as
// tab-separated text, clears them with its subject's findings.
class DataCheckResultObserver : public Observer {
public:
    static constexpr unsigned TYPE = 8;

    DataCheckResultObserver() = default;

    bool initUpdate() override;
    bool update(CommandParameter* bag) override;
    unsigned getType() override { return TYPE; }

    // The object-type master's name of the type; empty when the master cannot be read.
    virtual std::string getTypeName(unsigned typeId);
    virtual bool initWidow(CommandParameter* bag);
    virtual bool addResult(CommandParameter* bag);
    virtual bool clearResult(CommandParameter* bag);
    // "Path" in the bag is written without asking.
    virtual bool saveFile(CommandParameter* bag);
    virtual bool copyClip();
    // Every row's non-empty cells; an empty cell adds no separator.
    virtual std::string makeCSVData(const std::string& separator);

private:
    FindResultWnd* list();
    DataCheckResultSubject* checkSubject();
    bool isCleared(CommandParameter* bag);
};

}  // namespace veltro
