#pragma once
// The view side of the template dialog: fills the element grid with the
// record type of the selected folder and the selected template's values,
// lists the record type's templates with the applied one checked, and creates
// a template from the add dialog's answers.

#include <memory>
#include <string>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/schemadefstype.h"
#include "framework/kernel/observer.h"

class CGrid;

namespace brisco { class SchemaMasterOperator; }

namespace veltro {

class TemplateDlg;
class TemplateDlgSubject;

class TemplateDlgObserver : public Observer {
public:
    TemplateDlgObserver() = default;
    // The dialog belongs to the receiver, not to the window manager.
    ~TemplateDlgObserver() override { setTargetWindow(nullptr); }

    bool update(CommandParameter* bag) override;
    unsigned getType() override { return 14; }

    virtual bool isIncludeSpecial(brisco::MasterData& item, unsigned code);
    virtual void setApplyMasterMap();
    virtual bool recheckItem();
    virtual bool removeFile() { return true; }
    virtual bool setGridRows();
    virtual bool onUpdateData() { return true; }
    virtual bool onOk() { return true; }
    virtual bool createAddDlg();
    virtual long getMatchRow(std::string text, long col);
    virtual std::string getCellData(long row, long col);
    virtual bool onClickItem();
    virtual bool setList();
    virtual bool setGrid();
    virtual bool setIniting();
    virtual bool setRequiredColor(brisco::SchemaDefsType::REQUIREDDATA kind, long row);
    virtual long calcRequiredRows(std::vector<brisco::MasterData>& items);
    virtual bool setTitle();
    virtual void setCellData(std::string text, long row, long col);
    virtual bool isShowElement(int inputForm, brisco::SchemaDefsType::DATATYPE type);
    // Null for target 0 or when a master cannot be read; owned by the caller.
    virtual brisco::SchemaMasterOperator* getSchVozOperator(unsigned targetId);
    virtual bool selChangeTree(CommandParameter* bag);

private:
    TemplateDlg* dialog();
    TemplateDlgSubject* subject();
    bool isShown(brisco::MasterData& item);
    // The shown items of the target's section.
    bool shownItems(unsigned targetId, std::vector<brisco::MasterData>& items);
    void clearValues();

    CGrid* m_grid = nullptr;
};

}  // namespace veltro
