#pragma once
// The two search tabs of the result bar: "ファイル検索結果" lists the files a
// file search found (newest first), "データ検索結果" the element values a data
// search shows. FindObserver is the silent observer of a search's own subject.

#include "framework/kernel/observer.h"

namespace veltro {

class FindResultWnd;

class FindObserver : public Observer {
public:
    static constexpr unsigned TYPE = 10;

    FindObserver() = default;

    bool update(CommandParameter* bag) override;
    unsigned getType() override { return TYPE; }
};

// What the two tabs share: their list window, its set-up and the clear rule.
class FindResultObserverBase : public Observer {
public:
    bool update(CommandParameter* bag) override;

    virtual bool initWidow(CommandParameter* bag);
    virtual bool clearResult(CommandParameter* bag);
    virtual bool addFindResult(CommandParameter* bag) = 0;

protected:
    struct Column {
        const char* caption;
        int width;
    };

    FindResultObserverBase() = default;
    FindResultWnd* list();
    // The id of the notification that adds a row to this tab.
    virtual unsigned rowCommand() const = 0;
    virtual void insertColumns(FindResultWnd& page) = 0;
    // The tab comes to the front before a result is looked at.
    void showPage(FindResultWnd* page);
};

class FindFileResultObserver : public FindResultObserverBase {
public:
    static constexpr unsigned TYPE = 11;

    FindFileResultObserver() = default;

    unsigned getType() override { return TYPE; }
    bool addFindResult(CommandParameter* bag) override;

protected:
    unsigned rowCommand() const override;
    void insertColumns(FindResultWnd& page) override;
};

class FindDataResultObserver : public FindResultObserverBase {
public:
    static constexpr unsigned TYPE = 12;

    FindDataResultObserver() = default;

    unsigned getType() override { return TYPE; }
    bool addFindResult(CommandParameter* bag) override;

protected:
    unsigned rowCommand() const override;
    void insertColumns(FindResultWnd& page) override;
};

}  // namespace veltro
