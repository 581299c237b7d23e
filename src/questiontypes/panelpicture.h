// Pictures read from the program folder for the question panels and the exhibit, with
// the message a panel shows in their place when a file is missing or is not a picture.
#pragma once

#include <QPixmap>
#include <QString>

class QLabel;

namespace panelpicture {

// The picture at `relative` (below the program folder, either separator); a null
// pixmap when the file is missing, unreadable or lies outside the folder.
QPixmap load(const QString &relative);
// What a panel shows in place of the picture at `relative`.
QString missingMessage(const QString &relative);
// Shows the picture at `relative` in `box`, or the message in its place; returns
// whether the picture was shown.
bool showIn(QLabel *box, const QString &relative);

} // namespace panelpicture
