/*
 * Supports ControlArray: copyLook copies a template's geometry, font, palette, style, state and a
 * fixed set of Qt properties onto a new element, and elementName builds the "name(index)" object
 * names.
 */
#include "platform/controlarray.h"

#include <QVariant>

namespace controlarray {

void copyLook(const QWidget *from, QWidget *to)
{
    to->setGeometry(from->geometry());
    to->setFont(from->font());
    to->setPalette(from->palette());
    to->setAutoFillBackground(from->autoFillBackground());
    to->setStyleSheet(from->styleSheet());
    to->setEnabled(from->isEnabled());
    to->setToolTip(from->toolTip());
    to->setCursor(from->cursor());
    // Properties only some kinds of control have.
    for (const char *property : {"text", "wordWrap", "alignment", "frameShape", "frameShadow", "readOnly", "checkable",
                                 "flat", "scaledContents", "textFormat", "maxLength", "echoMode"}) {
        const QVariant v = from->property(property);
        // property() returns an invalid QVariant when the source has no such property, so only the
        // properties its class actually has are copied.
        if (v.isValid())
            to->setProperty(property, v);
    }
}

QString elementName(const QString &name, int index) { return QStringLiteral("%1(%2)").arg(name).arg(index); }

} // namespace controlarray
