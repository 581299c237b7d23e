// Background colours of controls as colour numbers (&HBBGGRR or a system colour),
// set and read back the way the exam window's marks and button states use them.
#pragma once

#include <QtGlobal>

class QWidget;

namespace backcolor {

// Gives `w` the background `number` (labels, buttons, text boxes, check boxes).
void set(QWidget *w, quint32 number);
// The number last given to `w`; `fallback` when it never got one.
quint32 get(const QWidget *w, quint32 fallback);

} // namespace backcolor
