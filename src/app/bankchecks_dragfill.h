// Checks of the drag, fill-in and matching rows of a bank's sources: what those
// questions need to be shown, answered and judged (see checkDragFill).
#pragma once

#include "app/bankbuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace bank {

// Checks the rows of the DT, DT1, F1, F2 and D questions in tables/*.tsv of `bankDir`:
// visible answer rows numbered 1..n without a gap and n <= 12; at least as many
// visible rows as places (blanks of a DT text, "Label" rows of a DT1 question);
// Dispcoranssrno 0 or equal to AnsSrNo on a visible row within the places; F1
// visible rows one per blank; F2 "TextBox" rows one per visible row, at most 12; one
// picture row naming a picture that exists below `pictureRoot` and one "PictureBox"
// row per picture question; D questions with at least one row and distinct answers;
// no rows for a question that is not of the table's type. Errors name file and line.
QStringList checkDragFill(const QList<Question> &questions, const QString &bankDir, const QString &pictureRoot);

} // namespace bank
