#pragma once
// The XML input grid: one heading row, then one block of rows per record of
// the view's subject, one row per shown element. Only the rows around the
// visible part are filled; the grid follows every change of the records.

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/xmlinput/pxdoperator.h"
#include "framework/xmlinput/xmlobserver.h"

class CGrid;

namespace brisco {
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace veltro {

class XMLInputSubject;

enum SCROLL_DIRECTION { SCROLL_UP = 0, SCROLL_DOWN = 1 };
enum ROWCOLOR_TYPE { ROWCOLOR_0 = 0, ROWCOLOR_1 = 1, ROWCOLOR_2 = 2, ROWCOLOR_3 = 3 };

class XMLInputObserver : public XMLObserver {
public:
    static constexpr unsigned OBSERVER_TYPE = 2;
    static constexpr UINT GRID_ID = 1000;

    struct XmlInputItem {
        std::string name;
        std::string data;
        std::string length;
        std::string inputType;
        std::string example;
        std::string number;
    };

    XMLInputObserver() = default;
    ~XMLInputObserver() override;

    bool initUpdate() override;
    bool update(CommandParameter* bag) override;
    unsigned getType() override { return OBSERVER_TYPE; }

    // Selection and clipboard.
    bool isPaste() override;
    bool isCut() override;
    bool isCopy() override;
    bool copy2Clipboard() override;
    unsigned getPasteData(StringTokenizer& pasted, std::list<ElementDataInfo>& data) override;
    unsigned getSelectData(std::list<ElementDataInfo>& data) override;
    std::string getSelElmentName() override;
    int getRepeatDataIndex() override;
    int getRepeatParentDataIndex() override;
    unsigned getSelPelnaObjectID() override;
    unsigned getSelPelnaObjID() override;

    virtual brisco::IPelna* getActiveFile();
    virtual bool isBottom();
    virtual bool isTop();
    virtual bool setXMLInput();
    virtual void initGrid();
    virtual bool setTitle();
    virtual long setXMLData(brisco::PelnaXmlData* record, long firstRow);
    virtual bool setXMLData();
    virtual bool updateXmlData(CommandParameter* bag);
    virtual long updateXmlData(brisco::PelnaXmlData* record, unsigned typeId, long firstRow);
    virtual bool setRequiredColor(unsigned code, long row);
    virtual bool setCellData(long row, long col, const std::string& text);
    virtual std::string getCellData(long row, long col);
    virtual ROWCOLOR_TYPE getFillColorFile(const brisco::PelnaXmlData* record);
    virtual long getShowElementCount(brisco::PelnaXmlData* record);
    virtual bool setFileRowColor(long first, long last, const brisco::PelnaXmlData* record);
    virtual long getInitVisibleEndRow();
    virtual long calcRequiredRows();
    virtual bool isVisibleRowData(long row, SCROLL_DIRECTION direction);
    virtual bool calcBackgroundRow(long row, SCROLL_DIRECTION direction, long& firstRow, long& fileCount,
                                   long& firstIndex);
    virtual bool calcVisibleRowData(long row, SCROLL_DIRECTION direction);
    virtual bool updateVisibleList(CommandParameter* bag);
    virtual long getBeginRowByPelnaXmlData(brisco::PelnaXmlData* record);
    virtual brisco::PelnaXmlData* getPelnaXmlDataByRow(long row);
    virtual bool updateAll();
    virtual bool updateRepeatXmlData(CommandParameter* bag);
    virtual bool setGridRowData(long row, XmlInputItem& item);
    virtual bool setRowData(long row, std::string& data, brisco::MasterData& item, unsigned objectId);
    virtual std::vector<brisco::MasterData>* getSectionInfo(unsigned typeId);
    virtual SectionMap* getSectionMap(unsigned typeId);
    virtual bool deleteData();
    virtual brisco::PelnaXmlData* getXmlRole(unsigned objectId);
    virtual brisco::PelnaXmlData* getXmlRole(brisco::IPelna* object);
    virtual bool setDataFocus(CommandParameter* bag);
    virtual bool removeFile(CommandParameter* bag);
    virtual bool updateCompleteAll();
    virtual unsigned getPelnaObjectID(long row);
    virtual bool setFileFocus(CommandParameter* bag);
    virtual bool setWindowTitle();
    virtual long updateObjectRowInfo(brisco::PelnaXmlData* record, long lastRow, long last);
    virtual bool updateAllObjectRowInfo();
    virtual unsigned getSiblingIndex(brisco::IPelna* object);
    virtual bool isEvenNumber(unsigned number);

    long getLoadedBegin() const { return m_loadedBegin; }
    long getLoadedEnd() const { return m_loadedEnd; }

protected:
    XMLInputSubject* inputSubject();
    CGrid* grid() const { return m_grid; }

private:
    // The grid or an error the callers catch as a grid error.
    CGrid& requireGrid();
    long rowDataOf(long row) const;
    // The cell a row shows, read from its record so that a row not yet
    // filled answers too: object id, element name, value and, for a
    // repeated element, its occurrence.
    ElementDataInfo rowElement(long row);
    // The text a cell puts on the clipboard.
    std::string clipText(long row, long col);

    CGrid* m_grid = nullptr;
    long m_loadedBegin = 0;
    long m_loadedEnd = 0;
    // Where this view's last window calculation found its top record.
    unsigned m_listIndexHint = 0;
    std::map<unsigned, std::unique_ptr<std::vector<brisco::MasterData>>> m_sectionItems;
    std::map<unsigned, std::unique_ptr<SectionMap>> m_sectionMaps;
    bool m_rowInfoDirty = false;
};

}  // namespace veltro
