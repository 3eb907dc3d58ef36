#pragma once
// The content of one file list pane: columns from the schema of the listed
// file type, rows from its subject's id list, text only in the rows around
// the visible part, and each change notice of the subject applied to the rows.
// It also answers the file-list controllers about the selection.

#include <list>
#include <string>

#include "core/masters/schemadefstype.h"
#include "framework/panes/filelistwnd.h"
#include "framework/xmlinput/xmlobserver.h"

class CGrid;

namespace brisco {
class IPelna;
}

namespace veltro {

class FileListSubject;

class FileListObserver : public XMLObserver {
public:
    static constexpr unsigned TYPE = 3;
    using SCROLL_DIRECTION = FileListWnd::SCROLL_DIRECTION;

    FileListObserver() = default;

    bool initUpdate() override;
    bool update(CommandParameter* bag) override;
    unsigned getType() override { return TYPE; }

    bool isPaste() override;
    bool isCut() override;
    bool isCopy() override { return true; }
    bool copy2Clipboard() override;
    unsigned getPasteData(StringTokenizer& pasted, std::list<ElementDataInfo>& data) override;
    unsigned getSelectData(std::list<ElementDataInfo>& data) override;
    std::string getSelElmentName() override;
    int getRepeatDataIndex() override { return 0; }
    int getRepeatParentDataIndex() override { return 0; }
    unsigned getSelPelnaObjectID() override;
    unsigned getSelPelnaObjID() override;

    virtual bool isSelectLastFile();
    virtual bool isSelectFirstFile();
    virtual bool getSelectFiles(std::list<unsigned>& files);
    virtual bool getActiveFile(std::list<unsigned>& files);
    virtual long getRowSelectCount();
    virtual bool isEnableCopyData();
    virtual std::list<ElementDataInfo>& getCopyData();
    virtual brisco::IPelna* getSelectIPelna();
    virtual unsigned getCopySrcFile();
    virtual void setCopySrcFile(unsigned id);

    bool updateFileMove(CommandParameter* bag);

    // The rows whose cells hold text run from 1 to this one.
    long getLastFilledRow() const { return m_lastFilled; }

protected:
    virtual bool initListFormat();
    virtual bool initFileList();
    virtual bool setWindowTitle();
    virtual bool setTitle();
    virtual bool setFileList(CommandParameter* bag);
    virtual bool setListData(unsigned id, long row);
    virtual bool setXmlData(const std::string& element, const std::string& data, long row);
    virtual bool setXmlData(brisco::IPelna* object, long row);
    virtual bool setRequiredColor(brisco::SchemaDefsType::REQUIREDDATA kind, long col);
    virtual bool setXmlElementCol(long& col);
    virtual bool updateXmlData(CommandParameter* bag);
    virtual std::string getCellData(long row, long col);
    virtual void setCellData(long row, long col, const std::string& text);
    virtual unsigned getPelnaObjectID(long row);
    virtual bool isVisibleRowData(long row, SCROLL_DIRECTION direction);
    virtual bool calcVisibleRowData(long row, SCROLL_DIRECTION direction);
    virtual bool updateVisibleList(CommandParameter* bag);
    virtual bool calcBackgroundRow(long row, SCROLL_DIRECTION direction, long& first, long& last);
    virtual bool setRowFocus(CommandParameter* bag);
    virtual bool updateCompleteAll(CommandParameter* bag);
    virtual bool removeFiles(CommandParameter* bag);
    virtual bool updateBaseName(CommandParameter* bag);
    virtual void changeRowData(long row1, long row2);

private:
    FileListSubject* listSubject();
    CGrid* grid();
    long screenRows();

    long m_elements = 0;
    long m_firstFilled = 0;
    long m_lastFilled = 0;
};

}  // namespace veltro
