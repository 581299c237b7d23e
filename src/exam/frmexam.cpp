#include "exam/frmexam.h"

#include "platform/controls.h"

#include <QCheckBox>

frmExam::frmExam()
{
    chkBookMark = ui::checkBox(client(), "chkBookMark", QStringLiteral("Bookmark"), 240, 240, 1800, 300);
}
