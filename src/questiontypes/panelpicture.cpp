/*
 * Loads pictures named relative to the program folder and shows them in labels. showIn builds on
 * load and missingMessage, so a panel gets either the picture or a plain message naming the file,
 * and learns which one it got.
 */
#include "questiontypes/panelpicture.h"

#include "platform/programfolder.h"

#include <QImageReader>
#include <QLabel>

namespace panelpicture {

QPixmap load(const QString &relative)
{
    const QString file = app::programFile(relative);
    if (file.isEmpty())
        return {};
    QImageReader reader(file);
    const QImage image = reader.read();
    // A file the reader cannot decode gives a null image, which turns into the same null pixmap
    // that a missing file gives.
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QString missingMessage(const QString &relative)
{
    return QStringLiteral("The picture \"%1\" could not be shown: the file is missing or is not a picture.")
        .arg(relative);
}

bool showIn(QLabel *box, const QString &relative)
{
    const QPixmap picture = load(relative);
    if (picture.isNull()) {
        box->setPixmap(QPixmap());
        box->setText(missingMessage(relative));
        return false;
    }
    box->setText(QString());
    box->setPixmap(picture);
    return true;
}

} // namespace panelpicture
