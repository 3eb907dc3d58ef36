/*
 * Holds the state that the page filter drives while the user moves through the wizard. After
 * initUpdate, the welcome command calls createWizardTree and initSetTitle, and from then on the
 * filter pairs a change of loop state with doNextPage or doBackPage. Classes, sub-classes and
 * records follow one pattern: a list, a parallel list of flags, a current index that starts at -1,
 * and stacks for backups. The loops are nested, so the filter tries the next record first, then
 * the next sub-class, the next class and at last the next area.
 */
#pragma once
// The model of one run of the survey register wizard: the page sequence with the wizard's own
// command stack (Back and Cancel undo exactly the wizard's edits), the survey areas, classes,
// sub-classes and information records the loops stand on with their backups, the page texts,
// and the lookups in the SURVEY part of the tree.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/masterdata.h"
#include "framework/commands/dialogcommandstack.h"
#include "framework/kernel/subject.h"

namespace brisco {
class IPelna;
class SchemaVersions;
class TreeNode;
}  // namespace brisco

namespace veltro {
class Observer;
}  // namespace veltro

namespace SurveyOp01 {

class SurveyOptionSheetSubject : public veltro::Subject {
public:
    // Passes the id to the base class and keeps a copy; SetProductID later changes just the copy,
    // which the filter uses to look up registered and removed objects.
    explicit SurveyOptionSheetSubject(unsigned productId);
    ~SurveyOptionSheetSubject() override;

    bool update(veltro::CommandParameter* bag) override;
    // Installs the wizard's own command stack; false (observers left uninitialised) without a
    // SURVEY folder. Throws brisco::PelnaCoreException when manager 101 or 102 is missing.
    bool initUpdate() override;
    veltro::SubjectFilter* createFilter() override;

    // Page sequence.
    virtual void createWizardTree();
    virtual bool initSetTitle();
    virtual int getMaxPage();
    virtual int getCurrentPagePosition();
    virtual int GetCurrentPageIndex();
    virtual void doNextPage(int pageType);
    virtual void doBackPage();
    virtual std::string GetPageDialogTitle(int index);
    virtual std::string GetPageTitle(int index);
    virtual std::string GetPageSubTitle(int index);
    virtual brisco::SchemaVersions* getSchemaMaster();
    virtual unsigned getPelnaID();
    virtual brisco::IPelna* getActiveFile();
    virtual std::string getXmlElementData(brisco::IPelna* object, const std::string& element);
    virtual bool setXmlElementData(brisco::IPelna* object, const std::string& element, const std::string& data);

    // Survey areas.
    virtual int getKuikiRangeMax();
    virtual int getKuikiRangeMin();
    virtual int getKuikiList(std::vector<brisco::IPelna*>& out);
    virtual bool reloadKuiki();
    // False tells the filter that no area is left, and it then opens the finish page.
    virtual bool nextKuiki();
    // False tells the filter that there is no earlier area to return to, and it then calls
    // resetKubun.
    virtual bool backKuiki();
    virtual unsigned getKuikiTargetPelnaID();
    virtual brisco::IPelna* getKuikiTargetPelna();
    // The filter passes null here when the user goes back from the area page.
    virtual brisco::IPelna* setKuikiTargetPelna(brisco::IPelna* area);
    virtual int getKuikiCurrentIndex();
    virtual bool IsNoneKuiki();
    virtual brisco::TreeNode* getSurveyRoot();
    virtual brisco::IPelna* getRegulationFolderPelna();

    // Classes.
    virtual bool resetKubun();
    virtual int setKubunMasterList(std::vector<brisco::MasterData>& list);
    virtual int getKubunMasterList(std::vector<brisco::MasterData>& out);
    virtual int setKubunFlagList(std::vector<int>& flags);
    virtual int getKubunFlagList(std::vector<int>& out);
    // The filter passes 1 for ticked and 0 for unticked. The index can arrive as -1, when the
    // command carried no number.
    virtual int setKubunCheck(int index, int value);
    virtual int getKubunCheck(int index);
    virtual int getCurrentKubun();
    virtual brisco::MasterData getCurrentKubunMasterData();
    // The filter passes -1 when the class page is left, where false means that nothing is ticked,
    // and 1 to move on from the current class, where false means that the loop is done.
    virtual bool seachNextKubunIndex(int from);
    // False means that no earlier class is left, and the filter then pops the class backup.
    virtual bool seachBackKubunIndex();

    // Sub-classes.
    virtual bool resetSaiKubun();
    virtual int setSaiKubunMasterList(std::vector<brisco::MasterData>& list);
    virtual int getSaiKubunMasterList(std::vector<brisco::MasterData>& out);
    virtual int setSaiKubunFlagList(std::vector<int>& flags);
    virtual int getSaiKubunFlagList(std::vector<int>& out);
    // Takes the same arguments as setKubunCheck, including a possible index of -1.
    virtual int setSaiKubunCheck(int index, int value);
    virtual int getSaiKubunCheck(int index);
    virtual int getSaiKubunFlagListCount();
    virtual int getCurrentSaiKubun();
    virtual brisco::MasterData getCurrentSaiKubunMasterData();
    // Uses the same two starting values as seachNextKubunIndex.
    virtual bool seachNextSaiKubunIndex(int from);
    virtual bool seachBackSaiKubunIndex();
    virtual std::string getCurrentSaiKubunName();
    virtual std::string getCurrentSaiKubunNameNumber();

    // Information records.
    virtual bool resetInfo();
    virtual bool reloadInfo();
    virtual int setInfoList(std::vector<brisco::IPelna*>& list);
    virtual int getInfoList(std::vector<brisco::IPelna*>& out);
    virtual int appendInfoListVirtualFile(brisco::IPelna* record);
    virtual int removeInfoListVirtualFile();
    // Callers check for a current record first, as getActiveFile does by testing m_currentInfo.
    virtual brisco::IPelna* getCurrentInfoPelna();
    virtual int getCurrentInfo();
    // The innermost step of the loops: while it returns true, the file page of one record leads to
    // the input page of the next.
    virtual bool seachNextInfoIndex();
    virtual bool seachBackInfoIndex();
    virtual int getInfoListMax();
    virtual int getInfoListFixedMax();
    virtual bool initKubun();
    virtual bool initSaikubun();
    virtual bool initInfo();
    // Called when the register page is left, before the input page opens, because that page works
    // on the current record.
    virtual int setInfoStart();

    // Result folders of page 7.
    virtual int setFolderNameList(std::vector<brisco::MasterData>& list);
    virtual int getFolderNameList(std::vector<brisco::MasterData>& out);
    // Supplies the folders that the filter searches for a real file before the file page may be
    // left.
    virtual int getFolderList(std::vector<brisco::IPelna*>& out);
    virtual brisco::IPelna* getFindFolderPelna(brisco::IPelna* folder, const std::string& path);
    virtual brisco::IPelna* getFindExistPelna(brisco::IPelna* parent, const std::string& name);
    virtual bool setParentFolder(const std::string& workPath, const std::string& dataPath,
                                 const std::string& othrsPath);
    virtual brisco::IPelna* getCurrentSeikaPelna(int index);
    virtual brisco::IPelna* getParentFolder(int index);
    // Receives registered objects that are neither an area nor an information record.
    virtual void setSeikaNameVirtualFile(brisco::IPelna* folder);
    virtual std::string getCurrentSeikaName();
    virtual brisco::MasterData getCurrentSeikaNameMasterData();
    // Called when the file page is left in either direction, so one record's folders are not
    // carried over to the next.
    virtual void clearFolderList();

    // Backups of the loops.
    virtual void backupPushKubun();
    virtual void backupPushSaiKubun();
    virtual void backupPushInfo();
    virtual void backupPopKubun();
    virtual void backupPopSaiKubun();
    virtual void backupPopInfo();
    // On Back the filter calls the set method of the page being left first, and pops the enclosing
    // level only when that level has no earlier entry to step back to.
    virtual void backupSetKubun();
    virtual void backupSetSaiKubun();
    virtual void backupSetInfo();

    // User-message flags per page type.
    virtual void initUserMessageFlag();
    virtual void setUserMessageFlag(unsigned pageType, bool value);
    virtual bool getUserMessageFlag(unsigned pageType);

    virtual std::string getXMLSpecialElement(brisco::IPelna* object, unsigned code);
    // An empty string counts as not entered; the filter relies on this when it checks grade and
    // map level.
    virtual std::string getXMLSpecialData(brisco::IPelna* object, unsigned code);

    // The wizard's command stack.
    virtual void resettingStack();
    virtual bool IsValidateStack(bool all);
    virtual bool stackCancel();
    virtual bool assistStackClear();
    virtual bool SetJumpElement(const std::string& element);
    virtual std::string GetJumpElement();
    virtual bool beUndo();
    virtual std::string GetHeaderString(const std::string& format, const std::string& name1,
                                        const std::string& name2, const std::string& name3);
    virtual void setPageFinish();
    virtual bool findStockSaikubun(const std::string& name, unsigned type);

    void SetSpecTag(const std::string& tag) { m_specTag = tag; }
    const std::string& GetSpecTag() const { return m_specTag; }
    void SetProductID(unsigned productId) { m_productID = productId; }
    unsigned GetProductID() const { return m_productID; }
    // The page observer of a page index (-1 the page on show), counted after the sheet observer.
    veltro::Observer* GetCurrentObserver(int index);
    unsigned GetCurrentObserverType(int index);
    std::string getXmlName(brisco::IPelna* object);

private:
    std::string classNameOfCurrent() const;
    std::string recordName();
    std::string areaName();
    int pageTypeOf(int index);
    std::vector<brisco::IPelna*> areaRecords();

    std::string m_specTag;
    unsigned m_productID;
    // Name of the element that a check found missing, or empty when there is nothing to jump to.
    std::string m_jumpElement;
    // Keyed by page type. The filter lowers all flags before it raises those that a command
    // concerns.
    std::map<int, bool> m_userMessageFlags;
    std::map<int, std::string> m_screenTitles;
    std::map<int, std::string> m_pageTitles;
    std::map<int, std::string> m_pageSubTitles;
    brisco::TreeNode* m_surveyRoot = nullptr;
    brisco::IPelna* m_surveyFile = nullptr;
    // While this is null getSchemaMaster has no answer.
    brisco::IPelna* m_kuikiTarget = nullptr;
    std::vector<brisco::IPelna*> m_kuikiList;
    std::vector<brisco::MasterData> m_kubunMasterList;
    std::vector<int> m_kubunFlagList;
    int m_currentKubun = -1;
    std::vector<std::vector<brisco::MasterData>> m_kubunMasterStack;
    std::vector<std::vector<int>> m_kubunFlagStack;
    std::vector<brisco::MasterData> m_saiKubunMasterList;
    std::vector<int> m_saiKubunFlagList;
    int m_currentSaiKubun = -1;
    std::vector<std::vector<brisco::MasterData>> m_saiKubunMasterStack;
    std::vector<std::vector<int>> m_saiKubunFlagStack;
    std::vector<brisco::IPelna*> m_infoList;
    std::vector<int> m_infoFlagList;
    // Index of the current record; -1 stands for none.
    int m_currentInfo = -1;
    std::vector<std::vector<brisco::IPelna*>> m_infoStack;
    std::vector<std::vector<int>> m_infoFlagStack;
    std::vector<brisco::IPelna*> m_parentFolderList;
    std::vector<brisco::IPelna*> m_seikaFolderList;
    std::vector<brisco::MasterData> m_folderNameList;
    brisco::IPelna* m_workFolder = nullptr;
    brisco::IPelna* m_dataFolder = nullptr;
    brisco::IPelna* m_othrsFolder = nullptr;
    std::vector<std::string> m_stockSaikubunNames;
    std::vector<int> m_stockSaikubunTypes;
    // Moves together with m_undoCountStack and m_pageStack: doNextPage adds one to each and
    // doBackPage takes one away. Changing one of the three alone breaks Back.
    int m_pageDepth = 0;
    int m_currentSeika = -1;
    // True just while doBackPage or stackCancel is undoing commands.
    bool m_beUndo = false;
    // Undo-list length at the moment each visited page was entered; the last entry belongs to the
    // page on show.
    std::vector<unsigned> m_undoCountStack;
    // Types of the visited pages in order, with the page on show last. A type appears again each
    // time a loop returns to its page.
    std::vector<int> m_pageStack;
    std::vector<int> m_maxPageStack;
    // doBackPage falls back to this same starting value when m_maxPageStack runs empty.
    int m_maxPage = 6;
    veltro::DialogCommandStack m_commands;
    // The project's modified state from before the wizard's edits, put back by a cancel that undid
    // everything.
    bool m_savedModified = false;
};

}  // namespace SurveyOp01
