// The saved-results list of the logged-in user: reopens a result in the grade window,
// read-only, or deletes it with its file.
#pragma once

#include "platform/form.h"

class QPushButton;
class QTableWidget;

class frmResBrief : public Form {
    Q_OBJECT
public:
    frmResBrief();

    QTableWidget *msgResults = nullptr;
    QPushButton *cmdDelRes = nullptr;
    QPushButton *cmdBack = nullptr;

    void LoadResults();
    void cmdDelRes_Click();
    void cmdBack_Click();
    void msgResults_DblClick();

protected:
    void formLoad() override;
    void formUnload() override;
};
