// The matching window (frmDrag): the key of a matching question (type "D") as rows of
// item, its answer and a shuffled option column, all read-only; opened from Show
// Answer, it follows the exam clock and stores nothing.
#pragma once

#include "platform/controlarray.h"
#include "platform/form.h"

#include <QLabel>
#include <QList>

class QFrame;
class QScrollBar;

namespace questiontypes {
class PanelHost;
}

class frmDrag : public Form {
    Q_OBJECT
public:
    frmDrag();

    // Closes the window (its Close button, and the exam clock at time-out); Show
    // Answer then goes off.
    void cmdClose_Click();
    void vsbQuestion_Change();

    // Set by the opener: the exam window's services, and that Show Answer opened it.
    questiontypes::PanelHost *host = nullptr;
    bool mblnFromShAns = false;

    QLabel *lblTime = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void sizeRows();

    QLabel *lblQId = nullptr;
    QFrame *fraDragNDrop = nullptr;
    QScrollBar *vsbQuestion = nullptr;
    ControlArray<QLabel> lblQuestion;
    ControlArray<QLabel> lblAnswer;
    ControlArray<QLabel> lblOption;
    int mintRows = 0;
    QList<int> mintRowTop;
};
