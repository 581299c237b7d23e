// The category choice window: which question categories a learn-mode exam takes its questions from.
#pragma once

#include "platform/controlarray.h"
#include "platform/form.h"

class QCheckBox;
class QTableWidget;

class frmcustomizeques : public Form {
    Q_OBJECT
public:
    frmcustomizeques();

    void cmdsaveclose_Click();
    void cmdcancel_Click();

protected:
    void formLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    void LoadCatChecks();
    void SaveCustQues();
    // Keeps each check box beside its grid row as the grid scrolls; boxes of rows out of view are hidden.
    void alignChecks();

    QTableWidget *msflexcust = nullptr;
    ControlArray<QCheckBox> chkcust;
};
