// The exam window: shows one question at a time, with the clock, navigation and storage.
#pragma once

#include "platform/form.h"

class QCheckBox;

class frmExam : public Form {
    Q_OBJECT
public:
    frmExam();

    // Members other windows read or set.
    QString strQuestType;
    qint16 intAnsLbls = 0;
    qint16 intQuestLbls = 0;
    qint16 mintCurQuesInd = 0;
    qint16 mblnFromShAns = 0;

    // Learn-mode bookmark box.
    QCheckBox *chkBookMark = nullptr;
};
